#pragma once
// The texts of the diagram window's read-out boxes: where the pointer is in
// diagram values (Text1..Text7), and the result of curve following or the
// lever rule (Text8..Text14). Each group is a title and three label and
// value pairs; values are rounded to two places, halves to even.
//
// Canvas positions are turned into diagram values over the plot frame of
// the last screen drawing and the window of diagram values that drawing
// showed, so that a read-out gives the value of what is drawn under it.

#include "diagram/curves/userPen_CD.h"
#include "windows/diagram/LeverRule.h"

#include <QString>
#include <array>

namespace diagramwindow {

using ReadOut = std::array<QString, 7>;

// The unit an X-axis title names: mol% when it holds "Mol", else wt% when
// it holds "Wt" (case counts).
enum class AxisUnit { MolPercent, WtPercent, Other };
AxisUnit unitOfAxisTitle(const QString& title);

// A value as the boxes show it: two places, halves to even, at most seven
// significant digits, never "-0".
QString readOutValue(float value);

// The pointer at (x, y) in canvas units, by the type letter of the diagram
// as read; values of "Q" and "S" only inside their frames, of "T" only
// inside the triangle. A binary composition is given in the unit and the
// numbering the X axis shows (converted, or mirrored).
ReadOut pointerReadOut(diagram::userPen_CD& pen, float x, float y);

// A point found by curve following: composition and temperature of a "B"
// diagram, the three shares of a "T" diagram; nothing for other types.
ReadOut curveFollowReadOut(diagram::userPen_CD& pen, float x, float y);

// The lever rule's shares of a point on a bar from leftX to rightX: the
// right share grows towards the bar's right end. A bar of no length leaves
// the shares as they were (none shown when none were known). The
// temperature is read at the bar's height in the standard frame.
ReadOut leverRuleReadOut(diagram::userPen_CD& pen, float leftX, float rightX, float x, float y, LeverShares& shares);

} // namespace diagramwindow
