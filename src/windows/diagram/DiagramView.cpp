#include "windows/diagram/DiagramView.h"

#include "diagram/model/SetTransforms.h"

namespace diagramwindow {
namespace {

using diagram::TypeLetter;

// 0 converts mol% to wt%, 1 wt% to mol%.
int16_t directionTo(AxisUnit unit) { return unit == AxisUnit::WtPercent ? 0 : 1; }

void setWeights(diagram::userPen_CD& pen, const EndMembers<float>& weights) {
  pen.LeftWTValue = weights[kLeftMember];
  pen.RightWTValue = weights[kRightMember];
  pen.TopWTValue = weights[kTopMember];
}

// The base is numbered as read unless left and right are exchanged (the
// exchanges of the top leave the numbering as they find it). The masses
// are those of the corners as shown, so the rotated points are converted
// with them.
void rebuildTernary(diagram::userPen_CD& pen, const DiagramView& view) {
  pen.gSwitchV = pen.HAxStartXTmp;
  pen.gSignV = 1;
  if (view.cornerOrder != kStoredOrder) {
    int16_t order = view.cornerOrder;
    pen.SwitchXYForRotateTD(order);
  }
  setWeights(pen, view.exchanged(view.weights));
  if (view.converted()) {
    int16_t direction = directionTo(view.shown);
    pen.exchangeMolWtForT(direction);
  }
}

// The axis is converted with the points, with the masses as read; the
// mirror then works on the converted values, so the composition stays with
// its component. The masses are left as the end members are shown.
void rebuildBinary(diagram::userPen_CD& pen, const DiagramView& view) {
  setWeights(pen, view.weights);
  if (view.converted()) {
    int16_t direction = directionTo(view.shown);
    if (!(pen.fileLeftXTmp == 0 && pen.fileRightXTmp == 100.0f)) pen.exchangeXaxisV(direction);
    pen.exchangeMolWt(direction);
  }
  if (view.mirrored) pen.changeDataForMirror();
  pen.gSwitchV = view.mirrored ? pen.HAxEndXTmp : pen.HAxStartXTmp;
  pen.gSignV = view.mirrored ? -1 : 1;
  setWeights(pen, view.exchanged(view.weights));
}

// The overlay as drawn, from the overlay as read: put in the corner order
// shown, converted into the unit shown where it is in the other one (which
// takes the diagram's end members and their masses), then mirrored about
// the diagram's own axis. False when it stays in another unit.
bool rebuildOverlay(diagram::userPen_CD& pen, const DiagramView& view) {
  const diagram::DiagramSet overlay = pen.overSet();
  const diagram::DiagramSet asRead = pen.overlayAsRead.refs();
  diagram::copySet(asRead, overlay, true);
  const bool ternary = diagram::typeLetterOf(asRead.title) == TypeLetter::T;
  const EndMembers<QString> names = endMembersOf(asRead);
  if (ternary && view.cornerOrder != kStoredOrder)
    diagram::rotateSet(overlay, asRead, view.cornerOrder, !names[kTopMember].isEmpty());
  const AxisUnit unit = unitOfAxisTitle(asRead.xAxis.caption);
  if (unit != view.shown && unit != AxisUnit::Other && view.shown != AxisUnit::Other) {
    const EndMembers<float>& w = view.weights;
    if (!sameEndMembers(names, endMembersOf(pen.readSet()), ternary) || w[kLeftMember] == 0 ||
        w[kRightMember] == 0 || (ternary && w[kTopMember] == 0))
      return false;
    const EndMembers<float> shown = view.exchanged(w);
    if (ternary)
      diagram::convertTernarySet(overlay, shown[kLeftMember], shown[kRightMember], shown[kTopMember],
                                 directionTo(view.shown));
    else diagram::convertBinarySet(overlay, w[kLeftMember], w[kRightMember], directionTo(view.shown));
  }
  if (view.mirrored) diagram::mirrorSet(overlay, pen.fileLeftXTmp + pen.fileRightXTmp);
  return true;
}

} // namespace

std::pair<int, int> DiagramView::exchangedPlaces() const {
  if (mirrored) return {kLeftMember, kRightMember};
  switch (cornerOrder) {
  case kLeftRight: return {kLeftMember, kRightMember};
  case kLeftTop: return {kLeftMember, kTopMember};
  case kRightTop: return {kRightMember, kTopMember};
  default: return {kLeftMember, kLeftMember};
  }
}

DiagramView viewAsRead(const diagram::userPen_CD& pen) {
  DiagramView view;
  view.asRead = pen.IsMolPer ? AxisUnit::MolPercent : pen.IsWtPer ? AxisUnit::WtPercent : AxisUnit::Other;
  view.shown = view.asRead;
  return view;
}

bool rebuildWorkingCopy(diagram::userPen_CD& pen, const DiagramView& view) {
  pen.setOrgAraToTemAra();
  if (diagram::typeLetterOf(pen.fileTitle) == TypeLetter::T) rebuildTernary(pen, view);
  else rebuildBinary(pen, view);
  return !view.overlay || rebuildOverlay(pen, view);
}

} // namespace diagramwindow
