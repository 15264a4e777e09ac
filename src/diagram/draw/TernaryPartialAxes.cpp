// The axes of a ternary diagram that shows part of the triangle: the sides of
// the full triangle that pass through the shown part, each carried past the
// cut to an arrowhead, and the scale along them.

#include "diagram/draw/DiagramDrawing.h"
#include "diagram/draw/TickRun.h"
#include "diagram/model/PenTrap.h"
#include "platform/vb/Conversions.h"

#include <QList>
#include <cmath>

namespace diagram {

using enum OutputTarget;

namespace {

bool isPartial(int16_t type) { return type == 2 || type == 3 || type == 4; }

// The fixed frames of the metafile by type: x of the left corner and y of the
// top (the base lies at the fixed ternary base y).
struct MetafileFrame {
  float leftX, topY;
};
constexpr MetafileFrame kMetafileFrames[3] = {{65000, 146000}, {110000, 146000}, {75000, 120000}};

// Ticks and numbers are placed at multiples of the spacing times the ticks
// per number; -1 and 0 ticks per number place them at every spacing.
float scaleStep(float spacing, float ticksPerNumber) {
  return ticksPerNumber == -1 || ticksPerNumber == 0 ? spacing : spacing * ticksPerNumber;
}

} // namespace

void DiagramDrawing::drawTTXYaxisFor234(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC,
                                        OutputTarget& dcorWMF, float& HAxStartX, float& HAxEndX, float& HAxTicSp,
                                        float& HAxisY, float& HAxTicsPerLb, float& HorAxLbX, QString& strHorLb,
                                        float& VAxStartY, float& VAxEndY, float& VAxTicSp, float& VAxisX,
                                        float& VAxTicsPerLb, float& VorAxLbY, int16_t& ternaryType,
                                        int16_t& zoomCase) {
  vb::trap(penTrap(QStringLiteral("drawTTXYaxisFor234")), [&] {
    if (!isPartial(ternaryType)) return;
    drawTriangleFor234(ob1, ob2, zoomCase, mmDC, dcorWMF, ternaryType);
    const CornerWindow& w = drawnWindow(copyDrawnBy(dcorWMF));
    float Lx = w.leftX, Rx = w.rightX, Ly = w.leftY, Tx = w.topX, Ty = w.topY;
    drawScaleAndNumFor234(ob1, ob2, mmDC, dcorWMF, HAxStartX, HAxEndX, HAxTicSp, HAxisY, HAxTicsPerLb, HorAxLbX,
                          strHorLb, VAxStartY, VAxEndY, VAxTicSp, VAxisX, VAxTicsPerLb, VorAxLbY, Lx, Rx, Ly, Tx, Ty,
                          ternaryType);
  });
}

void DiagramDrawing::drawTriangleFor234(surface::Surface* ob1, surface::Surface* ob2, int16_t& zoomCase,
                                        gdi::HDC mmDC, OutputTarget& dcorWMF, int16_t& ternaryType) {
  vb::trap(penTrap(QStringLiteral("drawTriangleFor234")), [&] {
    const int16_t type = ternaryType;
    if (!isPartial(type)) return;
    const OutputTarget mode = withoutAlias(dcorWMF);
    const float u = pastEndUnit(ob1, ob2, mode, 3.5f, 2);
    const MetafileFrame& fixed = kMetafileFrames[type - 2];
    setTernaryFrame(ob1, ob2, mode, fixed.leftX, fixed.topY, 0.973f, std::sin(3.14159265358979 / 3));

    // The window is adjusted to the frame: a triangle cut from a corner is
    // made as wide as it is high, a band along the base reaches up to the apex.
    CornerWindow& w = windowOf(copyDrawnBy(mode));
    float &Lx = w.leftX, &Ly = w.leftY, &Rx = w.rightX, &Tx = w.topX, &Ty = w.topY;
    auto widen = [&](bool toTheRight) {
      const float d = Rx - Lx, e = Ty - Ly;
      if (d >= e) Ty = Ly + d;
      else if (toTheRight) Rx = Lx + e;
      else Lx = Rx - e;
    };
    const bool topOffCentre = float(float((Rx - Lx) / 2) + Lx) != Tx;
    float t = Tx; // x of the top point
    float a = 0, b = 0; // x of the cut corners of a band
    switch (type) {
    case 2:
      cutTopY = Ty;
      cutRightX = Rx;
      if (copyDrawnBy(mode) == AxisCopy::Read) {
        widen(true);
      } else if (topOffCentre) {
        if (Rx != 100) {
          widen(true);
        } else if (Tx / 2 != Ty) {
          t = Tx / 2;
          Ty = Tx;
          cutTopY = Tx;
        }
      }
      break;
    case 3:
      cutTopY = Ty;
      cutLeftX = Lx;
      if (topOffCentre) widen(false);
      if (Lx == 50 && Rx == 100 && Tx == 50 && Ty == 50) {
        Ty = 100;
        t = 75;
      }
      break;
    default:
      cutTopY = Ty;
      if (Lx == 0 && Rx == 100) {
        Ly = 0;
        Ty = 100;
      } else if (Lx != 0 && Rx != 100) {
        Ty = 100;
      }
      if (float((Rx - Lx) / 2) != Tx) {
        a = Tx;
        b = Rx - (Tx - Lx);
      } else {
        a = cutTopY / 2;
        b = Rx - cutTopY / 2;
      }
      break;
    }

    auto plot = [&](float x, float y) {
      return PlotPoint{GetRealV(x, Lx, Rx, myStartLTX, myEndLTX), GetRealV(y, Ly, Ty, myStartLTY, myEndLTY)};
    };
    // The top point is the apex of the whole triangle: a side that reaches it is not cut.
    const bool toApex = Tx == 50 && Ty == 100;
    struct Arrow {
      PlotPoint end, towards;
    };
    Strokes strokes;
    QList<Arrow> arrows;
    if (type == 4) {
      const PlotPoint BL = plot(Lx, Ly), BR = plot(Rx, Ly), TL = plot(a, cutTopY), TR = plot(b, cutTopY);
      const PlotPoint EL = pointPast(0.7f * u, BL, TL), ER = pointPast(0.7f * u, BR, TR);
      strokes = {{EL, BL}, {BL, BR}, {BR, ER}};
      arrows = {{EL, TL}, {ER, TR}};
      // The band ends at the cut, though its sides are carried past it.
      encloseTernaryFrame({BL, BR, TR, TL});
    } else {
      const PlotPoint B = type == 2 ? plot(Lx, Ly) : plot(Rx, Ly);
      const PlotPoint C = plot(type == 2 ? cutRightX : cutLeftX, Ly);
      const PlotPoint T = plot(t, cutTopY);
      const PlotPoint E1{type == 2 ? C.x + u : C.x - u, C.y};
      const PlotPoint E2 = type == 2 && toApex ? T : pointPast(0.9f * u, B, T);
      encloseTernaryFrame({B, C, T});
      strokes = {{B, E1}};
      // On the screen a side end that came out at or before the origin is left out.
      if (mode == Metafile || mode == Printer || (E2.x > 0 && E2.y > 0)) strokes.push_back({B, E2});
      const bool sideArrow = mode == Screen ? !toApex : !(type == 2 && toApex);
      if (sideArrow) arrows.append({E2, T});
      arrows.append({E1, C});
    }
    ternaryStrokes(ob1, ob2, mmDC, mode, strokes);
    for (const Arrow& arrow : arrows) {
      if (mode == Metafile)
        drawPartialArrow(ob1, mmDC, 1, arrow.end.x, arrow.end.y, arrow.towards.x, arrow.towards.y, 10000, 3000,
                         Metafile, 0, 2, 1);
      else
        drawPartialArrow(ob2, 0, 1, arrow.end.x, arrow.end.y, arrow.towards.x, arrow.towards.y, 100, 30, mode,
                         mode == Printer ? 3 : zoomCase, 2, 1);
    }
  });
}

void DiagramDrawing::drawScaleAndNumFor234(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC,
                                           OutputTarget& dcorWMF, float& HAxStartX, float& HAxEndX, float& HAxTicSp,
                                           float& HAxisY, float& HAxTicsPerLb, float& HorAxLbX, QString& strHorLb,
                                           float& VAxStartY, float& VAxEndY, float& VAxTicSp, float&,
                                           float& VAxTicsPerLb, float&, float& Lx, float& Rx, float& Ly, float&,
                                           float& Ty, int16_t& ternaryType) {
  vb::trap(penTrap(QStringLiteral("drawScaleAndNumFor234")), [&] {
    gSignV = 1;
    const int16_t type = ternaryType;
    const float sx = scaleStep(HAxTicSp, HAxTicsPerLb), sy = scaleStep(VAxTicSp, VAxTicsPerLb);
    auto X = [&](float v) { return GetRealV(v, Lx, Rx, myStartLTX, myEndLTX); };
    auto Y = [&](float v) { return GetRealV(v, Ly, Ty, myStartLTY, myEndLTY); };

    const int16_t baseSize = dcorWMF == Metafile ? 16000 : 160;
    auto baseTick = [&](float x) { drawTriangleXX(ob1, ob2, mmDC, dcorWMF, X(x), myStartLTY, baseSize); };
    if (sx != 0) {
      if (type == 2 && cutRightX != 0) forEachTick(Lx + sx, cutRightX, sx, baseTick);
      if (type == 3 && HAxEndX != 0) forEachTick(HAxStartX, HAxEndX, sx, [&](float x) {
          if (x < Rx) baseTick(x);
        });
      if (type == 4 && Rx != 0) forEachTick(Lx + sx, Rx - sx, sx, baseTick);
    }

    if (HAxTicsPerLb != -1 && HAxEndX != 0 && sx != 0) {
      const int16_t decimals = numberAfterP(sx);
      forEachTick(HAxStartX, HAxEndX, sx, [&](float x) {
        const float value = float(vb::Round(baseTickNumber(x, HAxStartX), decimals));
        const float at = X(x) + float(ob2->TextWidth(vb::CStr(x)) / 6);
        DrawNumberForXx(ob1, ob2, mmDC, at, myStartLTY, value, dcorWMF);
      });
    }

    // Side ticks walk up a side by half a step across for each step up.
    if (VAxEndY != 0 && VAxTicSp != 0) {
      // The side numbers stand a letter width off their side. The metafile's
      // numbers are ten times the size the reference box measures them at,
      // so their offset is ten of its letters, or they would stand on the side.
      const float w = dcorWMF == Metafile ? float(10 * ob1->TextWidth(QStringLiteral("O")))
                                           : float(ob2->TextWidth(QStringLiteral("O")));
      const bool numbered = VAxTicsPerLb != -1 && VAxTicsPerLb != 0;
      const int16_t sideSize = dcorWMF == Metafile ? 14000 : 140;
      auto sideTick = [&](int16_t side, float xv, float y) {
        drawTriangle(ob1, ob2, mmDC, dcorWMF, X(xv), Y(y), sideSize, side, 2, 1);
      };
      if (type == 2) {
        std::optional<float> first;
        if (VAxStartY == 0 && VAxTicSp == sy) first = VAxTicSp;
        else if (VAxStartY != 0 && VAxTicSp != sy) first = VAxStartY;
        float xv = Lx + VAxTicSp / 2;
        if (first) forEachTick(*first, VAxEndY, sy, [&](float y) {
            sideTick(1, xv, y);
            if (numbered) DrawNumberForXx(ob1, ob2, mmDC, X(xv) - w, Y(y) - w, y, dcorWMF);
            xv += sy / 2;
          });
      } else if (type == 3) {
        float xv = Rx - sy / 2;
        forEachTick(VAxStartY + sy, VAxEndY, sy, [&](float y) {
          sideTick(2, xv, y);
          if (numbered && y != VAxEndY) DrawNumberForXx(ob1, ob2, mmDC, X(xv) + 1.5f * w, Y(y) - 1.2f * w, y, dcorWMF);
          xv -= sy / 2;
        });
      } else if (type == 4) {
        const float first = VAxStartY == 0 ? sy : VAxStartY;
        float xv = Lx + sy / 2;
        forEachTick(first, VAxEndY, sy, [&](float y) {
          sideTick(1, xv, y);
          xv += sy / 2;
        });
        xv = Rx - sy / 2;
        forEachTick(first, VAxEndY, sy, [&](float y) {
          sideTick(2, xv, y);
          xv -= sy / 2;
        });
      }
    }

    if (!strHorLb.isEmpty()) {
      int16_t position = 2, ternaryAxes = 1;
      DrawHxInfor(ob1, ob2, mmDC, position, HorAxLbX, HAxisY, strHorLb, dcorWMF, Lx, Rx, Ly, Ty, ternaryAxes);
    }
  });
}

} // namespace diagram
