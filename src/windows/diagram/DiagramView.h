#pragma once
// What the diagram window shows of the diagram as read: the unit its
// composition is shown in, a binary diagram mirrored, a ternary diagram in
// another corner order. The working copy is made again from the diagram as
// read and these, so the order in which the tools were used never moves a
// curve, and a conversion back gives the diagram as read exactly. Kept here
// rather than in the diagram object's tool flags, which every drawing of a
// ternary diagram rewrites.

#include "diagram/curves/userPen_CD.h"
#include "windows/diagram/ReadOuts.h"

#include <cstdint>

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

  bool converted() const { return shown != asRead; }
  bool rotated() const { return cornerOrder >= kLeftRight && cornerOrder <= kRightTop; }
};

// The view of a diagram as read: in the unit its opening found.
DiagramView viewAsRead(const diagram::userPen_CD& pen);

// Makes the working copy from the diagram as read for the view: converted
// with the molar masses the diagram object holds (those of the corners as
// shown), then mirrored or put in its corner order; the X axis numbered
// from its end while mirrored or while left and right are exchanged.
void rebuildWorkingCopy(diagram::userPen_CD& pen, const DiagramView& view);

// The molar masses of the left, right and top corners follow their
// components from one corner order to another.
void carryWeights(diagram::userPen_CD& pen, int16_t fromOrder, int16_t toOrder);

} // namespace diagramwindow
