#pragma once
// The lever rule's bar: a click finds the curves left and right of the
// point along its row and draws a bar between them; Left and Right move the
// point along the bar; Up and Down move the row and find the curves there;
// any other key, a search that finds nothing, or the tool going off removes
// the bar. The bar is drawn with the XOR pen, so drawing it a second time
// removes it; one record says which bar is on the canvas, and a click or
// Up and Down remove it before they look for the next. The searches read
// the pixels of the diagram's lines alone (the window's picture of them,
// which neither the bar, an overlay, the labels and their leaders nor the
// tick marks and glyphs set on the lines are drawn into), every column of a
// row, so that a bar ends on a line drawn there at any window size and
// zoom.

#include "windows/diagram/PixelSearches.h"

#include <QPointF>
#include <functional>
#include <optional>
#include <vector>

namespace diagramwindow {

// A bar as drawn: its left and right x and its row.
struct LeverBar {
  float leftX = 0, rightX = 0, y = 0;
};

// The shares of the phases at the bar's ends, of the point on it; none
// known until the point has been measured on a bar of some length.
struct LeverShares {
  bool known = false;
  float left = 0, right = 0;
};

class LeverRule {
public:
  // What the bar is drawn on: the pixels searched and where the canvas's x
  // falls among them, the XOR drawing of a bar, and the marker of the point
  // (shown at a point, or hidden).
  struct Canvas {
    PixelColour pixel;
    PixelAxis columns;
    std::function<void(const LeverBar&)> drawBar;
    std::function<void(std::optional<QPointF>)> marker;
  };
  // Where the curves are searched: between the frame's left and right x,
  // for pixels of these colours.
  struct Search {
    float leftLimit = 0, rightLimit = 0;
    std::vector<int32_t> colours;
  };

  explicit LeverRule(Canvas canvas) : canvas_(std::move(canvas)) {}

  // A click at p: the bar through p, or none when a side has no curve.
  void click(QPointF p, const Search& search, int zoomLevel);
  // An arrow key (37 Left, 38 Up, 39 Right, 40 Down) or any other key.
  // True when the point or the bar moved and the shares are to be shown.
  bool key(int keyCode, const Search& search, int zoomLevel);
  // Removes the bar and its marker.
  void remove();

  // The bar on the canvas, if any, and the point on it.
  const std::optional<LeverBar>& bar() const { return bar_; }
  QPointF point() const { return point_; }
  // The shares of the point on this bar; a new bar starts without any.
  LeverShares shares;

private:
  std::optional<LeverBar> findBar(float y, const Search& search, int zoomLevel, int keyCode);
  void show(const LeverBar& bar);

  Canvas canvas_;
  std::optional<LeverBar> bar_;
  QPointF point_;
};

} // namespace diagramwindow
