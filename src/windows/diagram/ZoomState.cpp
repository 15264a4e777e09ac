/*
 * Keeps the zoom level and one stored world window per level. Zooming in overwrites the deeper
 * level's window; zooming out only lowers the level and leaves the stored windows in place.
 */
#include "windows/diagram/ZoomState.h"

namespace diagramwindow {

void ZoomState::forget(const WorldWindow& whole) {
  *this = ZoomState();
  windows_[0] = whole;
}

bool ZoomState::zoomIn(const WorldWindow& box) {
  if (level_ >= kDeepestZoom) return false;
  windows_[size_t(++level_)] = box;
  return true;
}

bool ZoomState::zoomOut() {
  if (level_ <= 0) return false;
  --level_;
  return true;
}

QPointF ZoomState::fitShownWindow(float canvasAspect) { return fitWorldWindow(windows_[size_t(level_)], canvasAspect); }

} // namespace diagramwindow
