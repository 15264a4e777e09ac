// Curves that stand for families of tie lines: fans and ladders of tie
// lines, and rows of short cross ticks along a segment.

#include "diagram/labels/DiagramLabels.h"
#include "diagram/labels/LabelFaces.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

#include <cmath>

namespace diagram {

using namespace labels;

void DiagramLabels::getTestDLenV(surface::Surface* target, int16_t mode, float spacingStyle, float x1, float y1,
                                 float x2, float y2, float& length, float& tickCount, float& step) {
  vb::trap(labelTrap(QStringLiteral("getTestDLenV")), [&] {
    float u;
    if (mode == kMetafile) u = float(vb::Round(target->TextWidth(QStringLiteral("O")) / 54.2037 / 1300, 2));
    else if (mode == kPrinter) u = float(target->TextWidth(QStringLiteral("M")) / 34.2037);
    else u = float(target->TextWidth(QStringLiteral("M")) / 60.2037);
    const float s = spacingStyle;
    double E;
    if (s == 0) E = u;
    else if (s == 1) E = u / 2.0;
    else if (s == 0.8f || s == 0.7f) E = u / 3.0;
    else if (s == 0.35f) E = u / 4.0;
    else if (s > 1) E = u / 2.0;
    else E = u / 3.0;
    E = vb::Round(E, 4);
    // The first two characters of the ratio's decimal text: 5.7 gives 5, 573.1 gives 57.
    const float ratio = vb::CSng(vb::Divide(length, E));
    const double G = vb::Val(vb::Left(vb::CStr(ratio), 2)) + 2;
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    const float L = float(vb::Round(std::sqrt(dx * dx + dy * dy), 4));
    length = L;
    float D = float(L / G);
    if (vb::Round(double(D) * G, 4) > L) D = D * 3 / 4;
    if (vb::Round(double(D) * G, 4) > L) D = D * 2 / 3;
    if (vb::Round(double(D) * G, 4) > L) D = D / 2;
    auto count = [&] { return vb::Round(vb::Divide(L, D)); };
    double N = count();
    if (N < 3) {
      D = D * 3 / 4;
      N = count();
      if (N < 3) {
        D = D * 2 / 3;
        N = count();
      }
    }
    step = vb::CSng(vb::Divide(L, N));
    tickCount = float(N + 1);
  });
}

} // namespace diagram
