/*
 * Stateless arithmetic for the canvas view: a zoom label per level, fitting a stored world window
 * to the canvas shape, moving the canvas scale for a zoom step about a centre, and scroll-bar
 * ranges and values for panning. Callers pass values in and get results or updated structs back.
 */
#include "windows/diagram/WorldWindow.h"

#include "platform/vb/Conversions.h"

#include <algorithm>

namespace diagramwindow {

QString zoomLabel(int level) {
  switch (level) {
  case 0: return QStringLiteral("1x");
  case 1: return QStringLiteral("2x");
  // Every level other than 0 and 1, negative ones included, is labelled "4x".
  default: return QStringLiteral("4x");
  }
}

QPointF fitWorldWindow(WorldWindow& window, float canvasAspect) {
  float w = window.xMax - window.xMin;
  float h = window.yMax - window.yMin;
  const float cx = (window.xMin + window.xMax) / 2;
  const float cy = (window.yMax + window.yMin) / 2;
  w = std::clamp(w, 1.0f, kWorldSize);
  h = std::clamp(h, 1.0f, kWorldSize);
  // Example: a window 4000 wide and 1000 high on a canvas of aspect 0.75 gives 0.25 ≤ 0.75, so h
  // grows to 3000. A window 1000 wide and 4000 high widens instead, to 4000 / 0.75 ≈ 5333.
  if (h / w <= canvasAspect) h = w * canvasAspect;
  else w = h / canvasAspect;
  window = {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};

  // Moved back inside only where one edge is out: a window wider than the
  // world stays centred.
  const auto inside = [](float low, float high) {
    // A low edge below 0 with the high edge inside shifts right by -low, and a high edge past 8000
    // with the low edge inside shifts left. When both edges are out or both are in, the shift is
    // 0.
    return low < 0 && high < kWorldSize ? -low : high > kWorldSize && low > 0 ? kWorldSize - high : 0.0f;
  };
  const float dx = inside(window.xMin, window.xMax), dy = inside(window.yMin, window.yMax);
  window.xMin += dx, window.xMax += dx, window.yMin += dy, window.yMax += dy;
  return {cx + dx, cy + dy};
}

void sizeScaleForZoom(CanvasScale& scale, int sizeStep, QPointF centre) {
  switch (sizeStep) {
  case 0: break;
  case 1: scale.width /= kZoomFactor, scale.height /= kZoomFactor; break;
  case 2: scale.width *= kZoomFactor, scale.height *= kZoomFactor; break;
  default: return;
  }
  scale.left = float(centre.x()) - scale.width / 2;
  scale.top = float(centre.y()) - scale.height / 2;
}

ScrollRange panRange(float start, float end, float viewSize) {
  const float margin = (end - start) * 0.1f;
  // Example: a frame 0..8000 with a view 4571 wide gives a margin of 800 and a range of -800..4229
  // (8800 - 4571).
  return {vb::CInt(start - margin), vb::CInt(margin + end - viewSize)};
}

ScrollRange holding(ScrollRange range, float position) {
  const int at = vb::CInt(position);
  return {std::min(range.min, at), std::max(range.max, at)};
}

float clampScrollValue(const ScrollRange& range, int current, float v) {
  // The 0..0 case is tested first, so it yields 0 rather than the bar's current value.
  if (range.min == 0 && range.max == 0) return 0;
  if (range.min == range.max) return float(current);
  const float low = float(std::min(range.min, range.max)), high = float(std::max(range.min, range.max));
  return std::clamp(v, low, high);
}

} // namespace diagramwindow
