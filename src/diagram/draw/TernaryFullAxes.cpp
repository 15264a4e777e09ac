// The axes of a ternary diagram that shows the whole triangle, and the two
// tick shapes that every ternary scale uses.

#include "diagram/draw/DiagramDrawing.h"
#include "diagram/draw/TickRun.h"
#include "diagram/model/PenTrap.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/ScopeExit.h"

namespace diagram {

using enum OutputTarget;

namespace {

// Base tick size in the target's plot units: 16000 on the metafile and 160 elsewhere.
int16_t baseTickSize(OutputTarget mode) { return mode == Metafile ? 16000 : 160; }
// Side tick size: 14000 on the metafile and 140 elsewhere.
int16_t sideTickSize(OutputTarget mode) { return mode == Metafile ? 14000 : 140; }

// The side ticks reach half their size across and their whole size down.
constexpr int16_t kAcrossDivisor = 2, kDownDivisor = 1;

} // namespace

void DiagramDrawing::drawEqualTriangle(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC,
                                       OutputTarget OutputMode) {
  vb::trap(penTrap(QStringLiteral("drawEqualTriangle")), [&] {
    setTernaryFrame(ob1, ob2, OutputMode, kMetafileTernaryStartX, kMetafileTernaryApexY, 0.98f, 0.866);
    const PlotPoint left{myStartLTX, myStartLTY}, right{myEndLTX, myStartLTY};
    // The apex x is the midpoint of the base, computed in double. The frame's width is its height
    // divided by the sine setTernaryFrame was given, which keeps the sides equal.
    const PlotPoint apex{float((double(myStartLTX) + myEndLTX) / 2), myEndLTY};
    ternaryStrokes(ob1, ob2, mmDC, OutputMode, {{left, right}, {right, apex}, {apex, left}});
    // Replaces the recorded frame area with the three corners.
    encloseTernaryFrame({left, right, apex});
  });
}

void DiagramDrawing::drawTriangleXX(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC,
                                    OutputTarget OutputMode, float x, float y, int16_t n) {
  vb::trap(penTrap(QStringLiteral("drawTriangleXX")), [&] {
    const PlotPoint at{x, y};
    // A caret-shaped tick whose two strokes run from (x, y) to n/2 either side and n in y. With n
    // = 160 they end at (x − 80, y − 160) and (x + 80, y − 160).
    ternaryStrokes(ob1, ob2, mmDC, OutputMode, {{at, {x - n / 2.0f, y - n}}, {at, {x + n / 2.0f, y - n}}});
  });
}

void DiagramDrawing::drawTriangle(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget OutputMode,
                                  float x, float y, int16_t n, int16_t side, int16_t d1, int16_t d2) {
  vb::trap(penTrap(QStringLiteral("drawTriangle")), [&] {
    // Only sides 1 and 2 draw. Side 1 points toward growing x and side 2 the other way.
    if (side != 1 && side != 2) return;
    const float sign = side == 1 ? 1.0f : -1.0f;
    const float across = float(n) / d1;
    float down = float(n) / d2;
    // The metafile's plot units are not square: the down stroke keeps the
    // direction it has on the screen.
    if (OutputMode == Metafile) down = float(down / uprightToAcross(ob1));
    const PlotPoint at{x, y};
    // A stroke of length n along x, and a slanted stroke n/d1 across and down by n/d2. With n =
    // 140, d1 = 2, d2 = 1 and side 2, the strokes end at (x − 140, y) and (x − 70, y + 140),
    // before the metafile correction.
    ternaryStrokes(ob1, ob2, mmDC, OutputMode, {{at, {x + sign * n, y}}, {at, {x + sign * across, y + down}}});
  });
}

void DiagramDrawing::DrawTTXYaxis(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget& dcorWMF,
                                  float& HStartX, float& HStopX, float& xBigStep, float& HAxisY, float& HAxTicsPerLb,
                                  float& HorAxLbX, QString& strHorLb, float& VStartY, float& VStopY, float& yBigStep,
                                  float& VAxisX, float& VAxTicsPerLb, float&) {
  vb::trap(penTrap(QStringLiteral("DrawTTXYaxis")), [&] {
    drawEqualTriangle(ob1, ob2, mmDC, dcorWMF);
    const CornerWindow& w = drawnWindow(copyDrawnBy(dcorWMF));
    auto plot = [&](float x, float y) {
      return PlotPoint{GetRealV(x, w.leftX, w.rightX, myStartLTX, myEndLTX),
                       GetRealV(y, w.leftY, w.topY, myStartLTY, myEndLTY)};
    };
    // A -1 ticks-per-number means a number at every big step.
    const float S = HAxTicsPerLb == -1 ? xBigStep : xBigStep * HAxTicsPerLb;
    const float T = yBigStep * VAxTicsPerLb;
    const float L = w.leftX, R = w.rightX;

    // Base marks, none at the corners.
    auto baseMark = [&](float v) {
      drawTriangleXX(ob1, ob2, mmDC, dcorWMF, plot(v, w.leftY).x, myStartLTY, baseTickSize(dcorWMF));
    };
    // When the window reaches a base corner, or the step is not positive, there is a mark every
    // xBigStep from one step past L. No mark is drawn at R itself: with L = 0, R = 100 and a step
    // of 20, the marks fall at 20, 40, 60 and 80.
    if (L == 0 || R == 100 || S <= 0) {
      if (xBigStep > 0) forEachTick(L + xBigStep, R, xBigStep, [&](float v) {
          if (v != R) baseMark(v);
        });
    } else if (L != HStartX) {
      // If the left end lies on the vertical axis, the first mark moves one step in so that the
      // corner gets no mark.
      if (R != HStopX) forEachTick(L == VAxisX ? VAxisX + S : HStartX, HStopX, S, baseMark);
      else forEachTick(HStartX, HStopX - S, S, baseMark);
    } else {
      // A scale starting at the left corner begins one step in.
      forEachTick(HStartX + S, R == HStopX ? HStopX - S : HStopX, S, baseMark);
    }

    if (HAxTicsPerLb != -1 && S != 0) {
      forEachTick(HStartX, HStopX, S, [&](float v) {
        const float x = plot(v, w.leftY).x + float(ob2->TextWidth(vb::CStr(v)) / 6);
        // Each number is shifted right by a sixth of its text width, and its value is counted from
        // HStartX through the sign and switch values.
        DrawNumberForXx(ob1, ob2, mmDC, x, myStartLTY, gSwitchV + gSignV * (v - HStartX), dcorWMF);
      });
    }

    // Side marks: by the Y-axis record on both sides, the right side the
    // mirror of the left one, between the corners only; or else by the base
    // spacing.
    auto sideMark = [&](int16_t side, float x, float y) {
      const PlotPoint p = plot(x, y);
      drawTriangle(ob1, ob2, mmDC, dcorWMF, p.x, p.y, sideTickSize(dcorWMF), side, kAcrossDivisor, kDownDivisor);
    };
    if (VAxTicsPerLb != 0 && yBigStep != 0) {
      // The first side value is T when the scale starts at 0 or within one step of it. Otherwise
      // it is one step below VStartY.
      const float t = VStartY == 0 || VStartY <= T ? T : VStartY - T;
      for (const int16_t side : {1, 2})
        forEachTick(t / 2, VStopY / 2, T / 2, [&](float u) {
          const float y = 2 * u;
          if (y <= w.leftY || y >= w.topY) return;
          sideMark(side, side == 1 ? u : 2 * w.topX - u, y);
        });
    } else {
      const float d = xBigStep;
      // Without a side scale the marks follow the base spacing. Each half step along a side raises
      // the mark by one full step, and the d / 2 test keeps a zero step from walking.
      if (d / 2 != 0) {
        int k = 0;
        forEachTick(L + d / 2, w.topX - d / 2, d / 2, [&](float x) { sideMark(1, x, w.leftY + ++k * d); });
        k = 0;
        forEachTick(R - d / 2, w.topX + d / 2, -d / 2, [&](float x) { sideMark(2, x, w.leftY + ++k * d); });
      }
    }

    if (!strHorLb.isEmpty()) {
      int16_t position = 2, ternaryAxes = 1;
      float xStart = w.leftX, xEnd = w.rightX, yStart = w.leftY, yEnd = w.topY;
      DrawHxInfor(ob1, ob2, mmDC, position, HorAxLbX, HAxisY, strHorLb, dcorWMF, xStart, xEnd, yStart, yEnd,
                  ternaryAxes);
    }

    // A triangle cut above the bottom of the range: the two sides go on
    // below the base corners, each to an arrowhead.
    if (w.leftY != 0) {
      // The extensions are measured in letter widths of the target: 2.5 on the screen and the
      // printer, 30 on the metafile.
      const float u = pastEndUnit(ob1, ob2, dcorWMF, 2.5f, 2.5f);
      const PlotPoint P1 = plot(w.leftX, w.leftY), P2 = plot(w.topX, w.topY), P3 = plot(w.rightX, w.leftY);
      // Q1 and Q2 are the far ends of the side extensions, 0.9 and 0.8 units out from pointPast,
      // beyond the left and right corners.
      const PlotPoint Q1 = pointPast(0.9f * u, P2, P1), Q2 = pointPast(0.8f * u, P2, P3);
      if (dcorWMF == Metafile) {
        for (const auto& [from, to] : {std::pair{P1, Q1}, std::pair{P3, Q2}}) {
          // The metafile draws the extensions in its pixel coordinates. Its arrowheads take the
          // metafile sizes 10000 and 3000.
          const gdi::POINT a = pixelPoint(ob1, from.x, from.y), b = pixelPoint(ob1, to.x, to.y);
          drawSLineByTwoP(ob1, ob2, mmDC, dcorWMF, 0, 0, 0, 4, 1, a.x, a.y, b.x, b.y);
        }
        drawPartialArrow(ob1, mmDC, 1, Q1.x, Q1.y, P1.x, P1.y, 10000, 3000, Metafile, 0, 2, 1);
        drawPartialArrow(ob1, mmDC, 1, Q2.x, Q2.y, P3.x, P3.y, 10000, 3000, Metafile, 0, 2, 1);
      } else {
        {
          const int savedWidth = ob2->DrawWidth();
          const vb::ScopeExit restore([&] { ob2->setDrawWidth(savedWidth); });
          // Printer extensions are drawn 3 wide. The screen keeps its current width, and either
          // way the saved width comes back when the block ends.
          if (dcorWMF == Printer) ob2->setDrawWidth(3);
          ob2->Line(P1.x, P1.y, Q1.x, Q1.y);
          ob2->Line(P3.x, P3.y, Q2.x, Q2.y);
        }
        // On both the screen and the printer the arrowheads are drawn with the Screen mode and
        // sizes 100 and 30.
        drawPartialArrow(ob2, 0, 1, Q1.x, Q1.y, P1.x, P1.y, 100, 30, Screen, 0, 2, 1);
        drawPartialArrow(ob2, 0, 1, Q2.x, Q2.y, P3.x, P3.y, 100, 30, Screen, 0, 2, 1);
      }
    }
  });
}

} // namespace diagram
