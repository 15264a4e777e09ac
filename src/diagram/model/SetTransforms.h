#pragma once
// The transforms of one copy of a diagram, whichever copy it is: the
// working copy (the diagram object's own transforms work through these) or
// the overlay as drawn over it, which the window transforms as it does the
// diagram under it. Each works on the X values of points, label anchors and
// box corners (and the Y values where a ternary corner order changes).

#include "diagram/model/DiagramSet.h"

#include <cstdint>

namespace diagram {

// A binary composition x (mol%) to w (wt%), direction 0, or back, direction
// 1, with the molar masses L and R of the left and right end members.
float molWt(float value, float L, float R, int16_t direction);

// Every x becomes `sum` - x; a label without a second anchor (0) keeps none.
void mirrorSet(const DiagramSet& s, float sum);

// A binary composition converted with the molar masses of the left and
// right end members: direction 0 mol% to wt% (caption "Wt %"), 1 wt% to
// mol% (caption "Mol %"). All or nothing; nothing when a mass is 0.
void convertBinarySet(const DiagramSet& s, float left, float right, int16_t direction);

// Every ternary point's three shares converted with the molar masses of
// the left, right and top end members, as above; nothing when a mass is 0.
void convertTernarySet(const DiagramSet& s, float left, float right, float top, int16_t direction);

// Two corners of a ternary diagram exchanged (0 left and right, 1 left and
// top, 2 right and top), or the corner order as read again (3, from
// `asRead`). Labels 1 to 3 are the corner names (top, left, right) when
// `cornerNames` is set: they stay at their corners and exchange their
// texts; every other label moves with its composition. After any choice
// no label keeps a second anchor.
void rotateSet(const DiagramSet& s, const DiagramSet& asRead, int16_t choice, bool cornerNames);

} // namespace diagram
