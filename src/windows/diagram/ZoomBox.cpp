/*
 * Runs the zoom box through Idle, Armed and Dragging and draws its XOR outline. Each drawOutline
 * call draws the box once, so move calls it before and after changing the far corner: the first
 * erases the old box and the second draws the new one. cancel and release erase through the same
 * call, while abandon only resets the state.
 */
#include "windows/diagram/ZoomBox.h"

#include "platform/gdi/GdiTypes.h"
#include "platform/surface/Surface.h"
#include "platform/vb/ScopeExit.h"
#include "windows/diagram/ZoomState.h"

#include <algorithm>

namespace diagramwindow {
namespace {
constexpr int32_t kOutlineColour = gdi::RGB(0, 255, 0);
} // namespace

void ZoomBox::arm() {
  // At the deepest level the call is ignored and the state stays as it was.
  if (zoom_.level() < kDeepestZoom) state_ = Armed;
}

bool ZoomBox::disarm() {
  if (state_ != Armed) return false;
  state_ = Idle;
  return true;
}

bool ZoomBox::press(QPointF at) {
  // The level is tested at the press too, not only when arming.
  if (zoom_.level() >= kDeepestZoom || state_ != Armed) return false;
  state_ = Dragging;
  startX_ = endX_ = float(at.x());
  startY_ = endY_ = float(at.y());
  return true;
}

void ZoomBox::move(QPointF at) {
  if (state_ != Dragging) return;
  drawOutline();
  endX_ = float(at.x());
  endY_ = float(at.y());
  drawOutline();
}

std::optional<WorldWindow> ZoomBox::release(QPointF at) {
  // The outline goes as when a drag is cut short; the release's point is the far corner.
  if (!cancel()) return std::nullopt;
  endX_ = float(at.x());
  endY_ = float(at.y());
  // Min and max order the corners whichever way the drag went: (500,300) to (100,700) gives {100,
  // 300, 500, 700}.
  return WorldWindow{std::min(startX_, endX_), std::min(startY_, endY_), std::max(startX_, endX_),
                     std::max(startY_, endY_)};
}

bool ZoomBox::cancel() {
  if (state_ != Dragging) return false;
  state_ = Idle;
  drawOutline();
  return true;
}

bool ZoomBox::abandon() {
  if (state_ != Dragging) return false;
  state_ = Idle;
  return true;
}

void ZoomBox::drawOutline() {
  const int mode = canvas_.DrawMode();
  // The mode is read before the XOR pen is set, so the guard can put it back after the line.
  const vb::ScopeExit giveBack([this, mode] { canvas_.setDrawMode(mode); });
  canvas_.setDrawMode(surface::vbXorPen);
  canvas_.Line(startX_, startY_, endX_, endY_, kOutlineColour, surface::LineShape::Box);
}

} // namespace diagramwindow
