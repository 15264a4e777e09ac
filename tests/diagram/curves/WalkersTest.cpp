// The walk over a curve set: what each kind of curve becomes on the screen
// and on the metafile (glyphs, tie lines, a segment, a spline, nothing).

#include "CurveFixture.h"
#include "platform/gdi/RecordingDC.h"
#include "support/OutputTargetNames.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using curvetest::Curve;
using curvetest::CurveArrays;
using curvetest::Pen;

namespace {

using enum diagram::OutputTarget;

class Walkers : public testing::Test {
protected:
  void SetUp() override {
    // Diagram values 0..100 each way; the frame puts them on pixels 0..100, y up.
    curvetest::DiagramText text;
    text.topY = 100;
    text.curves = {{0, {{0, 0}, {1, 1}}}};
    curvetest::read(pen, text);
    pen.myStartLTX = 0, pen.myEndLTX = 100, pen.myStartLTY = 100, pen.myEndLTY = 0;
    box->setCallLog(&log);
    curvetest::clearErrorLog();
  }
  void TearDown() override { box->setCallLog(nullptr); }

  QStringList onScreen(const QList<Curve>& curves, int16_t table = 0, int16_t colour = 2) {
    CurveArrays arrays(curves);
    log.clear();
    pen.startDrawing(Screen);
    pen.DrawWINCurve(box.get(), box.get(), 0, Screen, 0, colour, arrays.set(), table, 0);
    return curvetest::summary(log);
  }
  QStringList inMetafile(const QList<Curve>& curves, int16_t table = 0) {
    CurveArrays arrays(curves);
    metafile.log().clear();
    pen.startDrawing(Metafile);
    pen.DrawWMFCurve(box.get(), box.get(), metafile.handle(), Metafile, arrays.set(), table);
    return curvetest::summary(metafile.log());
  }

  Pen pen;
  std::unique_ptr<surface::PictureBox> box = curvetest::pixelBox(200, 200);
  gdi::CallLog log;
  gdi::RecordingDC metafile;
};

TEST_F(Walkers, WhatEachCurveBecomesOnTheScreen) {
  struct Case {
    const char* what;
    Curve curve;
    int16_t table;
    QStringList drawn;
  };
  const QList<Case> cases = {
      {"a point with a marker code", {0, {{50, 50, 0, 3}}}, 0, {"glyph Wingdings 3 114"}},
      {"a point without a code", {0, {{50, 50}}}, 0, {}},
      {"a pen-up point", {0, {{50, 50, 0, 16384}}}, 0, {"glyph Wingdings 2 152"}},
      {"a solid segment", {0, {{10, 10}, {90, 10}}}, 0, {"line &HFF0000 x1"}},
      {"a dashed segment over its background", {1, {{10, 10}, {90, 10}}}, 0,
       {"line &HF5F5F5 x1", "line &HFF0000 dashed x1"}},
      {"an arrow: the head, then the line once in black", {4, {{10, 10}, {90, 90}}}, 0,
       {"arrow &H0", "line &H0 x1"}},
      {"a spline of four points in five samples", {0, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, 0,
       {"line &HFF0000 x4"}},
      {"a hidden line shows its marks only", {1024 + 8, {{10, 10, 0, 2}, {20, 20, 0, 2}, {30, 10, 0, 2}}}, 0,
       {"glyph Wingdings 2 163", "glyph Wingdings 2 163", "glyph Wingdings 2 163"}},
      {"marked points are not joined", {1024, {{10, 10, 0, 4}, {20, 20, 0, 4}, {30, 10, 0, 4}}}, 0,
       {"glyph Wingdings 2 191", "glyph Wingdings 2 191", "glyph Wingdings 2 191"}},
      {"pen-up points of a ternary segment", {0, {{10, 10, 0, 2048}, {90, 10}}}, 1,
       {"glyph Wingdings 2 158", "line &HFF0000 x1", "glyph Wingdings 2 158"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(onScreen({c.curve}, c.table), c.drawn) << c.what;
  }
  EXPECT_TRUE(curvetest::errorLogText().isEmpty()) << curvetest::errorLogText().toStdString();
}

TEST_F(Walkers, TheSplineRunsThroughItsEndsOnTheFrame) {
  onScreen({{0, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {50, 80}, {100, 100}}}});
  const auto moves = curvetest::argsOf(log, QStringLiteral("MoveToEx"));
  const auto lines = curvetest::argsOf(log, QStringLiteral("LineTo"));
  ASSERT_EQ(moves.size(), 1);
  EXPECT_EQ(moves[0], (QList<double>{0, 100}));
  ASSERT_EQ(lines.size(), 2 * 6 - 3 - 1);
  EXPECT_EQ(lines.last(), (QList<double>{100, 0}));
  EXPECT_EQ(lines[1], (QList<double>{10, 95})) << "(10, 5): a sample between the second and third point";
}

TEST_F(Walkers, TieLinesAndCrossTicks) {
  // A fan of five tie lines from the first point to the edge between the others.
  const QStringList fan = onScreen({{4096, {{10, 10, 0}, {40, 80}, {90, 80}}}}, 1);
  EXPECT_EQ(fan, QStringList(5, QStringLiteral("line &HFF9600 x1")));
  // A segment of cross ticks; none for a segment of no length.
  const QStringList ticks = onScreen({{256, {{10, 50, 1}, {90, 50}}}}, 1);
  EXPECT_GT(ticks.size(), 5);
  EXPECT_EQ(ticks.count(QStringLiteral("line &H0 x1")), ticks.size());
  EXPECT_TRUE(onScreen({{256, {{50, 50, 1}, {50, 50}}}}, 1).isEmpty());
  EXPECT_TRUE(testsupport::messages().calls.empty());
  EXPECT_TRUE(curvetest::errorLogText().isEmpty()) << curvetest::errorLogText().toStdString();
  // With a marker on its first point the segment is drawn as one.
  EXPECT_EQ(onScreen({{256, {{10, 50, 1, 4096}, {90, 50}}}}, 1).filter(QStringLiteral("line")).size(), 0)
      << "marked points";
}

TEST_F(Walkers, TheOverlayInItsColour) {
  EXPECT_EQ(onScreen({{0, {{10, 10}, {90, 10}}}}, 0, 1), QStringList{"line &HFF x1"});
}

TEST_F(Walkers, OnTheMetafileEachStyleHasItsPrimitive) {
  struct Case {
    const char* what;
    Curve curve;
    QStringList drawn;
  };
  const QList<Case> cases = {
      {"a solid segment in the thick pen", {0, {{10, 10}, {90, 10}}}, {"line &HFF0000 x1"}},
      {"a dotted segment", {16, {{10, 10}, {90, 10}}}, QStringList(2, QStringLiteral("dot"))},
      {"a spline", {0, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, {"line &HFF0000 x4"}},
  };
  pen.myStartLTX = 0, pen.myEndLTX = 20000, pen.myStartLTY = 20000, pen.myEndLTY = 0;
  for (const Case& c : cases) {
    const QStringList drawn = inMetafile({c.curve});
    if (c.drawn.first() == "dot") EXPECT_GT(drawn.count(QStringLiteral("dot")), 2) << c.what;
    else EXPECT_EQ(drawn, c.drawn) << c.what;
  }
  // Width codes: table 0 draws thick, table 1 thin, thin (512) and thick (2) override.
  auto penWidth = [&](int16_t word, int16_t table) {
    inMetafile({{word, {{10, 10}, {90, 10}}}}, table);
    for (const gdi::RecordedCall& c : metafile.log().named(QStringLiteral("SelectObject")))
      if (c.detail.startsWith(QLatin1String("pen"))) return c.detail.section(' ', 2, 2);
    return QString();
  };
  // Styled two-point segments are drawn with colour code 0: black pens.
  auto penColours = [&](int16_t word, const Curve& segment) {
    inMetafile({{word, segment.points}});
    QStringList colours;
    for (const gdi::RecordedCall& c : metafile.log().named(QStringLiteral("SelectObject")))
      if (c.detail.startsWith(QLatin1String("pen"))) colours << c.detail.section(' ', 3, 3);
    return colours;
  };
  for (int16_t word : {1, 16, 128})
    for (const Curve& segment : {Curve{0, {{10, 10}, {90, 10}}}, Curve{0, {{10, 10}, {90, 60}}}}) {
      const QStringList colours = penColours(word, segment);
      EXPECT_FALSE(colours.isEmpty());
      EXPECT_EQ(colours.filter(QStringLiteral("color=&H0")), colours) << word;
    }
  EXPECT_EQ(penWidth(0, 0), "width=13");
  EXPECT_EQ(penWidth(0, 1), "width=11");
  EXPECT_EQ(penWidth(512, 0), "width=11");
  EXPECT_EQ(penWidth(2, 1), "width=13");
  EXPECT_TRUE(curvetest::errorLogText().isEmpty()) << curvetest::errorLogText().toStdString();
}

TEST_F(Walkers, AFailingCurveEndsTheWalkAndIsLogged) {
  CurveArrays arrays({{0, {{10, 10}, {90, 10}}}, {0, {{10, 20}, {90, 20}}}});
  arrays.count = 3; // one curve more than the arrays hold
  pen.startDrawing(Screen);
  pen.DrawWINCurve(box.get(), box.get(), 0, Screen, 0, 2, arrays.set(), 0, 0);
  EXPECT_EQ(curvetest::summary(log).size(), 2) << "the curves before it are drawn";
  EXPECT_TRUE(testsupport::messages().calls.empty()) << "no message box while painting";
  EXPECT_TRUE(curvetest::errorLogText().contains("error in userPen_CD.drawWinCurve() "));
}

TEST_F(Walkers, TwoPointTernaryMarkersSurviveTheCodeCorrection) {
  // Marker codes of the ternary table that name no attribute kind.
  const QList<float> markers = {4096, 8192, 32768, 65536, 131072, 262144, 524288};
  for (float code : markers) {
    SCOPED_TRACE(code);
    CurveArrays arrays({{1024, {{10, 10, 0, code}, {90, 10, 0, code}}}});
    pen.correctAttriDAV(Screen, 1, 1, 2, arrays.A, true, true);
    EXPECT_EQ(arrays.A(1, 1), code);
    EXPECT_EQ(arrays.A(1, 2), code);
    // Both passes mark the points of a pen code: the marks and the pen codes.
    const QStringList drawn = onScreen({{1024, {{10, 10, 0, code}, {90, 10, 0, code}}}}, 1);
    const int glyphs = int(drawn.filter(QStringLiteral("glyph")).size() + drawn.filter(QStringLiteral("text")).size());
    EXPECT_EQ(glyphs, code == 4096 || code == 8192 ? 4 : 2) << drawn.join(" | ").toStdString();
  }
}

} // namespace

namespace {

TEST_F(Walkers, MarkerCodesStayWhereTheyDrawAndNoCodeFailsARedraw) {
  // A ternary marker code beyond the 16-bit range on a curve without point
  // marks draws nothing: it is cleared, and every redraw goes through.
  const Curve unmarked{0, {{10, 10}, {20, 30, 0, 32768}, {30, 10}, {40, 30}}};
  // With point marks on, the same code is a glyph and stays.
  const Curve marked{1024, {{10, 10, 0, 32768}, {20, 30, 0, 32768}, {30, 10}, {40, 30}}};
  // A code of more than 16 bits that names an attribute (bit 64: an arrowhead).
  const Curve arrowed{0, {{10, 10}, {20, 30, 0, 32768 + 64}, {30, 10}, {40, 30}}};
  pen.myStartLTX = 0, pen.myEndLTX = 20000, pen.myStartLTY = 20000, pen.myEndLTY = 0;
  for (diagram::OutputTarget mode : {Screen, Metafile}) {
    SCOPED_TRACE(mode);
    CurveArrays arrays({unmarked, marked, arrowed});
    QStringList drawn;
    for (int redraw = 0; redraw < 2; ++redraw) {
      log.clear();
      metafile.log().clear();
      pen.startDrawing(mode);
      if (mode == Screen) pen.DrawWINCurve(box.get(), box.get(), 0, Screen, 0, 2, arrays.set(), 1, 0);
      else pen.DrawWMFCurve(box.get(), box.get(), metafile.handle(), Metafile, arrays.set(), 1);
      drawn = curvetest::summary(mode == Screen ? log : metafile.log());
    }
    EXPECT_EQ(arrays.A(1, 2), 0);
    EXPECT_EQ(arrays.A(2, 1), 32768);
    EXPECT_EQ(arrays.A(2, 2), 32768);
    EXPECT_EQ(drawn.count(QStringLiteral("glyph Wingdings 3 115")), 2) << drawn.join(" | ").toStdString();
    EXPECT_EQ(drawn.filter(QStringLiteral("arrow")).size(), 1) << drawn.join(" | ").toStdString();
    EXPECT_TRUE(curvetest::errorLogText().isEmpty()) << curvetest::errorLogText().toStdString();
  }
}

} // namespace
