// The label driver: which writer each label gets, the figure line on paper,
// and what a labelling pass leaves behind (fonts, colour, glyph mode, log).

#include "LabelFixture.h"
#include "platform/gdi/DeviceContext.h"
#include "support/OutputTargetNames.h"
#include "support/TestSupport.h"

#include <cmath>

using labeltest::Piece;

namespace {

using enum diagram::OutputTarget;

class Driver : public labeltest::Targets {
protected:
  void SetUp() override {
    Targets::SetUp();
    plotUnitsAsDiagramValues();
  }

  struct Label {
    QString text;
    float x1, y1, x2, y2;
  };

  QList<Piece> write(diagram::OutputTarget mode, const QList<Label>& labels, int16_t isPrint = 0) {
    const int n = int(labels.size());
    vb::VbArray<QString> text(1, std::max(1, n));
    vb::VbArray<float> x1(1, std::max(1, n)), y1(1, std::max(1, n)), x2(1, std::max(1, n)), y2(1, std::max(1, n));
    for (int i = 1; i <= n; ++i) {
      const Label& l = labels[i - 1];
      text(i) = l.text, x1(i) = l.x1, y1(i) = l.y1, x2(i) = l.x2, y2(i) = l.y2;
    }
    logOf(mode).clear();
    pen.startDrawing(mode);
    pen.writeLabelsAPI(box.get(), targetOf(mode), mmDC(), int16_t(n), text, x1, y1, x2, y2, mode, isPrint, 2, 0, 800,
                       0);
    return labeltest::piecesOf(logOf(mode));
  }

  // The width the fixed rule gives a piece: 0.5 em a character.
  static double widthOf(const Piece& p) { return std::lround(p.text.size() * 0.5 * std::abs(p.height)); }
};

TEST_F(Driver, AnchorsChooseTheWriter) {
  struct Case {
    Label label;
    QStringList texts;
    int escapement;
  } cases[] = {
      {{"ab{R090", 100, 200, 300, 200}, {"a", "b"}, 3600},    // same y: horizontal, the code skipped in the walk
      {{"ab", 100, 0, 100, 0}, {"ab"}, 3600},                  // same x, both y zero
      {{"ab", 100, 200, 100, 400}, {"ab"}, 900},               // same x: up
      {{"{R270ab", 100, 200, 0, 0}, {"ab"}, 2700},             // down
      {{"{R090ab", 100, 200, 0, 0}, {"ab"}, 900},
      {{"{R045ab", 100, 200, 0, 0}, {"ab"}, 450},              // fixed angle, direction from the text
      {{"ab", 100, 200, 300, 400}, {"ab"}, -450},              // along the anchor segment
      {{"ab", 100, 200, 0, 0}, {"ab"}, 3600},                  // no second anchor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label.text.toStdString());
    const QList<Piece> pieces = write(Screen, {c.label});
    ASSERT_EQ(pieces.size(), c.texts.size());
    for (qsizetype i = 0; i < pieces.size(); ++i) {
      EXPECT_EQ(pieces[i].text, c.texts[i]);
      EXPECT_EQ(pieces[i].escapement, c.escapement);
    }
  }
}

TEST_F(Driver, FixedAngleWithoutSecondAnchorRunsOneTextWidthAlongTheAngle) {
  // Rotation 450 and no second anchor: the segment is the text's width laid
  // at 45 degrees; the pen starts 0.03 of it along and 1.8 "O" widths above.
  const QList<Piece> fixed = write(Screen, {{"{R045Liquid", 100, 300, 0, 0}});
  ASSERT_EQ(fixed.size(), 1);
  const double w = 33, s = std::sqrt(0.5), U = 6; // "Liquid" and "O" in the 11-pixel label font
  EXPECT_NEAR(fixed[0].x, 100 + 0.03 * w * s - 1.8 * U * s, 1e-3);
  EXPECT_NEAR(fixed[0].y, 300 - 0.03 * w * s - 1.8 * U * s, 1e-3);
  EXPECT_EQ(fixed[0].escapement, 450);
}

TEST_F(Driver, EachLabelGivesItsFontsBack) {
  const QList<Label> labels = {
      {"{S10ab{-c{fSY{g16d{FCSe", 100, 200, 300, 200}, {"x{+{+2}y{S03z", 100, 200, 100, 400},
      {"{R045a{-2{g03b", 100, 200, 0, 0},           {"{rL{-1{cx", 100, 200, 300, 200},
      {"a{gxy", 100, 200, 100, 400}, // a run-time error in the middle of a label
      {"{r{+{FCSab{FSRc", 100, 200, 300, 200}, {"{r{+{FCSab{FSRc", 100, 200, 100, 400},
      {"{r{+{FCSab{FSRc", 100, 200, 0, 0},  // pairs that overlap, measured and drawn
  };
  for (diagram::OutputTarget mode : {Metafile, Screen}) {
    SCOPED_TRACE(mode);
    const gdi::HDC dc = mode == Metafile ? mmDC() : box->hDC();
    const gdi::HGDIOBJ before = gdi::DeviceContext::find(dc)->selected(gdi::ObjectKind::Font);
    const int32_t mark = labeltest::nextHandleMark();
    write(mode, labels);
    EXPECT_EQ(gdi::DeviceContext::find(dc)->selected(gdi::ObjectKind::Font), before);
    EXPECT_FALSE(labeltest::fontsAliveSince(mark)) << "every label font is deleted";

    // An axis caption, alone.
    QString caption = "{+{FCSab{FSRc";
    int16_t posCase = 2, axisSet = 0;
    diagram::OutputTarget outputMode = mode;
    float x = 400, y = 10, xs = 0, xe = 800, ys = 0, ye = 600;
    pen.DrawHxInfor(box.get(), box.get(), mmDC(), posCase, x, y, caption, outputMode, xs, xe, ys, ye, axisSet);
    pen.DrawVyInFor(box.get(), box.get(), mmDC(), posCase, x, y, caption, outputMode, xs, xe);
    EXPECT_EQ(gdi::DeviceContext::find(dc)->selected(gdi::ObjectKind::Font), before);
    EXPECT_FALSE(labeltest::fontsAliveSince(mark));
  }
}

TEST_F(Driver, MalformedAndFailingLabelsAreDrawnAsFarAsTheyGoAndLogged) {
  const QList<Piece> pieces = write(Screen, {{"Liquid{r", 100, 200, 300, 200},
                                        {"Gas{r", 100, 200, 100, 400},
                                        {"{R045Solid{r", 100, 200, 0, 0},
                                        {"ab{g1x", 100, 200, 100, 400},
                                        {"after", 100, 200, 300, 200}});
  QStringList texts;
  for (const Piece& p : pieces) texts << p.text;
  EXPECT_EQ(texts, QStringList({"Liquid", "Gas", "Solid", "a", "b", "after"}));
  EXPECT_TRUE(testsupport::messages().calls.empty()) << "no message box while painting";
  const QString log = labeltest::errorLogText();
  EXPECT_TRUE(log.contains("Error(s) found in Liquid{r"));
  EXPECT_TRUE(log.contains("Error(s) found in Gas{r"));
  EXPECT_TRUE(log.contains("Error(s) found in Solid{r"));
  EXPECT_TRUE(log.contains("error in userPen_CD.writeLetterAPIYY() \r\nerr No.: 13")) << log.toStdString();
}

TEST_F(Driver, RightAlignedAndCentredLabelsAreMeasuredAsDrawn) {
  // The screen writers: the last piece of a right-aligned label ends at the
  // pen's start, a centred label's middle lies on it.
  const double x0 = 100 + 0.125 * 11;
  for (const QString& text : {QStringLiteral("{rH{-2O"), QStringLiteral("{r{S10Fe{-3C"), QStringLiteral("{rL+{g01"),
                              QStringLiteral("{r{FCSab{FSRc{+2"), QStringLiteral("{r{FCSa{g01{FSRcc"),
                              QStringLiteral("{r{fSY{g16 A{fGMb"),
                              QStringLiteral("{rx") + QChar(162), QStringLiteral("{ra{xb{R090c")}) {
    SCOPED_TRACE(text.toStdString());
    const QList<Piece> pieces = write(Screen, {{text, 100, 200, 300, 200}});
    ASSERT_FALSE(pieces.isEmpty());
    EXPECT_NEAR(pieces.last().x + widthOf(pieces.last()), x0, 0.01);
  }
  const QList<Piece> centred = write(Screen, {{"{cH{-2O", 100, 200, 300, 200}});
  ASSERT_EQ(centred.size(), 3);
  EXPECT_NEAR((centred.first().x + centred.last().x + widthOf(centred.last())) / 2, x0, 0.01);

  // Vertical, reading up: the text ends (upwards) at the start.
  const double y0 = 200 + 0.15 * 11;
  const QList<Piece> up = write(Screen, {{"{rMol %", 100, 200, 100, 400}});
  ASSERT_EQ(up.size(), 1);
  EXPECT_NEAR(up[0].y - widthOf(up[0]), y0, 0.01);
}

TEST_F(Driver, EveryPassStartsWithoutSymbolModeAndInBlack) {
  write(Screen, {{"{fSY{g16", 100, 200, 300, 200}});
  EXPECT_TRUE(pen.symbolMode) << "the mode stays set for the rest of the pass";
  const QList<Piece> second = write(Screen, {{"{g16", 100, 200, 300, 200}});
  ASSERT_EQ(second.size(), 1);
  EXPECT_EQ(second[0].face, "Symbol");
  EXPECT_EQ(second[0].text, "p");
  EXPECT_EQ(second[0].colour, 0u);
  EXPECT_EQ(gdi::DeviceContext::find(box->hDC())->textColor(), 0u);
}

TEST_F(Driver, LabelsMapTheirAnchorsOntoTheFrame) {
  // A binary frame with its axis minimum at the bottom; a ternary label maps
  // y over the working copy's left-to-top range.
  pen.myStartLTX = 1000, pen.myEndLTX = 7000, pen.myStartLTY = 7000, pen.myEndLTY = 1000;
  pen.fileLeftY = pen.fileLeftYTmp = 0, pen.fileRightY = pen.fileRightYTmp = 1500;
  box->setScaleMode(surface::vbUser);
  box->Scale(0, 0, 8000, 8000);
  vb::VbArray<QString> text(1, 1);
  vb::VbArray<float> x1(1, 1), y1(1, 1), x2(1, 1), y2(1, 1);
  text(1) = "L", x1(1) = 50, y1(1) = 750, x2(1) = 60, y2(1) = 750;
  boxLog.clear();
  pen.startDrawing(Screen);
  pen.writeLabelsAPI(box.get(), box.get(), 0, 1, text, x1, y1, x2, y2, Screen, 0, 2, 0, 100, 0);
  const double H = box->TextHeight("H"); // in the label font, in the box's units
  QList<Piece> pieces = labeltest::piecesOf(boxLog);
  ASSERT_EQ(pieces.size(), 1);
  EXPECT_NEAR(pieces[0].x, 4000 + 0.125 * H, 0.5);
  EXPECT_NEAR(pieces[0].y, 4000 - 0.8 * H, 0.5);

  pen.fileLeftYTmp = 0, pen.fileTopYTmp = 100, pen.fileTopY = 50;
  y1(1) = 25, y2(1) = 25;
  boxLog.clear();
  pen.startDrawing(Screen);
  pen.writeLabelsAPI(box.get(), box.get(), 0, 1, text, x1, y1, x2, y2, Screen, 0, 2, 0, 100, 1);
  pieces = labeltest::piecesOf(boxLog);
  ASSERT_EQ(pieces.size(), 1);
  EXPECT_NEAR(pieces[0].y, 5500 - 0.8 * H, 0.5);
}

} // namespace
