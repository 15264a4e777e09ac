/*
 * Holds a walk's state around the pixel searches. click places the point and clears the turn
 * memory; key maps an arrow code to a direction and steps from the current point, carrying the
 * memory. The marker callback shows the point. point_ changes only when a search succeeds.
 */
#include "windows/diagram/CurveFollow.h"

namespace diagramwindow {

bool CurveFollow::click(QPointF p, Colours colours) {
  float x = float(p.x()), y = float(p.y());
  if (!foundPinArea9(canvas_.pixel, canvas_.grid, x, y, colours)) return false;
  point_ = {x, y};
  // A new walk forgets the previous walk's turns.
  turn_ = {};
  canvas_.marker(point_);
  return true;
}

bool CurveFollow::key(int keyCode, Colours colours) {
  // Any code that is not an arrow maps to -1 and returns false before any search.
  const int direction = keyCode == kKeyLeft    ? kLeft
                        : keyCode == kKeyRight ? kRight
                        : keyCode == kKeyUp    ? kUp
                        : keyCode == kKeyDown  ? kDown
                                               : -1;
  float x = float(point_.x()), y = float(point_.y());
  if (direction < 0 || !foundPinArea5(canvas_.pixel, canvas_.grid, x, y, direction, colours, turn_)) return false;
  point_ = {x, y};
  canvas_.marker(point_);
  return true;
}

void CurveFollow::remove() { canvas_.marker(std::nullopt); }

} // namespace diagramwindow
