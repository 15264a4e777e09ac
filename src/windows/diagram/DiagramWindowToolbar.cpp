// The diagram window's toolbar: the one place where the user switches the
// window's tools. The rules live in ToolbarRules; here its clicks reach
// them, and what they ask for is done with the window's canvas, dialogs
// and drawing.

#include "windows/diagram/MainQORGUIFrm_CD.h"

#include "platform/controls/Toolbar.h"
#include "platform/db/Connection.h"
#include "platform/ui/MessageBox.h"
#include "windows/diagram/RotateTT_CD.h"
#include "windows/diagram/WindowTrap.h"
#include "windows/diagram/frmOverly_CD.h"
#include "windows/diagram/periodicTableFrm_CD.h"

using diagramwindow::Button;
using diagramwindow::PointerTool;
using diagramwindow::windowTrap;

std::unique_ptr<diagramwindow::ToolbarRules> MainQORGUIFrm_CD::makeToolbarRules() {
  diagramwindow::ToolbarRules::Window window;
  window.tell = [](const QString& text) { ui::MsgBox(text, ui::vbInformation, QStringLiteral("Veduz-CDRom")); };
  window.switchTool = [this](PointerTool tool, bool on) {
    switch (tool) {
    case PointerTool::CurveFollow: return modes_->curveFollowFF(on, on);
    case PointerTool::LeverRule: return modes_->LevelRuleFF(on, on);
    case PointerTool::ZoomBox: return modes_->zoomInFF(on, on);
    }
  };
  window.toolOn = [this] { return modes_->toolOn(); };
  window.clearToolReadOut = [this] { clearToolReadOut(); };
  window.zoomOut = [this] {
    if (!zoom_.zoomOut()) return;
    SetWorldWindow(2);
    if (getZoomIndex() == 0) return;
    scrollWorldVertical();
    scrollWorldHorizontal();
  };
  window.readOverlay = [this] { return readOverlay(); };
  window.chooseRotation = [this] {
    RotateTT_CD& dialog = RotateTT_CD::instance();
    dialog.myQORMainfrm = this;
    dialog.ShowModal();
  };
  window.openCalculator = [this](bool towardsWt) {
    periodicTableFrm_CD& calculator = periodicTableFrm_CD::instance();
    calculator.myQORMainfrm = this;
    calculator.setWindowTitle(towardsWt ? QStringLiteral("Mol% to Wt%") : QStringLiteral("Wt% to Mol%"));
    calculator.ShowModal();
  };
  window.redraw = [this] { reDrawDiagram(); };
  return std::make_unique<diagramwindow::ToolbarRules>(std::move(window), zoom_);
}

void MainQORGUIFrm_CD::asxToolbar1_ButtonClick(int index) {
  vb::trap(windowTrap(QStringLiteral("asxToolbar1_ButtonClick")), [&] {
    if (index >= 1 && index <= diagramwindow::kButtonCount) rules_->click(Button(index));
  });
  showToolState();
}

void MainQORGUIFrm_CD::showToolState() {
  for (int index = 1; index <= diagramwindow::kButtonCount; ++index)
    asxToolbar1->SetButtonPressed(index, rules_->pressed(Button(index)));
}

void MainQORGUIFrm_CD::switchOffPointerTools() {
  rules_->switchOffPointerTools();
  showToolState();
}

// The picker is shown with the base diagram; a diagram picked is read into
// the overlay set.
bool MainQORGUIFrm_CD::readOverlay() {
  frmOverly_CD& picker = frmOverly_CD::instance();
  picker.BaseVolumeNo = VolNum;
  picker.BaseFigureNo = FigNum;
  picker.BaseFigOrder = SelectedFigOrder;
  picker.BaseDiagramType = FigType;
  picker.ShowModal();
  if (!picker.ReadyForOverlay) return false;
  // The choice is copied out of the picker: the read runs the event loop
  // (a busy database, its messages), and the picker is the frame's.
  const QString volume = picker.OverlayVolumeNo, figure = picker.OverlayFigureNo, order = picker.OverlayFigOrder;
  bool overlay = true;
  QString overlayType = picker.OverlayDiagramType;
  // Told that the database is busy, the read has read nothing: the overlay
  // read before it is not drawn in its place.
  const db::BusyOnce reading;
  myPen->ReadFile_DB(volume, figure, order, overlay, overlayType);
  return !reading.found();
}

void MainQORGUIFrm_CD::convertWorkingCopy(int16_t direction, const diagramwindow::EndMembers<float>& weightsShown) {
  rules_->converted(direction, weightsShown);
  showToolState();
}

diagramwindow::EndMembers<QString> MainQORGUIFrm_CD::endMembersShown() {
  return rules_->view().exchanged(diagramwindow::endMembersOf(myPen->readSet()));
}

diagramwindow::EndMembers<float> MainQORGUIFrm_CD::weightsShown() const {
  return rules_->view().exchanged(rules_->view().weights);
}

void MainQORGUIFrm_CD::rotateTo(int16_t order) {
  rules_->rotate(order);
  showToolState();
}
