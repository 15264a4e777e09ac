// Dotted, dashed and dash-dotted curves of exactly two points, for the
// metafile and the printer: the two points are diagram values, mapped with
// the header numbers of the diagram as read, and the pattern is walked from
// the first point along the line, axis-parallel (XY) or sloped (SS). The
// line ends at its second point: a dash or dot that would reach past it is
// cut there.

#include "diagram/draw/DiagramDrawing.h"
#include "diagram/model/PenTrap.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/ScopeExit.h"

#include <algorithm>

namespace diagram {
namespace {

// Metafile pen widths for width codes 1 to 4. Codes 3 and 4 give 0, so beginStyledLine makes no
// pen and the strokes use whatever pen the context already holds.
constexpr std::array<int, 4> kPenWidths{11, 13, 0, 0};
// Printer draw widths for width codes 1 to 4. A code outside 1 to 4 leaves the surface's draw
// width as it is.
constexpr std::array<int, 4> kPrinterWidths{7, 10, 4, 4};

} // namespace

void DiagramDrawing::drawTwoPointLine(const TwoPointStyle& style, surface::Surface* ob, gdi::HDC mmDC, float tryLen,
                                      float arrayLen, int16_t LineType, int32_t LineWidth, int16_t LineColor,
                                      int16_t pointSize, float i, OutputTarget dcorWMF, const PointArray& xp,
                                      const PointArray& yp, int16_t BorT) {
  // u is the pattern unit. It is the dash length, the dot spacing and the dash-dot gap, and half
  // of it is the dash gap. A zero unit draws nothing.
  const float u = getLLine(1, arrayLen, tryLen, LineType, 1, i, xp, yp, BorT);
  if (u == 0) return;
  const float T = curLineLength;
  // W is where the pattern stops starting new elements. Example with T = 10 and u = 2: a dash line
  // has W = 9 and draws dashes 0–2, 3–5 and 6–8. A dash-dot line has W = 8 and draws dashes 0–2,
  // 4–6 and 8–10, with dots at 3 and 7.
  const float W = style.pattern == Pattern::DashDot ? T - u : T - u / 2;
  // The colour is looked up from the code only when the style asks for it: 1 is blue, 2 is red,
  // anything else is 0. The saved value is the surface's draw width before the call.
  const int saved = beginStyledLine(ob, mmDC, dcorWMF, LineWidth, style.penWidths, style.printerWidths,
                                    style.colourByCode ? styledLineColour(LineColor) : 0);
  // On every exit this puts the draw width back and selects out and deletes any pen
  // beginStyledLine made.
  const vb::ScopeExit restore([&] { endStyledLine(ob, mmDC, dcorWMF, saved); });

  const int curve = vb::CInt(i);
  const PlotPoint A = *plotPoint(AxisCopy::Read, BorT, xp(curve, 1), yp(curve, 1));
  const PlotPoint B = *plotPoint(AxisCopy::Read, BorT, xp(curve, 2), yp(curve, 2));
  // Both ends are checked against the 32767-pixel range before any stroke is drawn. A far or
  // non-finite end goes to refuseFarPoint.
  refuseBeyondTarget(ob, A.x, A.y);
  refuseBeyondTarget(ob, B.x, B.y);
  // The line counts as vertical when the two x values are equal, compared as diagram values rather
  // than plotted ones. Any other axis-parallel line is drawn as horizontal.
  const bool alongY = xp(curve, 1) == xp(curve, 2);
  float sine = 0, cosine = 0;
  // Only a sloped course needs the direction of the line, so axis-parallel lines leave the sine
  // and cosine at 0.
  if (style.course == Course::Sloped) {
    sine = getSinCosValue(A.x, A.y, B.x, B.y, 0);
    cosine = getSinCosValue(A.x, A.y, B.x, B.y, 1);
  }
  // The point at distance d from A toward B, no further than B.
  auto at = [&](float d) {
    // Clamping every distance to T is what cuts a last dash or dot at B instead of letting it
    // reach past B.
    d = std::min(d, T);
    if (style.course == Course::Sloped)
      return PlotPoint{getPointForSLine(A.x, A.y, sine, cosine, d, 0, 0),
                       getPointForSLine(A.x, A.y, sine, cosine, d, 1, 0)};
    if (alongY) return PlotPoint{A.x, getXYPointForSLine(A.x, A.y, B.x, B.y, d, 1, 0)};
    return PlotPoint{getXYPointForSLine(A.x, A.y, B.x, B.y, d, 0, 0), A.y};
  };
  auto stroke = [&](float from, float to) {
    // A dash that starts at or beyond the end is skipped. One that starts before the end is cut
    // there by at().
    if (from >= T) return;
    const PlotPoint p = at(from), q = at(to);
    styledStroke(ob, mmDC, dcorWMF, p.x, p.y, q.x, q.y);
  };
  auto dot = [&](float d) {
    const PlotPoint p = at(d);
    DrawPointWMF(ob, mmDC, p.x, p.y, pointSize, dcorWMF);
  };

  float d = 0;
  switch (style.pattern) {
  case Pattern::Dot:
    dot(d);
    // Dots stand at 0, u, 2u and so on. With T = 10 and u = 2 there are six dots, the last exactly
    // at B.
    do {
      d += u;
      dot(d);
    } while (d < W);
    break;
  case Pattern::Dash:
    do {
      const float start = d;
      d += u;
      stroke(start, d);
      d += u / 2;
    } while (d < W);
    break;
  case Pattern::DashDot: {
    // Along x the run already ends on reaching W.
    const bool endsAtW = style.course == Course::AxisParallel && !alongY;
    for (;;) {
      const float start = d;
      d += u;
      stroke(start, d);
      // Stops after a dash that passes W. On a horizontal axis-parallel line it also stops on a
      // dash that ends exactly at W, so no dot follows it.
      if (d > W || (endsAtW && d == W)) break;
      // e and s are the ends of the gap after the dash. The dot goes at their midpoint, and
      // because at() clamps, a gap running past B has its dot moved back toward B.
      const PlotPoint e = at(d), s = at(d + u);
      d += u;
      DrawPointWMF(ob, mmDC, getHalfPoint(e.x, e.y, s.x, s.y, 0), getHalfPoint(e.x, e.y, s.x, s.y, 1), pointSize,
                   dcorWMF);
    }
    break;
  }
  }
}

void DiagramDrawing::drawWMFXYDotLine(surface::Surface* ob, gdi::HDC mmDC, float tryLen, float arrayLen,
                                      int16_t LineType, int32_t LineWidth, int16_t LineColor, int16_t pointSize,
                                      float i, OutputTarget dcorWMF, const PointArray& xp, const PointArray& yp,
                                      int16_t BorT) {
  // Each entry point runs its drawing under vb::trap with the handler penTrap gives for that entry
  // point's name.
  vb::trap(penTrap(QStringLiteral("drawWMFXYDotLine")), [&] {
    // The XY dot line alone uses its own printer widths and never colours by code, so it is drawn
    // in colour 0.
    const TwoPointStyle style{Pattern::Dot, Course::AxisParallel, kPenWidths, {7, 10, 3, 0}, false};
    drawTwoPointLine(style, ob, mmDC, tryLen, arrayLen, LineType, LineWidth, LineColor, pointSize, i, dcorWMF, xp, yp,
                     BorT);
  });
}

void DiagramDrawing::drawWMFXYDashLine(surface::Surface* ob, gdi::HDC mmDC, float tryLen, float arrayLen,
                                       int16_t LineType, int32_t LineWidth, int16_t LineColor, float i,
                                       OutputTarget dcorWMF, const PointArray& xp, const PointArray& yp, int16_t BorT) {
  vb::trap(penTrap(QStringLiteral("drawWMFXYDashLine")), [&] {
    const TwoPointStyle style{Pattern::Dash, Course::AxisParallel, kPenWidths, kPrinterWidths, true};
    drawTwoPointLine(style, ob, mmDC, tryLen, arrayLen, LineType, LineWidth, LineColor, 0, i, dcorWMF, xp, yp, BorT);
  });
}

void DiagramDrawing::drawWMFXYDashDotLine(surface::Surface* ob, gdi::HDC mmDC, float tryLen, float arrayLen,
                                          int16_t LineType, int32_t LineWidth, int16_t LineColor, int16_t pointSize,
                                          float i, OutputTarget dcorWMF, const PointArray& xp, const PointArray& yp,
                                          int16_t BorT) {
  vb::trap(penTrap(QStringLiteral("drawWMFXYDashDotLine")), [&] {
    const TwoPointStyle style{Pattern::DashDot, Course::AxisParallel, kPenWidths, kPrinterWidths, true};
    drawTwoPointLine(style, ob, mmDC, tryLen, arrayLen, LineType, LineWidth, LineColor, pointSize, i, dcorWMF, xp, yp,
                     BorT);
  });
}

void DiagramDrawing::drawWMFSSDotLine(surface::Surface* ob, gdi::HDC mmDC, float tryLen, float arrayLen,
                                      int16_t LineType, int32_t LineWidth, int16_t LineColor, int16_t pointSize,
                                      float i, OutputTarget dcorWMF, const PointArray& xp, const PointArray& yp,
                                      int16_t BorT) {
  vb::trap(penTrap(QStringLiteral("drawWMFSSDotLine")), [&] {
    const TwoPointStyle style{Pattern::Dot, Course::Sloped, kPenWidths, kPrinterWidths, true};
    drawTwoPointLine(style, ob, mmDC, tryLen, arrayLen, LineType, LineWidth, LineColor, pointSize, i, dcorWMF, xp, yp,
                     BorT);
  });
}

void DiagramDrawing::drawWMFSSDashLine(surface::Surface* ob, gdi::HDC mmDC, float tryLen, float arrayLen,
                                       int16_t LineType, int32_t LineWidth, int16_t LineColor, float i,
                                       OutputTarget dcorWMF, const PointArray& xp, const PointArray& yp, int16_t BorT) {
  vb::trap(penTrap(QStringLiteral("drawWMFSSDashLine")), [&] {
    const TwoPointStyle style{Pattern::Dash, Course::Sloped, kPenWidths, kPrinterWidths, true};
    drawTwoPointLine(style, ob, mmDC, tryLen, arrayLen, LineType, LineWidth, LineColor, 0, i, dcorWMF, xp, yp, BorT);
  });
}

void DiagramDrawing::drawWMFSSDashDotLine(surface::Surface* ob, gdi::HDC mmDC, float tryLen, float arrayLen,
                                          int16_t LineType, int32_t LineWidth, int16_t LineColor, int16_t pointSize,
                                          float i, OutputTarget dcorWMF, const PointArray& xp, const PointArray& yp,
                                          int16_t BorT) {
  vb::trap(penTrap(QStringLiteral("drawWMFSSDashDotLine")), [&] {
    const TwoPointStyle style{Pattern::DashDot, Course::Sloped, kPenWidths, kPrinterWidths, true};
    drawTwoPointLine(style, ob, mmDC, tryLen, arrayLen, LineType, LineWidth, LineColor, pointSize, i, dcorWMF, xp, yp,
                     BorT);
  });
}

} // namespace diagram
