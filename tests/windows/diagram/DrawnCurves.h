#pragma once
// Where the window draws a curve of a diagram's text, worked out from the
// text's points: a curve of more than three points is drawn smoothed, as
// the polyline through the samples of the quadratic B-spline its points
// span; one of three points is drawn as its two segments.
// The CaO-SiO2 curves (01-00102-A) that the tool tests measure against.

#include <QPointF>
#include <QString>
#include <QStringList>
#include <vector>

namespace windowtest {

// The clamped quadratic B-spline of a curve's points, sampled at every half
// step of its parameter (knots 0, 0, 0, 1, 2, ..., n - 1, n - 1, n - 1). At
// a whole step the sample is the midpoint of two neighbouring points; at a
// half step inside it is (P[j] + 6 P[j+1] + P[j+2]) / 8, and in the two end
// pieces P0/4 + 5 P1/8 + P2/8 (mirrored at the far end); the ends are the
// first and last points. Three points are their own samples.
std::vector<QPointF> drawnCurve(const std::vector<QPointF>& points);

// Where a drawn curve crosses a height y: its x there and how far it moves
// across per unit of height.
struct Crossing {
  double x, perUnitUp;
};
std::vector<Crossing> crossings(const std::vector<QPointF>& curve, double y);

// Where a drawn line lies on a row of pixels, the heights within `band` of
// the row's middle y: each stretch of it inside, from x to x, and whether it
// runs across, in at one edge and out at the other, so that some pixel of
// it is on the row; a stretch that turns back or ends inside may leave its
// pixels on the next row instead.
struct OnRow {
  double from, to;
  bool across;
};
std::vector<OnRow> onRow(const std::vector<QPointF>& line, double y, double band);

// The distance of a point from the segment a..b, and from a polyline.
double distanceToSegment(QPointF p, QPointF a, QPointF b);
double distanceToPolyline(QPointF p, const std::vector<QPointF>& polyline);

// CaO-SiO2 in wt% SiO2 and °C: the liquidus of SiO2 (the curve from
// (63, 1436) to (72, 1698)) and the two-liquid dome above the monotectic
// at 1698 °C, as drawn.
extern const std::vector<QPointF> kCaoSio2Liquidus;
extern const std::vector<QPointF> kCaoSio2Dome;

// A binary diagram's text as the tests read it from the demo's source
// (data/demo/diagrams/<name>.PD): the ranges its frame shows, its curves
// and the y axis's tick spacing.
struct TextCurve {
  int lineType = 0;
  std::vector<QPointF> points;
  std::vector<int> codes; // the fourth number of each point
};
struct BinaryText {
  double leftX = 0, rightX = 0, bottomY = 0, topY = 0;
  std::vector<TextCurve> curves;
  // The y axis's ticks: from its first value to its last, a minor tick
  // every spacing and a major (numbered) one every so many minor ones.
  double firstTickY = 0, lastTickY = 0, tickSpacingY = 0;
  int ticksPerNumberY = 0;
  // The point of the window's canvas (in the standard frame at 1250..6750
  // across and 7080..700 up) of a diagram value.
  QPointF worldOf(QPointF value) const;
};
BinaryText readBinaryText(const QString& name);
// The names of the demo's binary diagrams (type letter "B"), in name order.
QStringList binaryDemoDiagrams();

// The line the window draws for a curve: straight between two points, the
// B-spline (drawnCurve) through more; none for a single point, a hidden
// curve (line-type bit 8, as a curve of point marks alone is) or a curve
// with an arrow (bit 4), which is drawn in black.
std::vector<QPointF> drawnLine(const TextCurve& curve);

} // namespace windowtest
