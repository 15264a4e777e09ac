#include "windows/diagram/ZoomState.h"

#include <algorithm>

namespace diagramwindow {

void ZoomState::forget(const WorldWindow& whole) {
  *this = ZoomState();
  windows_[0] = whole;
}

void ZoomState::armBox() {
  if (level_ < kDeepestZoom) box_.state = ZoomBox::Armed;
}

bool ZoomState::disarmBox() {
  if (box_.state != ZoomBox::Armed) return false;
  box_.state = ZoomBox::Idle;
  return true;
}

bool ZoomState::startBox(QPointF at) {
  if (level_ >= kDeepestZoom || box_.state != ZoomBox::Armed) return false;
  box_ = {ZoomBox::Dragging, float(at.x()), float(at.y()), float(at.x()), float(at.y())};
  return true;
}

void ZoomState::moveBox(QPointF at) {
  if (box_.state != ZoomBox::Dragging) return;
  box_.endX = float(at.x());
  box_.endY = float(at.y());
}

std::optional<WorldWindow> ZoomState::releaseBox(QPointF at) {
  if (box_.state != ZoomBox::Dragging) return std::nullopt;
  moveBox(at);
  box_.state = ZoomBox::Idle;
  return WorldWindow{std::min(box_.startX, box_.endX), std::min(box_.startY, box_.endY),
                     std::max(box_.startX, box_.endX), std::max(box_.startY, box_.endY)};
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
