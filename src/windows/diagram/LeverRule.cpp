/*
 * Finds, draws and removes the lever rule's bar. findBar searches one row with two foundLinePoint
 * calls, and the first one alone gets the Up or Down key. show and remove draw the bar with the
 * XOR pen and keep bar_ matching what is on the canvas. click and key call remove first, so the
 * old bar is erased before the new one is drawn.
 */
#include "windows/diagram/LeverRule.h"

namespace diagramwindow {
std::optional<LeverBar> LeverRule::findBar(float y, const Search& search, int zoomLevel, int keyCode) {
  float left = 0, right = 0;
  const bool byKey = keyCode == kKeyUp || keyCode == kKeyDown;
  // The row moves once; both sides are searched on it.
  if (!foundLinePoint(canvas_.pixel, canvas_.columns, float(point_.x()), y, left, right, search.leftLimit,
                      search.rightLimit, 0, byKey, keyCode, zoomLevel, search.colours)) {
    // The point takes the row even when no curve is found, so the next Up or Down starts from it.
    point_.setY(y);
    return std::nullopt;
  }
  point_.setY(y);
  if (!foundLinePoint(canvas_.pixel, canvas_.columns, float(point_.x()), y, left, right, search.leftLimit,
                      search.rightLimit, 1, false, 0, zoomLevel, search.colours))
    return std::nullopt;
  return LeverBar{left, right, y};
}

void LeverRule::show(const LeverBar& bar) {
  canvas_.drawBar(bar);
  bar_ = bar;
  // The shares belong to the old bar and are measured again.
  shares = {};
  canvas_.marker(point_);
}

void LeverRule::remove() {
  // The second XOR drawing erases the bar; with no bar recorded nothing is drawn.
  if (bar_) canvas_.drawBar(*bar_);
  bar_.reset();
  canvas_.marker(std::nullopt);
}

void LeverRule::click(QPointF p, const Search& search, int zoomLevel) {
  remove();
  point_ = p;
  if (const auto bar = findBar(float(p.y()), search, zoomLevel, 0)) show(*bar);
}

bool LeverRule::key(int keyCode, const Search& search, int zoomLevel) {
  // With no bar, no key does anything.
  if (!bar_) return false;
  if (keyCode == kKeyLeft || keyCode == kKeyRight) {
    // Steps of 18, 10 and 5 units by zoom level; the point may end less than
    // a step past an end, and stops there.
    const float step = zoomLevel == 0 ? 18 : zoomLevel == 1 ? 10 : zoomLevel == 2 ? 5 : 0;
    float x = float(point_.x());
    if (keyCode == kKeyLeft && x > bar_->leftX) x -= step;
    if (keyCode == kKeyRight && x < bar_->rightX) x += step;
    point_.setX(x);
    canvas_.marker(point_);
    return true;
  }
  // Any key other than Left and Right removes the bar; Up and Down then look for one on the new
  // row, and other keys return false with no bar shown.
  remove();
  if (keyCode == kKeyUp || keyCode == kKeyDown) {
    if (const auto bar = findBar(float(point_.y()), search, zoomLevel, keyCode)) {
      show(*bar);
      return true;
    }
  }
  return false;
}

} // namespace diagramwindow
