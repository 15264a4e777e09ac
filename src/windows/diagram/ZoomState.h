#pragma once
// The diagram window's zoom: the level it shows (0, 1 or 2: "1x", "2x",
// "4x"), the world window stored for each level (level 0 the whole world;
// 1 and 2 the last box that made them), and the zoom box that the zoom
// command arms and the mouse drags. One value, changed only by what
// happens to the zoom; the drawing reads its level from it.

#include "windows/diagram/WorldWindow.h"

#include <QPointF>
#include <array>
#include <optional>

namespace diagramwindow {

// The rubber band of a zoom: armed by the zoom command, dragged while the
// mouse button is down, and given up as the window it spans when released.
struct ZoomBox {
  enum State : int { Idle = 0, Armed = 1, Dragging = 2 };
  State state = Idle;
  float startX = 0, startY = 0, endX = 0, endY = 0;
};

class ZoomState {
public:
  int level() const { return level_; }
  const WorldWindow& window(int level) const { return windows_.at(size_t(level)); }
  const ZoomBox& box() const { return box_; }

  // A window loaded: level 0 shows `whole`, and no box is armed.
  void forget(const WorldWindow& whole);

  // The zoom command arms the box, never at the deepest level; disarming
  // gives up a box that was armed and not dragged (true when there was one).
  void armBox();
  bool disarmBox();
  // The mouse drags an armed box from a point (false when none is armed),
  // moves its end while it is dragged, and releases it: the window it
  // spans, corners in order, or nothing when none was dragged.
  bool startBox(QPointF at);
  void moveBox(QPointF at);
  std::optional<WorldWindow> releaseBox(QPointF at);

  // A released box is shown one level deeper, stored for that level; false
  // at the deepest level.
  bool zoomIn(const WorldWindow& box);
  // The level below is shown again; false at level 0.
  bool zoomOut();
  // The stored window of the level shown, fitted to the canvas's shape and
  // kept so; returns the centre of the window as it was, where the view of
  // the level is centred.
  QPointF fitShownWindow(float canvasAspect);

private:
  int level_ = 0;
  std::array<WorldWindow, kDeepestZoom + 1> windows_{};
  ZoomBox box_;
};

} // namespace diagramwindow
