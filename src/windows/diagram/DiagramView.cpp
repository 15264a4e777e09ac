#include "windows/diagram/DiagramView.h"

#include <utility>

namespace diagramwindow {
namespace {

// 0 converts mol% to wt%, 1 wt% to mol%.
int16_t directionTo(AxisUnit unit) { return unit == AxisUnit::WtPercent ? 0 : 1; }

// Each exchange of two corners is its own inverse.
void exchangeCorners(diagram::userPen_CD& pen, int16_t order) {
  switch (order) {
  case kLeftRight: std::swap(pen.LeftWTValue, pen.RightWTValue); break;
  case kLeftTop: std::swap(pen.LeftWTValue, pen.TopWTValue); break;
  case kRightTop: std::swap(pen.RightWTValue, pen.TopWTValue); break;
  default: break;
  }
}

// The base is numbered as read unless left and right are exchanged (the
// exchanges of the top leave the numbering as they find it).
void rebuildTernary(diagram::userPen_CD& pen, const DiagramView& view) {
  pen.gSwitchV = pen.HAxStartXTmp;
  pen.gSignV = 1;
  if (view.cornerOrder != kStoredOrder) {
    int16_t order = view.cornerOrder;
    pen.SwitchXYForRotateTD(order);
  }
  // The masses are those of the corners as shown, so the rotated points
  // are converted with them.
  if (view.converted()) {
    int16_t direction = directionTo(view.shown);
    pen.exchangeMolWtForT(direction);
  }
}

// The axis is converted with the points; the mirror then works on the
// converted values, so the composition stays with its component.
void rebuildBinary(diagram::userPen_CD& pen, const DiagramView& view) {
  if (view.converted()) {
    int16_t direction = directionTo(view.shown);
    if (!(pen.fileLeftXTmp == 0 && pen.fileRightXTmp == 100.0f)) pen.exchangeXaxisV(direction);
    pen.exchangeMolWt(direction);
  }
  if (view.mirrored) pen.changeDataForMirror();
  pen.gSwitchV = view.mirrored ? pen.HAxEndXTmp : pen.HAxStartXTmp;
  pen.gSignV = view.mirrored ? -1 : 1;
}

} // namespace

DiagramView viewAsRead(const diagram::userPen_CD& pen) {
  DiagramView view;
  view.asRead = pen.IsMolPer ? AxisUnit::MolPercent : pen.IsWtPer ? AxisUnit::WtPercent : AxisUnit::Other;
  view.shown = view.asRead;
  return view;
}

void rebuildWorkingCopy(diagram::userPen_CD& pen, const DiagramView& view) {
  pen.setOrgAraToTemAra();
  if (diagram::typeLetterOf(pen.fileTitle) == diagram::TypeLetter::T) rebuildTernary(pen, view);
  else rebuildBinary(pen, view);
}

void carryWeights(diagram::userPen_CD& pen, int16_t fromOrder, int16_t toOrder) {
  exchangeCorners(pen, fromOrder);
  exchangeCorners(pen, toOrder);
}

} // namespace diagramwindow
