// An overlay is something the user sees and the tools never read: curve
// following and the lever rule find the base diagram's own curves where an
// overlay's red covers them, and the overlay stays inside the plot frame
// the base draws, a triangle for a ternary diagram.

#include "DiagramWindowFixture.h"
#include "DrawnCurves.h"

#include "platform/controls/ListView.h"
#include "support/ModalWindows.h"
#include "support/TestSupport.h"
#include "windows/diagram/frmOverly_CD.h"

#include <QLabel>
#include <QLineEdit>
#include <QPolygonF>
#include <QPushButton>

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

// The red pixels of a picture inside a polygon of pixels or on its sides
// (within a pixel and a half), and those outside it.
struct RedPixels {
  int inside = 0, outside = 0;
};
RedPixels redPixelsAbout(const QImage& image, const QPolygonF& outline) {
  RedPixels red;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 0, 0)) continue;
      const QPointF centre(x + 0.5, y + 0.5);
      bool onASide = false;
      for (qsizetype k = 0; k < outline.size(); ++k)
        onASide = onASide || distanceToSegment(centre, outline[k], outline[(k + 1) % outline.size()]) <= 1.5;
      ++(outline.containsPoint(centre, Qt::OddEvenFill) || onASide ? red.inside : red.outside);
    }
  return red;
}

// The canvas pixel of a point of a ternary diagram drawn over the window
// 0..span (x along the base, y up to the apex).
QPointF pixelOfTernaryValue(MainQORGUIFrm_CD* w, double span, double x, double y) {
  const diagram::userPen_CD& pen = *w->myPen;
  const double worldX = pen.myStartLTX + x / span * (pen.myEndLTX - pen.myStartLTX);
  const double worldY = pen.myStartLTY + y / span * (pen.myEndLTY - pen.myStartLTY);
  return w->picCanvas->toPixels(worldX, worldY);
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
  const auto corner = [&](double x, double y) { return pixelOfTernaryValue(w, 60, x, y); };
  const RedPixels red = redPixelsAbout(w->picCanvas->Image(), {corner(0, 0), corner(60, 0), corner(30, 60)});
  EXPECT_GT(red.inside, 0) << "the overlay is drawn";
  EXPECT_EQ(red.outside, 0);
  saveScreenshot(*outer(w), "overlay-partial-triangle");
}

// MgO-Al2O3-SiO2 (02-00202-A, corners (0,0), (100,0) and (25,50) of the
// whole triangle, whose apex is (50,100)) is drawn as the band of the
// triangle below 50: its base, and its sides up to (25,50) and (75,50),
// the top open. The whole triangle of CaO-Al2O3-SiO2 (02-00201-A) over it
// keeps inside the band, at 1x and at 2x about the band's upper right
// corner.
TEST_F(ToolsUnderAnOverlay, AnOverlayOverABandOfATriangleStaysInsideIt) {
  MainQORGUIFrm_CD* w = open("02", "00202", "A", "A");
  auto watch = testsupport::whenShown<frmOverly_CD>([](frmOverly_CD& picker) {
    for (int i = 1; i <= picker.lstWFigNums->ItemCount(); ++i)
      if (picker.lstWFigNums->Item(i)->SubItems(1) == "00201" && picker.lstWFigNums->Item(i)->SubItems(2) == "A")
        picker.lstWFigNums->setCurrentItem(picker.lstWFigNums->Item(i));
    testsupport::clickButton(picker.cmdOk);
  });
  press(w, Overlay);
  ASSERT_TRUE(w->overlayClick());
  for (const char* level : {"1x", "2x"}) {
    SCOPED_TRACE(level);
    if (level == std::string("2x")) {
      press(w, ZoomIn);
      const QPoint corner = pixelOfTernaryValue(w, 100, 75, 50).toPoint();
      dragBox(w, w->picCanvas->fromPixels(corner - QPoint(30, 30)), w->picCanvas->fromPixels(corner + QPoint(30, 30)));
      ASSERT_EQ(zoomLabel(w), "2x");
    }
    const auto at = [&](double x, double y) { return pixelOfTernaryValue(w, 100, x, y); };
    const QPolygonF band{at(0, 0), at(100, 0), at(75, 50), at(25, 50)};
    const QImage image = w->picCanvas->Image();
    const RedPixels red = redPixelsAbout(image, band);
    EXPECT_GT(red.inside, 0) << "the overlay is drawn";
    EXPECT_EQ(red.outside, 0);
    saveScreenshot(*outer(w), QStringLiteral("overlay-band-of-a-triangle-%1").arg(level));
  }
}

} // namespace
