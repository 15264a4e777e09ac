// Solid, dashed, dotted and dash-dotted lines through a range of plot
// positions, for the metafile and the printer. The patterns are laid out
// here, in plot units, with a unit that fits the range: every dash is one
// straight stroke, every dot a small ellipse.

#include "diagram/draw/DiagramDrawing.h"
#include "diagram/model/PenTrap.h"
#include "platform/gdi/Gdi.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/ScopeExit.h"

namespace diagram {

using enum OutputTarget;

namespace {

constexpr std::array<int, 4> kRangePenWidths{11, 13, 0, 0};

} // namespace

void DiagramDrawing::drawWMFLine(surface::Surface* ob, int32_t LineWidth, gdi::HDC mmDC, OutputTarget dcorWMF,
                                 int32_t ArrayLenV, float curveNumJ, int16_t normalOrB, float xinb1, float yinb1,
                                 const PointArray& xp, const PointArray& yp, int16_t BorT, int16_t colorV) {
  vb::trap(penTrap(QStringLiteral("drawWMFLine")), [&] {
    const gdi::COLORREF colour = colorV == 0 ? gdi::RGB(0, 0, 255) : 0;
    const int saved = beginStyledLine(ob, mmDC, dcorWMF, LineWidth, {11, 13, 6, 4}, {7, 10, 5, 4}, colour);
    const vb::ScopeExit restore([&] { endStyledLine(ob, mmDC, dcorWMF, saved); });

    // The range forms draw plot positions: the metafile reads them from the
    // given lists, the printer from the work lists the curve drawing filled.
    const PointArray& xs = dcorWMF == Printer ? PointArray(bufX) : xp;
    const PointArray& ys = dcorWMF == Printer ? PointArray(bufY) : yp;
    auto polyline = [&](int from, int to) {
      if (dcorWMF == Metafile) {
        pixelPolyline(ob, mmDC, to - from + 1, [&](int k) { return PlotPoint{xs(from + k), ys(from + k)}; });
      } else if (dcorWMF == Printer) {
        lineThrough(ob, from, to, xs, ys);
      }
    };

    if (normalOrB == 2) {
      polyline(vb::CLng(curveNumJ), ArrayLenV);
    } else if (normalOrB == 3) {
      const int from = vb::CLng(curveNumJ);
      styledStroke(ob, mmDC, dcorWMF, xinb1, yinb1, xs(from), ys(from));
      polyline(from, ArrayLenV);
    } else if (ArrayLenV == 2) {
      const int curve = vb::CInt(curveNumJ);
      const auto a = plotPoint(AxisCopy::Read, BorT, xp(curve, 1), yp(curve, 1));
      const auto b = plotPoint(AxisCopy::Read, BorT, xp(curve, 2), yp(curve, 2));
      if (a && b) styledStroke(ob, mmDC, dcorWMF, a->x, a->y, b->x, b->y);
    } else if (ArrayLenV >= 3) {
      polyline(1, ArrayLenV);
    }
  });
}

void DiagramDrawing::drawWMFDashLine(surface::Surface* ob, gdi::HDC mmDC, float tryLen, float firstPointInArray,
                                     float arrayLen, int16_t LineType, int32_t LineWidth, int16_t LineColor, float j,
                                     OutputTarget dcorWMF, const PointArray& xp, const PointArray& yp, int16_t BorT) {
  vb::trap(penTrap(QStringLiteral("drawWMFDashLine")), [&] {
    drawPatternedRange(Pattern::Dash, ob, mmDC, tryLen, firstPointInArray, arrayLen, LineType, LineWidth, LineColor, 0,
                       j, dcorWMF, xp, yp, BorT);
  });
}

void DiagramDrawing::drawWMFDashDotLine(surface::Surface* ob, gdi::HDC mmDC, float tryLen, float firstPointInArray,
                                        float arrayLen, int16_t LineType, int32_t LineWidth, int16_t LineColor,
                                        int16_t pointSize, float j, OutputTarget dcorWMF, const PointArray& xp,
                                        const PointArray& yp, int16_t BorT) {
  vb::trap(penTrap(QStringLiteral("drawWMFDashDotLine")), [&] {
    drawPatternedRange(Pattern::DashDot, ob, mmDC, tryLen, firstPointInArray, arrayLen, LineType, LineWidth, LineColor,
                       pointSize, j, dcorWMF, xp, yp, BorT);
  });
}

void DiagramDrawing::drawWMFDotLine(surface::Surface* ob, gdi::HDC mmDC, float tryLen, float firstPointInArray,
                                    float arrayLen, int16_t LineType, int32_t LineWidth, int16_t LineColor,
                                    int16_t pointSize, float j, OutputTarget dcorWMF, const PointArray& xp,
                                    const PointArray& yp, int16_t BorT) {
  vb::trap(penTrap(QStringLiteral("drawWMFDotLine")), [&] {
    drawPatternedRange(Pattern::Dot, ob, mmDC, tryLen, firstPointInArray, arrayLen, LineType, LineWidth, LineColor,
                       pointSize, j, dcorWMF, xp, yp, BorT);
  });
}

// Every walk starts at the range's first point: a later piece of a curve
// is patterned from its own start, not from the curve's.
void DiagramDrawing::drawPatternedRange(Pattern pattern, surface::Surface* ob, gdi::HDC mmDC, float tryLen,
                                        float firstPointInArray, float arrayLen, int16_t LineType, int32_t LineWidth,
                                        int16_t LineColor, int16_t pointSize, float j, OutputTarget dcorWMF,
                                        const PointArray& xp, const PointArray& yp, int16_t BorT) {
  const float unit = getLLine(firstPointInArray, arrayLen, tryLen, LineType, 0, j, xp, yp, BorT);
  if (unit == 0) return;
  for (int k = vb::CLng(firstPointInArray); k <= vb::CLng(arrayLen); ++k) refuseBeyondTarget(ob, xp(k), yp(k));
  const WidthTable printerWidths = pattern == Pattern::Dash ? WidthTable{7, 10, 0, 4} : WidthTable{7, 10, 4, 4};
  const int saved =
      beginStyledLine(ob, mmDC, dcorWMF, LineWidth, kRangePenWidths, printerWidths, styledLineColour(LineColor));
  const vb::ScopeExit restore([&] { endStyledLine(ob, mmDC, dcorWMF, saved); });
  const int first = vb::CLng(firstPointInArray);
  if (pattern == Pattern::Dot) walkDots(ob, mmDC, dcorWMF, unit, first, arrayLen, xp, yp, pointSize);
  else walkDashes(ob, mmDC, dcorWMF, unit, first, vb::CLng(arrayLen), xp, yp, pointSize, pattern == Pattern::DashDot);
}

void DiagramDrawing::drawWMFAADashLine(surface::Surface* ob, gdi::HDC mmDC, OutputTarget dcorWMF, float tryLen,
                                       float arrayLen, int16_t LineType, int32_t LineWidth, const PointArray& xp,
                                       const PointArray& yp) {
  vb::trap(penTrap(QStringLiteral("drawWMFAADashLine")), [&] {
    const float unit = getWMFLineLen(0, vb::CInt(tryLen), LineType, 0, 0, xp, yp);
    if (unit == 0) return;
    for (int k = 1; k <= vb::CLng(arrayLen); ++k) refuseBeyondTarget(ob, xp(k), yp(k));
    const int saved = beginStyledLine(ob, mmDC, dcorWMF, LineWidth, kRangePenWidths, {7, 10, 0, 4}, 0);
    const vb::ScopeExit restore([&] { endStyledLine(ob, mmDC, dcorWMF, saved); });
    walkDashes(ob, mmDC, dcorWMF, unit, 1, vb::CLng(arrayLen), xp, yp, 0, false);
  });
}

// The dash walk: a dash of one unit, then a gap of half a unit (with dots: a
// gap of one unit with a dot in its middle), along the path through the
// points first..last. A dash that passes a point is drawn as one straight
// stroke from its start to its end; the walk stops when the path runs out,
// and a closing stroke from the last dash's start reaches the last point.
void DiagramDrawing::walkDashes(surface::Surface* ob, gdi::HDC mmDC, OutputTarget mode, float unit, int first, int last,
                                const PointArray& xp, const PointArray& yp, int16_t pointSize, bool withDots) {
  const float gap = withDots ? unit : unit / 2;
  // The unit is rounded to four places: a gap that reaches the path's end
  // within that rounding is a whole gap, not one the closing stroke fills.
  const float gapReached = gap - unit * 1e-4f;
  int i = first + 1;
  float W = 0; // the length of the segments entered after the first
  float ax = xp(first), ay = yp(first), bx = xp(first + 1), by = yp(first + 1);
  float r = getDD(ax, ay, bx, by); // the path length from the last dash start or end to B
  float sx = ax, sy = ay;          // the start of the current dash
  auto advance = [&] {
    ++i;
    getNextArrayV(ax, ay, bx, by, xp, yp, i, last);
    const float d = getDD(ax, ay, bx, by);
    r += d;
    W += d;
  };
  for (;;) {
    bool endOfPath = false;
    while (r < unit && !endOfPath) {
      advance();
      endOfPath = i > last || W > curLineLength;
    }
    if (endOfPath) break;

    float ex = bx, ey = by; // the end of the dash
    bool endsAtPoint = r == unit;
    if (endsAtPoint) {
      r = 0;
    } else {
      ex = getPoint(ax, ay, bx, by, r - unit, 0);
      ey = getPoint(ax, ay, bx, by, r - unit, 1);
      r -= unit;
    }
    styledStroke(ob, mmDC, mode, sx, sy, ex, ey);

    // A dash that ended inside a segment ends the walk once the path's length is reached.
    auto pathDone = [&] { return i > last || (withDots || endsAtPoint ? W > curLineLength : W >= curLineLength); };
    while (r < gapReached && !pathDone()) advance();
    if (pathDone()) break;

    const float nx = getPoint(ax, ay, bx, by, r - gap, 0), ny = getPoint(ax, ay, bx, by, r - gap, 1);
    if (withDots)
      DrawPointWMF(ob, mmDC, getHalfPoint(ex, ey, nx, ny, 0), getHalfPoint(ex, ey, nx, ny, 1), pointSize, mode);
    sx = nx;
    sy = ny;
    r -= gap;
  }
  styledStroke(ob, mmDC, mode, sx, sy, xp(last), yp(last));
}

// The dot walk: a dot at the first point, one every unit along the path,
// and one at the last point.
void DiagramDrawing::walkDots(surface::Surface* ob, gdi::HDC mmDC, OutputTarget mode, float unit, int first, float last,
                              const PointArray& xp, const PointArray& yp, int16_t pointSize) {
  const int lastIndex = vb::CLng(last);
  int i = first + 1;
  float ax = xp(first), ay = yp(first), bx = xp(first + 1), by = yp(first + 1);
  DrawPointWMF(ob, mmDC, ax, ay, pointSize, mode);
  float r = getDD(ax, ay, bx, by); // the path length from the last dot to B
  for (;;) {
    if (r < unit) {
      ++i;
      if (float(i) > last) break;
      getNextArrayV(ax, ay, bx, by, xp, yp, i, lastIndex);
      r += getDD(ax, ay, bx, by);
    } else if (r > unit) {
      DrawPointWMF(ob, mmDC, getPoint(ax, ay, bx, by, r - unit, 0), getPoint(ax, ay, bx, by, r - unit, 1), pointSize,
                   mode);
      r -= unit;
    } else {
      DrawPointWMF(ob, mmDC, bx, by, pointSize, mode);
      r = 0;
    }
  }
  DrawPointWMF(ob, mmDC, xp(lastIndex), yp(lastIndex), pointSize, mode);
}

void DiagramDrawing::DrawPointWMF(surface::Surface* ob, gdi::HDC mmDC, float x, float y, int16_t size,
                                  OutputTarget mode) {
  vb::trap(penTrap(QStringLiteral("DrawPointWMF")), [&] {
    if (!isDrawingTarget(mode)) return;
    const double half = size / 2.0;
    const gdi::POINT topLeft = pixelPoint(ob, x - half, y - half), bottomRight = pixelPoint(ob, x + half, y + half);
    const gdi::HDC dc = mode == Metafile ? mmDC : ob->hDC();
    gdiResult = gdi::Ellipse(dc, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
  });
}

} // namespace diagram
