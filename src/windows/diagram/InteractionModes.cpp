#include "windows/diagram/InteractionModes.h"

#include "platform/gdi/GdiTypes.h"
#include "platform/ui/MousePointer.h"

#include <QWidget>

namespace diagramwindow {
namespace {
constexpr int32_t kZoomBoxColour = gdi::RGB(0, 255, 0);
constexpr int kBarColourCode = 4;
} // namespace

InteractionModes::InteractionModes(surface::PictureBox& canvas, PixelColour searched, QWidget& crossIco,
                                   QWidget& barIco)
    // A box disarmed before it was ever drawn gives back the mode the canvas has.
    : savedDrawMode(canvas.DrawMode()),
      lever({std::move(searched),
             [&canvas](const LeverBar& bar) { drawLineForLR(canvas, bar.leftX, bar.y, bar.rightX, bar.y, kBarColourCode); },
             [&canvas, &barIco](std::optional<QPointF> at) { showImageCB(barIco, canvas, at); }}),
      canvas_(canvas), crossIco_(crossIco), barIco_(barIco) {}

void InteractionModes::curveFollowFF(bool on, bool reset) {
  if (on && reset) {
    interactionMode = kCurveFollow;
    ui::setControlMousePointer(canvas_, ui::vbCrosshair);
  } else if (!on && !reset) {
    interactionMode = kNoTool;
    ui::setControlMousePointer(canvas_, ui::vbDefault);
    crossIco_.setVisible(false);
  } else if (reset) {
    ui::setControlMousePointer(canvas_, ui::vbCrosshair);
    crossIco_.setVisible(false);
  }
}

void InteractionModes::LevelRuleFF(bool on, bool reset) {
  if (on && reset) {
    interactionMode = kLeverRule;
    savedDrawMode = canvas_.DrawMode();
    canvas_.setDrawMode(surface::vbXorPen);
    ui::setControlMousePointer(canvas_, ui::vbCrosshair);
  } else if (!on) {
    // The bar goes while the XOR pen that drew it is still set.
    if (interactionMode == kLeverRule) lever.remove();
    interactionMode = kNoTool;
    barIco_.setVisible(false);
    canvas_.setDrawMode(savedDrawMode);
    ui::setControlMousePointer(canvas_, reset ? ui::vbCrosshair : ui::vbDefault);
  }
}

void InteractionModes::zoomInFF(bool on, bool reset) {
  if (on && reset) {
    interactionMode = kZoomBox;
    ui::setControlMousePointer(canvas_, ui::vbCrosshair);
    zoomBox.state = ZoomBox::Armed;
  } else if (!on && !reset) {
    interactionMode = kNoTool;
    StopZoom();
    ui::setControlMousePointer(canvas_, ui::vbDefault);
  } else if (reset) {
    StopZoom();
  }
}

void InteractionModes::StopZoom() {
  if (zoomBox.state != ZoomBox::Armed) return;
  zoomBox.state = ZoomBox::Idle;
  canvas_.setDrawMode(savedDrawMode);
}

void InteractionModes::drawZoomOutline() {
  canvas_.Line(zoomBox.startX, zoomBox.startY, zoomBox.endX, zoomBox.endY, kZoomBoxColour, surface::LineShape::Box);
}

void InteractionModes::zoomBoxPressed(QPointF at, int zoomLevel) {
  if (zoomLevel >= kDeepestZoom || zoomBox.state != ZoomBox::Armed) return;
  zoomBox.state = ZoomBox::Dragging;
  savedDrawMode = canvas_.DrawMode();
  canvas_.setDrawMode(surface::vbXorPen);
  zoomBox.startX = zoomBox.endX = float(at.x());
  zoomBox.startY = zoomBox.endY = float(at.y());
}

void InteractionModes::zoomBoxMoved(QPointF at, int zoomLevel) {
  if (zoomBox.state != ZoomBox::Dragging || zoomLevel >= kDeepestZoom) return;
  drawZoomOutline();
  zoomBox.endX = float(at.x());
  zoomBox.endY = float(at.y());
  drawZoomOutline();
}

std::optional<WorldWindow> InteractionModes::zoomBoxReleased(QPointF at) {
  if (zoomBox.state != ZoomBox::Dragging) return std::nullopt;
  zoomBox.state = ZoomBox::Idle;
  drawZoomOutline();
  zoomBox.endX = float(at.x());
  zoomBox.endY = float(at.y());
  canvas_.setDrawMode(savedDrawMode);
  return WorldWindow{std::min(zoomBox.startX, zoomBox.endX), std::min(zoomBox.startY, zoomBox.endY),
                     std::max(zoomBox.startX, zoomBox.endX), std::max(zoomBox.startY, zoomBox.endY)};
}

void InteractionModes::showImageCB(QWidget& image, const surface::Surface& canvas, std::optional<QPointF> at) {
  if (!at) return image.setVisible(false);
  image.move((canvas.toPixels(*at) - QPointF(image.width(), image.height()) / 2).toPoint());
  image.setVisible(true);
}

void InteractionModes::drawLineForLR(surface::Surface& canvas, float x1, float y1, float x2, float y2,
                                     int colourCode) {
  static constexpr int32_t kColours[] = {gdi::RGB(255, 0, 0), gdi::RGB(255, 255, 255), gdi::RGB(0, 0, 255),
                                         gdi::RGB(0, 255, 0), gdi::RGB(255, 255, 0)};
  if (colourCode < 1 || colourCode > 5) return;
  canvas.Line(x1, y1, x2, y2, kColours[colourCode - 1]);
}

} // namespace diagramwindow
