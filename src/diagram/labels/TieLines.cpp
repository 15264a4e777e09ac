// Curves that stand for families of tie lines: fans and ladders of tie
// lines, and rows of short cross ticks along a segment.

#include "diagram/labels/DiagramLabels.h"
#include "diagram/labels/LabelFaces.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

#include <algorithm>
#include <cmath>

namespace diagram {

using namespace labels;
using enum OutputTarget;

namespace {
// Returns the distance between two points, rounded to four decimals. The tick loops compare their
// steps against lengths rounded the same way.
double lengthOf(double x1, double y1, double x2, double y2) {
  return vb::Round(std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)), 4);
}
} // namespace

DiagramLabels::TiePoint DiagramLabels::tieLinePoint(surface::Surface* ob1, OutputTarget mode, int16_t table, float x,
                                                    float y) {
  // Screen coordinates are used as given, without plotPoint.
  if (mode == Screen) return {x, y};
  const auto p = plotPoint(AxisCopy::Read, table, x, y);
  // A point that plotPoint cannot map comes back as (0, 0).
  if (!p) return {0, 0};
  // Only the metafile converts plotPoint's result from ob1's scale mode to pixels. The printer and
  // any other target keep plotPoint's units.
  if (mode != Metafile) return {p->x, p->y};
  return {float(ob1->ScaleX(p->x, ob1->ScaleMode(), surface::vbPixels)),
          float(ob1->ScaleY(p->y, ob1->ScaleMode(), surface::vbPixels))};
}

void DiagramLabels::DrawTieLine(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget mode,
                                int16_t curve, int16_t linePrimitive, int16_t colorCode, int16_t BorT, float styleCode,
                                float unused, const vb::VbArray<int16_t>& pointCounts, const vb::VbArray2<float>& X,
                                const vb::VbArray2<float>& Y, const vb::VbArray2<float>& C) {
  vb::trap(labelTrap(QStringLiteral("DrawTieLine")), [&] {
    // The point count picks the shape: 3 points make a fan, 4 make a ladder, and any other count
    // draws nothing.
    const int n = pointCounts(curve);
    int K = vb::CInt(C(curve, 1));
    // K is the number of lines drawn, taken from C(curve, 1). A 0 there falls back to five lines.
    if (K == 0) K = 5;
    auto point = [&](int i) { return tieLinePoint(ob1, mode, BorT, X(curve, i), Y(curve, i)); };
    auto draw = [&](TiePoint a, TiePoint b) {
      drawSLineByTwoP(ob1, ob2, mmDC, mode, linePrimitive, colorCode, styleCode, 3, BorT, a.x, a.y, b.x, b.y);
    };
    // Equal steps from `from` towards `to`, each coordinate on its own.
    auto stepOf = [&](TiePoint from, TiePoint to) {
      // Each step is the absolute distance divided by K + 1, so all K lines fall strictly inside
      // the edge. For example, P2 = (0,0), P3 = (60,0) and K = 5 give a step of 10, and the fan
      // lines end at x = 10, 20, 30, 40 and 50.
      return TiePoint{float(vb::Round(vb::Divide(std::abs(double(to.x) - from.x), K + 1), 4)),
                      float(vb::Round(vb::Divide(std::abs(double(to.y) - from.y), K + 1), 4))};
    };
    auto advance = [](TiePoint& p, TiePoint step, TiePoint from, TiePoint to) {
      // The step has no sign, so the direction comes from comparing the two ends. Equal
      // coordinates take the minus branch, which does nothing because that step is 0.
      p.x = from.x < to.x ? p.x + step.x : p.x - step.x;
      p.y = from.y < to.y ? p.y + step.y : p.y - step.y;
    };
    if (n == 3) {
      // A fan from the first point to the edge between the second and the third.
      const TiePoint P1 = point(1), P2 = point(2), P3 = point(3), d = stepOf(P2, P3);
      TiePoint Q = P2;
      for (int i = 1; i <= K; ++i) {
        advance(Q, d, P2, P3);
        draw(P1, Q);
      }
    } else if (n == 4) {
      // A ladder between the edges P1-P2 and P3-P4.
      const TiePoint P1 = point(1), P2 = point(2), P3 = point(3), P4 = point(4);
      const TiePoint dA = stepOf(P1, P2), dB = stepOf(P3, P4);
      TiePoint A = P1, B = P3;
      for (int i = 1; i <= K; ++i) {
        // Both rails advance together, so rung i joins the i-th inner point of each edge, even
        // when the two edges differ in length.
        advance(A, dA, P1, P2);
        advance(B, dB, P3, P4);
        draw(A, B);
      }
    }
  });
}

void DiagramLabels::DrawRRtieLine(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget mode,
                                  int16_t curve, int16_t linePrimitive, int16_t colorCode, int16_t BorT,
                                  float styleCode, float unused, const vb::VbArray<int16_t>& pointCounts,
                                  const vb::VbArray2<float>& X, const vb::VbArray2<float>& Y,
                                  const vb::VbArray2<float>& C) {
  vb::trap(labelTrap(QStringLiteral("DrawRRtieLine")), [&] {
    // C(curve, 1) is the spacing style that getTestDLenV turns into a divisor.
    const float spacing = C(curve, 1);
    const float x1 = X(curve, 1), y1 = Y(curve, 1), x2 = X(curve, 2), y2 = Y(curve, 2);
    // The reference length: of a ternary segment in a 0 to 100 square.
    float reference;
    // For BorT 1, each end is first mapped with GetRealV from the drawn window's corners onto 0 to
    // 100. On a metafile it is then converted to pixels, and the reference length is measured
    // between the mapped ends.
    if (BorT == 1) {
      const CornerWindow& window = drawnWindow(copyDrawnBy(mode));
      auto square = [&](float x, float y) {
        TiePoint p{GetRealV(x, window.leftX, window.rightX, 0, 100), GetRealV(y, window.leftY, window.topY, 0, 100)};
        if (mode == Metafile)
          p = {float(ob1->ScaleX(p.x, ob1->ScaleMode(), surface::vbPixels)),
               float(ob1->ScaleY(p.y, ob1->ScaleMode(), surface::vbPixels))};
        return p;
      };
      const TiePoint a = square(x1, y1), b = square(x2, y2);
      reference = float(lengthOf(a.x, a.y, b.x, b.y));
    } else {
      // Otherwise the reference length is the segment's length in the same units the ticks are
      // drawn in.
      const TiePoint a = tieLinePoint(ob1, mode, BorT, x1, y1), b = tieLinePoint(ob1, mode, BorT, x2, y2);
      reference = float(lengthOf(a.x, a.y, b.x, b.y));
    }
    const TiePoint P1 = tieLinePoint(ob1, mode, BorT, x1, y1), P2 = tieLinePoint(ob1, mode, BorT, x2, y2);
    // A segment of no length has no ticks to space.
    if (P1.x == P2.x && P1.y == P2.y) return;
    // f sizes the ticks. It is 1 when the working frame's x runs from 0 to 100, 0.5 otherwise, and
    // 30 times that on a metafile or a printer.
    float f = fileLeftXTmp == 0 && fileRightXTmp == 100 ? 1.0f : 0.5f;
    if (mode == Metafile || mode == Printer) f *= 30;
    float length = reference, ticks = 0, d = 0;
    // length goes in as the reference and comes back as the drawn length. ticks and d come back as
    // the tick count and the step between ticks.
    getTestDLenV(ob2, mode, spacing, P1.x, P1.y, P2.x, P2.y, length, ticks, d);
    const float L = float(lengthOf(P1.x, P1.y, P2.x, P2.y));
    auto draw = [&](float ax, float ay, float bx, float by) {
      drawSLineByTwoP(ob1, ob2, mmDC, mode, linePrimitive, colorCode, styleCode, 4, BorT, ax, ay, bx, by);
    };
    const int T = int(ticks);
    // Three cases by orientation: sloped, horizontal and vertical. The zero-length segment has
    // already returned above.
    if (P1.x != P2.x && P1.y != P2.y) {
      // Sloped: from the end with the smaller x, a tick across the segment at every step.
      const TiePoint from = P1.x < P2.x ? P1 : P2, to = P1.x < P2.x ? P2 : P1;
      TiePoint Q = from;
      for (int k = 1; k <= T; ++k) {
        TiePoint a = Q, b = Q;
        // The two ends of each tick are got from Q by MoveXYUDAPI, with the same f and opposite
        // signs.
        MoveXYUDAPI(Q.x, Q.y, a.x, a.y, from.x, to.x, from.y, to.y, f, 1);
        MoveXYUDAPI(Q.x, Q.y, b.x, b.y, from.x, to.x, from.y, to.y, f, -1);
        // The test uses d*k, but the tick sits at d*(k-1). So the last sloped tick lies at least
        // one step short of the far end.
        if (vb::CSng(double(d) * k) > L) break;
        draw(a.x, a.y, b.x, b.y);
        const float nx = nextXY(d, Q.x, from.x, from.y, to.x, to.y, 1);
        Q.y = nextXY(d, Q.y, from.x, from.y, to.x, to.y, 0);
        Q.x = nx;
      }
    } else if (P1.y == P2.y && P1.x != P2.x) {
      const float x0 = std::min(P1.x, P2.x);
      // Horizontal ticks start at the smaller x with j = 0, so one tick sits on the start point.
      // They stop after T + 1 ticks, or once j*d passes L. Each tick reaches f on one side of the
      // line and 1.5f on the other.
      for (int j = 0; j <= T && vb::CSng(double(d) * j) <= L; ++j) {
        const float x = float(x0 + double(d) * j);
        draw(x, P1.y + f, x, P1.y - 1.5f * f);
      }
    } else if (P1.x == P2.x && P1.y != P2.y) {
      const float y0 = std::min(P1.y, P2.y);
      for (int j = 0; j <= T && vb::CSng(double(d) * j) <= L; ++j) {
        const float y = float(y0 + double(d) * j);
        // Vertical ticks are f long in all and centred on the segment.
        draw(P1.x + f / 2, y, P1.x - f / 2, y);
      }
    }
  });
}

void DiagramLabels::getTestDLenV(surface::Surface* target, OutputTarget mode, float spacingStyle, float x1, float y1,
                                 float x2, float y2, float& length, float& tickCount, float& step) {
  vb::trap(labelTrap(QStringLiteral("getTestDLenV")), [&] {
    float u;
    // u is a unit taken from the target's text width, with its own divisor for each target. The
    // metafile measures "O" and rounds to two decimals; the printer and the screen measure "M".
    if (mode == Metafile) u = float(vb::Round(target->TextWidth(QStringLiteral("O")) / 54.2037 / 1300, 2));
    else if (mode == Printer) u = float(target->TextWidth(QStringLiteral("M")) / 34.2037);
    else u = float(target->TextWidth(QStringLiteral("M")) / 60.2037);
    const float s = spacingStyle;
    double E;
    // E is u divided according to the style. Style 0 gives u. Style 1 and anything above 1 give
    // u/2. 0.8, 0.7 and any other value below 1 give u/3. 0.35 gives u/4.
    if (s == 0) E = u;
    else if (s == 1) E = u / 2.0;
    else if (s == 0.8f || s == 0.7f) E = u / 3.0;
    else if (s == 0.35f) E = u / 4.0;
    else if (s > 1) E = u / 2.0;
    else E = u / 3.0;
    E = vb::Round(E, 4);
    // The first two characters of the ratio's decimal text: 5.7 gives 5, 573.1 gives 57.
    const float ratio = vb::CSng(vb::Divide(length, E));
    // G is that figure plus 2, so a ratio of 573.1 gives G = 59.
    const double G = vb::Val(vb::Left(vb::CStr(ratio), 2)) + 2;
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    const float L = float(vb::Round(std::sqrt(dx * dx + dy * dy), 4));
    // The output length becomes the segment's true length, replacing the reference that was passed
    // in.
    length = L;
    float D = float(L / G);
    // D starts at L/G. It is then cut by 3/4, by 2/3 and by 1/2, each at most once, while D*G
    // rounded to four places still exceeds L.
    if (vb::Round(double(D) * G, 4) > L) D = D * 3 / 4;
    if (vb::Round(double(D) * G, 4) > L) D = D * 2 / 3;
    if (vb::Round(double(D) * G, 4) > L) D = D / 2;
    auto count = [&] { return vb::Round(vb::Divide(L, D)); };
    double N = count();
    // Fewer than three steps shrinks D again. For example, L = 10 and D = 5 give N = 2; then D =
    // 3.75 gives 10/3.75 = 2.67, which rounds to N = 3.
    if (N < 3) {
      D = D * 3 / 4;
      N = count();
      if (N < 3) {
        D = D * 2 / 3;
        N = count();
      }
    }
    // The step spreads L evenly over the rounded N, so it can differ from D. The tick count is N +
    // 1, so that both ends are counted.
    step = vb::CSng(vb::Divide(L, N));
    tickCount = float(N + 1);
  });
}

} // namespace diagram
