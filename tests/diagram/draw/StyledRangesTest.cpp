#include "DrawingFixture.h"
#include "platform/gdi/RecordingDC.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using drawtest::argsOf;
using drawtest::detailsOf;
using drawtest::Drawing;
using drawtest::expectNear;
using drawtest::list;
using drawtest::plane;

namespace {

using enum diagram::OutputTarget;

// The styled lines drawn in plot units on a target whose Line calls are
// logged (the printer mode); the target's scale is its pixels, so the dots'
// ellipses come out in plot units too.
class StyledRange : public testing::Test {
protected:
  StyledRange() {
    target->setCallLog(&log);
    target->setDrawWidth(2);
  }
  // The strokes as (from x, from y, to x, to y).
  QList<QList<double>> strokes() const { return argsOf(log, QStringLiteral("Line")); }
  // The centres of the dots.
  QList<QPointF> dots() const {
    QList<QPointF> centres;
    for (const auto& e : argsOf(log, QStringLiteral("Ellipse"))) centres << QPointF((e[0] + e[2]) / 2, (e[1] + e[3]) / 2);
    return centres;
  }

  Drawing d;
  std::unique_ptr<surface::PictureBox> target = drawtest::pixelBox();
  gdi::CallLog log;
};

} // namespace

TEST_F(StyledRange, DashesOfTheFittedUnitWithHalfGapsAndAClosingDash) {
  const auto xs = list({0, 1000}), ys = list({50, 50});
  d.drawWMFDashLine(target.get(), 0, 180, 1, 2, 0, 1, 0, 1, Printer, xs, ys, 0);
  // Five dashes of 117.3333 with gaps of 58.6667; the walk stops 2.67 before
  // the end, inside a gap, and the closing stroke runs from the last dash's
  // start to the last point.
  const double u = 117.3333, g = 58.66665;
  QList<QList<double>> expected;
  for (int k = 0; k < 6; ++k) expected.append({k * (u + g), 50, k * (u + g) + u, 50});
  expected.append({5 * (u + g), 50, 1000, 50});
  expectNear(strokes(), expected, 0.001);
  EXPECT_FLOAT_EQ(d.curLineLength, 1000);
  EXPECT_EQ(target->DrawWidth(), 2);
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(StyledRange, DashesMeetPointsAndCornersOfTheRange) {
  // Unit 100 on a path of 1000: the first dash ends exactly on point 2, the
  // next starts half a unit further on.
  d.drawWMFDashLine(target.get(), 0, 150, 1, 3, 0, 1, 0, 1, Printer, list({0, 100, 1000}), list({0, 0, 0}), 0);
  ASSERT_GE(strokes().size(), 3);
  expectNear(strokes().mid(0, 2), {{0, 0, 100, 0}, {150, 0, 250, 0}}, 0.001);

  // A dash that spans a corner is one straight stroke from its start to its end.
  log.clear();
  d.drawWMFDashLine(target.get(), 0, 150, 1, 3, 0, 1, 0, 1, Printer, list({0, 60, 60}), list({0, 0, 940}), 0);
  expectNear(strokes().mid(0, 1), {{0, 0, 60, 40}}, 0.001);

  // A range shorter than the nominal dash: one dash over two thirds, the last third blank.
  log.clear();
  d.drawWMFDashLine(target.get(), 0, 180, 1, 2, 0, 1, 0, 1, Printer, list({0, 100}), list({0, 0}), 0);
  ASSERT_FALSE(strokes().isEmpty());
  expectNear(strokes().mid(0, 1), {{0, 0, 66.6667, 0}}, 0.001);
  for (const auto& s : strokes().mid(1)) EXPECT_NEAR(s[0], s[2], 0.01) << "nothing more is drawn but a point at the end";
}

TEST_F(StyledRange, DotsAtTheStartEveryUnitAndTheEnd) {
  d.drawWMFDotLine(target.get(), 0, 100, 1, 3, 1, 1, 0, 10, 1, Printer, list({0, 250, 1000}), list({0, 0, 0}), 0);
  QList<QPointF> expected;
  for (int k = 0; k <= 10; ++k) expected << QPointF(k * 100, 0);
  QList<QPointF> found = dots();
  found.erase(std::unique(found.begin(), found.end()), found.end()); // the end point may be dotted twice
  EXPECT_EQ(found, expected);
  EXPECT_TRUE(strokes().isEmpty());
}

TEST_F(StyledRange, DashDotsPutADotInTheMiddleOfEachGap) {
  // Unit 112.5: dashes of one unit, gaps of one unit, dots in the gaps.
  d.drawWMFDashDotLine(target.get(), 0, 200, 1, 2, 2, 1, 0, 10, 1, Printer, list({0, 1000}), list({0, 0}), 0);
  const QList<QList<double>> s = strokes();
  ASSERT_GE(s.size(), 4);
  expectNear(s.mid(0, 3), {{0, 0, 112.5, 0}, {225, 0, 337.5, 0}, {450, 0, 562.5, 0}}, 0.001);
  EXPECT_EQ(s.last()[2], 1000) << "the closing stroke reaches the last point";
  ASSERT_GE(dots().size(), 3);
  EXPECT_EQ(dots().mid(0, 3), (QList<QPointF>{{169, 0}, {394, 0}, {619, 0}})) << "168.75, 393.75, 618.75 in pixels";
}

TEST_F(StyledRange, LaterPiecesOfACurveStartAtTheirFirstPoint) {
  // Points 1 to 3 belong to an earlier piece; the dotted piece is points 3 to 5.
  const auto xs = list({0, 50, 100, 300, 500}), ys = list({0, 0, 0, 0, 0});
  d.drawWMFDotLine(target.get(), 0, 100, 3, 5, 1, 1, 0, 10, 1, Printer, xs, ys, 0);
  ASSERT_FALSE(dots().isEmpty());
  for (const QPointF& c : dots()) EXPECT_GE(c.x(), 100);
  EXPECT_EQ(dots().first(), QPointF(100, 0));
  log.clear();
  d.drawWMFDashDotLine(target.get(), 0, 200, 3, 5, 2, 1, 0, 10, 1, Printer, xs, ys, 0);
  ASSERT_FALSE(strokes().isEmpty());
  for (const auto& s : strokes()) EXPECT_GE(s[0], 100);
}

TEST_F(StyledRange, PrinterWidthsByMemberAndCodeAreRestored) {
  struct Case {
    const char* member;
    int32_t widthCode;
    int during;
  };
  const Case cases[] = {{"dash", 1, 7}, {"dash", 3, 2}, {"dash", 4, 4}, {"dash-dot", 3, 4}, {"dash-dot", 2, 10}, {"solid", 3, 5}};
  for (const Case& c : cases) {
    log.clear();
    const QString m = QString::fromLatin1(c.member);
    const auto xs = list({0, 500, 1000}), ys = list({0, 0, 0});
    d.bufX = xs;
    d.bufY = ys;
    if (m == "dash") d.drawWMFDashLine(target.get(), 0, 180, 1, 3, 0, c.widthCode, 0, 1, Printer, xs, ys, 0);
    if (m == "dash-dot") d.drawWMFDashDotLine(target.get(), 0, 200, 1, 3, 2, c.widthCode, 0, 10, 1, Printer, xs, ys, 0);
    if (m == "solid") d.drawWMFLine(target.get(), c.widthCode, 0, Printer, 3, 1, 0, 0, 0, xs, ys, 0, 0);
    ASSERT_FALSE(log.named(QStringLiteral("Line")).isEmpty()) << c.member;
    EXPECT_TRUE(detailsOf(log, QStringLiteral("Line")).first().endsWith(QStringLiteral("width=%1").arg(c.during)))
        << c.member << " " << c.widthCode;
    EXPECT_EQ(target->DrawWidth(), 2) << c.member;
  }
}

TEST_F(StyledRange, TheScreenGetsNoStrokesButTheDots) {
  d.drawWMFDashDotLine(target.get(), 0, 200, 1, 2, 2, 1, 0, 10, 1, Screen, list({0, 1000}), list({0, 0}), 0);
  EXPECT_TRUE(strokes().isEmpty());
  EXPECT_FALSE(dots().isEmpty());
  EXPECT_EQ(target->DrawWidth(), 2);
}

TEST_F(StyledRange, CoincidentPointsDrawNothingAndMakeNoPen) {
  gdi::RecordingDC wmf;
  d.drawWMFDashLine(target.get(), wmf.handle(), 180, 1, 3, 0, 1, 1, 1, Metafile, list({5, 5, 5}), list({9, 9, 9}), 0);
  d.drawWMFDotLine(target.get(), wmf.handle(), 100, 1, 2, 1, 1, 1, 10, 1, Metafile, list({5, 5}), list({9, 9}), 0);
  EXPECT_TRUE(wmf.log().calls().isEmpty());
  EXPECT_EQ(d.curLineLength, 0);
  EXPECT_TRUE(testsupport::messages().calls.empty());
  // The uncalled walk asks its unit of a form that measures nothing.
  d.drawWMFAADashLine(target.get(), wmf.handle(), Metafile, 180, 2, 0, 1, list({0, 1000}), list({0, 0}));
  EXPECT_TRUE(wmf.log().calls().isEmpty());
}

TEST(StyledRangeMetafile, PensAndPixelsOnTheMetafile) {
  Drawing d;
  auto canvas = drawtest::metafileCanvas(); // 80000 units on 600 pixels: 133.3 units a pixel
  gdi::RecordingDC wmf;
  const gdi::HDC dc = wmf.handle();
  d.drawWMFDashLine(canvas.get(), dc, 18000, 1, 2, 0, 1, 1, 1, Metafile, list({0, 100000}), list({40000, 40000}), 0);
  const QStringList selected = detailsOf(wmf.log(), QStringLiteral("SelectObject"));
  ASSERT_EQ(selected.size(), 2); // the walker's pen, then the pen it replaced
  EXPECT_EQ(selected[0], "pen style=&H0 width=11 color=&HFF0000");
  EXPECT_EQ(argsOf(wmf.log(), QStringLiteral("MoveToEx")).first(), (QList<double>{0, 200}));
  EXPECT_EQ(wmf.log().calls().last().name, "DeleteObject");
  EXPECT_EQ(d.curPen, 0);

  // The solid line: blue for colour code 0, the two-point form mapped with the diagram as read.
  wmf.log().clear();
  d.setAxes(0, 100, 0, 100);
  d.setFrame(100000, 500000, 725720, 38680);
  d.drawWMFLine(canvas.get(), 2, dc, Metafile, 2, 1, 0, 0, 0, plane({{0, 100}}), plane({{0, 100}}), 0, 0);
  EXPECT_EQ(detailsOf(wmf.log(), QStringLiteral("SelectObject")).first(), "pen style=&H0 width=13 color=&HFF0000");
  EXPECT_EQ(argsOf(wmf.log(), QStringLiteral("MoveToEx")).first(), (QList<double>{750, 3629})); // 100000, 725720
  EXPECT_EQ(argsOf(wmf.log(), QStringLiteral("LineTo")).first(), (QList<double>{3750, 193}));  // 500000, 38680

  // Form 3 joins (xinb1, yinb1) to the range first.
  wmf.log().clear();
  d.drawWMFLine(canvas.get(), 1, dc, Metafile, 3, 2, 3, 13333.3f, 0, list({0, 26666.7f, 40000}),
                list({0, 20000, 60000}), 0, 1);
  EXPECT_EQ(detailsOf(wmf.log(), QStringLiteral("SelectObject")).first(), "pen style=&H0 width=11 color=&H0");
  EXPECT_EQ(argsOf(wmf.log(), QStringLiteral("MoveToEx")),
            (QList<QList<double>>{{100, 0}, {200, 100}})); // the joining stroke, then the polyline from point 2
  EXPECT_EQ(argsOf(wmf.log(), QStringLiteral("LineTo")), (QList<QList<double>>{{200, 100}, {300, 300}}));

  // The dot primitive: its box converted side by side.
  wmf.log().clear();
  d.DrawPointWMF(canvas.get(), dc, 10000, 20000, 1500, Metafile);
  const double k = 600.0 / 80000, kY = 400.0 / 80000;
  EXPECT_EQ(argsOf(wmf.log(), QStringLiteral("Ellipse")),
            (QList<QList<double>>{{std::round(9250 * k), std::round(19250 * kY), std::round(10750 * k),
                                   std::round(20750 * kY)}}));
}
