#pragma once
// What the diagram window shows of the diagram as read: the unit its
// composition is shown in, a binary diagram mirrored, a ternary diagram in
// another corner order, the overlay drawn over it, and the molar masses of
// its end members. The working copy and the overlay as drawn are both made
// again from their copies as read and this one value, so the order in which
// the tools were used never moves a curve, every tool applies to the
// overlay as to the diagram under it, and a conversion back gives the
// diagram as read exactly. Kept here rather than in the diagram object's
// tool flags, which every drawing of a ternary diagram rewrites.

#include "diagram/curves/userPen_CD.h"
#include "windows/diagram/EndMembers.h"
#include "windows/diagram/ReadOuts.h"

#include <cstdint>
#include <utility>

namespace diagramwindow {

// The corner orders of a ternary diagram, as the rotation takes them:
// left and right, left and top, right and top exchanged, or the stored one
// chosen again. kStoredOrder: none chosen since the diagram was read.
constexpr int16_t kLeftRight = 0, kLeftTop = 1, kRightTop = 2, kDefaultOrder = 3, kStoredOrder = -1;

struct DiagramView {
  AxisUnit asRead = AxisUnit::Other;
  AxisUnit shown = AxisUnit::Other;
  bool mirrored = false;
  int16_t cornerOrder = kStoredOrder;
  bool overlay = false;
  // The molar masses of the end members as read (0: not known yet).
  EndMembers<float> weights{};

  bool converted() const { return shown != asRead; }
  bool rotated() const { return cornerOrder >= kLeftRight && cornerOrder <= kRightTop; }

  // The end members as shown (left, right, top) from those as read: a
  // mirror or a corner exchange swaps two of them, so the same call gives
  // those as read from those as shown.
  template <class T>
  EndMembers<T> exchanged(EndMembers<T> members) const {
    const auto [a, b] = exchangedPlaces();
    std::swap(members[a], members[b]);
    return members;
  }

private:
  // The two places exchanged (the same place twice for none).
  std::pair<int, int> exchangedPlaces() const;
};

// The view of a diagram as read: in the unit its opening found.
DiagramView viewAsRead(const diagram::userPen_CD& pen);

// Makes the working copy from the diagram as read for the view: converted
// with the molar masses of its end members, then mirrored or put in its
// corner order; the X axis numbered from its end while mirrored or while
// left and right are exchanged. With the overlay on, the overlay as drawn
// is made from the overlay as read the same way, in the same unit as the
// diagram under it where it can be: false when it cannot (it is in
// another unit, and its end members are not the diagram's, or their
// masses are not known).
bool rebuildWorkingCopy(diagram::userPen_CD& pen, const DiagramView& view);

} // namespace diagramwindow
