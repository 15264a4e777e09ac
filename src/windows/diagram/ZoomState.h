#pragma once
// The diagram window's zoom: the level it shows (0, 1 or 2: "1x", "2x",
// "4x") and the world window stored for each level (level 0 the whole
// world; 1 and 2 the last box that made them). One value, changed only by
// what happens to the zoom; the drawing and the zoom box read its level.

#include "windows/diagram/WorldWindow.h"

#include <QPointF>
#include <array>

namespace diagramwindow {

class ZoomState {
public:
  int level() const { return level_; }
  const WorldWindow& window(int level) const { return windows_.at(size_t(level)); }

  // A window loaded: level 0 shows `whole`.
  void forget(const WorldWindow& whole);

  // A released box is shown one level deeper, stored for that level; false
  // at the deepest level.
  bool zoomIn(const WorldWindow& box);
  // The level below is shown again; false at level 0.
  bool zoomOut();
  // The stored window of the level shown, fitted to the canvas's shape and
  // kept so; returns its centre, where the view of the level is centred.
  QPointF fitShownWindow(float canvasAspect);

private:
  int level_ = 0;
  std::array<WorldWindow, kDeepestZoom + 1> windows_{};
};

} // namespace diagramwindow
