// The attribute codes of a curve: their kinds, their normalisation, whether
// a curve carries any, and the collection of its attribute points along
// the sampled curve.

#include "diagram/curves/CurveTrap.h"
#include "diagram/curves/DiagramCurves.h"
#include "diagram/curves/PenCodes.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/ScopeExit.h"

namespace diagram {
namespace {
constexpr float kNoKind = 888;
} // namespace

float DiagramCurves::mapAttributeType(OutputTarget, int curve, int point, int16_t BorT,
                                      const vb::VbArray2<float>& codes) {
  float kind = kNoKind;
  vb::trap(curveTrap("mapAttributeType"), [&] {
    checkLineAttribute(codes(curve, point), BorT);
    const bool flags[] = {attrBit2, attrBit4,   attrBit8,   attrBit64, attrBit128, attrBit16 != 0,
                          attrBit32, attrBit512, attrBit256, attrPenUp, attrBit1};
    for (int k = 0; k < int(std::size(flags)); ++k)
      if (flags[k]) {
        kind = float(k);
        return;
      }
  });
  return kind;
}

bool DiagramCurves::drawsGlyph(float code, bool marks, int16_t BorT) {
  QString face;
  if (isPenCode(code)) return !getChrValueFor256(code, face, BorT).isEmpty();
  return checkValueFor256(code, marks, BorT);
}

void DiagramCurves::correctAttriDAV(OutputTarget dcorWMF, int16_t BorT, int curve, int count,
                                    vb::VbArray2<float>& codes, bool pointMarks, bool marks) {
  vb::trap(curveTrap("correctAttriDAV"), [&] {
    // A point without a code (most of them) keeps it: the attribute flags
    // its decoding sets are set once, when no later code was decoded.
    bool zeroDecoded = false;
    const vb::ScopeExit flags([&] {
      if (zeroDecoded) checkLineAttribute(0, BorT);
    });
    int j = 1;
    while (j <= count) {
      float& code = codes(curve, j);
      if (code == 0) {
        zeroDecoded = true;
        ++j;
        continue;
      }
      const bool opensGap = code == 8 || code == 16;
      if (opensGap && !pointMarks) {
        if (j == count) {
          code = 0;
        } else {
          // A label or gap start gets its end on the very next point.
          codes(curve, j + 1) = 32;
          j += 2;
          continue;
        }
      } else if (!opensGap && j >= 2 && code == 32 && codes(curve, j - 1) != 8 && codes(curve, j - 1) != 16) {
        code = 0;
      }
      if (!pointMarks && (code == 1 || code == 3 || code == 5 || code == 6 || code == 7 || code == 9)) code = 0;
      // A code of no attribute kind is dropped, unless a marker pass draws its
      // glyph: the ternary markers 4096, 8192 and 2^15 to 2^19 name no kind,
      // nor does the pen-up code 16384 of a binary diagram. Dropping them here
      // would take their glyphs off every later drawing; keeping one that
      // draws nothing would hand it to the attribute scan.
      zeroDecoded = false;
      if (mapAttributeType(dcorWMF, curve, j, BorT, codes) == kNoKind && !drawsGlyph(code, marks, BorT)) code = 0;
      ++j;
    }
  });
}

bool DiagramCurves::findAttributeP(OutputTarget, int curve, int count, const vb::VbArray2<float>& codes, int16_t BorT) {
  bool found = false;
  vb::trap(curveTrap("findAttributeP"), [&] {
    int nonZero = 0, ends = 0;
    for (int j = 1; j <= count; ++j) {
      if (codes(curve, j) == 0) continue;
      ++nonZero;
      checkLineAttribute(codes(curve, j), BorT);
      if (attrBit32) ++ends;
    }
    found = nonZero > 1 || (nonZero == 1 && ends == 0);
  });
  return found;
}

void DiagramCurves::fillAttributeA(surface::Surface* ob2, int curve, int16_t BorT, OutputTarget dcorWMF,
                                   const CurveSet& curves) {
  vb::trap(curveTrap("fillAttributeA"), [&] {
    const int n = curves.numPoints(curve);
    attrScanActive = 1;
    attrCount = 1;
    attrPointData.ReDim(0, 0);
    attrKinds.ReDim(0, 0);
    attrValues.ReDim(0, 0);
    checkLineType(curves.CurveType(curve), BorT);
    attrScanState = 0;
    int32_t previous = 0;
    int i = 1;
    do {
      if (curves.curveA(curve, i) != 0) {
        float r[7] = {};
        getAttriPointInB(ob2, float(curve), float(i), r, BorT, attrScanActive, dcorWMF, curves.numPoints,
                         curves.curveX, curves.curveY, curves.curveA, previous);
        if (attrSkipPoint) {
          attrSkipPoint = 0;
        } else {
          const int k = attrCount;
          attrPointData.ReDimPreserve(7 * k);
          attrKinds.ReDimPreserve(k);
          attrValues.ReDimPreserve(k);
          for (int v = 0; v < 7; ++v) attrPointData(7 * k - 6 + v) = r[v];
          previous = vb::CLng(r[0]);
          attrKinds(k) = mapAttributeType(dcorWMF, curve, i, BorT, curves.curveA);
          if (attrBit8) attrValues(k) = BorT == 0 ? float(curves.TlabelArray(curve)) : curves.curveT(curve, i);
          ++attrCount;
        }
      }
      ++i;
    } while (i <= n);
    attrScanActive = 0;
  });
}

} // namespace diagram
