/*
 * Runs three curve searches over a colour-lookup callback and a pixel grid. foundPinArea9 snaps a
 * click to a coloured point in growing rings around it. foundPinArea5 takes one pixel step along a
 * curve and carries TurnMemory from call to call. foundLinePoint scans a row column by column for
 * the lever rule. pixelGridOf captures the canvas by reference, so the grid it returns must not
 * outlive that canvas.
 */
#include "windows/diagram/PixelSearches.h"

#include "platform/surface/Surface.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace diagramwindow {
namespace {

// A pixel matches only when its exact colour is listed; a point outside the canvas reads -1 and so
// matches only if -1 is listed.
bool hasOne(const PixelColour& pixel, float x, float y, Colours colours) {
  const int32_t c = pixel(x, y);
  return std::find(colours.begin(), colours.end(), c) != colours.end();
}

// The canvas units between the middles of pixels 0 and 1, which is one pixel's size along the
// axis; abs keeps it positive when the axis runs backwards.
float unitsPerPixel(const PixelAxis& axis) { return std::abs(axis.middle(1) - axis.middle(0)); }

} // namespace

PixelGrid pixelGridOf(const surface::Surface& canvas) {
  // Columns are probed at y 0 and rows at x 0, so each axis is mapped on its own, independent of
  // the other.
  return {{[&canvas](float x) { return canvas.pixelAt(x, 0).x(); },
           [&canvas](int column) { return float(canvas.fromPixels(QPointF(column, 0)).x()); }},
          {[&canvas](float y) { return canvas.pixelAt(0, y).y(); },
           [&canvas](int row) { return float(canvas.fromPixels(QPointF(0, row)).y()); }}};
}

bool foundPinArea9(const PixelColour& pixel, const PixelGrid& grid, float& x, float& y, Colours colours) {
  if (hasOne(pixel, x, y, colours)) return true;
  constexpr float kRingStep = 5, kReach = 100;
  // Each ring no more than a pixel beyond the one before, across and up;
  // the last at the reach itself.
  const float step = std::min({kRingStep, unitsPerPixel(grid.columns), unitsPerPixel(grid.rows)});
  for (int ring = 1;; ++ring) {
    // With step 5, ring 20 reaches d 100 and is the last ring. With a pixel of 3 units the step is
    // 3: ring 33 reaches 99, and ring 34 is clamped from 102 to 100.
    const float d = std::min(ring * step, kReach);
    const std::pair<float, float> around[] = {{x + d, y},     {x - d, y},     {x, y - d},     {x, y + d},
                                              {x - d, y - d}, {x - d, y + d}, {x + d, y + d}, {x + d, y - d}};
    for (const auto& [px, py] : around)
      if (hasOne(pixel, px, py, colours)) {
        x = px, y = py;
        return true;
      }
    // The exact float comparison holds because min sets d to kReach itself once the rings pass it.
    if (d == kReach) return false;
  }
}

bool foundPinArea5(const PixelColour& pixel, const PixelGrid& grid, float& x, float& y, int direction,
                   Colours colours, TurnMemory& turn) {
  // A neighbouring pixel, columns to the right and rows down.
  struct Candidate {
    int across, down;
    bool allowed;
    TurnMemory after;
  };
  // Straight steps reset the memory. Only the vertical candidates of Left and Right set it. For
  // example, a Left step that goes up leaves turn {1,-1}, so the next Left step may not go down,
  // because turn.y is -1.
  const TurnMemory straight;
  Candidate candidates[5];
  switch (direction) {
  case kLeft:
    candidates[0] = {-1, 0, true, straight};
    candidates[1] = {-1, 1, true, straight};
    candidates[2] = {-1, -1, true, straight};
    candidates[3] = {0, -1, turn.y != 1, {1, -1}};
    candidates[4] = {0, 1, turn.y != -1, {-1, 1}};
    break;
  case kRight:
    candidates[0] = {1, 0, true, straight};
    candidates[1] = {1, 1, true, straight};
    candidates[2] = {1, -1, true, straight};
    candidates[3] = {0, 1, turn.x != -1, {1, -1}};
    candidates[4] = {0, -1, turn.x != 1, {-1, 1}};
    break;
  case kUp:
  case kDown: {
    const int v = direction == kUp ? -1 : 1;
    candidates[0] = {0, v, true, straight};
    candidates[1] = {1, v, true, straight};
    candidates[2] = {-1, v, true, straight};
    candidates[3] = {-1, 0, true, straight};
    candidates[4] = {1, 0, true, straight};
    break;
  }
  // An unknown direction fails before the point or the turn memory is touched.
  default: return false;
  }
  // Candidates are the middles of neighbouring pixels, so each step lands on a pixel centre
  // whatever the scale.
  const int column = grid.columns.of(x), row = grid.rows.of(y);
  for (const Candidate& c : candidates) {
    if (!c.allowed) continue;
    const float cx = grid.columns.middle(column + c.across), cy = grid.rows.middle(row + c.down);
    if (hasOne(pixel, cx, cy, colours)) {
      x = cx, y = cy;
      turn = c.after;
      return true;
    }
  }
  return false;
}

bool foundLinePoint(const PixelColour& pixel, const PixelAxis& columns, float startX, float& y, float& leftHit,
                    float& rightHit, float leftLimit, float rightLimit, int direction, bool byKey, int keyCode,
                    int zoomLevel, Colours colours) {
  const float step = zoomLevel == 0 || zoomLevel == 1 ? 5 : 2;
  const float offset = zoomLevel == 0 ? 15 : zoomLevel == 1 ? 8 : 4;
  // The row moves before the direction is checked, so an invalid direction still shifts y for the
  // caller.
  if (byKey && keyCode == kKeyUp) y -= step + offset;
  if (byKey && keyCode == kKeyDown) y += step + offset;
  if (direction != 0 && direction != 1) return false;
  const bool leftwards = direction == 0;
  const float limit = leftwards ? leftLimit : rightLimit;
  if (leftwards ? startX < limit : startX > limit) return false; // started beyond the limit
  float& hit = leftwards ? leftHit : rightHit;
  const int way = leftwards ? -1 : 1;
  const int first = columns.of(startX), last = columns.of(limit);
  // The loop runs until it passes last in the direction of travel, so both end columns are read.
  // When first equals last, only startX is read.
  for (int column = first; (last - column) * way >= 0; column += way) {
    const float x = column == first ? startX : column == last ? limit : columns.middle(column);
    // Only the hit for the search's own side is written; the other side's hit is left as it was.
    if (hasOne(pixel, x, y, colours)) return hit = x, true;
  }
  return false;
}

} // namespace diagramwindow
