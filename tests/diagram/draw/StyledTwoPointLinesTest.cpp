#include "DrawingFixture.h"
#include "platform/gdi/RecordingDC.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using drawtest::argsOf;
using drawtest::detailsOf;
using drawtest::Drawing;
using drawtest::plane;

namespace {

using enum diagram::OutputTarget;

// Two-point curves in diagram values that map one to one onto plot units;
// drawn in the printer mode on a target whose scale is its pixels.
class TwoPointLine : public testing::Test {
protected:
  TwoPointLine() {
    d.setAxes(0, 1000, 0, 1000);
    d.setFrame(0, 1000, 0, 1000);
    target->setCallLog(&log);
    target->setDrawWidth(2);
  }
  // Distances from the first point of the strokes' ends and of the dots, along the line.
  QList<QPair<double, double>> strokes(QPointF from) const {
    QList<QPair<double, double>> out;
    for (const auto& s : argsOf(log, QStringLiteral("Line")))
      out.append({QLineF(from, {s[0], s[1]}).length(), QLineF(from, {s[2], s[3]}).length()});
    return out;
  }
  QList<double> dots(QPointF from) const {
    QList<double> out;
    for (const auto& e : argsOf(log, QStringLiteral("Ellipse")))
      out.append(QLineF(from, {(e[0] + e[2]) / 2, (e[1] + e[3]) / 2}).length());
    return out;
  }

  Drawing d;
  std::unique_ptr<surface::PictureBox> target = drawtest::pixelBox();
  gdi::CallLog log;
};

void expectAlong(const QList<QPair<double, double>>& actual, const QList<QPair<double, double>>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (qsizetype k = 0; k < expected.size(); ++k) {
    EXPECT_NEAR(actual[k].first, expected[k].first, 0.01) << "stroke " << k;
    EXPECT_NEAR(actual[k].second, expected[k].second, 0.01) << "stroke " << k;
  }
}

} // namespace

TEST_F(TwoPointLine, DotsFromEndToEnd) {
  const auto xs = plane({{0, 1000}}), ys = plane({{300, 300}});
  d.drawWMFXYDotLine(target.get(), 0, 100, 2, 1, 1, 0, 10, 1, Printer, xs, ys, 0);
  QList<double> expected;
  for (int k = 0; k <= 10; ++k) expected << k * 100;
  EXPECT_EQ(dots({0, 300}), expected);

  // Shorter than the nominal unit: a dot at each end.
  log.clear();
  d.drawWMFSSDotLine(target.get(), 0, 100, 2, 1, 1, 0, 10, 1, Printer, plane({{0, 36}}), plane({{0, 48}}), 0);
  EXPECT_EQ(dots({0, 0}), (QList<double>{0, 60}));
}

TEST_F(TwoPointLine, DashesEveryOneAndAHalfUnits) {
  d.drawWMFXYDashLine(target.get(), 0, 180, 2, 0, 1, 0, 1, Printer, plane({{500, 500}}), plane({{0, 1000}}), 0);
  const double u = 117.3333;
  QList<QPair<double, double>> expected;
  for (int k = 0; k < 6; ++k) expected.append({1.5 * k * u, 1.5 * k * u + u}); // the last ends 2.67 short of B
  expectAlong(strokes({500, 0}), expected);

  log.clear();
  d.drawWMFSSDashLine(target.get(), 0, 180, 2, 0, 1, 0, 1, Printer, plane({{0, 54}}), plane({{0, 72}}), 0);
  expectAlong(strokes({0, 0}), {{0, 60}});
}

TEST_F(TwoPointLine, DashDotsEndAtTheEndPoint) {
  // Sloped, from (0, 0) toward (600, 800): dashes of 112.5 with dots between;
  // the last dash would run 12.5 past B and stops there.
  d.drawWMFSSDashDotLine(target.get(), 0, 200, 2, 2, 1, 0, 10, 1, Printer, plane({{0, 600}}), plane({{0, 800}}), 0);
  expectAlong(strokes({0, 0}), {{0, 112.5}, {225, 337.5}, {450, 562.5}, {675, 787.5}, {900, 1000}});
  const QList<double> found = dots({0, 0});
  const double expectedDots[] = {168.75, 393.75, 618.75, 843.75};
  ASSERT_EQ(found.size(), 4);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(found[k], expectedDots[k], 1) << "dots are placed in whole pixels";
  const auto lines = argsOf(log, QStringLiteral("Line"));
  EXPECT_NEAR(lines.last()[2], 600, 0.01);
  EXPECT_NEAR(lines.last()[3], 800, 0.01);
}

TEST_F(TwoPointLine, DashDotAsLongAsTheNominalUnit) {
  // u = 50 and W = 50: the sloped member and the XY member along y draw a
  // dash and a dot (the second dash would lie past B); along x the run ends
  // after the first dash.
  d.drawWMFSSDashDotLine(target.get(), 0, 200, 2, 2, 1, 0, 10, 1, Printer, plane({{0, 60}}), plane({{0, 80}}), 0);
  expectAlong(strokes({0, 0}), {{0, 50}});
  EXPECT_EQ(dots({0, 0}), (QList<double>{75}));
  log.clear();
  d.drawWMFXYDashDotLine(target.get(), 0, 200, 2, 2, 1, 0, 10, 1, Printer, plane({{10, 10}}), plane({{0, 100}}), 0);
  expectAlong(strokes({10, 0}), {{0, 50}});
  EXPECT_EQ(dots({10, 0}), (QList<double>{75}));
  log.clear();
  d.drawWMFXYDashDotLine(target.get(), 0, 200, 2, 2, 1, 0, 10, 1, Printer, plane({{0, 100}}), plane({{10, 10}}), 0);
  expectAlong(strokes({0, 10}), {{0, 50}});
  EXPECT_TRUE(dots({0, 10}).isEmpty());
}

TEST_F(TwoPointLine, WidthsPensAndTheCopyTheyMapWith) {
  d.fileRightXTmp = 10; // the working copy does not enter
  d.drawWMFXYDashLine(target.get(), 0, 180, 2, 0, 1, 0, 1, Printer, plane({{0, 1000}}), plane({{0, 0}}), 0);
  ASSERT_FALSE(log.calls().isEmpty());
  EXPECT_TRUE(detailsOf(log, QStringLiteral("Line")).first().endsWith(QStringLiteral("width=7")));
  EXPECT_EQ(target->DrawWidth(), 2);
  EXPECT_NEAR(argsOf(log, QStringLiteral("Line")).first()[2], 117.3333, 0.001);

  gdi::RecordingDC wmf;
  auto canvas = drawtest::metafileCanvas();
  d.drawWMFXYDashLine(canvas.get(), wmf.handle(), 180, 2, 0, 1, 2, 1, Metafile, plane({{0, 1000}}), plane({{0, 0}}),
                      0);
  EXPECT_EQ(detailsOf(wmf.log(), QStringLiteral("SelectObject")).first(), "pen style=&H0 width=11 color=&HFF");
  EXPECT_EQ(d.curPen, 0);
  wmf.log().clear();
  d.drawWMFXYDotLine(canvas.get(), wmf.handle(), 100, 2, 1, 2, 2, 10, 1, Metafile, plane({{0, 1000}}),
                     plane({{0, 0}}), 0);
  EXPECT_EQ(detailsOf(wmf.log(), QStringLiteral("SelectObject")).first(), "pen style=&H0 width=13 color=&H0")
      << "the axis-parallel dots are always black";

  // Two identical points: nothing drawn, no pen, the width untouched.
  wmf.log().clear();
  log.clear();
  d.drawWMFSSDashLine(target.get(), wmf.handle(), 180, 2, 0, 1, 0, 1, Printer, plane({{5, 5}}), plane({{5, 5}}), 0);
  d.drawWMFSSDotLine(canvas.get(), wmf.handle(), 100, 2, 1, 1, 0, 10, 1, Metafile, plane({{5, 5}}), plane({{5, 5}}),
                     0);
  EXPECT_TRUE(log.calls().isEmpty());
  EXPECT_TRUE(wmf.log().calls().isEmpty());
  EXPECT_TRUE(testsupport::messages().calls.empty());
}
