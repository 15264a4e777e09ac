// The axes of a ternary window drawn without its triangle sides: one base
// line carried past both ends of the window, with outward arrowheads, ticks,
// numbers and the caption.

#include "diagram/draw/DiagramDrawing.h"
#include "diagram/draw/TickRun.h"
#include "diagram/model/PenTrap.h"
#include "platform/vb/Conversions.h"

namespace diagram {

using enum OutputTarget;

void DiagramDrawing::drawTTXYaxisForSpecial(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC,
                                            OutputTarget& dcorWMF, float& HStartX, float& HStopX, float& xBigStep,
                                            float& HAxisY, float& HAxTicsPerLb, float& HorAxLbX, QString& strHorLb) {
  vb::trap(penTrap(QStringLiteral("drawTTXYaxisForSpecial")), [&] {
    const float u = pastEndUnit(ob1, ob2, dcorWMF, 3.5f, 2);
    gSignV = 1;
    setTernaryFrame(ob1, ob2, dcorWMF, kMetafileTernaryStartX, kMetafileTernaryApexY, 0.98f, 0.866);

    // The window is made as high as it is wide, so that it maps onto the
    // frame as the triangle does: a window wider than high is made higher,
    // one narrower than high is widened towards the side of its top corner.
    CornerWindow& w = windowOf(copyDrawnBy(dcorWMF));
    const float L0 = w.leftX, R0 = w.rightX;
    const float width = w.rightX - w.leftX;
    const float middle = w.leftX + width / 2;
    if (middle != w.topX) {
      if (width >= w.topY) w.topY = w.leftY + width;
      else if (middle > w.topX) w.leftX = w.rightX - w.topY;
      else w.rightX = w.leftX + w.topY;
    }
    auto mapX = [&](float v) { return GetRealV(v, w.leftX, w.rightX, myStartLTX, myEndLTX); };
    encloseTernaryFrame({{mapX(w.leftX), myStartLTY}, {mapX(w.rightX), myStartLTY}, {mapX(w.topX), myEndLTY}});

    // The base line from u before the window's left end to u past its right end.
    float x1 = myStartLTX - u, x2 = myEndLTX + u;
    if (dcorWMF != Metafile) {
      x1 = mapX(L0) - u;
      x2 = mapX(R0) + u;
    }
    ternaryStrokes(ob1, ob2, mmDC, dcorWMF, {{{x1, myStartLTY}, {x2, myStartLTY}}});

    const int16_t tickSize = dcorWMF == Metafile ? 16000 : 160;
    forEachTick(HStartX, HStopX, xBigStep,
                [&](float v) { drawTriangleXX(ob1, ob2, mmDC, dcorWMF, mapX(v), myStartLTY, tickSize); });
    if (HAxTicsPerLb != -1) {
      forEachTick(HStartX, HStopX, xBigStep, [&](float v) {
        const float x = mapX(v) + float(ob2->TextWidth(vb::CStr(v)) / 6);
        DrawNumberForXx(ob1, ob2, mmDC, x, myStartLTY, baseTickNumber(v, HStartX), dcorWMF);
      });
    }

    // An arrowhead at each end of the base line, pointing outwards.
    if (dcorWMF == Metafile) {
      drawPartialArrow(ob1, mmDC, 1, x1, myStartLTY, myStartLTX, myStartLTY, 10000, 3000, Metafile, 0, 2, 1);
      drawPartialArrow(ob1, mmDC, 1, x2, myStartLTY, myEndLTX, myStartLTY, 10000, 3000, Metafile, 0, 2, 1);
    } else {
      drawPartialArrow(ob2, 0, 1, x1, myStartLTY, x1 + u, myStartLTY, 100, 30, Screen, 0, 2, 1);
      drawPartialArrow(ob2, 0, 1, x2, myStartLTY, x2 - u, myStartLTY, 100, 30, Screen, 0, 2, 1);
    }

    if (!strHorLb.isEmpty()) {
      int16_t position = 2, ternaryAxes = 1;
      float xStart = w.leftX, xEnd = w.rightX, yStart = w.leftY, yEnd = w.topY;
      DrawHxInfor(ob1, ob2, mmDC, position, HorAxLbX, HAxisY, strHorLb, dcorWMF, xStart, xEnd, yStart, yEnd,
                  ternaryAxes);
    }
  });
}

} // namespace diagram
