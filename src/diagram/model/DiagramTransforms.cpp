/*
 * Runs the working copy's transforms, each inside the diagram object's error trap. Each hands the
 * working copy (and, for rotation, the copy as read) to the shared set transforms, with the
 * end-member masses or frame numbers they need.
 */
#include "diagram/model/DiagramModel.h"
#include "diagram/model/PenTrap.h"
#include "diagram/model/SetTransforms.h"

#include "platform/vb/Conversions.h"

namespace diagram {

void DiagramModel::changeDataForMirror() {
  // Mirroring about the sum of the frame's left and right X swaps its ends: with 0 and 100, x = 30
  // becomes 70.
  vb::trap(penTrap(QStringLiteral("changeDataForMirror")), [&] { mirrorSet(tmpSet(), fileLeftXTmp + fileRightXTmp); });
}

void DiagramModel::exchangeMolWt(int16_t& direction) {
  vb::trap(penTrap(QStringLiteral("exchangeMolWt")),
           [&] { convertBinarySet(tmpSet(), LeftWTValue, RightWTValue, direction); });
}

void DiagramModel::exchangeXaxisV(int16_t& direction) {
  vb::trap(penTrap(QStringLiteral("exchangeXaxisV")), [&] {
    // If either mass is 0, the frame and axis numbers are left unchanged.
    if (RightWTValue == 0 || LeftWTValue == 0) return;
    for (float* v : {&fileLeftXTmp, &fileRightXTmp, &HAxStartXTmp, &HAxEndXTmp, &HorAxLbXTmp})
      *v = molWt(*v, LeftWTValue, RightWTValue, direction);
  });
}

void DiagramModel::exchangeMolWtForT(int16_t& direction) {
  vb::trap(penTrap(QStringLiteral("exchangeMolWtForT")),
           [&] { convertTernarySet(tmpSet(), LeftWTValue, RightWTValue, TopWTValue, direction); });
}

// Gives -1 when any overlay point falls inside the working copy's frame, else 0; letters other
// than B and T always give 0.
int16_t DiagramModel::hasCommonRange(TypeLetter typeLetter) {
  int16_t result = 0;
  vb::trap(penTrap(QStringLiteral("hasCommonRange")), [&] {
    const float xL = fileLeftXTmp, yL = fileLeftYTmp, xR = fileRightXTmp, yR = fileRightYTmp, xT = fileTopXTmp,
                yT = fileTopYTmp;
    auto passes = [&](float x, float y) {
      if (typeLetter == TypeLetter::B) return xL <= x && x <= xR && yL <= y && y <= yR;
      // Ternary: the left half of the shown triangle, then the right half;
      // each edge height is worked out before its test.
      const float e = float(vb::Divide(double(x) * yT, xT));
      // The left edge runs from the origin to the top corner: with xT = 50 and yT = 100, x = 25
      // passes for y up to 50.
      if (xL <= x && x <= xT && yL <= y && y <= e) return true;
      const float f = float(vb::Divide((double(x) - xR) * yT, double(xT) - xR));
      return xT <= x && x < xR && yL < y && y < f;
    };
    if (typeLetter != TypeLetter::B && typeLetter != TypeLetter::T) return;
    for (int c = 1; c <= numCurvesOver; ++c)
      for (int p = 1; p <= numPointsOver(c); ++p)
        if (passes(pointXOver(c, p), pointYOver(c, p))) {
          result = -1;
          return;
        }
  });
  return result;
}

void DiagramModel::SwitchXYForRotateTD(int16_t& choice) {
  vb::trap(penTrap(QStringLiteral("SwitchXYForRotateTD")), [&] {
    // Left and right exchanged number the base from its end; the stored
    // order numbers it from its start again.
    if (choice == 0) gSwitchV = HAxEndXTmp, gSignV = -1;
    // As with choice 0 above, the comma keeps both assignments under the if.
    if (choice == 3) gSwitchV = HAxStartXTmp, gSignV = 1;
    rotateSet(tmpSet(), readSet(), choice, true);
  });
}

} // namespace diagram
