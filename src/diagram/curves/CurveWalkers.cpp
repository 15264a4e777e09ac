// The walk over the curves of one curve set, on the screen (DrawWINCurve)
// and on the metafile or the printer (DrawWMFCurve): per curve its line-type
// word, its marker glyphs, and its line: tie lines, a straight segment, or
// the B-spline through its points, whole or piece by piece through its
// attributes.

#include "diagram/curves/CurveWalk.h"

#include "diagram/curves/CurveTrap.h"
#include "diagram/curves/PenCodes.h"
#include "platform/vb/Conversions.h"

namespace diagram {

using enum OutputTarget;

namespace {

// The colour code that backgroundPass draws under a styled screen line.
constexpr int16_t kBackgroundColour = 3;

} // namespace

const PaperUnits& PaperUnits::of(OutputTarget mode) {
  // Every metafile length is a hundred times the printer's.
  static constexpr PaperUnits metafile{18000, 10000, 20000, 1500, 10000, 3000};
  // The screen walker uses the printer's arrowheads.
  static constexpr PaperUnits printer{180, 100, 200, 15, 100, 30};
  return mode == Metafile ? metafile : printer;
}

// Gathers the read arrays in CurveSet's order; workingCurves and overlayCurves do the same for the
// working and overlay arrays.
CurveSet DiagramCurves::readCurves() {
  return {numCurves, numPoints, lineAttr, lineType, pointX, pointY, pointAttrA, pointAttrB};
}

CurveSet DiagramCurves::workingCurves() {
  return {numCurvesTmp, numPointsTmp, lineAttrTmp, lineTypeTmp, pointXTmp, pointYTmp, pointAttrATmp, pointAttrBTmp};
}

CurveSet DiagramCurves::overlayCurves() {
  return {numCurvesOver,  numPointsOver,  lineAttrOver,   lineTypeOver,
          pointXOver,     pointYOver,     pointAttrAOver, pointAttrBOver};
}

// Each later test overrides the earlier ones, so solid beats dash, dash beats dot, and dot beats
// dash-dot. Example: dash and dot both set give 1 here, but 2 in paperStyle, which checks in the
// opposite order.
int16_t DiagramCurves::screenStyle() const {
  int16_t style = 0;
  if (isDashDotLine) style = 3;
  if (isDotLine) style = 2;
  if (isDashLine) style = 1;
  if (isSolidLine) style = 0;
  return style;
}

int16_t DiagramCurves::paperStyle() const {
  // isSolidLine is not read here: checkLineType sets it only for a word of 0, when every other
  // flag is false, so the fall-through 0 covers it.
  if (isDashDotLine) return 3;
  if (isDotLine) return 2;
  if (isDashLine) return 1;
  return 0;
}

void DiagramCurves::DrawWINCurve(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC, OutputTarget,
                                 int16_t zoomOrPen, int16_t colorV, const CurveSet& curves, int16_t BorT,
                                 int16_t zoomTimes) {
  vb::trap(curveTrap("drawWinCurve"), [&] {
    // The context and target parameters are ignored: the screen walk always uses Screen and a null
    // metafile context. Curves are numbered from 1.
    Walk walk{{ob1, ob2, 0, Screen, zoomOrPen, colorV, BorT}, curves, zoomTimes};
    for (int j = 1; j <= curves.numCurves; ++j) walkCurve(walk, j);
  });
}

void DiagramCurves::DrawWMFCurve(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget dcorWMF,
                                 const CurveSet& curves, int16_t BorT) {
  vb::trap(curveTrap("drawWMFCurve"), [&] {
    // A paper walk has no primitive, colour or zoom, so all three are 0.
    Walk walk{{ob1, ob2, mmDC, dcorWMF, 0, 0, BorT}, curves, 0};
    for (int j = 1; j <= curves.numCurves; ++j) walkCurve(walk, j);
  });
}

// The order matters. checkLineType and checkLineAttribute write member flags that the later steps
// read. checkLastAttriVIsPenup may zero the last code before the glyph and line choices. A hidden
// curve still gets its glyphs but no line.
void DiagramCurves::walkCurve(Walk& w, int j) {
  const CurveSet& s = w.curves;
  const int n = s.numPoints(j);
  checkLineType(s.CurveType(j), w.BorT);
  // A leader (a curve with an arrow) points from a label to what it names:
  // the drawing of the lines alone leaves it out, head and all, as it does
  // the label.
  if (hasArrow && w.onScreen() && screenLinesOnly) return;
  CurveLook& look = w.look;
  look = CurveLook{};
  look.solid = isSolidLine;
  look.arrow = hasArrow;
  look.pointMarks = hasPointMarks;
  if (w.onScreen()) {
    look.style = screenStyle();
    look.width = 1;
  } else {
    look.style = paperStyle();
    // On paper, BorT 0 defaults to width 2. Thin and then thick override that, so a word with both
    // flags gets 2.
    look.width = w.BorT == 0 ? 2 : 1;
    if (isThinLine) look.width = 1;
    if (isThickLine) look.width = 2;
  }
  int tieKind = 0;
  // A word with both tie flags gets kind 5, but the curve stays in marks from the RR flag.
  if (hasRRTieLines) tieKind = 4, look.marks = true;
  if (hasTieLines) tieKind = 5;
  if (hasPointMarks) look.marks = true;
  const bool hidden = isHiddenLine;
  auto code = [&](int k) { return s.curveA(j, k); };
  // A single point whose code is not 0 or 16384 is drawn as a mark.
  if (n == 1 && code(1) != 0 && code(1) != 16384) look.marks = true;

  if (n == 2) correctAttriDAV(w.mode, w.BorT, j, n, s.curveA, look.pointMarks, look.marks);
  if (n >= 1) checkLastAttriVIsPenup(w.mode, code(n), j, w.BorT, s.numPoints, s.curveA, look.marks);

  // When the first code names a marker, every point gets one. Points with pen codes are then
  // visited again in the loop below.
  if (n > 1 && checkValueFor256(code(1), look.marks, w.BorT))
    for (int k = 1; k <= n; ++k) drawGlyphAt(w, j, k);
  if (n >= 2 && checkValueFor16384(j, s.numPoints, s.curveA))
    for (int k = 1; k <= n; ++k)
      if (isPenCode(code(k))) drawGlyphAt(w, j, k);

  if (hidden) return;
  // A single point never gets a line, only its glyph when its code names one.
  if (n == 1) {
    if (checkValueFor256(code(1), look.marks, w.BorT) ||
        (checkValueFor16384(j, s.numPoints, s.curveA) && code(1) == 16384))
      drawGlyphAt(w, j, 1);
    return;
  }
  const int16_t primitive = w.onScreen() ? w.zoomOrPen : 0;
  // A kind-4 curve whose first code names a marker, or that has more than two points, falls
  // through to the plain line below.
  if (tieKind == 4 && n == 2 && !checkValueFor256(code(1), look.marks, w.BorT)) {
    DrawRRtieLine(w.ob1, w.ob2, w.mmDC, w.mode, int16_t(j), primitive, 0, w.BorT, 0, 0, s.numPoints, s.curveX,
                  s.curveY, s.curveT);
    return;
  }
  if (tieKind == 5) {
    DrawTieLine(w.ob1, w.ob2, w.mmDC, w.mode, int16_t(j), primitive, 5, w.BorT, w.onScreen() ? look.style : 0, 0,
                s.numPoints, s.curveX, s.curveY, s.curveT);
    return;
  }
  // A curve with no points draws nothing.
  if (n == 2) drawTwoPointCurve(w, j);
  else if (n > 2) drawSmoothCurve(w, j);
}

void DiagramCurves::drawGlyphAt(const Walk& w, int j, int k) {
  QString face;
  const QString chr = getChrValueFor256(w.curves.curveA(j, k), face, w.BorT);
  if (chr.isEmpty()) return;
  DrawSymbChrFor256(w.ob1, w.ob2, w.mmDC, chr, w.curves.curveX(j, k), w.curves.curveY(j, k), face, w.mode, w.BorT);
}

// The arrow goes on ob1 for the metafile and on ob2 otherwise. Only the screen passes the set's
// colour.
void DiagramCurves::drawArrowAt(const Walk& w, double x1, double y1, double x2, double y2, int16_t BorT) {
  const PaperUnits& units = PaperUnits::of(w.mode);
  surface::Surface* target = w.mode == Metafile ? w.ob1 : w.ob2;
  drawWMFArrow(target, w.mmDC, 1, x1, y1, x2, y2, units.arrowBack, units.arrowUpDown, w.mode, w.zoomOrPen,
               w.onScreen() ? w.colorV : 0, BorT);
}

void DiagramCurves::screenLine(const Walk& w, float style, int16_t colour, float count, float first,
                               const PointArray& X, const PointArray& Y, const std::vector<gdi::POINT>* pixels) {
  // With primitive 0, drawing uses the pen, as one polyline when cached pixels are given and there
  // are more than two samples. Primitive 1 uses drawLineByPic. Any other value draws nothing.
  if (w.zoomOrPen == 0 && pixels && count > 2) polylineByPen(w.ob2, w.look.width, style, colour, *pixels);
  else if (w.zoomOrPen == 0) drawLineByPen(w.ob2, w.look.width, style, colour, count, first, 0, 0, 0, 0, 0, X, Y, w.BorT);
  else if (w.zoomOrPen == 1)
    drawLineByPic(w.ob2, w.look.width, style, colour, count, first, 0, 0, 0, 0, 0, X, Y, w.BorT);
}

void DiagramCurves::backgroundPass(const Walk& w, float count, float first, const PointArray& X,
                                   const PointArray& Y, const std::vector<gdi::POINT>* pixels) {
  // A solid line in the set's colour covers the same pixels: only a styled
  // line shows the background through its gaps.
  if (w.look.style != 0) screenLine(w, 0, kBackgroundColour, count, first, X, Y, pixels);
}

void DiagramCurves::drawTwoPointCurve(const Walk& w, int j) {
  const CurveSet& s = w.curves;
  const CurveLook& look = w.look;
  // A line is drawn unless the curve is marks with neither solid nor arrow. On the screen, an
  // arrowed line is drawn in colour 0 with no background pass.
  if (look.solid || look.arrow || !look.marks) {
    if (look.arrow) drawArrowAt(w, s.curveX(j, 1), s.curveY(j, 1), s.curveX(j, 2), s.curveY(j, 2), w.BorT);
    if (w.onScreen()) {
      if (look.arrow) {
        screenLine(w, look.style, 0, 2, float(j), s.curveX, s.curveY);
      } else {
        backgroundPass(w, 2, float(j), s.curveX, s.curveY);
        screenLine(w, look.style, w.colorV, 2, float(j), s.curveX, s.curveY);
      }
    } else {
      drawPaperLine(w, j, 2);
    }
  }
  if (look.marks) return;
  for (int k = 1; k <= 2; ++k) {
    // Each call overwrites the attribute flags, so attrPenUp reflects point k alone.
    checkLineAttribute(s.curveA(j, k), w.BorT);
    if (attrPenUp) drawGlyphAt(w, j, k);
  }
}

void DiagramCurves::drawSmoothCurve(const Walk& w, int j) {
  const CurveSet& s = w.curves;
  const int n = s.numPoints(j);
  correctAttriDAV(w.mode, w.BorT, j, n, s.curveA, w.look.pointMarks, w.look.marks);
  // findAttributeP runs before the marks check, so it runs even for a curve drawn as marks.
  const bool attributes = findAttributeP(w.mode, j, n, s.curveA, w.BorT);
  if (w.look.marks) return;
  const std::optional<MappedCurves::Inputs> kept = mapSmoothCurve(w, j, n);
  const float count = BArrayLen();
  const bool arrow = w.look.arrow;
  // The arrowhead is set by the first two spline samples, filled in by mapSmoothCurve just above.
  if (arrow) drawArrowAt(w, splineX(1), splineY(1), splineX(2), splineY(2), 2);
  // A curve whose codes are all 0 or 16384 is drawn whole, not piece by piece.
  if (attributes && !allis16384(w.mode, j, s.numPoints, s.curveA)) {
    if (w.onScreen()) backgroundPass(w, count, 1, splineX, splineY);
    doAttributePart(w.ob1, w.ob2, j, w.zoomOrPen, w.colorV, w.BorT, w.mmDC, w.mode, w.look.width, s);
    return;
  }
  if (!w.onScreen()) return drawPaperLine(w, j, int(count));
  // A curve with an arrow and no attribute is drawn once, in black.
  // The samples' pixels, kept with the mapping for the next drawing at the same scale.
  const std::vector<gdi::POINT>* pixels = nullptr;
  const int samples = vb::CLng(count);
  // Cached pixels are used only with a successful mapping, the pen primitive, more than two
  // samples, and a sample count within both spline arrays' upper bounds.
  if (kept && w.zoomOrPen == 0 && count > 2 && samples <= splineX.UBound() && samples <= splineY.UBound()) {
    const PixelScale scale(w.ob2);
    pixels = &mapped_.pixels(*kept, scale.unitsX, scale.unitsY, [&](const MappedCurves::Mapped& m) {
      return pixelRun(w.ob2, samples, m.splineX, m.splineY);
    });
  }
  if (arrow && !attributes) return screenLine(w, w.look.style, 0, count, 1, splineX, splineY, pixels);
  backgroundPass(w, count, 1, splineX, splineY, pixels);
  screenLine(w, w.look.style, w.colorV, count, 1, splineX, splineY, pixels);
}

std::optional<MappedCurves::Inputs> DiagramCurves::mapSmoothCurve(const Walk& w, int j, int n) {
  const CornerWindow& window = drawnWindow(copyDrawnBy(w.mode));
  // Any BorT other than 0 or 1 has no Y end, so LoadXYtoArray maps nothing.
  const std::optional<float> yEnd = w.BorT == 0   ? std::optional(window.rightY)
                                    : w.BorT == 1 ? std::optional(window.topY)
                                                  : std::nullopt;
  const MappedCurves::Inputs inputs{w.curves.curveX, w.curves.curveY, j, n,        window.leftX, window.rightX,
                                    window.leftY,    yEnd,              myStartLTX, myEndLTX,     myStartLTY,
                                    myEndLTY};
  // On a hit, all spline state is restored from the cache, including the sample count, without
  // mapping again.
  if (const MappedCurves::Mapped* m = mapped_.find(inputs)) {
    plotX = m->plotX, plotY = m->plotY, splineX = m->splineX, splineY = m->splineY;
    splineLastIndex = m->lastIndex, splineTMax = m->tMax, splineOrder = m->order;
    setBArrayLen(m->samples);
    return inputs;
  }
  const bool mappedAll = LoadXYtoArray(n, j, w.curves.curveX, w.curves.curveY, window, w.BorT);
  // Must follow LoadXYtoArray, which fills plotX, plotY and splineLastIndex, the inputs read here.
  const bool sampled = setBezierArrayV(0, splineLastIndex, 0.5f, 3, splineX, splineY, plotX, plotY);
  // A mapping that reported a fault is made (and reported) again on the next drawing.
  if (!mappedAll || !sampled) return std::nullopt;
  mapped_.store(inputs, {plotX, plotY, splineX, splineY, splineLastIndex, splineTMax, splineOrder,
                         vb::CLng(BArrayLen())});
  return inputs;
}

void DiagramCurves::drawPaperLine(const Walk& w, int j, int count) {
  const PaperUnits& units = PaperUnits::of(w.mode);
  const int16_t width = w.look.width;
  const float curve = float(j);
  if (count == 2) {
    // The two points themselves, in diagram values, drawn in colour code 0.
    const CurveSet& s = w.curves;
    // Example: (1,2) to (1,5) share X, so the XY variant is drawn; (1,2) to (3,5) take the SS
    // variant.
    const bool axisParallel = s.curveX(j, 1) == s.curveX(j, 2) || s.curveY(j, 1) == s.curveY(j, 2);
    switch (w.look.style) {
    case 1:
      if (axisParallel)
        drawWMFXYDashLine(w.ob1, w.mmDC, units.dash, 2, 0, width, 0, curve, w.mode, s.curveX, s.curveY, w.BorT);
      else drawWMFSSDashLine(w.ob1, w.mmDC, units.dash, 2, 0, width, 0, curve, w.mode, s.curveX, s.curveY, w.BorT);
      break;
    case 2:
      if (axisParallel)
        drawWMFXYDotLine(w.ob1, w.mmDC, units.dot, 2, 1, width, 0, units.dotSize, curve, w.mode, s.curveX, s.curveY,
                         w.BorT);
      else drawWMFSSDotLine(w.ob1, w.mmDC, units.dot, 2, 1, width, 0, units.dotSize, curve, w.mode, s.curveX,
                            s.curveY, w.BorT);
      break;
    case 3:
      if (axisParallel)
        drawWMFXYDashDotLine(w.ob1, w.mmDC, units.dashDot, 2, 2, width, 0, units.dotSize, curve, w.mode, s.curveX,
                             s.curveY, w.BorT);
      else drawWMFSSDashDotLine(w.ob1, w.mmDC, units.dashDot, 2, 2, width, 0, units.dotSize, curve, w.mode,
                                s.curveX, s.curveY, w.BorT);
      break;
    default:
      drawWMFLine(w.ob1, width, w.mmDC, w.mode, 2, curve, 0, 0, 0, s.curveX, s.curveY, w.BorT, 0);
      break;
    }
    return;
  }
  // The samples, in plot units; the printer's solid line reads them from the work lists.
  bufX.ReDim(1, count);
  bufY.ReDim(1, count);
  for (int i = 1; i <= count; ++i) bufX(i) = splineX(i), bufY(i) = splineY(i);
  const float last = float(count);
  switch (w.look.style) {
  case 1: drawWMFDashLine(w.ob1, w.mmDC, units.dash, 1, last, 0, width, 1, curve, w.mode, bufX, bufY, w.BorT); break;
  case 2:
    drawWMFDotLine(w.ob1, w.mmDC, units.dot, 1, last, 1, width, 1, units.dotSize, curve, w.mode, bufX, bufY, w.BorT);
    break;
  case 3:
    drawWMFDashDotLine(w.ob1, w.mmDC, units.dashDot, 1, last, 2, width, 1, units.dotSize, curve, w.mode, bufX, bufY,
                       w.BorT);
    break;
  default: drawWMFLine(w.ob1, width, w.mmDC, w.mode, count, 1, 0, 0, 0, bufX, bufY, w.BorT, 0); break;
  }
}

// True when the curve has at least one point and every code is 0 or 16384. Example: 0,16384,0
// gives true; 0,5 gives false; no points gives false.
bool DiagramCurves::allis16384(OutputTarget, int j, const vb::VbArray<int16_t>& counts,
                               const vb::VbArray2<float>& codes) {
  bool only = false;
  vb::trap(curveTrap("allis16384"), [&] {
    const int n = counts(j);
    if (n < 1) return;
    for (int k = 1; k <= n; ++k)
      if (codes(j, k) != 0 && codes(j, k) != 16384) return;
    only = true;
  });
  return only;
}

// Points 1 to count of curve j become plot indices 0 to count-1. Y runs to rightY for BorT 0 and
// to topY for BorT 1. The result is false if the trap caught a failure or either map overflowed.
bool DiagramCurves::LoadXYtoArray(int count, int j, const vb::VbArray2<float>& X, const vb::VbArray2<float>& Y,
                                  const CornerWindow& window, int16_t BorT) {
  bool overflowed = false;
  const bool done = vb::trap(curveTrap("LoadXYtoArray"), [&] {
    splineLastIndex = float(count - 1);
    plotX.ReDim(0, count - 1);
    plotY.ReDim(0, count - 1);
    const std::optional<float> yEnd = BorT == 0 ? std::optional(window.rightY)
                                      : BorT == 1 ? std::optional(window.topY)
                                                  : std::nullopt;
    const LinearMap mapX = linearMap(window.leftX, window.rightX, myStartLTX, myEndLTX);
    const LinearMap mapY = linearMap(window.leftY, yEnd.value_or(0), myStartLTY, myEndLTY);
    for (int i = 0; i < count; ++i) {
      if (yEnd) {
        plotX(i) = mapX(X(j, i + 1));
        plotY(i) = mapY(Y(j, i + 1));
      } else if (i > 0) {
        // Another table maps nothing: the point before is repeated.
        plotX(i) = plotX(i - 1);
        plotY(i) = plotY(i - 1);
      }
    }
    overflowed = mapX.overflowed() || mapY.overflowed();
  });
  return done && !overflowed;
}

void DiagramCurves::LoadXYtoWMFArray(int count, int j, const vb::VbArray2<float>& X, const vb::VbArray2<float>& Y,
                                     int16_t selector) {
  vb::trap(curveTrap("LoadXYtoWMFArray"), [&] {
    // Selector 1 maps through the working window as BorT 1; any other selector uses the read
    // window as BorT 0.
    if (selector == 1) LoadXYtoArray(count, j, X, Y, drawnWindow(AxisCopy::Working), 1);
    else LoadXYtoArray(count, j, X, Y, drawnWindow(AxisCopy::Read), 0);
  });
}

} // namespace diagram
