#include "DrawnCurves.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace windowtest {

std::vector<QPointF> drawnCurve(const std::vector<QPointF>& p) {
  const size_t n = p.size() - 1;
  std::vector<QPointF> samples{p[0], p[0] / 4 + p[1] * 5 / 8 + p[2] / 8};
  for (size_t j = 1; j + 1 < n; ++j) {
    samples.push_back((p[j] + p[j + 1]) / 2);
    if (j + 2 < n) samples.push_back((p[j] + p[j + 1] * 6 + p[j + 2]) / 8);
  }
  samples.push_back(p[n - 2] / 8 + p[n - 1] * 5 / 8 + p[n] / 4);
  samples.push_back(p[n]);
  return samples;
}

std::vector<Crossing> crossings(const std::vector<QPointF>& curve, double y) {
  std::vector<Crossing> found;
  for (size_t k = 1; k < curve.size(); ++k) {
    const QPointF a = curve[k - 1], b = curve[k];
    if (a.y() == b.y() || (a.y() - y) * (b.y() - y) > 0) continue;
    const double perUnitUp = (b.x() - a.x()) / (b.y() - a.y());
    found.push_back({a.x() + (y - a.y()) * perUnitUp, perUnitUp});
  }
  return found;
}

double distanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF ab = b - a;
  const double along = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
  const QPointF d = p - (a + along * ab);
  return std::hypot(d.x(), d.y());
}

double distanceToPolyline(QPointF p, const std::vector<QPointF>& polyline) {
  double nearest = std::numeric_limits<double>::infinity();
  for (size_t k = 1; k < polyline.size(); ++k) nearest = std::min(nearest, distanceToSegment(p, polyline[k - 1], polyline[k]));
  return nearest;
}

const std::vector<QPointF> kCaoSio2Liquidus =
    drawnCurve({{63, 1436}, {64.312, 1492.375}, {66, 1560}, {67.5, 1609.75}, {69, 1650}, {70.688, 1679.625}, {72, 1698}});
const std::vector<QPointF> kCaoSio2Dome =
    drawnCurve({{72, 1698}, {72.688, 1755.875}, {74, 1830}, {76.188, 1900.125}, {79, 1960}, {82.375, 1996.25},
                {86, 2010}, {89.656, 1996.25}, {93, 1960}, {95.569, 1900.125}, {97.5, 1830}, {98.731, 1755.875},
                {99.4, 1698}});

} // namespace windowtest
