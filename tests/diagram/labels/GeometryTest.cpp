/*
 * Checks the label layer's geometry helpers through the Labels subclass. It covers angles and
 * direction signs between two points, stepping a point along a segment, pushing a point to one
 * side of it, and moving a string's start for centring or right alignment. The first four tests
 * build a bare Labels and need no surface. The last two use the Targets fixture, where widths come
 * from the picture box under the fixed metrics. The expected values are worked numbers, so a
 * changed formula shows up as a wrong value rather than a crash.
 */
#include "LabelFixture.h"
#include "support/OutputTargetNames.h"
#include "support/TestSupport.h"

using labeltest::Labels;
using enum diagram::OutputTarget;

TEST(LabelGeometry, AnglesAndDirections) {
  Labels pen;
  // Angles come back in tenths of a degree with y growing down the page, so (10, 0) gives 0 and
  // (10, -10) gives 450.
  EXPECT_EQ(pen.getAngleAPI(0, 0, 10, 0), 0);
  EXPECT_EQ(pen.getAngleAPI(0, 0, 10, -10), 450) << "rising on the page";
  EXPECT_EQ(pen.getAngleAPI(0, 0, -10, 0), 1800);
  // A segment with no x run gives 0, the same as a rightward one, rather than 900 or 2700.
  EXPECT_EQ(pen.getAngleAPI(0, 0, 0, 10), 0) << "no x difference";
  EXPECT_EQ(pen.getAngleAPI(0, 0, -10, 10), 2250);
  // The direction is -1 when the second x is larger, 1 when it is smaller and 0 for identical
  // points; with equal x it falls back to y, so 9 going to 5 gives 1.
  EXPECT_EQ(pen.getDirectionAPI(1, 5, 9, 5), -1);
  EXPECT_EQ(pen.getDirectionAPI(9, 5, 1, 5), 1);
  EXPECT_EQ(pen.getDirectionAPI(1, 5, 1, 5), 0);
  EXPECT_EQ(pen.getDirectionAPI(1, 9, 1, 5), 1);
}

TEST(LabelGeometry, PointsAlongASegmentOfAnyDirection) {
  Labels pen;
  float d = 5, base = 0, x1 = 0, y1 = 0, x2 = 3, y2 = 4, result = -1;
  int16_t selector = 1;
  // The result is base plus d times the segment's unit component; selector 1 picks x. On the 3-4-5
  // segment x is 0 + 5 * 3 / 5 = 3, and selector 0 gives y as 5 * 4 / 5 = 4.
  pen.getNextXYAPI(d, base, x1, y1, x2, y2, selector, result);
  EXPECT_FLOAT_EQ(result, 3);
  selector = 0;
  pen.getNextXYAPI(d, base, x1, y1, x2, y2, selector, result);
  EXPECT_FLOAT_EQ(result, 4);
  // Along a horizontal and a vertical segment the point moves too (not to 0).
  float hx = 10, hy = 7, hx2 = 13, hy2 = 7, b = 10;
  selector = 1;
  // A horizontal run of 3 from base 10 moves the full distance: 10 + 5 = 15.
  pen.getNextXYAPI(d, b, hx, hy, hx2, hy2, selector, result);
  EXPECT_FLOAT_EQ(result, 15);
  b = 7, selector = 0;
  pen.getNextXYAPI(d, b, hx, hy, hx2, hy2, selector, result);
  EXPECT_FLOAT_EQ(result, 7);
  float vx = 2, vy = 20, vx2 = 2, vy2 = 10;
  b = 20;
  // The selector is still 0, so y is computed: a run of -10 from base 20 gives 20 - 5 = 15.
  pen.getNextXYAPI(d, b, vx, vy, vx2, vy2, selector, result);
  EXPECT_FLOAT_EQ(result, 15) << "towards the second point, upwards";
  // Coincident ends give no direction: the point stays.
  b = 42;
  pen.getNextXYAPI(d, b, vx, vy, vx, vy, selector, result);
  EXPECT_FLOAT_EQ(result, 42);
  // A selector other than 0 or 1 writes 0 whatever the base.
  selector = 7;
  pen.getNextXYAPI(d, b, x1, y1, x2, y2, selector, result);
  EXPECT_FLOAT_EQ(result, 0);
}

TEST(LabelGeometry, PointBesideASegment) {
  Labels pen;
  float x = 10, y = 10;
  // With segment values 0, 3, 0, 4 (a 3-4-5 run) and distance 5, the point moves a full 5 across
  // the segment: by (+4, -3) on side -1, and by (-4, +3) on side 1 below.
  pen.MoveXYUDAPI(x, y, x, y, 0, 3, 0, 4, 5, -1);
  EXPECT_FLOAT_EQ(x, 14);
  EXPECT_FLOAT_EQ(y, 7);
  x = 10, y = 10;
  pen.MoveXYUDAPI(x, y, x, y, 0, 3, 0, 4, 5, 1);
  EXPECT_FLOAT_EQ(x, 6);
  EXPECT_FLOAT_EQ(y, 13);
  x = 10, y = 10;
  pen.MoveXYUDAPI(x, y, x, y, 0, 3, 5, 5, 5, 1);
  EXPECT_FLOAT_EQ(x, 10) << "a horizontal segment leaves the point";
  EXPECT_FLOAT_EQ(y, 10);
  x = 10, y = 10;
  // Negating the x run mirrors only the x part of the side -1 move, giving (-4, -3).
  pen.MoveXYUDAPI(x, y, x, y, 0, -3, 0, 4, 5, -1);
  EXPECT_FLOAT_EQ(x, 6);
  EXPECT_FLOAT_EQ(y, 7);
}

TEST(LabelAlignment, StartPoints) {
  Labels pen;
  struct Case {
    diagram::OutputTarget mode;
    QString code;
    float expected;
  } horizontal[] = {{Screen, "C", 450}, {Screen, "R", 400}, {Printer, "C", 450}, {Metafile, "C", 100},
                    {Metafile, "R", -500}, {Screen, "", 500}, {Screen, "B", 500}, {diagram::OutputTarget(5), "R", 500}};
  // For width 100, screen and printer shift x by half the width for C and the whole width for R
  // (450, 400). The metafile shifts by 4 and 10 widths (100, -500). An empty code, B and an
  // unknown mode leave x at 500.
  for (const Case& c : horizontal) {
    float x = 500;
    pen.setNewStartStrXAPI(c.mode, x, 100, c.code);
    EXPECT_FLOAT_EQ(x, c.expected) << c.mode << c.code.toStdString();
  }
  float y = 500;
  // Escapement 900 adds half the width on the screen and 2700 subtracts it. The metafile cases
  // move by 7 and 2.5 widths (1200, 250).
  pen.setNewStartStrYAPI(Screen, y, 100, "C", 900);
  EXPECT_FLOAT_EQ(y, 550);
  y = 500;
  pen.setNewStartStrYAPI(Screen, y, 100, "C", 2700);
  EXPECT_FLOAT_EQ(y, 450);
  y = 500;
  pen.setNewStartStrYAPI(Metafile, y, 100, "R", 900);
  EXPECT_FLOAT_EQ(y, 1200);
  y = 500;
  pen.setNewStartStrYAPI(Metafile, y, 100, "C", 2700);
  EXPECT_FLOAT_EQ(y, 250);

  struct Slanted {
    QString code;
    float x, y;
  } slanted[] = {{"C", -3, -4}, {"R", -6, -8}, {"B", 3, 4}, {"", 0, 0}};
  // For anchors (0,0) to (30,40) and width 10, the unit is (0.6, 0.8). C steps back half a width
  // along it, R a whole width, B half a width forward, and an empty code not at all.
  for (const Slanted& c : slanted) {
    float sx = 0, sy = 0;
    pen.setNewStartStrAngleAPI(sx, sy, 10, 0, 0, 30, 40, c.code, Screen);
    EXPECT_FLOAT_EQ(sx, c.x) << c.code.toStdString();
    EXPECT_FLOAT_EQ(sy, c.y) << c.code.toStdString();
  }
  // Coincident anchors have no direction: the start stays and the fault is logged only.
  float sx = 5, sy = 5;
  pen.setNewStartStrAngleAPI(sx, sy, 10, 1, 1, 1, 1, "C", Screen);
  EXPECT_FLOAT_EQ(sx, 5);
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

class GeometryOnTargets : public labeltest::Targets {};

TEST_F(GeometryOnTargets, PointsOneTextWidthAlongAnAngle) {
  const double w = box->TextWidth("0123456789"); // 60 pixels
  // w is ten characters at 6 pixels. Selector 0 returns x unchanged at escapement 900. Selector 1
  // returns y moved up by w at 900 and down by w at -900. Selector 2 returns 0.
  EXPECT_NEAR(pen.getXYVfollowAngle(box.get(), box.get(), "0123456789", Screen, 900, 100, 200, 0), 100, 1e-6);
  EXPECT_NEAR(pen.getXYVfollowAngle(box.get(), box.get(), "0123456789", Screen, 900, 100, 200, 1), 200 - w, 1e-6);
  EXPECT_NEAR(pen.getXYVfollowAngle(box.get(), box.get(), "0123456789", Screen, -900, 100, 200, 1), 200 + w, 1e-6);
  EXPECT_EQ(pen.getXYVfollowAngle(box.get(), box.get(), "0123456789", Screen, 900, 100, 200, 2), 0);
}

TEST_F(GeometryOnTargets, AttributeLabelAnchorMovesAlongAndOffItsSegment) {
  const float O = float(box->TextWidth("O")); // 6 pixels
  // Horizontal, vertical and coincident segments leave the anchor.
  for (auto [x2, y2] : {std::pair{50.f, 10.f}, std::pair{10.f, 50.f}, std::pair{10.f, 10.f}}) {
    float x1 = 10, y1 = 10;
    pen.changeXYBaseOnXYXY(box.get(), box.get(), Screen, x1, y1, x2, y2);
    EXPECT_FLOAT_EQ(x1, 10);
    EXPECT_FLOAT_EQ(y1, 10);
  }
  // Down to the right: O along (y first, then x from the moved point), then 0.8 O off to side -1.
  float x1 = 0, y1 = 0;
  pen.changeXYBaseOnXYXY(box.get(), box.get(), Screen, x1, y1, 30, 40);
  // Worked through with O = 6: ya = 4.8, and the run (30, 35.2) of length 46.25 gives xa ≈ 3.89.
  // The remaining run (26.11, 35.2) has length ≈ 43.82, so the anchor ends near (7.75, 1.94).
  const double ya = O * 0.8;
  double dx = 30.0, dy = 40.0 - ya;
  const double xa = O * dx / std::sqrt(dx * dx + dy * dy);
  dx = 30.0 - xa, dy = 40.0 - ya;
  const double S = std::sqrt(dx * dx + dy * dy), h = 0.8 * O;
  EXPECT_NEAR(x1, xa + h * dy / S, 1e-3);
  EXPECT_NEAR(y1, ya - h * dx / S, 1e-3);
}
