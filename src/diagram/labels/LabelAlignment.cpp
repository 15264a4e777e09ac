// Start points of right-aligned and centred labels, and the move of a point
// at right angles to a segment.

#include "diagram/labels/DiagramLabels.h"
#include "diagram/labels/LabelFaces.h"
#include "platform/vb/Conversions.h"

#include <cmath>

namespace diagram {

using namespace labels;
using enum OutputTarget;

// Moves a label's start x left so the text is centred on x ("C") or ends at x ("R"). Any other
// code, or a target isDrawingTarget rejects, leaves x unchanged.
void DiagramLabels::setNewStartStrXAPI(OutputTarget mode, float& x, float length, const QString& code) {
  vb::trap(labelTrap(QStringLiteral("setNewStartStrXAPI")), [&] {
    if (!isDrawingTarget(mode)) return;
    // The metafile's units are finer than the picture box's the length was measured on.
    const double centre = mode == Metafile ? length / 2.0 * 8 : length / 2.0;
    const double right = mode == Metafile ? double(length) * 10 : length;
    if (code == QLatin1String("C")) x = float(x - centre);
    else if (code == QLatin1String("R")) x = float(x - right);
  });
}

// Applies the same shifts to vertical text along y, with metafile factors 5 and 7. For "R" with
// length 10 on the screen, y becomes y + 10, or y - 10 at escapement 2700.
void DiagramLabels::setNewStartStrYAPI(OutputTarget mode, float& y, float length, const QString& code,
                                       int32_t escapement) {
  vb::trap(labelTrap(QStringLiteral("setNewStartStrYAPI")), [&] {
    if (!isDrawingTarget(mode)) return;
    double shift = 0;
    if (code == QLatin1String("C")) shift = mode == Metafile ? length / 2.0 * 5 : length / 2.0;
    else if (code == QLatin1String("R")) shift = mode == Metafile ? double(length) * 7 : length;
    else return;
    // Text running down the page (2700) starts higher, text running up lower.
    y = float(escapement == 2700 ? y - shift : y + shift);
  });
}

// Moves the start along the segment by half the length back ("C"), the whole length back ("R") or
// half forward ("B"). For (0,0)-(3,4), S is 5, so length 10 with "C" gives part -1 and a move of
// (-3,-4), five units back.
void DiagramLabels::setNewStartStrAngleAPI(float& x, float& y, float length, float x1, float y1, float x2, float y2,
                                           const QString& code, OutputTarget mode) {
  vb::trap(labelTrap(QStringLiteral("setNewStartStrAngleAPI")), [&] {
    if (!isDrawingTarget(mode)) return;
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    const double S = std::sqrt(dx * dx + dy * dy);
    double part = 0;
    if (code == QLatin1String("C")) part = -vb::Divide(length, 2 * S);
    else if (code == QLatin1String("R")) part = -vb::Divide(length, S);
    else if (code == QLatin1String("B")) part = vb::Divide(length, 2 * S);
    else return;
    const float nx = vb::CSng(x + dx * part);
    y = vb::CSng(y + dy * part);
    x = nx;
  });
}

// Moves (x, y) a distance d at right angles to the segment; the parameter order is x1, x2, y1, y2.
// A level or vertical segment, or a side other than -1 or 1, leaves xOut and yOut untouched.
void DiagramLabels::MoveXYUDAPI(float x, float y, float& xOut, float& yOut, float x1, float x2, float y1, float y2,
                                double d, int16_t side) {
  vb::trap(labelTrap(QStringLiteral("MoveXYUDAPI")), [&] {
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    if (dx == 0 || dy == 0 || (side != -1 && side != 1)) return;
    const double S = std::sqrt(dx * dx + dy * dy);
    // For dx 3, dy 4 and d 5, a is 4 and b is 3. With side -1 the point moves by (+4, -3), which
    // is at right angles to (3, 4).
    const double a = std::abs(d * dy / S), b = std::abs(d * dx / S);
    const bool sameSigns = (dx > 0 && dy > 0) || (dx < 0 && dy < 0);
    const double nx = side == -1 ? (sameSigns ? x + a : x - a) : (sameSigns ? x - a : x + a);
    const double ny = side == -1 ? y - b : y + b;
    xOut = float(vb::Round(nx, 4));
    yOut = float(vb::Round(ny, 4));
  });
}

} // namespace diagram
