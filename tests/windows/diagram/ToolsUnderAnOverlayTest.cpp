// An overlay is something the user sees and the tools never read: curve
// following and the lever rule find the base diagram's own curves where an
// overlay's red covers them, and the overlay stays inside the plot frame
// the base draws, a triangle for a ternary diagram.

#include "DiagramWindowFixture.h"
#include "DrawnCurves.h"

#include "support/ModalWindows.h"
#include "support/TestSupport.h"
#include "windows/diagram/frmOverly_CD.h"

#include <QLabel>
#include <QLineEdit>
#include <QPolygonF>

using namespace windowtest;

namespace {

using enum diagramwindow::Button;

// CaO-SiO2 (01-00102-A): the liquidus of SiO2 runs through the text's
// points (63, 1436), (64.312, 1492.375), (66, 1560) and (67.5, 1609.75),
// so at 1550 °C it lies at 64.312 + 57.625 / 67.625 x 1.688 = 65.75 wt%
// SiO2. Order B, the silica-rich part, is drawn over it in red along the
// same line.
double liquidusAt(double t) {
  static constexpr QPointF points[] = {{63, 1436}, {64.312, 1492.375}, {66, 1560}, {67.5, 1609.75}};
  int k = 1;
  while (k < 3 && t > points[k].y()) ++k;
  const QPointF a = points[k - 1], b = points[k];
  return a.x() + (t - a.y()) / (b.y() - a.y()) * (b.x() - a.x());
}

// The composition of CaO-SiO2 (0..100 wt%) under a world x of the standard frame.
double compositionAt(float worldX) { return (worldX - 1250.0) / (6750 - 1250) * 100; }

class ToolsUnderAnOverlay : public DiagramWindow {
protected:
  // The silica-rich part over the whole diagram, or the whole diagram alone.
  MainQORGUIFrm_CD* caoSio2(bool withOverlay) {
    MainQORGUIFrm_CD* w = withOverlay ? openWithOverlay("01", "00102", "A,B", "00102") : open("01", "00102", "A,B", "A");
    EXPECT_EQ(w->overlayClick(), withOverlay);
    return w;
  }
};

// Lever rule at 80 wt% SiO2, 1550 °C: the bar runs from the liquidus at
// 65.75 wt% to the frame's edge at 100 wt%, and the point's right share
// is (x - 65.75) / (100 - 65.75), with or without the overlay.
TEST_F(ToolsUnderAnOverlay, TheLeverBarEndsOnTheBaseCurveTheOverlayCovers) {
  for (const bool withOverlay : {false, true}) {
    SCOPED_TRACE(withOverlay ? "with the overlay" : "alone");
    MainQORGUIFrm_CD* w = caoSio2(withOverlay);
    press(w, LeverRule);
    clickCanvas(w, worldOfValue(w, 80, 1550));
    ASSERT_TRUE(w->modes().lever.bar());
    const diagramwindow::LeverBar bar = *w->modes().lever.bar();
    EXPECT_NEAR(compositionAt(bar.leftX), liquidusAt(1550), 0.3) << "a pixel is 0.25 wt% wide";
    EXPECT_NEAR(compositionAt(bar.rightX), 100, 0.3);
    key(w, Qt::Key_Right);
    const double point = compositionAt(float(w->modes().lever.point().x()));
    const QStringList shares = readOut(w, 1);
    EXPECT_NEAR(shares[4].toDouble(), (point - liquidusAt(1550)) / (100 - liquidusAt(1550)) * 100, 1.0);
    if (withOverlay) saveScreenshot(*outer(w), "overlay-lever-rule");
    w->parentWidget()->close();
    settle();
  }
}

// A click 3 pixels right of the liquidus at 1550 °C finds the liquidus,
// and the arrow keys walk along it, though the overlay's red lies on it.
TEST_F(ToolsUnderAnOverlay, CurveFollowingFindsTheBaseCurveTheOverlayCovers) {
  MainQORGUIFrm_CD* w = caoSio2(true);
  press(w, CurveFollow);
  const QPoint onLiquidus = pixelOf(w, worldOfValue(w, liquidusAt(1550), 1550));
  testsupport::sendMouse(w->picCanvas, QEvent::MouseButtonPress, onLiquidus + QPoint(3, 0), Qt::LeftButton);
  testsupport::sendMouse(w->picCanvas, QEvent::MouseButtonRelease, onLiquidus + QPoint(3, 0), Qt::LeftButton);
  ASSERT_TRUE(w->crossIco->isVisible()) << "the marker is on the curve";
  const QStringList found = readOut(w, 1);
  ASSERT_EQ(found[0], "Curve Follow");
  const double t = found[4].toDouble();
  EXPECT_NEAR(t, 1550, 15) << "found beside the click";
  EXPECT_NEAR(found[2].toDouble(), liquidusAt(t), 0.3) << "on the liquidus";

  for (int i = 0; i < 5; ++i) key(w, Qt::Key_Up);
  const QStringList walked = readOut(w, 1);
  EXPECT_GT(walked[4].toDouble(), t) << "up the liquidus";
  EXPECT_NEAR(walked[2].toDouble(), liquidusAt(walked[4].toDouble()), 0.3);
  saveScreenshot(*outer(w), "overlay-curve-following");
}

// CaO-Al2O3-SiO2: the silica-rich corner (02-00201-B, the triangle
// (0,0)-(60,0)-(30,60)) with the isothermal section of the whole triangle
// (02-00204-A) over it. Each red pixel lies inside the corner's triangle
// or on its sides.
TEST_F(ToolsUnderAnOverlay, AnOverlayOverAPartialTriangleStaysInsideIt) {
  MainQORGUIFrm_CD* w = open("02", "00201", "A,B", "B");
  auto watch = testsupport::whenShown<frmOverly_CD>(pick("00204"));
  press(w, Overlay);
  ASSERT_TRUE(w->overlayClick());
  const diagram::userPen_CD& pen = *w->myPen;
  const auto pixelOfValue = [&](double x, double y) {
    const double worldX = pen.myStartLTX + x / 60 * (pen.myEndLTX - pen.myStartLTX);
    const double worldY = pen.myStartLTY + y / 60 * (pen.myEndLTY - pen.myStartLTY);
    return w->picCanvas->toPixels(worldX, worldY);
  };
  const QPolygonF triangle{pixelOfValue(0, 0), pixelOfValue(60, 0), pixelOfValue(30, 60)};
  const QImage image = w->picCanvas->Image();
  int inside = 0, outside = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 0, 0)) continue;
      const QPointF centre(x + 0.5, y + 0.5);
      bool onASide = false;
      for (int k = 0; k < 3; ++k) onASide = onASide || distanceToSegment(centre, triangle[k], triangle[(k + 1) % 3]) <= 1.5;
      ++(triangle.containsPoint(centre, Qt::OddEvenFill) || onASide ? inside : outside);
    }
  EXPECT_GT(inside, 0) << "the overlay is drawn";
  EXPECT_EQ(outside, 0);
  saveScreenshot(*outer(w), "overlay-partial-triangle");
}

} // namespace
