#pragma once
// Curve following: a click finds the line nearest the point and puts the
// marker on it; the arrow keys walk the point along the line from pixel to
// pixel, the marker with it; the tool going off hides the marker. The
// searches read the pixels of the diagram's lines alone (the window's
// picture of them, without the overlay, the labels and their leaders and
// the marks set on the lines), so that a walk goes on past a data point's
// glyph, or a label or a leader drawn on a curve. A click that finds a line starts a new walk, which
// knows nothing of where the walk before it turned.

#include "windows/diagram/PixelSearches.h"

#include <QPointF>
#include <functional>
#include <optional>

namespace diagramwindow {

class CurveFollow {
public:
  // What the point is found on: the pixels searched, the grid of the
  // canvas's pixels, and the marker of the point (shown at a point, or
  // hidden).
  struct Canvas {
    PixelColour pixel;
    PixelGrid grid;
    std::function<void(std::optional<QPointF>)> marker;
  };

  explicit CurveFollow(Canvas canvas) : canvas_(std::move(canvas)) {}

  // A click at p: the point on the line found about it, true; false, and
  // the point and marker as they were, when there is none within reach.
  bool click(QPointF p, Colours colours);
  // An arrow key (37 Left, 38 Up, 39 Right, 40 Down): true when the point
  // moved a step along the line; any other key, or no step, leaves it.
  bool key(int keyCode, Colours colours);
  // Hides the marker.
  void remove();

  QPointF point() const { return point_; }

private:
  Canvas canvas_;
  QPointF point_;
  TurnMemory turn_;
};

} // namespace diagramwindow
