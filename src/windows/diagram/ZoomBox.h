#pragma once
// The zoom's rubber band on the canvas, one tool with its press, move,
// release and cancel. The zoom command arms it; a press of a mouse button
// starts it, the mouse drags its far corner, and the release gives up the
// window it spans. Anything else that ends a drag (the right button and
// its menu, Escape, the canvas losing the keyboard, the window deactivated,
// hidden or closed, the tool going off) cancels it: the box goes and
// nothing zooms. A canvas drawn anew takes the outline with its old
// picture, and the box is given up with it. The outline is drawn with the
// XOR pen, so that drawing it a second time removes it; the tool sets that
// pen for each outline only and gives the canvas its drawing mode back at
// once, so that no way a drag ends leaves the canvas drawing with it.

#include "windows/diagram/WorldWindow.h"

#include <QPointF>
#include <optional>

namespace surface {
class Surface;
}

namespace diagramwindow {

class ZoomState;

class ZoomBox {
public:
  enum State : int { Idle = 0, Armed = 1, Dragging = 2 };

  // The outline is drawn on `canvas`; `zoom` says whether a box may be drawn
  // at all (never at the deepest level).
  ZoomBox(surface::Surface& canvas, const ZoomState& zoom) : canvas_(canvas), zoom_(zoom) {}

  // The zoom command arms a box, never at the deepest level; disarming
  // gives up a box that was armed and not dragged (true when there was one).
  void arm();
  bool disarm();
  // A press starts an armed box at a point (false when none is armed), a
  // move takes its far corner along, and the release ends it: the window it
  // spans, corners in order, or nothing when none was being dragged.
  bool press(QPointF at);
  void move(QPointF at);
  std::optional<WorldWindow> release(QPointF at);
  // Removes a box being dragged; true when there was one.
  bool cancel();
  // Gives up a box being dragged without drawing, as the canvas was drawn
  // anew without its outline; true when there was one.
  bool abandon();

  State state() const { return state_; }

private:
  void drawOutline();

  surface::Surface& canvas_;
  const ZoomState& zoom_;
  State state_ = Idle;
  // Where the drag started and where its far corner is, in canvas units.
  float startX_ = 0, startY_ = 0, endX_ = 0, endY_ = 0;
};

} // namespace diagramwindow
