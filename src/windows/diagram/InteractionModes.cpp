/*
 * Builds the canvas's three pointer tools and switches among them, keeping the one that is on in
 * tool_. The constructor gives curve following and the lever rule the canvas's pixel grid and
 * callbacks that place the cross and bar markers; the lever's bar is drawn in colour code 4. The
 * lever rule saves the canvas's drawing mode before it sets the XOR pen, and puts it back when it
 * goes off.
 */
#include "windows/diagram/InteractionModes.h"

#include "platform/gdi/GdiTypes.h"
#include "platform/ui/MousePointer.h"

#include <QWidget>

namespace diagramwindow {
namespace {
// Code 4 picks kColours[3] in drawLineForLR, pure green.
constexpr int kBarColourCode = 4;
} // namespace

// Members start in declaration order (follow, lever, zoomBox, then the private ones), so follow
// copies `searched` before lever's initialiser moves it. savedDrawMode_ starts as the canvas's
// mode at construction.
InteractionModes::InteractionModes(surface::PictureBox& canvas, PixelColour searched, ZoomState& zoom,
                                   QWidget& crossIco, QWidget& barIco)
    : follow({searched, pixelGridOf(canvas),
              [&canvas, &crossIco](std::optional<QPointF> at) { showImageCB(crossIco, canvas, at); }}),
      lever({std::move(searched), pixelGridOf(canvas).columns,
             [&canvas](const LeverBar& bar) { drawLineForLR(canvas, bar.leftX, bar.y, bar.rightX, bar.y, kBarColourCode); },
             [&canvas, &barIco](std::optional<QPointF> at) { showImageCB(barIco, canvas, at); }}),
      zoomBox(canvas, zoom), savedDrawMode_(canvas.DrawMode()), canvas_(canvas), barIco_(barIco) {}

void InteractionModes::curveFollowFF(bool on, bool reset) {
  if (on && reset) {
    tool_ = PointerTool::CurveFollow;
    ui::setControlMousePointer(canvas_, ui::vbCrosshair);
  } else if (!on && !reset) {
    tool_.reset();
    ui::setControlMousePointer(canvas_, ui::vbDefault);
    follow.remove();
  } else if (reset) {
    ui::setControlMousePointer(canvas_, ui::vbCrosshair);
    follow.remove();
  }
}

void InteractionModes::LevelRuleFF(bool on, bool reset) {
  if (on && reset) {
    tool_ = PointerTool::LeverRule;
    savedDrawMode_ = canvas_.DrawMode();
    canvas_.setDrawMode(surface::vbXorPen);
    ui::setControlMousePointer(canvas_, ui::vbCrosshair);
  } else if (!on) {
    // The bar goes while the XOR pen that drew it is still set.
    if (tool_ == PointerTool::LeverRule) lever.remove();
    // Off restores savedDrawMode_ whichever tool was on, and reset keeps the crosshair for the
    // tool that follows.
    tool_.reset();
    barIco_.setVisible(false);
    canvas_.setDrawMode(savedDrawMode_);
    ui::setControlMousePointer(canvas_, reset ? ui::vbCrosshair : ui::vbDefault);
  }
}

void InteractionModes::zoomInFF(bool on, bool reset) {
  if (on && reset) {
    tool_ = PointerTool::ZoomBox;
    ui::setControlMousePointer(canvas_, ui::vbCrosshair);
    zoomBox.arm();
  } else if (!on && !reset) {
    tool_.reset();
    zoomBox.cancel();
    StopZoom();
    ui::setControlMousePointer(canvas_, ui::vbDefault);
  } else if (reset) {
    StopZoom();
  }
}

void InteractionModes::StopZoom() { zoomBox.disarm(); }

void InteractionModes::giveBackDrawMode() {
  // A saved mode of 0 is not applied.
  if (savedDrawMode_ != 0) canvas_.setDrawMode(savedDrawMode_);
}

void InteractionModes::showImageCB(QWidget& image, const surface::Surface& canvas, std::optional<QPointF> at) {
  if (!at) return image.setVisible(false);
  // Centres the marker: for a 16 by 16 marker at canvas pixel (100, 50), its top left goes to (92,
  // 42).
  image.move((canvas.toPixels(*at) - QPointF(image.width(), image.height()) / 2).toPoint());
  image.setVisible(true);
}

void InteractionModes::drawLineForLR(surface::Surface& canvas, float x1, float y1, float x2, float y2,
                                     int colourCode) {
  static constexpr int32_t kColours[] = {gdi::RGB(255, 0, 0), gdi::RGB(255, 255, 255), gdi::RGB(0, 0, 255),
                                         gdi::RGB(0, 255, 0), gdi::RGB(255, 255, 0)};
  // Codes outside 1 to 5 draw nothing; code n uses kColours[n - 1].
  if (colourCode < 1 || colourCode > 5) return;
  canvas.Line(x1, y1, x2, y2, kColours[colourCode - 1]);
}

} // namespace diagramwindow
