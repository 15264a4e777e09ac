// Axis captions, the number labels of curve attributes and their anchors.

#include "LabelFixture.h"
#include "platform/gdi/DeviceContext.h"
#include "support/OutputTargetNames.h"
#include "support/TestSupport.h"

#include <cmath>

using labeltest::Piece;

namespace {

using enum diagram::OutputTarget;

const QString AN = QStringLiteral("Arial Narrow");

class Captions : public labeltest::Targets {
protected:
  void SetUp() override {
    Targets::SetUp();
    plotUnitsAsDiagramValues();
  }
  QList<Piece> horizontalCaption(QString& caption, diagram::OutputTarget& mode, float x = 400, float y = 580,
                                 int16_t axisSet = 0) {
    int16_t posCase = 2;
    float xs = 0, xe = 800, ys = 0, ye = 600;
    logOf(diagram::withoutAlias(mode)).clear();
    pen.startDrawing(mode);
    pen.DrawHxInfor(box.get(), targetOf(mode), mmDC(), posCase, x, y, caption, mode, xs, xe, ys, ye, axisSet);
    return labeltest::piecesOf(logOf(mode));
  }
};

TEST_F(Captions, HorizontalCaptionIsCentredUnderItsPointAndLeftAsItWas) {
  QString caption = "Mol %";
  diagram::OutputTarget mode = Screen;
  // Two H below the point, centred: "Mol %" is 28 pixels wide in the 11-pixel font.
  const QList<Piece> expected = {{"Mol %", 400 + 0.125 * 11 - 14, 580 + 2 * 11 - 0.8 * 11, AN, -11, 3600, 0}};
  labeltest::expectPieces(horizontalCaption(caption, mode), expected);
  EXPECT_EQ(caption, "Mol %");
  {
    SCOPED_TRACE("drawn again the same way");
    labeltest::expectPieces(horizontalCaption(caption, mode), expected);
  }
  // A caption that ends in a centring marker is centred on the text before
  // it; the marker left in the text sends it through the walk.
  caption = "Mol %{c";
  const QList<Piece> walked = horizontalCaption(caption, mode);
  ASSERT_EQ(walked.size(), 5);
  EXPECT_NEAR(walked[0].x, expected[0].x, 0.01);
  EXPECT_EQ(walked[4].text, "%");

  // The screen alias is the screen, and the caller's mode becomes the screen.
  caption = "Mol %";
  mode = ScreenAlias;
  labeltest::expectPieces(horizontalCaption(caption, mode), expected);
  EXPECT_EQ(mode, Screen);
}

TEST_F(Captions, CaptionsMapByTheirTargetAndDiagramKind) {
  // The metafile maps over the ranges given and the read model's right y,
  // measures on the picture box, and moves 4 W left and 20 H down.
  pen.fileRightY = 300;
  QString caption = "T";
  diagram::OutputTarget mode = Metafile;
  const QList<Piece> metafile = horizontalCaption(caption, mode, 400, 150);
  ASSERT_EQ(metafile.size(), 1);
  // x: 400 - 4 W, then centred (half of "T" at 6 px, times 8); y: 150 mapped over 0..300 is 300, + 20 H - 9 H.
  EXPECT_EQ(metafile[0].x, 400 - 24 - 24);
  EXPECT_EQ(metafile[0].y, 300 + 20 * 11 - 9 * 11);
  EXPECT_EQ(metafile[0].height, -110);

  // A ternary caption on the screen maps y over the working left-to-top range.
  pen.fileTopYTmp = 300;
  mode = Screen;
  const QList<Piece> ternary = horizontalCaption(caption, mode, 400, 150, 1);
  ASSERT_EQ(ternary.size(), 1);
  EXPECT_NEAR(ternary[0].y, 300 + 2 * 11 - 0.8 * 11, 0.01);
}

TEST_F(Captions, VerticalCaptionReadsUpBesideTheAxis) {
  QString caption = "T/K";
  int16_t posCase = 2;
  diagram::OutputTarget mode = Screen;
  float x = 0, y = 300, xs = 0, xe = 800;
  pen.startDrawing(mode);
  pen.DrawVyInFor(box.get(), box.get(), mmDC(), posCase, x, y, caption, mode, xs, xe);
  // Six W left of the axis and one H down, then the writer's entry offset.
  labeltest::expectPieces(labeltest::piecesOf(boxLog), {{"T/K", -36 - 0.8 * 11, 311 + 0.15 * 11, AN, -11, 900, 0}});
}

TEST_F(Captions, AttributeLabelsFollowTheirSegment) {
  float x = 100, y = 300;
  pen.changeXYBaseOnXYXY(box.get(), box.get(), Screen, x, y, 400, 0);
  pen.WriteTLabelForAttribute(box.get(), box.get(), mmDC(), "1200", 100, 300, 400, 0, Screen);
  labeltest::expectPieces(labeltest::piecesOf(boxLog), {{"1200", x, y, AN, -10, 450, 0}});

  // An empty text selects and gives back the label font all the same.
  boxLog.clear();
  pen.WriteTLabelForAttribute(box.get(), box.get(), mmDC(), "", 100, 300, 400, 0, Screen);
  EXPECT_EQ(boxLog.named("SelectObject").size(), 2);
}

class AttributeAnchors : public labeltest::Targets {
protected:
  void SetUp() override {
    Targets::SetUp();
    plotUnitsAsDiagramValues();
    // Drawn points V(k) = (10 k, 0), k = 1..5.
    setDrawn(5);
    counts.ReDim(1, 1);
    counts(1) = 4;
    X.ReDim(1, 1, 1, 4), Y.ReDim(1, 1, 1, 4), codes.ReDim(1, 1, 1, 4);
  }
  void setDrawn(int n) {
    pen.sampleX.ReDim(0, n), pen.sampleY.ReDim(0, n);
    for (int k = 1; k <= n; ++k) pen.sampleX(k) = float(10 * k), pen.sampleY(k) = 0;
    pen.sampleCount = float(n);
  }
  // The anchor of point i, placed at (x, y) with code v.
  std::array<float, 7> anchor(int i, float x, float y, float v) {
    X(1, i) = x, Y(1, i) = y, codes(1, i) = v;
    std::array<float, 7> r;
    r.fill(-1);
    pen.startDrawing(Screen);
    pen.getAttriPointInB(box.get(), 1, float(i), r.data(), 0, active, Screen, counts, X, Y, codes, prevIdx);
    return r;
  }
  vb::VbArray<int16_t> counts;
  vb::VbArray2<float> X, Y, codes;
  int32_t active = 1, prevIdx = 0;
};

TEST_F(AttributeAnchors, CodesThatGiveNoAttribute) {
  EXPECT_EQ(anchor(2, 10, 0, 16384)[0], -1);
  EXPECT_TRUE(pen.attrSkipPoint);
  pen.attrSkipPoint = 0;
  EXPECT_EQ(anchor(1, 10, 0, 32)[0], -1) << "nothing opened yet";
  EXPECT_TRUE(pen.attrSkipPoint);
  pen.attrSkipPoint = 0;
  EXPECT_EQ(anchor(4, 10, 0, 1)[0], -1) << "the last point";
  pen.attrSkipPoint = 0;
  EXPECT_EQ(anchor(4, 10, 0, 48)[0], -1) << "the last point with bit 16";
  EXPECT_TRUE(pen.attrSkipPoint);
  EXPECT_EQ(active, 1) << "none of them reached the anchor search";
}

TEST_F(AttributeAnchors, NearestDrawnPointAndItsNeighbours) {
  const float s = 3; // half the width of "H"
  EXPECT_EQ(anchor(1, 10, 0, 8), (std::array<float, 7>{1, 10, 0, 10 + s, 0, 20, 0})) << "exactly on V(1)";
  EXPECT_EQ(pen.attrScanState, 8);
  prevIdx = 0;
  EXPECT_EQ(anchor(1, 11, 5, 8), (std::array<float, 7>{2, 20, 0, 10, 0, 30, 0})) << "closest to V(1) without touching";
  prevIdx = 0;
  EXPECT_EQ(anchor(2, 31, 1, 8), (std::array<float, 7>{3, 30, 0, 20, 0, 40, 0}));
  EXPECT_EQ(anchor(3, 29, 1, 8), (std::array<float, 7>{4, 40, 0, 30, 0, 50, 0}))
      << "the second on the same point moves on";
  prevIdx = 0;
  EXPECT_EQ(anchor(2, 50, 0, 8), (std::array<float, 7>{5, 50, 0, 40, 0, 50 - s, 0})) << "the last drawn point";
  EXPECT_EQ(active, 6) << "one more for every search";
}

TEST_F(AttributeAnchors, ShortCurvesAreReadInsideTheirPoints) {
  setDrawn(1);
  const std::array<float, 7> r = anchor(1, 10, 0, 8);
  EXPECT_EQ(r, (std::array<float, 7>{1, 10, 0, 10, 0, 10, 0}));
  prevIdx = 1;
  EXPECT_EQ(anchor(2, 10, 0, 8), r);
  setDrawn(0);
  pen.attrSkipPoint = 0;
  EXPECT_EQ(anchor(2, 10, 0, 8)[0], -1) << "no drawn points: no attribute";
  EXPECT_TRUE(pen.attrSkipPoint);
}

class TextRuns : public labeltest::Targets {};

TEST_F(TextRuns, ClassesAndSizesChooseTheFont) {
  pen.DrawWMFText(box.get(), box.get(), mmDC(), "a", 10, 20, 0, 4, 1, Metafile, 0);
  pen.DrawWMFText(box.get(), box.get(), mmDC(), "b", 10, 20, 0, 4, 0, Metafile, 0);
  labeltest::expectPieces(labeltest::piecesOf(metafile->log()),
                          {{"a", 10, 20, "Symbol", -100, 0, 0}, {"b", 10, 20, "System", 16, 0, 0}});
  pen.DrawWMFText(box.get(), box.get(), mmDC(), "c", 10, 20, 900, 5, 3, Screen, 2);
  pen.DrawWMFText(box.get(), box.get(), mmDC(), "d", 10, 20, 0, 3, 0, Screen, 1);
  labeltest::expectPieces(labeltest::piecesOf(boxLog), {{"c", 10, 20, "Wingdings 2", -13, 900, 0xFF0000},
                                                        {"d", 10, 20, "Arial Narrow", -9, 0, 0xFF00}});
  EXPECT_EQ(gdi::DeviceContext::find(box->hDC())->textColor(), 0u) << "the colour is given back";
}

} // namespace
