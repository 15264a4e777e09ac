// A curve with attributes drawn piece by piece along its samples: solid and
// dashed pieces, gaps, arrowheads, and number labels written in a gap of
// the curve.

#include "diagram/curves/CurveTrap.h"
#include "diagram/curves/CurveWalk.h"
#include "platform/gdi/Gdi.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/ScopeExit.h"

#include <cmath>

namespace diagram {

using enum OutputTarget;

// Maps the line-type flags last set by checkLineType to the style codes drawPiece knows (1 dash, 2
// dot, 3 dash-dot, anything else solid); dash wins over solid and solid over dot, and with no flag
// set the result is solid.
int16_t DiagramCurves::pieceStyle() const {
  if (isDashLine) return 1;
  if (isSolidLine) return 0;
  if (isDotLine) return 2;
  if (isDashDotLine) return 3;
  return 0;
}

// checkLineType rewrites the shared line-type flags, so they stay set to this word's type after
// the call.
int16_t DiagramCurves::styleOfWord(int16_t word, int16_t BorT) {
  checkLineType(word, BorT);
  return paperStyle();
}

void DiagramCurves::doAttributePart(surface::Surface* ob1, surface::Surface* ob2, int curve, int16_t zoomOrPen,
                                    int16_t colorV, int16_t BorT, gdi::HDC mmDC, OutputTarget dcorWMF,
                                    int16_t widthCode, const CurveSet& curves) {
  vb::trap(curveTrap("doAttributePart"), [&] {
    // Zeroed before the scan; fillAttributeA sets it to 1 and raises it for each attribute it
    // stores.
    attrCount = 0;
    fillAttributeA(ob2, curve, BorT, dcorWMF, curves);
    checkLineType(curves.CurveType(curve), BorT);
    const int16_t style = pieceStyle();
    drawAttributeLL(ob1, ob2, curve, style, mmDC, dcorWMF, zoomOrPen, colorV, widthCode, BorT, curves.CurveType);
    attrPointData.ReDim(0, 0);
    attrKinds.ReDim(0, 0);
    attrValues.ReDim(0, 0);
  });
}

void DiagramCurves::drawAttributeLL(surface::Surface* ob1, surface::Surface* ob2, int curve, int16_t lineStyle,
                                    gdi::HDC mmDC, OutputTarget dcorWMF, int16_t zoomOrPen, int16_t colorV,
                                    int16_t widthCode, int16_t BorT, const vb::VbArray<int16_t>& curveTypes) {
  vb::trap(curveTrap("drawAttributeLL"), [&] {
    const PieceDrawing d{{ob1, ob2, mmDC, dcorWMF, zoomOrPen, colorV, BorT}, widthCode, curve};
    const bool screen = dcorWMF == Screen;
    // With no attributes the loop is skipped, and only the closing solid piece from sample 1 is
    // drawn.
    const int count = attrKinds.size() > 0 ? attrKinds.UBound() : 0;
    // The style of the curve set's own word for the arrow and gap pieces.
    const int16_t wordStyle = styleOfWord(curveTypes(curve), BorT);

    struct End {
      int index;
      float x, y;
    };
    // Nothing is drawn before the curve's first sample.
    End previous{1, splineX(1), splineY(1)};
    End lastPoint = previous;
    // rest is the style of the closing piece after the last attribute; gap tells whether a kind 5
    // gap is open for a kind 6 to close.
    int16_t rest = 0;
    bool gap = false;
    // Each attribute k holds 7 floats: its sample index at 7k-6, then points 0, 1 and 2 as x,y
    // pairs. For k = 2 the index is at 8 and point 0 is at 9 and 10.
    auto pointOf = [&](int k, int which) {
      return std::pair<float, float>{attrPointData(7 * k - 5 + 2 * which), attrPointData(7 * k - 4 + 2 * which)};
    };
    auto indexOf = [&](int k) { return int(vb::CLng(attrPointData(7 * k - 6))); };

    for (int k = 1; k <= count; ++k) {
      const bool first = k == 1;
      const int s = indexOf(k);
      // Plain names, not a structured binding: the lambdas below capture them.
      const float px = pointOf(k, 0).first, py = pointOf(k, 0).second;
      // The piece from the previous end (the curve's start for the first
      // attribute) up to sample `last`, joined to P on the screen.
      auto pieceUpToP = [&](int16_t style, int last) {
        // The first piece runs from sample 1 with piece kind 2 and only P; later pieces use kind 3
        // with both the previous end and P.
        if (first) drawPiece(d, style, 1, last, 2, px, py, 0, 0);
        else drawPiece(d, style, previous.index, last, 3, previous.x, previous.y, px, py);
      };
      auto arrowTo = [&](std::pair<float, float> toward, int16_t code) {
        const PaperUnits& units = PaperUnits::of(dcorWMF);
        surface::Surface* target = dcorWMF == Metafile ? ob1 : ob2;
        drawWMFArrow(target, mmDC, 1, px, py, toward.first, toward.second, units.arrowBack, units.arrowUpDown,
                     dcorWMF, zoomOrPen, code, 2);
      };
      const End here{s, px, py};
      switch (int(attrKinds(k))) {
      case 0:
        pieceUpToP(0, s);
        rest = 1;
        previous = lastPoint = here;
        break;
      case 1:
        // On the first attribute the dashed piece reaches one sample further: at s = 5 it draws
        // samples 1 to 6.
        pieceUpToP(1, first ? s + 1 : s);
        rest = 0;
        previous = lastPoint = here;
        break;
      case 2: {
        // A label start needs the next attribute as its end; without one it
        // is left out and the curve drawn on.
        if (k == count) break;
        const int s2 = indexOf(k + 1);
        const auto [qx, qy] = pointOf(k + 1, 0);
        const QString text = vb::CStr(attrValues(k));
        float lx = 0, ly = 0;
        getTLabelPosition(ob2, px, py, qx, qy, lx, ly, text);
        WriteTLabelForAttribute(ob1, ob2, mmDC, text, lx, ly, qx, qy, dcorWMF);
        // The piece before a label ends short of it: a later label at s = 7 stops at sample 6,
        // while a first label stops at s + 1, or at 2 when s is 2.
        pieceUpToP(lineStyle, first ? (s == 2 ? s : s + 1) : s - 1);
        rest = lineStyle;
        previous = lastPoint = End{s2, qx, qy};
        // The label's end attribute is consumed here, so it never runs as its own kind.
        ++k;
        break;
      }
      case 3:
      case 4: {
        const bool towardSecond = attrKinds(k) == 3;
        // Kind 3 aims the head at point 1 and kind 4 at point 2; the head code is 2 only for kind
        // 3 on the printer, and 3 otherwise.
        arrowTo(pointOf(k, towardSecond ? 1 : 2), towardSecond && dcorWMF == Printer ? 2 : 3);
        pieceUpToP(wordStyle, s);
        rest = wordStyle;
        previous = lastPoint = here;
        break;
      }
      case 5:
        if (screen) {
          // The piece stops at its last sample: no closing stroke to P.
          if (first) drawPiece(d, wordStyle, 1, s, 2, kOpenRunMarker, kOpenRunMarker, 0, 0);
          else drawPiece(d, wordStyle, previous.index, s, 2, kOpenRunMarker, kOpenRunMarker, px, py);
        } else {
          pieceUpToP(wordStyle, s);
        }
        gap = true;
        rest = wordStyle;
        previous = lastPoint = here;
        break;
      case 6:
        // A kind 6 without an open gap changes nothing. With a gap open, the next piece starts at
        // the kind 6 point, so the curve between the two points stays undrawn.
        if (gap) {
          previous = lastPoint = here;
          gap = false;
          rest = wordStyle;
        }
        break;
      default: break;
      }
    }
    // The closing piece runs from the last end to the final sample in the last style. For example,
    // after a kind 0 at sample 12 on 40 samples, it is drawn solid from 12 to 40.
    drawPiece(d, rest, previous.index, vb::CLng(BArrayLen()), 4, previous.x, previous.y, lastPoint.x, lastPoint.y);
  });
}

void DiagramCurves::drawPiece(const PieceDrawing& d, int16_t style, int first, int last, int16_t pieceKind, float xA,
                              float yA, float xB, float yB) {
  // On the screen, all end points go to drawBBLine; the empty-range check below applies only to
  // paper targets.
  if (d.mode == Screen) {
    drawBBLine(d.ob2, d.width, style, d.colorV, d.zoomOrPen, pieceKind, first, last, xA, yA, xB, yB, splineX,
               splineY, d.BorT);
    return;
  }
  if (last < first) return;
  const PaperUnits& units = PaperUnits::of(d.mode);
  const float curve = float(d.curve), from = float(first), to = float(last);
  switch (style) {
  case 1:
    drawWMFDashLine(d.ob1, d.mmDC, units.dash, from, to, 0, d.width, 0, curve, d.mode, splineX, splineY, d.BorT);
    break;
  case 2:
    drawWMFDotLine(d.ob1, d.mmDC, units.dot, from, to, 1, d.width, 0, units.dotSize, curve, d.mode, splineX, splineY,
                   d.BorT);
    break;
  case 3:
    drawWMFDashDotLine(d.ob1, d.mmDC, units.dashDot, from, to, 2, d.width, 0, units.dotSize, curve, d.mode, splineX,
                       splineY, d.BorT);
    break;
  default: drawWMFASLine(d.ob1, d.mmDC, d.mode, d.width, first, last, splineX, splineY); break;
  }
}

void DiagramCurves::drawWMFASLine(surface::Surface* ob1, gdi::HDC mmDC, OutputTarget dcorWMF, int16_t widthCode,
                                  int first, int last, const vb::VbArray<float>& xs, const vb::VbArray<float>& ys) {
  vb::trap(curveTrap("drawWMFASLine"), [&] {
    if (curPen) {
      gdiResult = gdi::DeleteObject(curPen);
      curPen = 0;
    }
    // Width codes 1 to 4 pick from the list and any other code gives 0: code 2 draws 13 wide on a
    // metafile and 10 on the printer.
    auto widthOf = [&](std::array<int, 4> widths) { return widthCode >= 1 && widthCode <= 4 ? widths[widthCode - 1] : 0; };
    if (dcorWMF == Metafile) {
      curPen = gdi::CreatePen(int(gdi::PS_SOLID), widthOf({9, 13, 8, 4}), 0);
      oldGdiObject = gdi::SelectObject(mmDC, curPen);
      // The old object is selected back before the pen is deleted, because GDI does not delete a
      // pen that is still selected into a DC.
      const vb::ScopeExit release([&] {
        gdiResult = gdi::SelectObject(mmDC, oldGdiObject);
        gdiResult = gdi::DeleteObject(curPen);
        curPen = 0;
      });
      // From the first sample a line to every sample, the first included.
      pixelPolyline(ob1, mmDC, last - first + 2, [&](int k) {
        // k = 0 and k = 1 both give first, so for first = 3 and last = 5 the points are samples 3,
        // 3, 4 and 5.
        const int i = std::max(first, first + k - 1);
        return PlotPoint{xs(i), ys(i)};
      });
    } else if (dcorWMF == Printer) {
      // The printer's drawing width is given back, as every styled line does.
      const int saved = ob1->DrawWidth();
      const vb::ScopeExit restore([&] { ob1->setDrawWidth(saved); });
      if (const int width = widthOf({7, 10, 5, 4})) ob1->setDrawWidth(width);
      // Each pair of neighbouring samples from first to last is one segment in colour 0; targets
      // other than metafile and printer draw nothing.
      for (int k = first; k < last; ++k) ob1->Line(xs(k), ys(k), xs(k + 1), ys(k + 1), 0);
    }
  });
}

void DiagramCurves::drawBBLine(surface::Surface* ob2, int16_t widthCode, float styleCode, int16_t colorV,
                               int16_t zoomOrPen, int16_t pieceKind, int first, int last, float xA, float yA, float xB,
                               float yB, const vb::VbArray<float>& xs, const vb::VbArray<float>& ys, int16_t BorT) {
  vb::trap(curveTrap("drawBBLine"), [&] {
    const float count = float(last), from = float(first);
    // Pen drawing is used for 0 and picture drawing for 1 and 2 (2 at draw width 4, which stays
    // set afterwards); other values draw nothing.
    if (zoomOrPen == 0) {
      drawLineByPen(ob2, widthCode, styleCode, colorV, count, from, pieceKind, xA, yA, xB, yB, xs, ys, BorT);
    } else if (zoomOrPen == 1 || zoomOrPen == 2) {
      if (zoomOrPen == 2) ob2->setDrawWidth(4);
      drawLineByPic(ob2, widthCode, styleCode, colorV, count, from, pieceKind, xA, yA, xB, yB, xs, ys, BorT);
    }
  });
}

void DiagramCurves::getTLabelPosition(surface::Surface* ob2, float x1, float y1, float x2, float y2, float& x, float& y,
                                      const QString& text) {
  vb::trap(curveTrap("getTLabelPosition"), [&] {
    // Centres the label on the segment P to Q, starting (D - W) / 2 from P. P(0,0), Q(6,8) and W =
    // 4 give D = 10, f = 0.3 and (1.8, 2.4); P(0,0) and Q(10,0) give (3, 0).
    const double W = ob2->TextWidth(text);
    const double D = std::sqrt((double(x2) - x1) * (double(x2) - x1) + (double(y2) - y1) * (double(y2) - y1));
    if (x1 != x2 && y1 != y2) {
      const double f = (D - W) / (2 * D);
      x = float(x1 + (double(x2) - x1) * f);
      y = float(y1 + (double(y2) - y1) * f);
    } else if (y1 == y2) {
      y = y1;
      x = float(x2 > x1 ? x1 + (D - W) / 2 : x1 - (D - W) / 2);
    } else {
      x = x1;
      y = float(y2 > y1 ? y1 + (D - W) / 2 : y1 - (D - W) / 2);
    }
  });
}

} // namespace diagram
