#pragma once
// Curve points found on the canvas's pixels: a pixel matches a colour only
// when it has exactly that colour (the canvas is drawn without smoothing),
// and a point outside the canvas matches nothing. Coordinates are canvas
// units, of which a pixel holds fewer the larger the window and the deeper
// the zoom: no search steps further than a pixel, so that a line one pixel
// wide is never stepped over.

#include <cstdint>
#include <functional>
#include <span>

namespace surface {
class Surface;
}

namespace diagramwindow {

// The colour of the canvas pixel at (x, y), -1 outside it.
using PixelColour = std::function<int32_t(float x, float y)>;

// The colours a search looks for.
using Colours = std::span<const int32_t>;

// Where a canvas coordinate falls among the pixels along one axis (the
// columns for x, the rows for y), as the drawing puts a line there: the
// pixel of a coordinate, and the coordinate in the middle of a pixel.
struct PixelAxis {
  std::function<int(float at)> of;
  std::function<float(int pixel)> middle;
};

struct PixelGrid {
  PixelAxis columns, rows;
};

// The grid of a canvas's device pixels, through the rounding its drawing uses.
PixelGrid pixelGridOf(const surface::Surface& canvas);

// From a click: the point itself when it has one of the colours, else the
// first of the eight neighbours at 5, 10, ... 100 units that has one
// (right, left, up, down, up-left, down-left, down-right, up-right). Where
// 5 units are more than a pixel across or up, the distances go up by the
// smaller of a pixel's width and height instead, to 100 units itself. The
// point moves onto the hit; false and unmoved when none is found.
bool foundPinArea9(const PixelColour& pixel, const PixelGrid& grid, float& x, float& y, Colours colours);

enum Direction : int { kLeft = 0, kRight = 1, kUp = 2, kDown = 3 };

// The arrow keys' codes.
enum ArrowKey : int { kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40 };

// Where a walk along a vertical stretch of curve last turned, so that the
// next step does not turn back on it.
struct TurnMemory {
  int x = 0, y = 0;
};

// One step of an arrow key along a curve: the first of the pixels next to
// the point's own, in the key's direction, that has one of the colours; the
// point moves to the middle of that pixel. Left tries left, down-left,
// up-left, then up and down; Right tries right, down-right, up-right, then
// down and up; the last two follow a vertical stretch, but not back the way
// the walk last turned. Up tries up, up-right, up-left, then left and
// right; Down the same below. A step reaches the next pixel whatever a
// pixel measures, and never passes one. False and unmoved when no candidate
// matches.
bool foundPinArea5(const PixelColour& pixel, const PixelGrid& grid, float& x, float& y, int direction,
                   Colours colours, TurnMemory& turn);

// The lever rule's search along a row: from startX leftwards (direction 0)
// down to leftLimit or rightwards (1) up to rightLimit, for a pixel of any
// of the colours; its x goes to leftHit or rightHit. The search reads
// every column on its way, so that no line a pixel wide is passed over at
// any scale: startX itself first, then the middle of each column, and in
// the limit's column the limit itself, where the frame's side is drawn.
// With the Up or Down key the row first moves by a step plus an offset by
// zoom level (20, 13 or 6 units), for the caller too.
bool foundLinePoint(const PixelColour& pixel, const PixelAxis& columns, float startX, float& y, float& leftHit,
                    float& rightHit, float leftLimit, float rightLimit, int direction, bool byKey, int keyCode,
                    int zoomLevel, Colours colours);

} // namespace diagramwindow
