#include "windows/diagram/ToolbarRules.h"

namespace diagramwindow {
namespace {

const QString kNotApplicable = QStringLiteral("No such function exists for this type of diagram!");
const QString kNoCommonRange = QStringLiteral("These two diagrams have no common range!");
const QString kOtherUnit = QStringLiteral("A mol%(or wt%) diagram can not be overlaid on a wt%(or mol%) diagram!");
const QString kOverlayTakenOff =
    QStringLiteral("The overlay was taken off: its end members are not this diagram's, so it can not be converted "
                   "with their formula weights.");

// Both X axes in mol%, or both in wt%: their titles begin alike.
bool sameUnit(const QString& a, const QString& b) { return a.left(3) == b.left(3); }

} // namespace

void ToolbarRules::diagramOpened(diagram::userPen_CD& pen) {
  pen_ = &pen;
  view_ = viewAsRead(pen);
}

bool ToolbarRules::pressed(Button button) const {
  switch (button) {
  case Button::CurveFollow: return on(PointerTool::CurveFollow);
  case Button::LeverRule: return on(PointerTool::LeverRule);
  case Button::Overlay: return view_.overlay;
  case Button::Mirror: return view_.mirrored;
  case Button::Rotation: return view_.rotated();
  default: return false;
  }
}

bool ToolbarRules::refused(Button button) const {
  switch (button) {
  case Button::LeverRule: return pen_->LEVERRULEF;
  case Button::Mirror: return pen_->MIRRORF;
  case Button::Rotation: return pen_->ROTATEF;
  case Button::MolToWt:
  case Button::WtToMol: {
    // The drawing of a ternary diagram says in the rotation's flag (and the
    // conversions' flags alike, which the opening set by the unit) whether
    // it is the whole triangle, where rotation and conversion apply. The
    // unit is the one shown: a conversion is refused towards it.
    const diagram::TypeLetter letter = diagram::typeLetterOf(pen_->fileTitle);
    const bool applies = !pen_->NOCHANGEMOLWT && (letter == diagram::TypeLetter::B ||
                                                  (letter == diagram::TypeLetter::T && !pen_->ROTATEF));
    const AxisUnit towards = button == Button::MolToWt ? AxisUnit::WtPercent : AxisUnit::MolPercent;
    return !applies || view_.shown == towards;
  }
  default: return false;
  }
}

void ToolbarRules::refuse() { window_.tell(kNotApplicable); }

void ToolbarRules::switchOff(PointerTool tool) {
  if (!on(tool)) return;
  window_.switchTool(tool, false);
  window_.clearToolReadOut();
}

void ToolbarRules::switchOffPointerTools() {
  switchOff(PointerTool::LeverRule);
  switchOff(PointerTool::CurveFollow);
}

void ToolbarRules::toggle(PointerTool tool) {
  const bool next = !on(tool);
  window_.switchTool(tool, next);
  if (!next) window_.clearToolReadOut();
}

void ToolbarRules::click(Button button) {
  switch (button) {
  case Button::ZoomIn:
    // Not even curve following goes off at the deepest level.
    if (zoom_.level() >= kDeepestZoom) return;
    switchOffPointerTools();
    return window_.switchTool(PointerTool::ZoomBox, true);
  case Button::ZoomOut:
    switchOffPointerTools();
    if (zoom_.level() == 1) window_.switchTool(PointerTool::ZoomBox, false);
    if (zoom_.level() >= 1) window_.zoomOut();
    return;
  case Button::CurveFollow:
    switchOff(PointerTool::LeverRule);
    return toggle(PointerTool::CurveFollow);
  case Button::LeverRule:
    switchOff(PointerTool::CurveFollow);
    if (refused(button)) return refuse();
    return toggle(PointerTool::LeverRule);
  case Button::Overlay:
    switchOffPointerTools();
    return toggleOverlay();
  case Button::Mirror: {
    switchOffPointerTools();
    if (refused(button)) return refuse();
    DiagramView mirrored = view_;
    mirrored.mirrored = !mirrored.mirrored;
    return show(mirrored);
  }
  case Button::Rotation:
    switchOffPointerTools();
    if (refused(button)) return refuse();
    return window_.chooseRotation();
  case Button::MolToWt:
  case Button::WtToMol:
    switchOffPointerTools();
    return convertTowards(button == Button::MolToWt);
  }
}

// Off, the diagram is shown as the view says without it.
void ToolbarRules::toggleOverlay() {
  if (view_.overlay) {
    DiagramView off = view_;
    off.overlay = false;
    return show(off);
  }
  if (window_.readOverlay()) overlayRead();
}

// The read made the working copy the diagram as read: it is made again for
// the view, with the overlay as it would be drawn; a refusal (the read's
// own of another type, no common range, another unit as shown) leaves it
// as the view had it, and the canvas as it was.
void ToolbarRules::overlayRead() {
  DiagramView with = view_;
  with.overlay = true;
  if (pen_->candoOverlay) {
    rebuildWorkingCopy(*pen_, with);
    if (!pen_->hasCommonRange(diagram::typeLetterOf(pen_->fileTitleOver))) window_.tell(kNoCommonRange);
    else if (!sameUnit(pen_->strHorLbTmp, pen_->strHorLbOver)) window_.tell(kOtherUnit);
    else return show(with);
  }
  rebuildWorkingCopy(*pen_, view_);
}

// A converted diagram goes back to its unit as read at once; one shown as
// read asks the calculator for the molar masses.
void ToolbarRules::convertTowards(bool towardsWt) {
  if (refused(towardsWt ? Button::MolToWt : Button::WtToMol)) return refuse();
  if (!view_.converted()) return window_.openCalculator(towardsWt);
  DiagramView back = view_;
  back.shown = back.asRead;
  show(back);
}

void ToolbarRules::converted(int direction, const EndMembers<float>& weightsShown) {
  DiagramView next = view_;
  next.weights = next.exchanged(weightsShown);
  if (direction == 0) next.shown = AxisUnit::WtPercent;
  else if (direction == 1) next.shown = AxisUnit::MolPercent;
  show(next);
}

void ToolbarRules::rotate(int16_t order) {
  DiagramView next = view_;
  next.cornerOrder = order;
  show(next);
}

// An overlay that cannot follow a conversion goes, and the user is told
// why: a mol% axis never stands under a wt% overlay or the reverse.
void ToolbarRules::show(const DiagramView& view) {
  view_ = view;
  const bool overlayFollows = rebuildWorkingCopy(*pen_, view_);
  if (!overlayFollows) {
    view_.overlay = false;
    rebuildWorkingCopy(*pen_, view_);
  }
  window_.redraw();
  if (!overlayFollows) window_.tell(kOverlayTakenOff);
}

} // namespace diagramwindow
