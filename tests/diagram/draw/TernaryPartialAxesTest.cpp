#include "TernaryFixture.h"
#include "platform/gdi/RecordingDC.h"
#include "support/TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

using diagram::DiagramDrawing;
using drawtest::argsOf;
using drawtest::detailsOf;
using drawtest::Drawing;
using drawtest::pointPast;
using drawtest::pointsAlong;
using drawtest::TernaryAxes;

namespace {

using enum diagram::OutputTarget;

QStringList texts(std::initializer_list<int> values) {
  QStringList out;
  for (int v : values) out << QStringLiteral("\" %1\"").arg(v);
  return out;
}

// A partial triangle; the frame as a diagram opens before it is drawn.
class PartialTriangle : public drawtest::TernaryOnScreen {
protected:
  PartialTriangle() { d.gSignV = -1; }
  void corners(float lx, float rx, float tx, float ty, float ly = 0) { d.setCorners(lx, ly, rx, 0, tx, ty); }
  void draw(int16_t type, diagram::OutputTarget mode = Screen, int16_t zoom = 0) {
    axes.partial(d, box.get(), box.get(), 0, mode, type, zoom);
  }
  // The unit the screen carries the sides past their cut by.
  double unit() { return 2 * textWidth(QStringLiteral("O")); }
  static QList<double> line(QPointF a, QPointF b) { return {a.x(), a.y(), b.x(), b.y()}; }
};

} // namespace

TEST_F(PartialTriangle, LeftCornerTriangle) {
  // The corner of CaO-Al2O3-SiO2 up to 60 %, numbered every 10 on both axes.
  corners(0, 60, 30, 60);
  axes.HStopX = 60;
  axes.VStopY = 60;
  axes.VAxTicsPerLb = 1;
  draw(2);
  const double u = unit();
  EXPECT_NEAR(d.myEndLTX - d.myStartLTX, (89550.0 / 14 - 89550.0 / 80) * 0.973 / 0.866, 0.01);
  EXPECT_EQ(window().rightX, 60) << "as wide as high already";

  // The base from the corner to u past the cut, the left side to 0.9 u past the top.
  const QPointF B = plot(0, 0), C = plot(60, 0), T = plot(30, 60);
  const QPointF E1(C.x() + u, C.y()), E2 = pointPast(B, T, 0.9 * u);
  const auto lines = argsOf(log, QStringLiteral("Line"));
  ASSERT_GE(lines.size(), 2);
  drawtest::expectNear(lines.mid(0, 2), {line(B, E1), line(B, E2)}, 0.01);
  const auto heads = argsOf(log, QStringLiteral("Polygon"));
  ASSERT_EQ(heads.size(), 2);
  EXPECT_NEAR(heads[0][0], E2.x() / 10, 0.6) << "the side's head first";
  EXPECT_NEAR(heads[1][0], E1.x() / 10, 0.6);
  EXPECT_NEAR(heads[1][4], (E1.x() - 100) / 10, 0.6) << "pointing away from the triangle";

  EXPECT_EQ(baseTicks(), (QList<double>{10, 20, 30, 40, 50, 60}));
  EXPECT_EQ(sideTicks(1), pointsAlong(5, 5, 10, 10, 6));
  EXPECT_EQ(numbers(), texts({0, 10, 20, 30, 40, 50, 60}) + texts({10, 20, 30, 40, 50, 60}));
  EXPECT_EQ(d.gSignV, 1);
  ASSERT_EQ(d.captions.size(), 1);
  EXPECT_EQ((QList<float>{d.captions[0].xStart, d.captions[0].xEnd, d.captions[0].yStart, d.captions[0].yEnd}),
            (QList<float>{0, 60, 0, 60}));
  EXPECT_EQ(axes.strHorLb, "Wt %{c");
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(PartialTriangle, ANarrowCornerIsWidenedForTheDrawingOnly) {
  corners(0, 40, 30, 60);
  axes.HStopX = 40;
  draw(2);
  const double u = unit();
  EXPECT_EQ(window().rightX, 60);
  EXPECT_EQ(d.fileRightXTmp, 40);
  drawtest::expectNear({argsOf(log, QStringLiteral("Line")).first()},
                       {line(plot(0, 0), plot(40, 0) + QPointF(u, 0))}, 0.01);
  EXPECT_EQ(baseTicks(), (QList<double>{10, 20, 30, 40})) << "the base ticks end at the cut";

  // Every drawing starts from the numbers of the model, on every target.
  d.startDrawing(Screen);
  draw(2);
  EXPECT_EQ(window().rightX, 60);
  auto reference = drawtest::metafileReference();
  gdi::RecordingDC wmf;
  d.startDrawing(Metafile);
  axes.partial(d, reference.get(), reference.get(), wmf.handle(), Metafile, 2);
  EXPECT_EQ(d.drawnWindow(DiagramDrawing::AxisCopy::Read).rightX, 60);
  EXPECT_EQ(d.fileRightX, 40);
}

TEST_F(PartialTriangle, ASideThatReachesTheApexIsNotCarriedOn) {
  // A left corner up to the apex: the side ends there, without a head.
  corners(0, 60, 50, 100);
  draw(2);
  EXPECT_EQ(window().rightX, 100);
  const QPointF B = plot(0, 0), T = plot(50, 100);
  drawtest::expectNear({argsOf(log, QStringLiteral("Line"))[1]}, {line(B, T)}, 0.01);
  EXPECT_EQ(log.named(QStringLiteral("Polygon")).size(), 1);
  log.clear();
  draw(2, Printer);
  EXPECT_EQ(log.named(QStringLiteral("Polygon")).size(), 1);
  auto reference = drawtest::metafileReference();
  gdi::RecordingDC wmf;
  axes.partial(d, reference.get(), reference.get(), wmf.handle(), Metafile, 2);
  EXPECT_EQ(wmf.log().named(QStringLiteral("Polygon")).size(), 1);

  // A right corner up to the apex: the side goes on past it, with a head on
  // the printer and the metafile, without one on the screen.
  corners(40, 100, 50, 100);
  log.clear();
  draw(3);
  EXPECT_EQ(window().leftX, 0);
  const auto lines = argsOf(log, QStringLiteral("Line"));
  ASSERT_GE(lines.size(), 2);
  EXPECT_LT(lines[1][3], plot(50, 100).y()) << "past the apex";
  EXPECT_EQ(log.named(QStringLiteral("Polygon")).size(), 1);
  log.clear();
  draw(3, Printer);
  EXPECT_EQ(log.named(QStringLiteral("Polygon")).size(), 2);
  wmf.log().clear();
  axes.partial(d, reference.get(), reference.get(), wmf.handle(), Metafile, 3);
  EXPECT_EQ(wmf.log().named(QStringLiteral("Polygon")).size(), 2);
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(PartialTriangle, RightCornerTriangleAndItsScale) {
  // The corner of Na2O-CaO-SiO2: the base from 50 to 100, the right side up to 50.
  corners(50, 100, 75, 50);
  axes.HStartX = 50;
  axes.VStopY = 50;
  axes.VAxTicsPerLb = 1;
  draw(3);
  const double u = unit();
  const QPointF B = plot(100, 0), C = plot(50, 0), T = plot(75, 50);
  drawtest::expectNear(argsOf(log, QStringLiteral("Line")).mid(0, 2),
                       {line(B, C - QPointF(u, 0)), line(B, pointPast(B, T, 0.9 * u))}, 0.01);
  EXPECT_EQ(baseTicks(), (QList<double>{50, 60, 70, 80, 90})) << "none at the right corner";
  EXPECT_EQ(sideTicks(2), pointsAlong(95, -5, 10, 10, 5));
  EXPECT_EQ(numbers(), texts({50, 60, 70, 80, 90, 100}) + texts({10, 20, 30, 40})) << "no number at the side's end";

  // Ticks but no numbers up the side without ticks per number.
  log.clear();
  axes.VAxTicsPerLb = 0;
  draw(3);
  EXPECT_EQ(sideTicks(2).size(), 5);
  EXPECT_EQ(numbers(), texts({50, 60, 70, 80, 90, 100}));
}

TEST_F(PartialTriangle, RightHalfWithItsTopAboveTheLeftCorner) {
  // Stored as (50, 0), (100, 0), (50, 50): drawn up to 100 with the top at 75 and 50.
  corners(50, 100, 50, 50);
  draw(3);
  EXPECT_EQ(window().topY, 100);
  const QPointF B = plot(100, 0), T = plot(75, 50);
  EXPECT_NEAR(T.x(), (d.myStartLTX + d.myEndLTX) / 2, 0.01);
  const auto side = argsOf(log, QStringLiteral("Line"))[1];
  const QPointF end(side[2], side[3]);
  EXPECT_NEAR(std::hypot(end.x() - T.x(), end.y() - T.y()), 0.9 * unit(), 0.01);
  EXPECT_NEAR((end.x() - B.x()) * (T.y() - B.y()), (end.y() - B.y()) * (T.x() - B.x()), 1) << "on the line B-T";
}

TEST_F(PartialTriangle, BandAlongTheBase) {
  // MgO-Al2O3-SiO2 up to 50 %: both sides cut at 50, drawn in the whole triangle's frame.
  corners(0, 100, 25, 50);
  axes.VStopY = 50;
  draw(4);
  const double u = unit();
  EXPECT_EQ(std::make_tuple(window().leftY, window().topY), std::make_tuple(0.0f, 100.0f));
  const QPointF BL = plot(0, 0), BR = plot(100, 0), TL = plot(25, 50), TR = plot(75, 50);
  const QPointF EL = pointPast(BL, TL, 0.7 * u), ER = pointPast(BR, TR, 0.7 * u);
  drawtest::expectNear(argsOf(log, QStringLiteral("Line")).mid(0, 3), {line(EL, BL), line(BL, BR), line(BR, ER)},
                       0.01);
  const auto heads = argsOf(log, QStringLiteral("Polygon"));
  ASSERT_EQ(heads.size(), 2);
  EXPECT_NEAR(heads[0][0], EL.x() / 10, 0.6);
  EXPECT_NEAR(heads[1][0], ER.x() / 10, 0.6);

  EXPECT_EQ(baseTicks(), (QList<double>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
  EXPECT_EQ(sideTicks(1), pointsAlong(5, 5, 10, 10, 5));
  EXPECT_EQ(sideTicks(2), pointsAlong(95, -5, 10, 10, 5));
  EXPECT_EQ(numbers(), texts({0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100})) << "the sides are not numbered";

  // Two ticks per number thin the ticks as well as the numbers.
  log.clear();
  axes.HAxTicsPerLb = 2;
  draw(4);
  EXPECT_EQ(baseTicks(), (QList<double>{20, 40, 60, 80}));
  EXPECT_EQ(numbers(), texts({0, 20, 40, 60, 80, 100}));
}

TEST_F(PartialTriangle, NumbersShiftedAndSidesLeftOut) {
  // A base numbered from 0 with a shift of 20: the tick at 30 reads 50.
  corners(0, 60, 30, 60);
  axes.HStopX = 60;
  d.gSwitchV = 20;
  // Two side ticks per number from 0: no side ticks, no side numbers.
  axes.VStopY = 60;
  axes.VAxTicsPerLb = 2;
  draw(2);
  EXPECT_EQ(numbers(), texts({20, 30, 40, 50, 60, 70, 80}));
  EXPECT_TRUE(sideTicks(1).isEmpty());

  // No caption without its text.
  d.captions.clear();
  axes.strHorLb.clear();
  draw(2);
  EXPECT_TRUE(d.captions.isEmpty());
}

TEST_F(PartialTriangle, FramesOfTheMetafileAndThePrinter) {
  auto reference = drawtest::metafileReference();
  gdi::RecordingDC wmf;
  const double sine = std::sin(3.14159265358979 / 3);
  struct Case {
    int16_t type;
    float left, right, top;
    float startX, apexY;
  };
  const Case cases[] = {{2, 0, 60, 30, 65000, 146000}, {3, 50, 100, 75, 110000, 146000},
                        {4, 0, 100, 25, 75000, 120000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    corners(c.left, c.right, c.top, 50);
    wmf.log().clear();
    axes.partial(d, reference.get(), reference.get(), wmf.handle(), Metafile, c.type);
    EXPECT_EQ(std::make_tuple(d.myStartLTX, d.myStartLTY, d.myEndLTY), std::make_tuple(c.startX, 740000.0f, c.apexY));
    EXPECT_NEAR(d.myEndLTX, c.startX + (740000 - c.apexY) * 2.95 / 4 / sine, 0.1);
    EXPECT_EQ(wmf.log().calls().first().toString(), "SelectObject() pen style=&H0 width=6 color=&H0");
    EXPECT_EQ(wmf.log().named(QStringLiteral("Polygon")).size(), 2);
    EXPECT_EQ(d.curPen, 0);
  }

  // The printer: the sides 3 wide, the drawing width put back.
  corners(0, 60, 30, 60);
  box->setDrawWidth(2);
  draw(2, Printer);
  EXPECT_NEAR(d.myEndLTX - d.myStartLTX, (89550.0 / 14 - 89550.0 / 80) / 0.866, 0.01);
  EXPECT_EQ(detailsOf(log, QStringLiteral("Line")).mid(0, 2), (QStringList{"color=&H0 width=3", "color=&H0 width=3"}));
  EXPECT_EQ(box->DrawWidth(), 2);
  EXPECT_EQ(log.named(QStringLiteral("Polygon")).size(), 2);
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(PartialTriangle, OnTheScreenASideEndOffTheCanvasIsLeftOut) {
  // The apex of the frame at y 10: the side's end lies above the canvas.
  d.myEndTY = 10;
  corners(0, 60, 30, 60);
  draw(2);
  int fromTheCorner = 0;
  for (const auto& l : argsOf(log, QStringLiteral("Line")))
    if (std::fabs(l[0] - d.myStartLTX) < 0.01 && std::fabs(l[1] - d.myStartLTY) < 0.01) ++fromTheCorner;
  EXPECT_EQ(fromTheCorner, 1) << "the base only";
  EXPECT_EQ(baseTicks().size(), 6);
  EXPECT_EQ(log.named(QStringLiteral("Polygon")).size(), 2) << "the side's head is still drawn";

  // Zoomed in twice the heads are outlines.
  log.clear();
  draw(2, Screen, 2);
  EXPECT_TRUE(log.named(QStringLiteral("Polygon")).isEmpty());
}

TEST_F(PartialTriangle, InTheMetafileSideNumbersStandBesideTheirSide) {
  // The numbers of the left side (type 2) stand left of it, those of the
  // right side (type 3) right of it, as on the screen and on paper: no part
  // of a number's text (digits half an em wide, -110 pixels high) on the line.
  auto reference = drawtest::metafileReference();
  gdi::RecordingDC wmf;
  struct Case {
    int16_t type;
    float left, right, top, height;
    int numbers;
  };
  for (const Case& c : {Case{2, 0, 60, 30, 60, 6}, Case{3, 50, 100, 75, 50, 4}}) {
    SCOPED_TRACE(c.type);
    corners(c.left, c.right, c.top, c.height);
    axes.HStartX = c.left, axes.HStopX = c.right, axes.VStopY = c.height, axes.VAxTicsPerLb = 1;
    wmf.log().clear();
    axes.partial(d, reference.get(), reference.get(), wmf.handle(), Metafile, c.type);
    // The side: the second stroke of the frame, from the base corner up.
    const auto moves = argsOf(wmf.log(), QStringLiteral("MoveToEx"));
    const auto lines = argsOf(wmf.log(), QStringLiteral("LineTo"));
    ASSERT_GE(lines.size(), 2);
    const QPointF corner(moves[1][0], moves[1][1]), end(lines[1][0], lines[1][1]);
    auto sideX = [&](double y) { return corner.x() + (y - corner.y()) * (end.x() - corner.x()) / (end.y() - corner.y()); };
    int side = 0;
    const QStringList texts = detailsOf(wmf.log(), QStringLiteral("TextOut"));
    const auto at = argsOf(wmf.log(), QStringLiteral("TextOut"));
    for (int k = 0; k < at.size(); ++k) {
      const double left = at[k][0], top = at[k][1], bottom = top + 110;
      if (bottom > corner.y()) continue; // a base number
      ++side;
      const double width = 55 * (texts[k].size() - 3); // the quotes and the leading blank
      SCOPED_TRACE(texts[k].toStdString());
      if (c.type == 2) EXPECT_LT(left + width, sideX(bottom));
      else EXPECT_GT(left, sideX(bottom));
    }
    EXPECT_EQ(side, c.numbers);
  }
}
