// The lever rule on CaO-SiO2 (01-00102-A) at the window sizes and zoom
// levels a user has: whatever pixel a curve or the frame falls on, a click
// between two lines gives the bar from one to the other. The expected ends
// come from the diagram's text, its curves as they are drawn (DrawnCurves).
// Screenshots of the bar are left in tests/windows.

#include "DiagramWindowFixture.h"
#include "DrawnCurves.h"

#include "platform/controls/ScrollBar.h"
#include "platform/gdi/GdiTypes.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

using namespace windowtest;

namespace {

using enum diagramwindow::Button;

// The axes of the text: 0..100 wt% SiO2 across the frame's 1250..6750,
// 1000..2700 °C up its 7080..700.
double compositionAt(double worldX) { return (worldX - 1250) / (6750 - 1250) * 100; }
double temperatureAt(double worldY) { return 1000 + (7080 - worldY) / (7080 - 700) * (2700 - 1000); }

// Where a bar's end is expected, and how near.
struct Expected {
  double x, tolerance;
};

class LeverOnEveryCanvas : public DiagramWindow {
protected:
  // The wt% across and the degrees up one canvas pixel.
  static double pixelWide(MainQORGUIFrm_CD* w) {
    return compositionAt(w->picCanvas->ScaleWidth() / w->picCanvas->width()) - compositionAt(0);
  }
  static double pixelHigh(MainQORGUIFrm_CD* w) {
    return temperatureAt(0) - temperatureAt(w->picCanvas->ScaleHeight() / w->picCanvas->height());
  }
  // On a curve: within a pixel and a half across (the curve is drawn
  // through samples rounded to pixels) and the way the curve moves across
  // in a pixel's height (a row holds it over that height). A bar that
  // passed over the curve ends on the next line instead, pixels further.
  static Expected onCurve(MainQORGUIFrm_CD* w, const Crossing& c) {
    return {c.x, 1.5 * pixelWide(w) + std::abs(c.perUnitUp) * pixelHigh(w)};
  }
  // On the frame's right side: on the pixel its line is drawn on.
  static Expected onFrame(MainQORGUIFrm_CD* w) { return {100, pixelWide(w)}; }

  // Clicks the canvas pixel under a diagram value, and returns the
  // temperature of the row the mouse is on.
  static double clickAt(MainQORGUIFrm_CD* w, double x, double t) {
    const QPoint pixel = pixelOf(w, worldOfValue(w, x, t));
    sendMouse(w->picCanvas, QEvent::MouseButtonPress, pixel, Qt::LeftButton);
    sendMouse(w->picCanvas, QEvent::MouseButtonRelease, pixel, Qt::LeftButton);
    return temperatureAt(w->picCanvas->fromPixels(QPointF(pixel)).y());
  }

  // The bar on `picture` (the canvas before the bar was drawn) starts and
  // ends on a pixel of a line the window drew, or of a label's ink (black)
  // written over one, and crosses no line between.
  static void expectBarBetweenDrawnLines(MainQORGUIFrm_CD* w, const QImage& picture) {
    const diagramwindow::LeverBar bar = *w->modes().lever.bar();
    const QPoint left = w->picCanvas->pixelAt(bar.leftX, bar.y), right = w->picCanvas->pixelAt(bar.rightX, bar.y);
    const auto colourAt = [&](int x) { return int32_t(gdi::fromQRgb(picture.pixel(x, left.y()))); };
    const auto drawnLine = [&](int x) {
      return std::find(w->lineColours.begin(), w->lineColours.end(), colourAt(x)) != w->lineColours.end();
    };
    const auto end = [&](int x) { return drawnLine(x) || colourAt(x) == 0; };
    EXPECT_TRUE(end(left.x())) << "left end at pixel " << left.x();
    EXPECT_TRUE(end(right.x())) << "right end at pixel " << right.x();
    for (int x = left.x() + 1; x < right.x(); ++x) EXPECT_FALSE(drawnLine(x)) << "a line crossed at pixel " << x;
  }

  // A click in the middle of the dome on the row of a temperature: a bar
  // between two drawn lines, the dome's own sides. Below 1800 °C the label
  // 1698° (up to about 1790 °C at 1x) is written over the dome's right
  // side, and the tick at 1800 °C drawn over it; neither is a line a bar
  // ends on.
  void expectBarAcrossTheDome(MainQORGUIFrm_CD* w, const QImage& picture, double row) {
    const auto sides = crossings(kCaoSio2Dome, row);
    ASSERT_EQ(sides.size(), 2u);
    const double t = clickAt(w, (sides[0].x + sides[1].x) / 2, row);
    ASSERT_TRUE(w->modes().lever.bar()) << "no bar";
    expectBarBetweenDrawnLines(w, picture);
    const auto atRow = crossings(kCaoSio2Dome, t);
    ASSERT_EQ(atRow.size(), 2u);
    const Expected left = onCurve(w, atRow[0]), right = onCurve(w, atRow[1]);
    EXPECT_NEAR(compositionAt(w->modes().lever.bar()->leftX), left.x, left.tolerance);
    EXPECT_NEAR(compositionAt(w->modes().lever.bar()->rightX), right.x, right.tolerance);
  }

  // A click at 80 wt% SiO2, 1565 °C: the bar runs from the liquidus to
  // the frame's right side at 100 wt%, and the first Right key shows the
  // shares of the point between them.
  void expectBarFromLiquidusToFrame(MainQORGUIFrm_CD* w) {
    const QImage picture = w->picCanvas->Image();
    press(w, LeverRule);
    const double t = clickAt(w, 80, 1565);
    ASSERT_TRUE(w->modes().lever.bar()) << "no bar";
    const diagramwindow::LeverBar bar = *w->modes().lever.bar();
    const auto liquidus = crossings(kCaoSio2Liquidus, t);
    ASSERT_EQ(liquidus.size(), 1u);
    const Expected left = onCurve(w, liquidus[0]), right = onFrame(w);
    EXPECT_NEAR(compositionAt(bar.leftX), left.x, left.tolerance);
    EXPECT_NEAR(compositionAt(bar.rightX), right.x, right.tolerance);
    expectBarBetweenDrawnLines(w, picture);

    key(w, Qt::Key_Right);
    const double point = compositionAt(w->modes().lever.point().x());
    const double share = (point - left.x) / (right.x - left.x) * 100;
    // How far the share moves when the ends move by their tolerances.
    const double shareTolerance = (left.tolerance + right.tolerance) / (right.x - left.x) * 100;
    EXPECT_NEAR(readOut(w, 1)[4].toDouble(), share, shareTolerance) << "the right share";
    EXPECT_NEAR(readOut(w, 1)[2].toDouble(), 100 - share, shareTolerance) << "the left share";
  }
};

// The frame's right side (x 6750) falls on pixel 469.12 at the default
// width; widening the canvas 20 pixels at a time moves it 16.875 pixels,
// so its fraction takes every value from .0 to .9 (.62 at 636, .50 at 656).
TEST_F(LeverOnEveryCanvas, TheBarReachesTheFrameAtEveryWidth) {
  MainQORGUIFrm_CD* w = open("01", "00102", "A,B", "A");
  const int height = w->picCanvas->height();
  for (int width = 556; width <= 856; width += 20) {
    SCOPED_TRACE(width);
    sizeCanvas(w, QSize(width, height));
    expectBarFromLiquidusToFrame(w);
    if (width == 636) saveScreenshot(*outer(w), "lever-rule-636-wide");
    press(w, LeverRule);
  }
}

// At 2x a scroll step moves the view by 50 units, 6.08 pixels of the
// default canvas: each step moves the frame's fraction by .08. A step
// switches the lever rule off; it is switched on again for each click.
TEST_F(LeverOnEveryCanvas, TheBarReachesTheFrameAt2xAfterScrollSteps) {
  MainQORGUIFrm_CD* w = open("01", "00102", "A,B", "A");
  press(w, ZoomIn);
  dragBox(w, worldOfValue(w, 65, 1650), worldOfValue(w, 95, 1480));
  ASSERT_EQ(zoomLabel(w), "2x");
  for (int steps = 0; steps <= 12; ++steps) {
    SCOPED_TRACE(steps);
    if (steps > 0) w->HScrollBar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    settle();
    expectBarFromLiquidusToFrame(w);
    press(w, LeverRule);
  }
}

// Rows across the two-liquid dome, 5 to 13 °C apart, clicked in its
// middle: the bar runs from the dome's left side to its right side, past
// the label and the tick drawn over the right side below 1800 °C.
TEST_F(LeverOnEveryCanvas, TheBarSpansTheDomeOnEveryRowAtEverySizeAndZoom) {
  frame->resize(1920, 1300);
  const double rows[] = {1763, 1770, 1776, 1783, 1790, 1794, 1807, 1813, 1819, 1826, 1833,
                         1840, 1847, 1852, 1857, 1864, 1870, 1876, 1882, 1887, 1893, 1898,
                         1904, 1912, 1920, 1929, 1938, 1947, 1955, 1963, 1972, 1980, 1986};
  struct Case {
    QSize canvas;
    bool zoomed;
  };
  const Case cases[] = {{{556, 539}, false}, {{556, 539}, true},   {{800, 650}, false},  {{800, 650}, true},
                        {{1100, 850}, false}, {{1100, 850}, true}, {{1400, 900}, false}, {{1400, 900}, true},
                        {{1700, 1000}, false}, {{1700, 1000}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1x%2 at %3").arg(c.canvas.width()).arg(c.canvas.height()).arg(c.zoomed ? "2x" : "1x")
                     .toStdString());
    MainQORGUIFrm_CD* w = open("01", "00102", "A,B", "A");
    sizeCanvas(w, c.canvas);
    if (c.zoomed) {
      press(w, ZoomIn);
      dragBox(w, worldOfValue(w, 71, 2030), worldOfValue(w, 100.5, 1690));
      ASSERT_EQ(zoomLabel(w), "2x");
    }
    const QImage picture = w->picCanvas->Image();
    press(w, LeverRule);
    for (const double row : rows) {
      SCOPED_TRACE(row);
      expectBarAcrossTheDome(w, picture, row);
      if (c.zoomed && c.canvas.width() == 1100 && row == 1887) saveScreenshot(*outer(w), "lever-rule-dome-2x");
    }
    outer(w)->close();
    settle();
  }
}

} // namespace
