#pragma once
// The view arithmetic of the diagram window's canvas. The canvas shows a
// world of 8000 by 8000 units (x to the right, y downwards, origin at the
// top left); a zoom level shows 1/1.75 of the level below it (levels 0, 1
// and 2, labelled "1x", "2x" and "4x"), and a zoomed view pans inside the
// standard frame widened by a tenth of its size on each side. Values are
// Singles, as the canvas scale is, so that zooming out undoes zooming in
// exactly.

#include <QPointF>
#include <QString>

namespace diagramwindow {

constexpr float kWorldSize = 8000;
constexpr float kZoomFactor = 1.75f;
constexpr int kDeepestZoom = 2;

// A rectangle of the world: left, top, right and bottom.
struct WorldWindow {
  float xMin = 0, yMin = 0, xMax = kWorldSize, yMax = kWorldSize;
  bool operator==(const WorldWindow&) const = default;
};

// The label of a zoom level: "1x", "2x" or "4x".
QString zoomLabel(int level);

// Fits a stored window to the canvas: its width and height are held to
// 1..8000, grown (never shrunk) to the canvas shape about its centre, and a
// window that reaches past one edge of the world only is moved back inside
// it, keeping its size. Returns the centre of the window as fitted, where
// the view of its zoom level is centred: the view a box gives when it is
// dragged is the view that level shows again after a zoom out.
QPointF fitWorldWindow(WorldWindow& window, float canvasAspect);

// The canvas's scale: left, top, width and height.
struct CanvasScale {
  float left = 0, top = 0, width = kWorldSize, height = kWorldSize;
  bool operator==(const CanvasScale&) const = default;
};

// Size step 1 zooms in (the size divided by 1.75), 2 zooms out (multiplied),
// 0 keeps the size; each of them then centres the scale on `centre`. Any
// other step changes nothing.
void sizeScaleForZoom(CanvasScale& scale, int sizeStep, QPointF centre);

// The range of a scroll bar; Min = Max = 0 pans nowhere.
struct ScrollRange {
  int min = 0, max = 0;
  bool operator==(const ScrollRange&) const = default;
};

// The range of the view's left edge (or top edge) when zoomed: from a tenth
// of the frame's size before the frame's start to a tenth after its end,
// less the view's size. The frame runs from `start` to `end` (its left and
// right x, or its top and bottom y).
ScrollRange panRange(float start, float end, float viewSize);

// A range widened to hold a position: a view that a zoom put beyond the
// panning range can be scrolled from where it is, one step at a time.
ScrollRange holding(ScrollRange range, float position);

// The value a scroll bar takes for a wanted position v: v held to the range
// (which may run either way); 0 for the empty range 0..0; for any other
// range of one value the bar keeps its current value.
float clampScrollValue(const ScrollRange& range, int current, float v);

} // namespace diagramwindow
