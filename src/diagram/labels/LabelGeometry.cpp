// Angles and directions of segments, and points along and beside them.

#include "diagram/labels/DiagramLabels.h"
#include "diagram/labels/LabelFaces.h"
#include "platform/vb/Conversions.h"

#include <cmath>

namespace diagram {

using namespace labels;
using enum OutputTarget;

namespace {
constexpr double kPi = 3.14159265358979;
}

// Returns the segment's angle as an escapement in tenths of a degree, with y negated. (0,0)-(1,1)
// gives -450, (0,0)-(1,-1) gives 450 and (0,0)-(-1,0) gives 1800; a vertical segment gives 0.
int32_t DiagramLabels::getAngleAPI(float x1, float y1, float x2, float y2) {
  int32_t angle = 0;
  vb::trap(labelTrap(QStringLiteral("getAngleAPI")), [&] {
    const float dx = vb::CSng(double(x2) - x1);
    if (dx == 0) return;
    float a = vb::CSng(std::atan((double(y2) - y1) / (double(x2) - x1)));
    if (dx < 0) a = vb::CSng(a - kPi);
    angle = vb::CLng(-double(a) * 180 / kPi * 10);
  });
  return angle;
}

// Orders the two points by y, then by x: -1 when the first is smaller, 1 when it is larger, and 0
// when they coincide.
int16_t DiagramLabels::getDirectionAPI(float x1, float y1, float x2, float y2) {
  if (y1 < y2) return -1;
  if (y1 > y2) return 1;
  if (x1 < x2) return -1;
  if (x1 > x2) return 1;
  return 0;
}

// Moves base by d along the segment's unit direction, in x for selector 1 and in y for 0. For
// (0,0)-(3,4), d 10, base 2 and selector 1, the result is 8. Any other selector gives 0, and a
// zero-length segment gives base.
void DiagramLabels::getNextXYAPI(float& d, float& base, float& x1, float& y1, float& x2, float& y2, int16_t& selector,
                                 float& result) {
  vb::trap(labelTrap(QStringLiteral("getNextXYAPI")), [&] {
    if (selector != 0 && selector != 1) {
      result = 0;
      return;
    }
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0) {
      result = base;
      return;
    }
    result = vb::CSng(base + d * (selector == 1 ? dx : dy) / length);
  });
}

float DiagramLabels::nextXY(float d, float base, float x1, float y1, float x2, float y2, int16_t selector) {
  float result = 0;
  getNextXYAPI(d, base, x1, y1, x2, y2, selector, result);
  return result;
}

// Moves the start of a slanted label along its segment and then off to one side, by multiples of
// the width of "O". Level and vertical segments are left as they are, and targets isDrawingTarget
// rejects move by zero.
void DiagramLabels::changeXYBaseOnXYXY(surface::Surface* surface, surface::Surface* target, OutputTarget mode,
                                       float& x1, float& y1, float x2, float y2) {
  vb::trap(labelTrap(QStringLiteral("changeXYBaseOnXYXY")), [&] {
    surface::Surface* measure = mode == Metafile ? surface : target;
    const double widthO = isDrawingTarget(mode) ? measure->TextWidth(QStringLiteral("O")) : 0;
    const double w = mode == Metafile ? widthO * 0.5 : mode == Screen ? widthO : widthO * 0.05;
    // Factors of the move off the segment on each target.
    auto off = [&](double metafile, double screen, double printer) {
      return widthO * (mode == Metafile ? metafile : mode == Screen ? screen : printer);
    };
    double along = 0, h = 0;
    int16_t side = 0;
    // When both coordinates fall from the first point to the second, the move along the segment is
    // doubled and the move off it is larger.
    if (x1 > x2 && y1 < y2) along = w, h = off(5, 0.8, 1.2), side = 1;
    else if (x1 < x2 && y1 > y2) along = w, h = off(5, 0.8, 1.2), side = -1;
    else if (x1 < x2 && y1 < y2) along = w, h = off(5, 0.8, 1.2), side = -1;
    else if (x1 > x2 && y1 > y2) along = 2 * w, h = off(5, 0.9, 1.4), side = 1;
    else return;
    y1 = nextXY(float(along), y1, x1, y1, x2, y2, 0);
    x1 = nextXY(float(along), x1, x1, y1, x2, y2, 1);
    MoveXYUDAPI(x1, y1, x1, y1, x1, x2, y1, y2, h, side);
  });
}

// Gives the x (selector 0) or y (selector 1) where the text ends when drawn from (x, y) at angle.
// At 900, a text 20 wide ends 20 above y; any other selector gives 0.
double DiagramLabels::getXYVfollowAngle(surface::Surface* surface, surface::Surface* target, const QString& text,
                                        OutputTarget mode, int32_t angle, float x, float y, int16_t selector) {
  double result = 0;
  vb::trap(labelTrap(QStringLiteral("getXYVfollowAngle")), [&] {
    const double w = (mode == Metafile ? surface : target)->TextWidth(text);
    const double theta = angle / 10.0 * kPi / 180;
    if (selector == 0) result = x + w * std::cos(theta);
    else if (selector == 1) result = y - w * std::sin(theta);
  });
  return result;
}

} // namespace diagram
