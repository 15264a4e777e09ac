#pragma once
// Where the window draws a curve of a diagram's text, worked out from the
// text's points: a curve of more than two points is drawn smoothed, as the
// polyline through the samples of the quadratic B-spline its points span.
// The CaO-SiO2 curves (01-00102-A) that the tool tests measure against.

#include <QPointF>
#include <vector>

namespace windowtest {

// The clamped quadratic B-spline of a curve's points, sampled at every half
// step of its parameter (knots 0, 0, 0, 1, 2, ..., n - 1, n - 1, n - 1). At
// a whole step the sample is the midpoint of two neighbouring points; at a
// half step inside it is (P[j] + 6 P[j+1] + P[j+2]) / 8, and in the two end
// pieces P0/4 + 5 P1/8 + P2/8 (mirrored at the far end); the ends are the
// first and last points.
std::vector<QPointF> drawnCurve(const std::vector<QPointF>& points);

// Where a drawn curve crosses a height y: its x there and how far it moves
// across per unit of height.
struct Crossing {
  double x, perUnitUp;
};
std::vector<Crossing> crossings(const std::vector<QPointF>& curve, double y);

// The distance of a point from the segment a..b, and from a polyline.
double distanceToSegment(QPointF p, QPointF a, QPointF b);
double distanceToPolyline(QPointF p, const std::vector<QPointF>& polyline);

// CaO-SiO2 in wt% SiO2 and °C: the liquidus of SiO2 (the curve from
// (63, 1436) to (72, 1698)) and the two-liquid dome above the monotectic
// at 1698 °C, as drawn.
extern const std::vector<QPointF> kCaoSio2Liquidus;
extern const std::vector<QPointF> kCaoSio2Dome;

} // namespace windowtest
