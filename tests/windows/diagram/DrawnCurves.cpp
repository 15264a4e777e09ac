/*
 * Works out where the diagram window draws a text's curves and measures against those polylines.
 * drawnCurve turns the points into B-spline samples, and drawnLine decides which curves get drawn
 * and whether they are smoothed. crossings, onRow and the distance functions test a drawn polyline
 * against a height, a band of heights or a point. readBinaryText reads a demo .PD file into a
 * BinaryText, whose worldOf maps the diagram's values onto canvas coordinates.
 */
#include "DrawnCurves.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace windowtest {

std::vector<QPointF> drawnCurve(const std::vector<QPointF>& p) {
  if (p.size() == 3) return p;
  const size_t n = p.size() - 1;
  // With n + 1 points this gives 2n - 1 samples. For four points (n = 3) they are p0, p0/4 + 5p1/8
  // + p2/8, (p1 + p2)/2, p1/8 + 5p2/8 + p3/4 and p3. The loop adds nothing but that one midpoint.
  std::vector<QPointF> samples{p[0], p[0] / 4 + p[1] * 5 / 8 + p[2] / 8};
  for (size_t j = 1; j + 1 < n; ++j) {
    samples.push_back((p[j] + p[j + 1]) / 2);
    // The half-step sample is left out for the last inner piece, because the end-piece formula
    // pushed after the loop covers it.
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
    // When the product is 0, a vertex lies exactly on y, so both segments that meet there report a
    // crossing.
    if (a.y() == b.y() || (a.y() - y) * (b.y() - y) > 0) continue;
    // For a = (0, 0), b = (2, 4) and y = 1, perUnitUp is 0.5 and x is 0.5.
    const double perUnitUp = (b.x() - a.x()) / (b.y() - a.y());
    found.push_back({a.x() + (y - a.y()) * perUnitUp, perUnitUp});
  }
  return found;
}

std::vector<OnRow> onRow(const std::vector<QPointF>& line, double y, double band) {
  // Returns 1 above the band, -1 below it and 0 inside it.
  const auto edge = [&](double at) { return at > y + band ? 1 : at < y - band ? -1 : 0; };
  std::vector<OnRow> found;
  std::optional<OnRow> open;
  int entry = 0; // the edge the open stretch came in at, 0 where the line starts inside
  for (size_t k = 1; k < line.size(); ++k) {
    const QPointF a = line[k - 1], b = line[k];
    // The part of the segment inside, as parameters from a (0) to b (1).
    double t0 = 0, t1 = 1;
    if (a.y() == b.y()) {
      if (edge(a.y()) != 0) continue;
    } else {
      // These are the parameters where the segment meets the band's lower and upper edges. For a.y
      // = 0, b.y = 10, y = 5 and band = 1 they are 0.4 and 0.6, clipped to [0, 1]. If t0 > t1, the
      // segment misses the band.
      const double ta = (y - band - a.y()) / (b.y() - a.y()), tb = (y + band - a.y()) / (b.y() - a.y());
      t0 = std::max(0.0, std::min(ta, tb)), t1 = std::min(1.0, std::max(ta, tb));
      if (t0 > t1) continue;
    }
    const double x0 = a.x() + t0 * (b.x() - a.x()), x1 = a.x() + t1 * (b.x() - a.x());
    if (!open) {
      open = OnRow{std::min(x0, x1), std::max(x0, x1), false};
      // A stretch that opens partway along a segment came in from the side a lies on.
      entry = t0 > 0 ? edge(a.y()) : 0;
    }
    open->from = std::min({open->from, x0, x1}), open->to = std::max({open->to, x0, x1});
    // If t1 < 1, the segment leaves the band before b, so the stretch closes on b's side. It is
    // across only if it entered at one edge and left at the opposite one.
    if (t1 < 1) {
      const int exit = edge(b.y());
      open->across = entry != 0 && exit != 0 && entry != exit;
      found.push_back(*open);
      open.reset();
    }
  }
  // A stretch still open at the end stops inside the band and is never across.
  if (open) found.push_back(*open);
  return found;
}

double distanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF ab = b - a;
  // Projects p onto the segment, with the clamp keeping the foot between a and b.
  const double along = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
  const QPointF d = p - (a + along * ab);
  return std::hypot(d.x(), d.y());
}

double distanceToPolyline(QPointF p, const std::vector<QPointF>& polyline) {
  // A polyline of fewer than two points has no segments and gives infinity.
  double nearest = std::numeric_limits<double>::infinity();
  for (size_t k = 1; k < polyline.size(); ++k) nearest = std::min(nearest, distanceToSegment(p, polyline[k - 1], polyline[k]));
  return nearest;
}

QPointF BinaryText::worldOf(QPointF value) const {
  // This is linear: leftX goes to 1250 and rightX to 6750, while y is flipped so bottomY goes to
  // 7080 and topY to 700.
  return {1250 + (value.x() - leftX) / (rightX - leftX) * (6750 - 1250),
          7080 + (value.y() - bottomY) / (topY - bottomY) * (700 - 7080)};
}

// The text's lines: the title, the six corner numbers, the curve count,
// each curve's count and line-type word and its points, the label count
// and labels, the x-axis line and the y-axis line.
BinaryText readBinaryText(const QString& name) {
  const QStringList lines = QString::fromLatin1(testsupport::readFile(testsupport::sourcePath(
                                                    QStringLiteral("data/demo/diagrams/") + name + QStringLiteral(".PD"))))
                                .split(QLatin1Char('\n'));
  int at = 1;
  const auto numbers = [&] {
    QList<double> values;
    for (const QString& v : lines[at++].split(QLatin1Char(','))) values << v.trimmed().toDouble();
    return values;
  };
  BinaryText text;
  const QList<double> corners = numbers();
  // Only four of the six corner numbers are read.
  text.leftX = corners[0], text.bottomY = corners[1], text.rightX = corners[2], text.topY = corners[3];
  const int curves = int(numbers()[0]);
  for (int c = 0; c < curves; ++c) {
    const QList<double> head = numbers();
    TextCurve curve;
    curve.lineType = int(head[1]);
    for (int k = 0; k < int(head[0]); ++k) {
      const QList<double> point = numbers();
      curve.points.push_back({point[0], point[1]});
      // The point's third number is not kept.
      curve.codes.push_back(int(point[3]));
    }
    text.curves.push_back(curve);
  }
  // Skips the label-count line, that many labels and the x-axis line. A count of 2 moves at
  // forward by 4.
  at += 1 + lines[at].toInt() + 1; // the labels, the x-axis line
  const QList<double> yAxis = numbers();
  text.firstTickY = yAxis[1], text.lastTickY = yAxis[2];
  text.tickSpacingY = yAxis[3], text.ticksPerNumberY = int(yAxis[4]);
  return text;
}

QStringList binaryDemoDiagrams() {
  const QDir folder(testsupport::sourcePath(QStringLiteral("data/demo/diagrams")));
  // Keeps the files whose contents start with "B ", chopping ".PD" off each name.
  QStringList names;
  for (const QString& file : folder.entryList({QStringLiteral("*.PD")}, QDir::Files, QDir::Name))
    if (testsupport::readFile(folder.filePath(file)).startsWith("B ")) names << file.chopped(3);
  return names;
}

std::vector<QPointF> drawnLine(const TextCurve& curve) {
  // Bit 8 or bit 4 means the curve is not drawn.
  if ((curve.lineType & (8 | 4)) != 0 || curve.points.size() < 2) return {};
  return curve.points.size() == 2 ? curve.points : drawnCurve(curve.points);
}

// Built during static initialisation. The seven liquidus points give 11 samples, ending on (72,
// 1698), where the dome's first sample lies.
const std::vector<QPointF> kCaoSio2Liquidus =
    drawnCurve({{63, 1436}, {64.312, 1492.375}, {66, 1560}, {67.5, 1609.75}, {69, 1650}, {70.688, 1679.625}, {72, 1698}});
const std::vector<QPointF> kCaoSio2Dome =
    drawnCurve({{72, 1698}, {72.688, 1755.875}, {74, 1830}, {76.188, 1900.125}, {79, 1960}, {82.375, 1996.25},
                {86, 2010}, {89.656, 1996.25}, {93, 1960}, {95.569, 1900.125}, {97.5, 1830}, {98.731, 1755.875},
                {99.4, 1698}});

} // namespace windowtest
