#include "TernaryFixture.h"
#include "platform/gdi/RecordingDC.h"
#include "support/OutputTargetNames.h"
#include "support/TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

using drawtest::argsOf;
using drawtest::detailsOf;
using drawtest::Drawing;
using drawtest::pointPast;
using drawtest::pointsAlong;
using drawtest::TernaryAxes;

namespace {

using enum diagram::OutputTarget;

// The full triangle, numbered from its left corner as a diagram opens.
class FullTriangle : public drawtest::TernaryOnScreen {
protected:
  FullTriangle() {
    d.setCorners(0, 0, 100, 0, 50, 100);
    d.gSignV = 1;
  }
  void draw(diagram::OutputTarget mode = Screen) { axes.full(d, box.get(), box.get(), 0, mode); }
};

QList<double> values(double from, double step, int count) {
  QList<double> out;
  for (int k = 0; k < count; ++k) out << from + k * step;
  return out;
}

} // namespace

TEST(FullTriangleFrame, EquilateralOnEachTarget) {
  Drawing d;
  drawtest::useWindowFrame(d);
  d.setCorners(0, 0, 100, 0, 50, 100);
  const double height = 89550.0 / 14 - 89550.0 / 80;

  // The metafile: the fixed frame, on a reference canvas 2.95 high for 4 across.
  auto reference = drawtest::metafileReference();
  gdi::RecordingDC wmf;
  d.drawEqualTriangle(reference.get(), reference.get(), wmf.handle(), Metafile);
  EXPECT_EQ(std::make_tuple(d.myStartLTX, d.myStartLTY, d.myEndLTY), std::make_tuple(75000.0f, 740000.0f, 120000.0f));
  EXPECT_NEAR(d.myEndLTX, 75000 + (620000 * 2.95 / 4) / 0.866, 0.1);
  EXPECT_EQ(wmf.log().lines(), (QStringList{"SelectObject() pen style=&H0 width=6 color=&H0", "MoveToEx(750, 5458)",
                                            "LineTo(6030, 5458)", "LineTo(3390, 885)", "LineTo(750, 5458)",
                                            "SelectObject() pen style=&H0 width=0 color=&H0",
                                            "DeleteObject() pen style=&H0 width=6 color=&H0"}));
  EXPECT_EQ(d.curPen, 0);

  // The screen: the stored ternary frame, the base 2 % short of an equilateral one.
  auto square = drawtest::squareCanvas();
  gdi::CallLog log;
  square->setCallLog(&log);
  d.drawEqualTriangle(square.get(), square.get(), 0, Screen);
  EXPECT_FLOAT_EQ(d.myStartLTX, 68630.0f / 68);
  EXPECT_NEAR(d.myEndLTX - d.myStartLTX, height * 0.98 / 0.866, 0.01);
  const double apexX = (double(d.myStartLTX) + d.myEndLTX) / 2;
  drawtest::expectNear(argsOf(log, QStringLiteral("Line")),
                       {{d.myStartLTX, d.myStartLTY, d.myEndLTX, d.myStartLTY},
                        {d.myEndLTX, d.myStartLTY, apexX, d.myEndLTY},
                        {apexX, d.myEndLTY, d.myStartLTX, d.myStartLTY}},
                       0.01);
  EXPECT_TRUE(detailsOf(log, QStringLiteral("Line")).first().startsWith("color=&H0 width=1")) << "ForeColor";

  // The printer: a page whose units are 1.025 as high as across; the frame
  // is drawn 3 wide and the drawing width put back.
  surface::PictureBox page;
  page.resize(1000, 1025);
  page.Scale(0, 0, 8000, 8000);
  page.setDrawWidth(2);
  log.clear();
  page.setCallLog(&log);
  d.drawEqualTriangle(&page, &page, 0, Printer);
  EXPECT_NEAR(d.myEndLTX - d.myStartLTX, height * 1.025 / 0.866, 0.01);
  EXPECT_EQ(detailsOf(log, QStringLiteral("Line")),
            (QStringList{"color=&H0 width=3", "color=&H0 width=3", "color=&H0 width=3"}));
  EXPECT_EQ(page.DrawWidth(), 2);

  // A canvas whose pixels are not square still shows the triangle's angles.
  auto window = drawtest::windowCanvas();
  d.drawEqualTriangle(window.get(), window.get(), 0, Screen);
  const double basePixels = (d.myEndLTX - d.myStartLTX) * 620 / 8000;
  const double heightPixels = (d.myStartLTY - d.myEndLTY) * 540 / 8000;
  EXPECT_NEAR(heightPixels / basePixels, 0.866 / 0.98, 0.001);
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(FullTriangle, BaseTicksAndNumbers) {
  draw();
  EXPECT_EQ(baseTicks(), values(10, 10, 9)) << "none at the corners";
  EXPECT_EQ(numbers(), (QStringList{"\" 0\"", "\" 10\"", "\" 20\"", "\" 30\"", "\" 40\"", "\" 50\"", "\" 60\"",
                                    "\" 70\"", "\" 80\"", "\" 90\"", "\" 100\""}));
  // Below the base, a sixth of the value's width right of its tick.
  box->setCallLog(nullptr);
  const double TW = box->TextWidth(QStringLiteral(" 30")), TH = box->TextHeight(QStringLiteral(" 30"));
  const double x30 = d.myStartLTX + 0.3 * (d.myEndLTX - d.myStartLTX) + box->TextWidth(QStringLiteral("30")) / 6;
  drawtest::expectNear({argsOf(log, QStringLiteral("Print"))[3]}, {{x30 - TW / 1.5, d.myStartLTY + TH / 6}}, 15);
  box->setCallLog(&log);

  // -1 ticks per number: no numbers, the same ticks.
  log.clear();
  axes.HAxTicsPerLb = -1;
  draw();
  EXPECT_TRUE(numbers().isEmpty());
  EXPECT_EQ(baseTicks(), values(10, 10, 9));

  // Two ticks per number, and a base numbered from the right (the left and
  // right corners exchanged): 100 at the left corner.
  log.clear();
  axes.HAxTicsPerLb = 2;
  d.gSignV = -1;
  d.gSwitchV = 100;
  draw();
  EXPECT_EQ(numbers(), (QStringList{"\" 100\"", "\" 80\"", "\" 60\"", "\" 40\"", "\" 20\"", "\" 0\""}));
  EXPECT_EQ(baseTicks(), values(10, 10, 9));
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(FullTriangle, SideTicksByTheBaseSpacingOrByTheYAxisRecord) {
  // Without ticks per number on the Y axis both sides follow the base spacing.
  draw();
  EXPECT_EQ(sideTicks(1), pointsAlong(5, 5, 10, 10, 9));
  EXPECT_EQ(sideTicks(2), pointsAlong(95, -5, 10, 10, 9));
  // A side tick: across the triangle and down along the other side.
  const auto lines = argsOf(log, QStringLiteral("Line"));
  const auto across = std::find_if(lines.begin(), lines.end(), [](const QList<double>& l) {
    return l[1] == l[3] && l[2] - l[0] == 140;
  });
  ASSERT_NE(across, lines.end());
  const QList<double>& down = *(across + 1);
  EXPECT_EQ(down, (QList<double>{(*across)[0], (*across)[1], (*across)[0] + 70, (*across)[1] + 140}));

  // By the Y-axis record: every 20 up the left side, none at the apex, and
  // the right side mirrors it.
  log.clear();
  axes.VAxTicsPerLb = 2;
  draw();
  EXPECT_EQ(sideTicks(1), pointsAlong(10, 10, 20, 20, 4));
  EXPECT_EQ(sideTicks(2), pointsAlong(90, -10, 20, 20, 4));
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(FullTriangle, CaptionThroughTheLabelDrawing) {
  draw();
  ASSERT_EQ(d.captions.size(), 1);
  const drawtest::CaptionCall& c = d.captions[0];
  EXPECT_EQ(c.position, 2);
  EXPECT_EQ(c.caption, "Wt %");
  EXPECT_EQ((QList<float>{c.x, c.y, c.xStart, c.xEnd, c.yStart, c.yEnd}), (QList<float>{50, -5, 0, 100, 0, 100}));
  EXPECT_EQ(c.mode, Screen);
  EXPECT_EQ(c.axisSet, 1);
  EXPECT_EQ(axes.strHorLb, "Wt %{c");
  // A triangle from the bottom of the range has no continuation arrows.
  EXPECT_TRUE(log.named(QStringLiteral("Polygon")).isEmpty());

  d.captions.clear();
  axes.strHorLb.clear();
  draw();
  EXPECT_TRUE(d.captions.isEmpty());
}

// The full triangle cut above the bottom of the range, at y 20: its base
// runs from 10 to 90, where the X axis starts and ends.
class CutTriangle : public FullTriangle {
protected:
  CutTriangle() {
    d.setCorners(10, 20, 90, 20, 50, 100);
    axes.HStartX = 10;
    axes.HStopX = 90;
    axes.VStartY = 20;
    d.gSwitchV = 10;
  }
};

TEST_F(CutTriangle, TicksBetweenTheCornersNumbersToTheEnds) {
  axes.VAxTicsPerLb = 1;
  draw();
  EXPECT_EQ(baseTicks(), values(20, 10, 7));
  // The Y-axis record starts one spacing below the base: no tick there.
  EXPECT_EQ(sideTicks(1), pointsAlong(15, 5, 30, 10, 7));
  EXPECT_EQ(sideTicks(2), pointsAlong(85, -5, 30, 10, 7));
  EXPECT_EQ(numbers().first(), "\" 10\"");
  EXPECT_EQ(numbers().last(), "\" 90\"");
}

TEST_F(CutTriangle, ContinuationArrowsBelowTheBaseCorners) {
  draw();
  const double u = box->TextWidth(QStringLiteral("O")) * 2.5;
  const QPointF P1(d.myStartLTX, d.myStartLTY), P3(d.myEndLTX, d.myStartLTY);
  const QPointF P2((double(d.myStartLTX) + d.myEndLTX) / 2, d.myEndLTY);
  const QPointF Q1 = pointPast(P2, P1, 0.9 * u), Q2 = pointPast(P2, P3, 0.8 * u);
  const auto lines = argsOf(log, QStringLiteral("Line"));
  ASSERT_GE(lines.size(), 2);
  drawtest::expectNear(lines.mid(lines.size() - 2),
                       {{P1.x(), P1.y(), Q1.x(), Q1.y()}, {P3.x(), P3.y(), Q2.x(), Q2.y()}}, 0.1);
  // A black head at each outer end, pointing away from the triangle.
  const auto heads = argsOf(log, QStringLiteral("Polygon"));
  ASSERT_EQ(heads.size(), 2);
  EXPECT_NEAR(heads[0][0], Q1.x() / 10, 0.6);
  EXPECT_NEAR(heads[0][1], Q1.y() / 10, 0.6);
  EXPECT_NEAR(heads[0][4], pointPast(P1, Q1, -100).x() / 10, 0.6) << "the notch towards the corner";
  EXPECT_NEAR(heads[1][0], Q2.x() / 10, 0.6);
  EXPECT_TRUE(detailsOf(log, QStringLiteral("SelectObject")).contains("pen style=&H0 width=1 color=&H0"));

  // The printer draws the two lines 3 wide.
  log.clear();
  box->setDrawWidth(2);
  draw(Printer);
  const QStringList widths = detailsOf(log, QStringLiteral("Line"));
  EXPECT_TRUE(widths.last().endsWith("width=3"));
  EXPECT_EQ(box->DrawWidth(), 2);
  EXPECT_EQ(log.named(QStringLiteral("Polygon")).size(), 2);

  // The metafile: the lines in pixels with a blue pen 5 wide, the heads black.
  auto reference = drawtest::metafileReference();
  gdi::RecordingDC wmf;
  axes.full(d, reference.get(), reference.get(), wmf.handle(), Metafile);
  const QStringList pens = detailsOf(wmf.log(), QStringLiteral("SelectObject"));
  EXPECT_EQ(pens.count("pen style=&H0 width=5 color=&HFF0000"), 2);
  EXPECT_EQ(pens.count("pen style=&H0 width=13 color=&H0"), 2);
  EXPECT_EQ(wmf.log().named(QStringLiteral("Polygon")).size(), 2);
  EXPECT_EQ(d.curPen, 0) << "every pen deleted";
  EXPECT_TRUE(testsupport::messages().calls.empty());
}
