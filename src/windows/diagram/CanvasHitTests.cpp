/*
 * Pixel-colour searches behind clicks and arrow keys on the diagram canvas, all reading pixels
 * through the caller's PixelColour function. foundPinArea9 searches in widening rings around a
 * click, foundPinArea5 takes one step of a walk and records turns in TurnMemory, and
 * foundLinePoint scans a row column by column. Each search moves the caller's coordinates only on
 * a hit.
 */
#include "windows/diagram/CanvasHitTests.h"

#include <algorithm>
#include <utility>

namespace diagramwindow {
namespace {

// A linear search of the span: an empty span matches nothing, and an off-canvas -1 matches only
// when -1 is among the colours.
bool hasOne(const PixelColour& pixel, float x, float y, Colours colours) {
  const int32_t c = pixel(x, y);
  return std::find(colours.begin(), colours.end(), c) != colours.end();
}

} // namespace

bool findPointCol(const PixelColour& pixel, float x, float y, int32_t colour) { return pixel(x, y) == colour; }

bool foundPinArea9(const PixelColour& pixel, float& x, float& y, Colours colours) {
  if (hasOne(pixel, x, y, colours)) return true;
  // Twenty rings of eight probes each, so at most 160 probes after the centre, nearest ring first.
  for (float d = 5; d <= 100; d += 5) {
    const std::pair<float, float> around[] = {{x + d, y},     {x - d, y},     {x, y - d},     {x, y + d},
                                              {x - d, y - d}, {x - d, y + d}, {x + d, y + d}, {x + d, y - d}};
    for (const auto& [px, py] : around)
      if (hasOne(pixel, px, py, colours)) {
        x = px, y = py;
        return true;
      }
  }
  return false;
}

bool foundPinArea5(const PixelColour& pixel, float& x, float& y, int direction, Colours colours, int zoomLevel,
                   float scaleWidth, TurnMemory& turn) {
  float s = 3;
  // The step size: zoom 0 gives 8 when scaleWidth is at least 8000, otherwise 14; zoom 1 gives 4
  // or 6 with a threshold of 4580; any other zoom keeps 3.
  if (zoomLevel == 0) s = scaleWidth >= 8000 ? 8 : 14;
  else if (zoomLevel == 1) s = scaleWidth >= 4580 ? 4 : 6;

  struct Candidate {
    float x, y;
    bool allowed;
    TurnMemory after;
  };
  // Forward and diagonal candidates reset the memory. For Left, a step up sets y to -1, which bars
  // the next step down, and a step down sets y to 1, which bars the next step up. Right does the
  // same through x. The bar lasts until a straight step resets it.
  const TurnMemory straight;
  Candidate candidates[5];
  switch (direction) {
  case kLeft:
    candidates[0] = {x - s, y, true, straight};
    candidates[1] = {x - s, y + s, true, straight};
    candidates[2] = {x - s, y - s, true, straight};
    candidates[3] = {x, y - s, turn.y != 1, {1, -1}};
    candidates[4] = {x, y + s, turn.y != -1, {-1, 1}};
    break;
  case kRight:
    candidates[0] = {x + s, y, true, straight};
    candidates[1] = {x + s, y + s, true, straight};
    candidates[2] = {x + s, y - s, true, straight};
    candidates[3] = {x, y + s, turn.x != -1, {1, -1}};
    candidates[4] = {x, y - s, turn.x != 1, {-1, 1}};
    break;
  case kUp:
  case kDown: {
    const float v = direction == kUp ? -s : s;
    candidates[0] = {x, y + v, true, straight};
    candidates[1] = {x + s, y + v, true, straight};
    candidates[2] = {x - s, y + v, true, straight};
    // The last two candidates barely move vertically: with s = 8 going up, v / 10 is -0.8.
    candidates[3] = {x - s, y + v / 10, true, straight};
    candidates[4] = {x + s, y + v / 10, true, straight};
    break;
  }
  default: return false;
  }
  // The array order is the priority: straight ahead first, then the diagonals, then the sideways
  // moves.
  for (const Candidate& c : candidates)
    if (c.allowed && hasOne(pixel, c.x, c.y, colours)) {
      x = c.x, y = c.y;
      turn = c.after;
      return true;
    }
  return false;
}

bool foundLinePoint(const PixelColour& pixel, const PixelColumns& columns, float startX, float& y, float& leftHit,
                    float& rightHit, float leftLimit, float rightLimit, int direction, bool byKey, int keyCode,
                    int zoomLevel, Colours colours) {
  // The row shift is step plus offset: 5 + 15 = 20 at zoom 0, 5 + 8 = 13 at zoom 1, 2 + 4 = 6
  // otherwise.
  const float step = zoomLevel == 0 || zoomLevel == 1 ? 5 : 2;
  const float offset = zoomLevel == 0 ? 15 : zoomLevel == 1 ? 8 : 4;
  // y moves before the direction is checked, so the caller's y shifts even when the search is then
  // refused.
  if (byKey && keyCode == kKeyUp) y -= step + offset;
  if (byKey && keyCode == kKeyDown) y += step + offset;
  if (direction != 0 && direction != 1) return false;
  const bool leftwards = direction == 0;
  const float limit = leftwards ? leftLimit : rightLimit;
  if (leftwards ? startX < limit : startX > limit) return false; // started beyond the limit
  float& hit = leftwards ? leftHit : rightHit;
  const int way = leftwards ? -1 : 1;
  const int first = columns.of(startX), last = columns.of(limit);
  // The loop runs while column has not passed last in the search direction. Leftwards from column
  // 3 to 0 it reads startX, then the middles of 2 and 1, then leftLimit. When first equals last,
  // only startX is read.
  for (int column = first; (last - column) * way >= 0; column += way) {
    const float x = column == first ? startX : column == last ? limit : columns.middle(column);
    // Only the hit of the searched side is written; the other stays as it was.
    if (hasOne(pixel, x, y, colours)) return hit = x, true;
  }
  return false;
}

} // namespace diagramwindow
