// Helpers of the attribute drawing that the curve walkers do not call:
// piece lists with joined end points, the arrowhead of a straight
// two-point curve, offsets and tests on a curve's points and samples.

#include "diagram/curves/CurveTrap.h"
#include "diagram/curves/CurveWalk.h"

#include <algorithm>

namespace diagram {

using enum OutputTarget;

void DiagramCurves::fillDataToNewArray(int16_t mode, vb::VbArray<float>& outX, vb::VbArray<float>& outY,
                                       const vb::VbArray<float>& sourceX, const vb::VbArray<float>& sourceY,
                                       int first, int last, float x1, float y1, float x2, float y2) {
  vb::trap(curveTrap("fillDataToNewArray"), [&] {
    if (mode != 2 && mode != 3 && mode != 4) return;
    // Mode 3 with first = 1 and last = 3 gives out(1) = (x1, y1), out(2..4) = samples 1..3 and
    // out(5) = (x2, y2), upper bound 5. Mode 2 puts the samples at 1..3 and (x1, y1) at 4. Other
    // modes leave the outputs as they were.
    const int upper = mode == 3 ? last + 2 : last + 1;
    outX.ReDim(0, upper);
    outY.ReDim(0, upper);
    // Mode 2 appends (x1, y1); modes 3 and 4 put it in front (3 also appends (x2, y2)).
    const int shift = mode == 2 ? 0 : 1;
    if (mode != 2) outX(first) = x1, outY(first) = y1;
    for (int k = first; k <= last; ++k) outX(k + shift) = sourceX(k), outY(k + shift) = sourceY(k);
    if (mode == 2) outX(last + 1) = x1, outY(last + 1) = y1;
    if (mode == 3) outX(last + 2) = x2, outY(last + 2) = y2;
  });
}

void DiagramCurves::doAttributeForSL(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget dcorWMF,
                                     int curve, int point, int16_t zoomOrPen, int16_t BorT,
                                     const vb::VbArray2<float>& X, const vb::VbArray2<float>& Y,
                                     const vb::VbArray2<float>& codes) {
  vb::trap(curveTrap("doAttributeForSL"), [&] {
    const AxisCopy copy = copyDrawnBy(dcorWMF);
    const auto tip = plotPoint(copy, BorT, X(curve, point), Y(curve, point));
    // The line's other end is point 2 when the tip is point 1, and point 1 otherwise; if plotPoint
    // fails for either end, nothing is drawn.
    const int other = point == 1 ? 2 : 1;
    const auto away = plotPoint(copy, BorT, X(curve, other), Y(curve, other));
    if (!tip || !away) return;
    const float kind = mapAttributeType(dcorWMF, curve, point, BorT, codes);
    // Only the arrow kinds 3 and 4 draw a head.
    if (kind != 3 && kind != 4) return;
    // The head's second point half an "O" from the tip along the line.
    surface::Surface* target = dcorWMF == Metafile ? ob1 : ob2;
    float d = float(target->TextWidth(QStringLiteral("O")) / 2);
    float tx = tip->x, ty = tip->y, ax = away->x, ay = away->y, qx = 0, qy = 0;
    int16_t xs = 1, ys = 0;
    getNextXYAPI(d, tx, tx, ty, ax, ay, xs, qx);
    getNextXYAPI(d, ty, tx, ty, ax, ay, ys, qy);
    const PaperUnits& units = PaperUnits::of(dcorWMF);
    // The head code is always 3 here, whereas drawAttributeLL gives 2 to kind 3 on the printer.
    drawWMFArrow(target, mmDC, 1, tx, ty, qx, qy, units.arrowBack, units.arrowUpDown, dcorWMF, zoomOrPen, 3, 2);
  });
}

float DiagramCurves::getDxy(surface::Surface* target, OutputTarget dcorWMF, float x1, float y1, float x2, float y2,
                            int16_t selector, int16_t BorT) {
  float offset = 0;
  vb::trap(curveTrap("getDxy"), [&] {
    const auto a = plotPoint(copyDrawnBy(dcorWMF), BorT, x1, y1);
    const auto b = plotPoint(copyDrawnBy(dcorWMF), BorT, x2, y2);
    if (!a || !b) return;
    const double width = target->TextWidth(QStringLiteral("0"));
    // The offset is a full "0" width on the printer and half of one elsewhere. It is negative when
    // the second point is not below the first on the chosen axis (0 is x, else y): a.x = 5 and b.x
    // = 9 give -size. A failed plotPoint leaves 0.
    const float size = float(dcorWMF == Printer ? width : width / 2);
    const bool notLess = selector == 0 ? b->x >= a->x : b->y >= a->y;
    offset = notLess ? -size : size;
  });
  return offset;
}

int DiagramCurves::getLastAttriIndex(int curve, const vb::VbArray<int16_t>& counts, const vb::VbArray2<float>& codes) {
  int last = 0;
  vb::trap(curveTrap("getLastAttriIndex"), [&] {
    // Keeps the last index with a non-zero code: codes 0, 8, 0, 32, 0 give 4, and no code at all
    // gives 0.
    for (int j = 1; j <= counts(curve); ++j)
      if (codes(curve, j) != 0) last = j;
  });
  return last;
}

float DiagramCurves::getXYFromArray(int16_t setSelector, int curve, int point, int16_t axisSelector, int16_t xOrY,
                                    const vb::VbArray2<float>& X, const vb::VbArray2<float>& Y) {
  float value = 0;
  vb::trap(curveTrap("getXYFromArray"), [&] {
    // setSelector 1 reads the working copy and any other value the read one; axisSelector 0 passes
    // 0 and anything else passes 1. A failed plotPoint gives 0.
    const auto p = plotPoint(setSelector == 1 ? AxisCopy::Working : AxisCopy::Read, axisSelector == 0 ? 0 : 1,
                             X(curve, point), Y(curve, point));
    if (p) value = xOrY == 0 ? p->x : p->y;
  });
  return value;
}

bool DiagramCurves::isSLineWithAttriV(int curve, int16_t selector, const vb::VbArray<int16_t>& counts,
                                      const vb::VbArray2<float>& X, const vb::VbArray2<float>& Y) {
  bool straight = false;
  vb::trap(curveTrap("isSLineWithAttriV"), [&] {
    const int n = counts(curve);
    if (n < 2) return;
    // Selector 0 tests Y, so a horizontal line counts as straight; any other selector tests X, for
    // a vertical line. One point or none is never straight.
    const vb::VbArray2<float>& values = selector == 0 ? Y : X;
    for (int j = 2; j <= n; ++j)
      if (values(curve, j) != values(curve, 1)) return;
    straight = true;
  });
  return straight;
}

bool DiagramCurves::checkYVforIndex(float value, int index) {
  bool outside = false;
  vb::trap(curveTrap("checkYVforIndex"), [&] {
    // Index 1 compares sample 1 with itself, so any other value is outside. Otherwise, for
    // example, samples of 2 and 5 around the index with a value of 6 give true.
    const float a = splineY(index == 1 ? 1 : index - 1), b = splineY(index);
    outside = value < std::min(a, b) || value > std::max(a, b);
  });
  return outside;
}

} // namespace diagram
