/*
 * Tests how the drawing object builds GDI pens from a width, a style and a colour code, and how
 * its polyline, two-point and solid-line routines draw on a screen canvas, a metafile recording
 * and a pixel box. Each target gets a CallLog, so the tests compare the logged arguments and
 * details in pixels or user units. Pens are looked up by handle in the gdi object registry to
 * check their style, pattern, width and colour. The tests also check that a replaced or finished
 * pen is deleted and that curPen returns to 0.
 */
#include "DrawingFixture.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/RecordingDC.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using drawtest::argsOf;
using drawtest::detailsOf;
using drawtest::Drawing;
using drawtest::list;
using drawtest::plane;

namespace {

using enum diagram::OutputTarget;

// Use this only for a live handle: find returns nullptr once a pen is deleted, and this
// dereferences the result without checking.
const gdi::PenDesc& penOf(gdi::HPEN pen) { return gdi::objects::find(pen)->pen; }

// Polylines on the screen canvas (8000 units on 600 by 400 pixels), whose
// hDC calls are logged.
class ScreenPolyline : public testing::Test {
protected:
  // The log is attached before any drawing, so every hDC call the box makes is recorded.
  ScreenPolyline() { box->setCallLog(&log); }
  // Returns the argument list of each logged call with this name, in call order.
  QList<QList<double>> points(const QString& call) const { return argsOf(log, call); }

  Drawing d;
  std::unique_ptr<surface::PictureBox> box = drawtest::screenCanvas();
  gdi::CallLog log;
};

} // namespace

TEST(Pens, StyleColourAndPatternSet) {
  Drawing d;
  struct Case {
    float style;
    int16_t set;
    uint32_t penStyle;
    QList<uint32_t> pattern;
  };
  // Each style code fills its user pattern from the set value. Style 1 gives 3,1 or 2,1, and style
  // 3 repeats a dash-dot of 8 entries. Style 0 gives a plain solid pen with no pattern.
  const Case cases[] = {
      {0, 0, gdi::PS_SOLID | gdi::PS_ENDCAP_FLAT, {}},
      {1, 0, gdi::PS_USERSTYLE | gdi::PS_ENDCAP_FLAT, {3, 1}},
      {1, 1, gdi::PS_USERSTYLE | gdi::PS_ENDCAP_FLAT, {2, 1}},
      {2, 0, gdi::PS_USERSTYLE | gdi::PS_ENDCAP_FLAT, {1, 1}},
      {3, 0, gdi::PS_USERSTYLE | gdi::PS_ENDCAP_FLAT, {3, 1, 1, 1, 3, 1, 1, 1}},
      {3, 1, gdi::PS_USERSTYLE | gdi::PS_ENDCAP_FLAT, {2, 1, 1, 1, 2, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    d.DoPenUpdate(3, c.style, 2, c.set);
    ASSERT_NE(d.curPen, 0) << c.style;
    EXPECT_EQ(penOf(d.curPen).style, c.penStyle) << c.style;
    EXPECT_EQ(penOf(d.curPen).pattern, c.pattern) << c.style;
    EXPECT_EQ(penOf(d.curPen).width, 3);
    EXPECT_EQ(penOf(d.curPen).color, 0xFF0000u) << "colour code 2 is blue";
  }
  // Colour code 5 replaces the pen. The old handle must be gone from the registry, and the new
  // colour must be RGB(0, 150, 255).
  const gdi::HPEN previous = d.curPen;
  d.DoPenUpdate(1, 0, 5, 0);
  EXPECT_EQ(gdi::objects::find(previous), nullptr) << "the pen before is deleted";
  EXPECT_EQ(penOf(d.curPen).color, gdi::RGB(0, 150, 255));
  // Code 9 keeps the earlier pen's colour. Style 0 leaves penStyleArray at the 8 entries from the
  // last style 3 case.
  d.DoPenUpdate(1, 0, 9, 0);
  EXPECT_EQ(penOf(d.curPen).color, gdi::RGB(0, 150, 255)) << "an unknown colour code keeps the colour";
  EXPECT_EQ(d.penStyleArray.size(), 8) << "a solid pen leaves the pattern as it was";

  // The flag is global, so it is cleared right after the call and before any assertion can end the
  // test. On that path a width of 9 becomes a one-pixel, non-extended PS_DASH pen, and an unknown
  // code gives black.
  diagram::isWin98OS = true;
  d.DoPenUpdate(9, 1, 9, 0);
  diagram::isWin98OS = false;
  EXPECT_EQ(penOf(d.curPen).width, 1);
  EXPECT_EQ(penOf(d.curPen).style, gdi::PS_DASH);
  EXPECT_EQ(penOf(d.curPen).color, 0u) << "the one-pixel pen of an unknown colour code is black";
  EXPECT_FALSE(penOf(d.curPen).extended);
}

TEST_F(ScreenPolyline, ClosedRunIsClosedUnlessMarkedOpen) {
  const auto xs = list({800, 1600, 2400}), ys = list({800, 1600, 800});
  // Screen pixels are units times 600/8000 across and 400/8000 down, so (800, 800) is (60, 40) and
  // (1600, 1600) is (120, 80). The given end (800, 800) closes the run back to its first point.
  d.drawLineByPen(box.get(), 1, 0, 0, 3, 1, 2, 800, 800, 0, 0, xs, ys, 0);
  EXPECT_EQ(points("MoveToEx"), (QList<QList<double>>{{60, 40}}));
  EXPECT_EQ(points("LineTo"), (QList<QList<double>>{{60, 40}, {120, 80}, {180, 40}, {60, 40}}));
  // The pen is made, selected, put back and deleted.
  EXPECT_TRUE(detailsOf(log, QStringLiteral("SelectObject")).first().startsWith("pen style=&H200 width=1"));
  EXPECT_EQ(log.calls().last().name, "DeleteObject");
  EXPECT_EQ(d.curPen, 0);

  // With the open-run marker as the end, the closing LineTo is dropped, which leaves 3 LineTo
  // calls.
  for (const float marker : {diagram::kOpenRunMarker}) {
    log.clear();
    d.drawLineByPen(box.get(), 1, 0, 0, 3, 1, 2, marker, marker, 0, 0, xs, ys, 0);
    EXPECT_EQ(points("LineTo").size(), 3) << "no closing segment";
  }
  // A count beyond the list stops at its end.
  log.clear();
  // Starting at point 2 with a count of 7, only points 2 and 3 exist, so two LineTo calls are
  // made.
  d.drawLineByPen(box.get(), 1, 0, 0, 7, 2, 2, diagram::kOpenRunMarker, 0, 0, 0, xs, ys, 0);
  EXPECT_EQ(points("LineTo"), (QList<QList<double>>{{120, 80}, {180, 40}}));
}

TEST_F(ScreenPolyline, RunsJoinedToGivenEndsAndWholeRuns) {
  const auto xs = list({800, 0, 2400, 3200}), ys = list({800, 1600, 800, 1600});
  d.drawLineByPen(box.get(), 1, 1, 2, 3, 2, 3, 0, 0, 4000, 4000, xs, ys, 0);
  EXPECT_EQ(points("MoveToEx"), (QList<QList<double>>{{0, 0}}));
  EXPECT_EQ(points("LineTo"), (QList<QList<double>>{{0, 80}, {180, 40}, {300, 200}}));

  // Kind 4 skips a point with a zero coordinate and joins the next to the last drawn.
  log.clear();
  // Point 2 has x = 0, so it is skipped. The run goes from the given end (4000, 4000) = (300, 200)
  // through points 1, 3 and 4.
  d.drawLineByPen(box.get(), 1, 0, 0, 4, 1, 4, 4000, 4000, 0, 0, xs, ys, 0);
  EXPECT_EQ(points("MoveToEx"), (QList<QList<double>>{{300, 200}}));
  EXPECT_EQ(points("LineTo"), (QList<QList<double>>{{60, 40}, {180, 40}, {240, 80}}));

  // A whole run of more than two points.
  log.clear();
  d.drawLineByPen(box.get(), 1, 0, 0, 3, 1, 1, 0, 0, 0, 0, xs, ys, 0);
  EXPECT_EQ(points("MoveToEx"), (QList<QList<double>>{{60, 40}}));
  EXPECT_EQ(points("LineTo"), (QList<QList<double>>{{0, 80}, {180, 40}}));

  // With the Line method, segments between the points of the piece only.
  log.clear();
  // Line works in user units. Only the segment from point 2 (0, 1600) to point 3 (2400, 800) is
  // drawn, in the selected pen's colour.
  d.drawLineByPic(box.get(), 1, 1, 2, 3, 2, 3, 0, 0, 4000, 4000, xs, ys, 0);
  EXPECT_EQ(points("Line"), (QList<QList<double>>{{0, 1600, 2400, 800}}));
  EXPECT_TRUE(detailsOf(log, QStringLiteral("SelectObject")).first().contains("pattern=2,1"));
  EXPECT_EQ(detailsOf(log, QStringLiteral("Line")).first(), "color=&HFF0000 width=1") << "the pen's blue, not the box's black";
}

TEST_F(ScreenPolyline, TwoPointCurveIsMappedWithTheWorkingCopy) {
  // (0, 0) maps to frame (1250, 7080), which is pixel (93.75, 354), rounded to 94. (100, 50) maps
  // to (6750, 700), which is pixel (506.25, 35).
  d.setAxes(0, 100, 0, 50, 200);
  d.setFrame(1250, 6750, 7080, 700);
  d.fileRightX = 1; // the diagram as read does not enter
  const auto xs = plane({{0, 0}, {0, 100}}), ys = plane({{0, 0}, {0, 50}});
  d.drawLineByPen(box.get(), 1, 0, 0, 2, 2, 1, 0, 0, 0, 0, xs, ys, 0);
  EXPECT_EQ(points("MoveToEx"), (QList<QList<double>>{{94, 354}})); // (1250, 7080)
  EXPECT_EQ(points("LineTo"), (QList<QList<double>>{{506, 35}}));   // (6750, 700)
  log.clear();
  d.drawLineByPic(box.get(), 1, 0, 0, 2, 2, 1, 0, 0, 0, 0, xs, ys, 1);
  EXPECT_EQ(points("Line").size(), 1);
  // Table 1 measures y against 200, the fifth setAxes value. 50 of 200 is a quarter of 7080 − 700
  // = 6380, which gives y = 7080 − 1595.
  EXPECT_NEAR(points("Line")[0][3], 7080 - 6380.0 / 4, 0.01) << "table 1 maps y up to the top y";

  // One point, or a table that maps nothing: no line.
  log.clear();
  d.drawLineByPen(box.get(), 1, 0, 0, 1, 2, 1, 0, 0, 0, 0, list({800}), list({800}), 0);
  // Table 2 maps no point, so nothing is drawn, and no message is shown either.
  d.drawLineByPen(box.get(), 1, 0, 0, 2, 2, 1, 0, 0, 0, 0, xs, ys, 2);
  EXPECT_TRUE(points("LineTo").isEmpty());
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST(TwoPointSegment, EachTargetItsUnitsPenAndWidth) {
  Drawing d;
  d.setAxes(0, 100, 0, 50);
  d.setFrame(1250, 6750, 7080, 700);
  auto screen = drawtest::screenCanvas();
  gdi::CallLog log;
  screen->setCallLog(&log);
  d.drawSLineByTwoP(nullptr, screen.get(), 0, Screen, 0, 1, 1, 3, 0, 0, 0, 100, 50);
  EXPECT_EQ(argsOf(log, QStringLiteral("MoveToEx")), (QList<QList<double>>{{94, 354}}));
  EXPECT_EQ(argsOf(log, QStringLiteral("LineTo")), (QList<QList<double>>{{506, 35}}));
  EXPECT_TRUE(detailsOf(log, QStringLiteral("SelectObject")).first().startsWith("pen style=&H207 width=1 color=&HFF"));
  log.clear();
  // With the fifth argument set to 1, the segment goes through Line in frame units instead of
  // pixels.
  d.drawSLineByTwoP(nullptr, screen.get(), 0, Screen, 1, 1, 1, 3, 0, 0, 0, 100, 50);
  drawtest::expectNear(argsOf(log, QStringLiteral("Line")), {{1250, 7080, 6750, 700}}, 0.01);

  // The metafile takes device units and draws blue whatever the colour code.
  gdi::RecordingDC wmf;
  // 10.5 and 20.4 are passed as device units and come out as (10, 20). The pen is width 11 and
  // blue whatever the code, and it is deleted last.
  d.drawSLineByTwoP(nullptr, screen.get(), wmf.handle(), Metafile, 0, 4, 2, 1, 0, 10.5f, 20.4f, 300, 400);
  EXPECT_EQ(detailsOf(wmf.log(), QStringLiteral("SelectObject")).first(), "pen style=&H0 width=11 color=&HFF0000");
  EXPECT_EQ(argsOf(wmf.log(), QStringLiteral("MoveToEx")), (QList<QList<double>>{{10, 20}}));
  EXPECT_EQ(wmf.log().calls().last().name, "DeleteObject");

  // The printer takes plot units at the width of the code, and gets its width back.
  auto printerLike = drawtest::pixelBox();
  printerLike->setCallLog(&log);
  log.clear();
  // Width code 3 draws at width 6 and code 7 at width 1. DrawWidth is restored to 1 after each
  // call.
  d.drawSLineByTwoP(nullptr, printerLike.get(), 0, Printer, 0, 0, 0, 3, 0, 10, 20, 300, 400);
  EXPECT_EQ(detailsOf(log, QStringLiteral("Line")), (QStringList{"color=&H0 width=6"}));
  EXPECT_EQ(printerLike->DrawWidth(), 1);
  log.clear();
  d.drawSLineByTwoP(nullptr, printerLike.get(), 0, Printer, 0, 0, 0, 7, 0, 10, 20, 300, 400);
  EXPECT_EQ(detailsOf(log, QStringLiteral("Line")), (QStringList{"color=&H0 width=1"}));
}

TEST(SolidLine, FromTheStartPointThroughPointsOneOn) {
  Drawing d;
  auto box = drawtest::pixelBox();
  gdi::CallLog log;
  box->setCallLog(&log);
  // The first stroke runs from point 3 (30, 3) back to point 1, then on from point 1 to point 2.
  // The colour &HFF is the 0xFF argument.
  d.DrawSolidLine(box.get(), 3, 2, 0xFF, list({10, 20, 30}), list({1, 2, 3}));
  EXPECT_EQ(argsOf(log, QStringLiteral("Line")), (QList<QList<double>>{{30, 3, 10, 1}, {10, 1, 20, 2}}));
  EXPECT_EQ(detailsOf(log, QStringLiteral("Line")).first(), "color=&HFF width=1");
}
