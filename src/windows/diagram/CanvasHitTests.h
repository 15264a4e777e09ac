#pragma once
// Curve points found on the canvas's pixels: a pixel matches a colour only
// when it has exactly that colour (the canvas is drawn without smoothing),
// and a point outside the canvas matches nothing. Coordinates are canvas
// units; a step of a few units is a few pixels at the usual window sizes.

#include <cstdint>
#include <functional>
#include <span>

namespace diagramwindow {

// The colour of the canvas pixel at (x, y), -1 outside it.
using PixelColour = std::function<int32_t(float x, float y)>;

bool findPointCol(const PixelColour& pixel, float x, float y, int32_t colour);

// The colours a search looks for.
using Colours = std::span<const int32_t>;

// From a click: the point itself when it has one of the colours, else the
// first of the eight neighbours at 5, 10, ... 100 units that has one
// (right, left, up, down, up-left, down-left, down-right, up-right). The
// point moves onto the hit; false and unmoved when none is found.
bool foundPinArea9(const PixelColour& pixel, float& x, float& y, Colours colours);

enum Direction : int { kLeft = 0, kRight = 1, kUp = 2, kDown = 3 };

// The arrow keys' codes.
enum ArrowKey : int { kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40 };

// Where a walk along a vertical stretch of curve last turned, so that the
// next step does not turn back on it.
struct TurnMemory {
  int x = 0, y = 0;
};

// One step of an arrow key along a curve: the first candidate pixel in the
// key's direction that has one of the colours; the step is 8, 6 or 3 units
// by zoom level (taken from the view's width). False and unmoved when no
// candidate matches.
bool foundPinArea5(const PixelColour& pixel, float& x, float& y, int direction, Colours colours, int zoomLevel,
                   float scaleWidth, TurnMemory& turn);

// Where the canvas's x falls among its pixel columns, as the drawing puts
// a line there: the column of an x, and the x in the middle of a column.
struct PixelColumns {
  std::function<int(float x)> of;
  std::function<float(int column)> middle;
};

// The lever rule's search along a row: from startX leftwards (direction 0)
// down to leftLimit or rightwards (1) up to rightLimit, for a pixel of any
// of the colours; its x goes to leftHit or rightHit. The search reads
// every column on its way, so that no line a pixel wide is passed over at
// any scale: startX itself first, then the middle of each column, and in
// the limit's column the limit itself, where the frame's side is drawn.
// With the Up or Down key the row first moves by a step plus an offset by
// zoom level (20, 13 or 6 units), for the caller too.
bool foundLinePoint(const PixelColour& pixel, const PixelColumns& columns, float startX, float& y, float& leftHit,
                    float& rightHit, float leftLimit, float rightLimit, int direction, bool byKey, int keyCode,
                    int zoomLevel, Colours colours);

} // namespace diagramwindow
