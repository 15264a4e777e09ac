// What the styled lines walk on: line lengths, the dash and dot unit that
// fits a whole number of pattern repeats into a line, and points along
// segments. All in plot units.

#include "diagram/draw/DiagramDrawing.h"
#include "diagram/model/PenTrap.h"
#include "platform/vb/Conversions.h"

#include <cmath>

namespace diagram {
namespace {

// Styles of the unit.
constexpr int16_t kDash = 0;
constexpr int16_t kDot = 1;
constexpr int16_t kDashDot = 2;

// The unit for a line of length `length` and a nominal unit `nominal`: the
// line is shortened by the closing piece of the pattern, the nominal unit
// stretched or shrunk until a whole number of repeats fills the rest.
float fittedUnit(float length, float nominal, int16_t style) {
  // P is the pattern length being tried: the nominal unit, or the whole line when the nominal unit
  // is longer. In that second case rest is the whole line and n comes out 1.
  float P = nominal;
  float rest = length;
  if (P <= length) {
    // Dash takes two thirds of P off the line, dash-dot takes half of P, and dot keeps the full
    // length. Example: length 10, nominal 3, dash gives rest 8, n = Round(8/3) = 3, and unit
    // 8/3*2/3, rounded to 1.7778.
    if (style == kDash) rest = length - 2 * P / 3;
    else if (style == kDashDot) rest = length - P / 2;
  } else {
    P = length;
  }
  double n = vb::Round(double(rest) / P);
  // A rest shorter than half of P rounds to no repeats, so P is halved until one repeat fits.
  // Example: length 3, nominal 3, dash gives rest 1 and n 0; P 1.5 then gives n 1 and unit 0.6667.
  while (n == 0) {
    P = P / 2;
    n = vb::Round(double(rest) / P);
  }
  // A style outside the three keeps the tried pattern length as its unit.
  float unit = P;
  if (style == kDash) unit = float(rest / n) * 2 / 3;
  else if (style == kDot) unit = float(rest / n);
  else if (style == kDashDot) unit = float(rest / n) / 2;
  // The unit is rounded to four decimals.
  return float(vb::Round(unit, 4));
}

} // namespace

// The distance is computed in double and only then narrowed to single precision.
float DiagramDrawing::getDD(float x1, float y1, float x2, float y2) {
  float d = 0;
  vb::trap(penTrap(QStringLiteral("getDD")), [&] {
    const double dx = double(x1) - x2, dy = double(y1) - y2;
    d = vb::CSng(std::sqrt(dx * dx + dy * dy));
  });
  return d;
}

float DiagramDrawing::getLLine(float startIndex, float endIndex, float nominalLength, int16_t style, int16_t lineForm,
                               float curveIndex, const PointArray& xs, const PointArray& ys, int16_t BorT) {
  float unit = 0;
  vb::trap(penTrap(QStringLiteral("getLLine")), [&] {
    float length = 0;
    // Form 0 sums the segments of the polyline from point startIndex to endIndex. Form 1 measures
    // the straight line between the two stored ends of curve curveIndex, placed through the read
    // copy of the axes for table BorT.
    if (lineForm == 0) {
      for (float i = startIndex; i <= endIndex - 1; i += 1) {
        const int k = vb::CLng(i);
        length = length + getDD(xs(k), ys(k), xs(k + 1), ys(k + 1));
      }
    } else if (lineForm == 1) {
      const int curve = vb::CInt(curveIndex);
      const auto a = plotPoint(AxisCopy::Read, BorT, xs(curve, 1), ys(curve, 1));
      const auto b = plotPoint(AxisCopy::Read, BorT, xs(curve, 2), ys(curve, 2));
      if (a && b) length = getDD(a->x, a->y, b->x, b->y);
    }
    // curLineLength is stored even when it is zero. A zero length returns unit 0 without fitting.
    curLineLength = length;
    if (length == 0) return;
    unit = fittedUnit(length, nominalLength, style);
  });
  return unit;
}

float DiagramDrawing::getWMFLineLen(float, int16_t nominalLength, int16_t style, int16_t lineForm, float,
                                    const PointArray& xs, const PointArray& ys) {
  float unit = 0;
  vb::trap(penTrap(QStringLiteral("getWMFLineLen")), [&] {
    // Only form 1 has a length here, from point 1 to point 2. The start and curve arguments are
    // not used.
    curLineLength = lineForm == 1 ? getDD(xs(1), ys(1), xs(2), ys(2)) : 0;
    if (curLineLength == 0) return;
    unit = fittedUnit(curLineLength, nominalLength, style);
  });
  return unit;
}

float DiagramDrawing::getPoint(float x1, float y1, float x2, float y2, float d, int16_t which) {
  float v = 0;
  vb::trap(penTrap(QStringLiteral("getPoint")), [&] {
    const float L = getDD(x1, y1, x2, y2);
    // The point lies at distance d before (x2, y2), on the way back to (x1, y1). For (0,0)-(10,0)
    // and d 3, which 0 gives x 7.
    if (which == 0) v = vb::CSng(x1 + vb::Divide((double(L) - d) * (double(x2) - x1), L));
    else if (which == 1) v = vb::CSng(y1 + vb::Divide((double(L) - d) * (double(y2) - y1), L));
  });
  return v;
}

float DiagramDrawing::getSinCosValue(float x1, float y1, float x2, float y2, int16_t which) {
  float v = 0;
  vb::trap(penTrap(QStringLiteral("getSinCosValue")), [&] {
    // which 0 gives the sine and which 1 the cosine of the segment's direction; any other code
    // gives 0.
    const float L = getDD(x1, y1, x2, y2);
    // A zero-length segment points along +x.
    if (which == 0) v = L == 0 ? 0.0f : vb::CSng((double(y2) - y1) / L);
    else if (which == 1) v = L == 0 ? 1.0f : vb::CSng((double(x2) - x1) / L);
  });
  return v;
}

float DiagramDrawing::getPointForSLine(float x, float y, float sine, float cosine, float d, int16_t which,
                                       int16_t direction) {
  float v = 0;
  vb::trap(penTrap(QStringLiteral("getPointForSLine")), [&] {
    // Direction 0 steps d forward along (cosine, sine) and direction 1 steps backward; any other
    // direction leaves 0.
    const double sign = direction == 0 ? 1 : direction == 1 ? -1 : 0;
    if (sign == 0) return;
    if (which == 0) v = vb::CSng(x + sign * cosine * d);
    else if (which == 1) v = vb::CSng(y + sign * sine * d);
  });
  return v;
}

float DiagramDrawing::getXYPointForSLine(float x1, float y1, float x2, float y2, float d, int16_t which,
                                         int16_t form) {
  float v = 0;
  vb::trap(penTrap(QStringLiteral("getXYPointForSLine")), [&] {
    // Forms other than 0 and 1 give 0. The step of d goes along one axis toward the second point:
    // x1 5, x2 2 and d 1 give x 4.
    if (form != 0 && form != 1) return;
    if (which == 0) v = vb::CSng(x1 < x2 ? double(x1) + d : double(x1) - d);
    else if (which == 1) v = vb::CSng(y1 < y2 ? double(y1) + d : double(y1) - d);
  });
  return v;
}

void DiagramDrawing::getNextArrayV(float& prevX, float& prevY, float& curX, float& curY, const PointArray& xs,
                                   const PointArray& ys, int index, int lastIndex) {
  vb::trap(penTrap(QStringLiteral("getNextArrayV")), [&] {
    // The current point always becomes the previous one. Past lastIndex the current point is kept,
    // so the two end up equal.
    prevX = curX;
    prevY = curY;
    if (index <= lastIndex) {
      curX = xs(index);
      curY = ys(index);
    }
  });
}

float DiagramDrawing::getHalfPoint(float x1, float y1, float x2, float y2, int16_t which) {
  float v = 0;
  // Gives the midpoint of the segment, one coordinate at a time.
  vb::trap(penTrap(QStringLiteral("getHalfPoint")), [&] {
    if (which == 0) v = vb::CSng((double(x1) + x2) / 2);
    else if (which == 1) v = vb::CSng((double(y1) + y2) / 2);
  });
  return v;
}

float DiagramDrawing::getPointForAttribute(surface::Surface* target, float x1, float y1, float x2, float y2,
                                           int16_t which) {
  float v = 0;
  vb::trap(penTrap(QStringLiteral("getPointForAttribute")), [&] {
    // The point sits one width of the letter i, in the target's units, from (x1, y1) toward (x2,
    // y2).
    const double w = target->TextWidth(QStringLiteral("i"));
    const float L = getDD(x1, y1, x2, y2);
    if (which == 0) v = vb::CSng(x1 + vb::Divide(w * (double(x2) - x1), L));
    else if (which == 1) v = vb::CSng(y1 + vb::Divide(w * (double(y2) - y1), L));
  });
  return v;
}

} // namespace diagram
