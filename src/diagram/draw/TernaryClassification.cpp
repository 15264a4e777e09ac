// The shape of the part of the composition triangle that a ternary diagram
// shows, and the choice of the axes drawn for it.

#include "diagram/draw/DiagramDrawing.h"
#include "diagram/model/PenTrap.h"
#include "platform/vb/Conversions.h"

namespace diagram {
namespace {

// The shape from the corners as read: left (Lx, Ly), right (Rx, Ry), top
// (Tx, Ty), in the diagram's sheared coordinates where the full triangle has
// its corners at (0, 0), (100, 0) and (50, 100), its left side x = y / 2 and
// its right side x = 100 - y / 2. Each derived value is a Single before it is
// compared exactly, as the stored corners are Singles.
int16_t shapeOf(float Lx, float Ly, float Rx, float Ry, float Tx, float Ty, float topXAsRead) {
  if (Lx == 0 && Ly == 0 && Rx == 0 && Ry == 0 && Tx == 0 && Ty == 0) return 0;
  const float half = Ty / 2;
  const float fromRight = 100 - half;
  if (Tx == 50 && Ty == 100 && float((Lx + Rx) / 2) == Tx) return 1;
  // The top on the left side.
  if (half == Tx && fromRight != Tx && Rx != 100) return 2;
  if (Lx == 0 && float(100 - Tx) == half) return 2;
  // The top on the right side, also within the rounding of 2 (100 - Tx) to a
  // whole number.
  if (half != Tx && fromRight == Tx && Lx != 0) return 3;
  if (Lx != 0) {
    const double roundedTop = vb::Round(Ty);
    const double twiceFromRight = 2 * (100 - double(Tx));
    if (vb::Round(twiceFromRight - 0.1) == roundedTop || vb::Round(twiceFromRight + 0.1) == roundedTop ||
        vb::Round(float(2 * (100 - Tx))) == roundedTop)
      return 3;
  }
  if (Lx == 50 && Rx == 100 && Tx == 50 && Ty == 50) return 3;
  if (half == Tx && fromRight != Tx && Rx == 100) return 4;
  if (half == Tx && topXAsRead < 50 && float(100 - Ly) == Rx) return 2;
  if (Lx == 0 && Rx == 100 && float((Rx - Lx) / 2) == Tx) return 2;
  return 5;
}

} // namespace

int16_t DiagramDrawing::checkTDType() {
  int16_t type = 0;
  vb::trap(penTrap(QStringLiteral("checkTDType")), [&] {
    type = shapeOf(fileLeftX_Orig, fileLeftY_Orig, fileRightX_Orig, fileRightY_Orig, fileTopX_Orig, fileTopY_Orig,
                   fileTopX);
  });
  return type;
}

void DiagramDrawing::drawTernaryXYAxis(surface::Surface* ob1, surface::Surface* ob2, int16_t& zoomCase,
                                       gdi::HDC mmDC, OutputTarget& dcorWMF, float& HStartX, float& HStopX,
                                       float& xBigStep, float& HAxisY, float& HAxTicsPerLb, float& HorAxLbX,
                                       QString& strHorLb, float& VStartY, float& VStopY, float& yBigStep,
                                       float& VAxisX, float& VAxTicsPerLb, float& VorAxLbY, float&, float&, float&,
                                       float&, float&, float&) {
  vb::trap(penTrap(QStringLiteral("drawTernaryXYaxis")), [&] {
    if (zoomCase == 0) TernaryType = checkTDType();
    // A shape without a frame encloses nothing.
    ternaryFrameArea.clear();
    switch (TernaryType) {
    case 1:
      ROTATEF = MOLTOWTF = WTTOMOLF = false;
      DrawTTXYaxis(ob1, ob2, mmDC, dcorWMF, HStartX, HStopX, xBigStep, HAxisY, HAxTicsPerLb, HorAxLbX, strHorLb,
                   VStartY, VStopY, yBigStep, VAxisX, VAxTicsPerLb, VorAxLbY);
      break;
    case 2:
    case 3:
    case 4: {
      ROTATEF = MOLTOWTF = WTTOMOLF = true;
      int16_t type = TernaryType;
      drawTTXYaxisFor234(ob1, ob2, mmDC, dcorWMF, HStartX, HStopX, xBigStep, HAxisY, HAxTicsPerLb, HorAxLbX,
                         strHorLb, VStartY, VStopY, yBigStep, VAxisX, VAxTicsPerLb, VorAxLbY, type, zoomCase);
      break;
    }
    case 5:
      ROTATEF = MOLTOWTF = WTTOMOLF = true;
      drawTTXYaxisForSpecial(ob1, ob2, mmDC, dcorWMF, HStartX, HStopX, xBigStep, HAxisY, HAxTicsPerLb, HorAxLbX,
                             strHorLb);
      break;
    default: break;
    }
  });
}

} // namespace diagram
