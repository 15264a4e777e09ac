#pragma once
// The end members of a diagram as its text names them: the components its
// title's system names ("B Pb-Sn (...)", "T CaO-Al2O3-SiO2 ..."), put at
// their places by what the axis title or the corner names say. A binary
// axis title names the component whose 100 % is the axis's end ("Wt % Sn"),
// the right end member; the title's other component is the left one. The
// labels 1 to 3 of a whole ternary triangle name its top, left and right
// corners; a part of the triangle has no corners of its components.

#include "diagram/model/DiagramSet.h"

#include <QString>
#include <array>

namespace diagramwindow {

// Left, right and top, in that order.
template <class T>
using EndMembers = std::array<T, 3>;
constexpr int kLeftMember = 0, kRightMember = 1, kTopMember = 2;

// The names of the end members of a diagram as read; each empty where the
// text does not say it (the top of a binary diagram always).
EndMembers<QString> endMembersOf(const diagram::DiagramSet& asRead);

// Whether two diagrams have the same end members at the same places, every
// place they need named.
bool sameEndMembers(const EndMembers<QString>& a, const EndMembers<QString>& b, bool ternary);

} // namespace diagramwindow
