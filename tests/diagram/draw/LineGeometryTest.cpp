/*
 * Tests the dash-unit routines getLLine and getWMFLineLen, together with the segment helpers that
 * step and measure along a line. The dash cases give the same straight line both as a range of
 * points and as two points directly, and expect the same unit from each. A nominal unit is
 * stretched so that a whole number of repeats fills the line, and the measured length is left in
 * curLineLength. A second test measures curves through a plot frame and axes set on a Drawing, and
 * checks which inputs measure nothing. The geometry tests trace a 3-4-5 segment, where an error
 * message is expected only for a zero-length segment given to getPoint or getPointForAttribute.
 */
#include "DrawingFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using drawtest::Drawing;
using drawtest::list;
using drawtest::plane;

namespace {

struct UnitCase {
  const char* name;
  float length;
  float nominal;
  // Any other style keeps the nominal unit, as the case with style 7 shows.
  int16_t style; // 0 dash, 1 dot, 2 dash-dot
  float unit;
};

} // namespace

TEST(DashUnit, StretchesTheNominalUnitSoWholeRepeatsFitTheLine) {
  // Dot case: 1000 / 100 gives 10 whole intervals, so the unit is 1000 / 10 = 100.
  const UnitCase cases[] = {
      {"dash: 880 left after the closing dash, 5 repeats", 1000, 180, 0, 117.3333f},
      {"dot: 10 intervals", 1000, 100, 1, 100},
      {"dash-dot: 900 / 200 = 4.5 rounds to 4", 1000, 200, 2, 112.5f},
      {"dash as long as the nominal: halves once to 90", 180, 180, 0, 40},
      {"dash-dot as long as the nominal: halves to 100", 200, 200, 2, 50},
      {"dash shorter than the nominal: no closing dash", 100, 180, 0, 66.6667f},
      {"another style keeps the nominal unit", 1000, 180, 7, 180},
  };
  for (const UnitCase& c : cases) {
    Drawing d;
    // A range of three points along x: the length is summed over the segments.
    const auto xs = list({10, 10 + c.length / 4, 10 + c.length});
    const auto ys = list({50, 50, 50});
    EXPECT_FLOAT_EQ(d.getLLine(1, 3, c.nominal, c.style, 0, 0, xs, ys, 0), c.unit) << c.name;
    EXPECT_FLOAT_EQ(d.curLineLength, c.length) << c.name;
    // The same line given as two points directly.
    const auto two = list({10, 10 + c.length});
    // The nominal is cast to int16_t; every case uses a whole number, so nothing is cut off.
    EXPECT_FLOAT_EQ(d.getWMFLineLen(0, int16_t(c.nominal), c.style, 1, 0, two, list({50, 50})), c.unit) << c.name;
  }
}

TEST(DashUnit, TwoPointFormMeasuresTheMappedCurveOfTheDiagramAsRead) {
  Drawing d;
  d.setFrame(1000, 6000, 7000, 2000);
  d.setAxes(0, 100, 0, 50, 200);
  // Changing the working copy leaves the results below unchanged, so the measurement reads only
  // the axes as read.
  d.fileRightXTmp = 10; // the working copy does not enter
  // Curve 1 runs from y 10 to y 40 at x 20, and curve 2 runs from x 20 to x 80 at y 10.
  const auto xs = plane({{20, 20}, {20, 80}});
  const auto ys = plane({{10, 40}, {10, 10}});
  // 60 of the 100 units of x, over a frame 5000 wide, is 3000 long; 3000 / 1000 gives 3 dot
  // intervals, so the unit is 1000.
  EXPECT_FLOAT_EQ(d.getLLine(1, 2, 1000, 1, 1, 2, xs, ys, 0), 1000); // 20..80 of 0..100 over 5000 units: 3000 long
  EXPECT_FLOAT_EQ(d.curLineLength, 3000);
  d.getLLine(1, 2, 1000, 1, 1, 1, xs, ys, 0);
  EXPECT_FLOAT_EQ(d.curLineLength, 3000); // 10..40 of 0..50 over 5000 units
  d.getLLine(1, 2, 1000, 1, 1, 1, xs, ys, 1);
  // 30 of 200 over 5000 units is 750.
  EXPECT_FLOAT_EQ(d.curLineLength, 750); // table 1 maps y up to the top y, 200

  // Nothing measured: an unknown form or table, one point, coincident points.
  EXPECT_EQ(d.getLLine(1, 2, 1000, 1, 1, 2, xs, ys, 2), 0);
  EXPECT_EQ(d.getLLine(1, 2, 1000, 1, 2, 2, xs, ys, 0), 0);
  // A failed measure also resets curLineLength to 0.
  EXPECT_EQ(d.curLineLength, 0);
  EXPECT_EQ(d.getLLine(1, 1, 180, 0, 0, 0, list({5}), list({5}), 0), 0);
  EXPECT_EQ(d.getLLine(1, 3, 180, 0, 0, 0, list({5, 5, 5}), list({7, 7, 7}), 0), 0);
  EXPECT_EQ(d.getWMFLineLen(0, 180, 0, 0, 0, list({0, 100}), list({0, 0})), 0); // the range form measures nothing
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST(SegmentGeometry, PointsDirectionsAndSteps) {
  Drawing d;
  EXPECT_FLOAT_EQ(d.getDD(0, 0, 300, 400), 500);
  // d before the second end.
  EXPECT_FLOAT_EQ(d.getPoint(0, 0, 300, 400, 100, 0), 240);
  EXPECT_FLOAT_EQ(d.getPoint(0, 0, 300, 400, 100, 1), 320);
  EXPECT_EQ(d.getPoint(0, 0, 300, 400, 100, 2), 0);
  // Selector 0 gives 400 / 500 and selector 1 gives 300 / 500.
  EXPECT_FLOAT_EQ(d.getSinCosValue(0, 0, 300, 400, 0), 0.8f);
  EXPECT_FLOAT_EQ(d.getSinCosValue(0, 0, 300, 400, 1), 0.6f);
  // A zero-length segment points along +x.
  EXPECT_EQ(d.getSinCosValue(7, 7, 7, 7, 0), 0);
  EXPECT_EQ(d.getSinCosValue(7, 7, 7, 7, 1), 1);
  // 40 is 10 + 50 × 0.6, and −30 in the next check is 10 − 50 × 0.8.
  EXPECT_FLOAT_EQ(d.getPointForSLine(10, 10, 0.8f, 0.6f, 50, 0, 0), 40);
  EXPECT_FLOAT_EQ(d.getPointForSLine(10, 10, 0.8f, 0.6f, 50, 1, 1), -30);
  EXPECT_EQ(d.getPointForSLine(10, 10, 0.8f, 0.6f, 50, 1, 2), 0);
  EXPECT_FLOAT_EQ(d.getXYPointForSLine(100, 0, 300, 0, 30, 0, 0), 130);
  EXPECT_FLOAT_EQ(d.getXYPointForSLine(100, 0, 100, 500, 30, 0, 1), 70); // equal x steps back
  // From 500 toward 100, a step of 30 lands on 470.
  EXPECT_FLOAT_EQ(d.getXYPointForSLine(0, 500, 0, 100, 30, 1, 0), 470);
  EXPECT_EQ(d.getXYPointForSLine(0, 500, 0, 100, 30, 1, 2), 0);
  EXPECT_FLOAT_EQ(d.getHalfPoint(10, 20, 30, 60, 0), 20);
  EXPECT_FLOAT_EQ(d.getHalfPoint(10, 20, 30, 60, 1), 40);
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST(SegmentGeometry, WalkStepStaysOnTheLastPointPastTheEnd) {
  Drawing d;
  const auto xs = list({0, 10, 20}), ys = list({0, 5, 9});
  float px = 0, py = 0, cx = 0, cy = 0;
  d.getNextArrayV(px, py, cx, cy, xs, ys, 2, 3);
  EXPECT_EQ((std::array<float, 4>{px, py, cx, cy}), (std::array<float, 4>{0, 0, 10, 5}));
  // Past the count, the previous point takes the current point's values and the current point is
  // kept.
  d.getNextArrayV(px, py, cx, cy, xs, ys, 4, 3);
  EXPECT_EQ((std::array<float, 4>{px, py, cx, cy}), (std::array<float, 4>{10, 5, 10, 5}));
}

TEST(SegmentGeometry, ZeroLengthSegmentIsReportedAndGivesZero) {
  Drawing d;
  EXPECT_EQ(d.getPoint(5, 5, 5, 5, 1, 0), 0);
  ASSERT_EQ(testsupport::messages().calls.size(), 1u);
  EXPECT_TRUE(testsupport::messages().calls[0].prompt.startsWith("error in getPoint() \r\nerror No."));

  auto box = drawtest::pixelBox();
  EXPECT_EQ(d.getPointForAttribute(box.get(), 5, 5, 5, 5, 1), 0);
  EXPECT_EQ(testsupport::messages().calls.size(), 2u);
  const float w = float(box->TextWidth(QStringLiteral("i")));
  // A segment that is not degenerate gives the text width of "i" in the box's own units.
  EXPECT_FLOAT_EQ(d.getPointForAttribute(box.get(), 0, 0, 0, 100, 1), w);
}
