// The diagram window's toolbar: the one place where the user switches the
// window's tools. Every tool first switches off the tools that cannot run
// beside it, checks that it applies to the diagram, changes the working
// copy of the diagram object and draws the diagram again.

#include "windows/diagram/MainQORGUIFrm_CD.h"

#include "platform/controls/Toolbar.h"
#include "platform/ui/MessageBox.h"
#include "windows/diagram/RotateTT_CD.h"
#include "windows/diagram/WindowTrap.h"
#include "windows/diagram/frmOverly_CD.h"
#include "windows/diagram/periodicTableFrm_CD.h"

#include <QLineEdit>

using diagramwindow::windowTrap;

namespace {
enum Button : int {
  ZoomIn = 1,
  ZoomOut = 2,
  CurveFollow = 3,
  LeverRule = 4,
  Overlay = 5,
  Mirror = 6,
  Rotation = 7,
  MolToWt = 8,
  WtToMol = 9
};
} // namespace

// Curve following and the lever rule are switched off, their buttons
// released and their read-out cleared, before anything else changes the
// view or the diagram.
void MainQORGUIFrm_CD::switchOffPointerTools() {
  if (asxToolbar1->ButtonPressed(LeverRule)) {
    asxToolbar1->SetButtonPressed(LeverRule, false);
    modes_->LevelRuleFF(false, false);
    clearToolReadOut();
  }
  if (asxToolbar1->ButtonPressed(CurveFollow)) {
    modes_->curveFollowFF(false, false);
    asxToolbar1->SetButtonPressed(CurveFollow, false);
    clearToolReadOut();
  }
}

bool MainQORGUIFrm_CD::hasSameStartEndV() { return myPen->fileLeftXTmp == 0 && myPen->fileRightXTmp == 100.0f; }

// Both X axes in mol%, or both in wt%: their titles begin alike.
static bool hasSameMW(const QString& a, const QString& b) { return a.left(3) == b.left(3); }

// A tool the diagram's type has no use for is refused and its button released.
bool MainQORGUIFrm_CD::refused(int button, bool notApplicable) {
  if (!notApplicable) return false;
  asxToolbar1->SetButtonPressed(button, false);
  ui::MsgBox(QStringLiteral("No such function exists for this type of diagram!"), ui::vbInformation,
             QStringLiteral("Veduz-CDRom"));
  return true;
}

// After the working copy is made again from the diagram as read, the
// window's mirror, rotation and unit state are those of the diagram as read.
void MainQORGUIFrm_CD::workingCopyRebuilt() {
  mirrorClicked = false;
  rotatedView = false;
  asxToolbar1->SetButtonPressed(Mirror, false);
  asxToolbar1->SetButtonPressed(Rotation, false);
  myPen->gSwitchV = myPen->HAxStartXTmp;
  myPen->gSignV = 1;
  if (myPen->fileTypeCheck(myPen->fileTitle) == QLatin1String("B")) myPen->setUnitToolFlags();
  molToWtRequested = wtToMolRequested = false;
}

void MainQORGUIFrm_CD::showRotated(bool rotated) {
  rotatedView = rotated;
  reDrawDiagram(clickZoomInTimes);
  if (!rotated) asxToolbar1->SetButtonPressed(Rotation, false);
}

void MainQORGUIFrm_CD::asxToolbar1_ButtonClick(int index) {
  vb::trap(windowTrap(QStringLiteral("asxToolbar1_ButtonClick")), [&] {
    clickZoomInTimes = getZoomIndex();
    switch (index) {
    case ZoomIn: return zoomIn();
    case ZoomOut: return zoomOut();
    case CurveFollow: return toggleCurveFollow();
    case LeverRule: return toggleLeverRule();
    case Overlay: return toggleOverlay();
    case Mirror: return toggleMirror();
    case Rotation: return rotate();
    case MolToWt: return convertUnits(true);
    case WtToMol: return convertUnits(false);
    default: return;
    }
  });
}

void MainQORGUIFrm_CD::zoomIn() {
  if (Text(16)->text() == QLatin1String("4x")) return;
  switchOffPointerTools();
  modes_->zoomPending = true;
  modes_->zoomInFF(true, true);
}

void MainQORGUIFrm_CD::zoomOut() {
  switchOffPointerTools();
  // The level is the new one while the diagram is drawn at it.
  const QString zoom = Text(16)->text();
  if (zoom == QLatin1String("2x")) {
    modes_->zoomInFF(false, false);
    clickZoomInTimes = 0;
    ShowZoomTimes(QStringLiteral("1x"));
    SetWorldWindow(2, 0, zoomWindow0);
  } else if (zoom == QLatin1String("4x")) {
    clickZoomInTimes = 1;
    ShowZoomTimes(QStringLiteral("2x"));
    SetWorldWindow(2, 2, zoomWindow1);
    scrollWorldVertical();
    scrollWorldHorizontal();
  }
}

void MainQORGUIFrm_CD::toggleCurveFollow() {
  if (asxToolbar1->ButtonPressed(LeverRule)) {
    asxToolbar1->SetButtonPressed(LeverRule, false);
    modes_->LevelRuleFF(false, false);
    clearToolReadOut();
  }
  const bool on = !asxToolbar1->ButtonPressed(CurveFollow);
  asxToolbar1->SetButtonPressed(CurveFollow, on);
  modes_->curveFollowFF(on, on);
  if (!on) clearToolReadOut();
}

void MainQORGUIFrm_CD::toggleLeverRule() {
  if (asxToolbar1->ButtonPressed(CurveFollow)) {
    modes_->curveFollowFF(false, false);
    asxToolbar1->SetButtonPressed(CurveFollow, false);
    clearToolReadOut();
  }
  if (refused(LeverRule, myPen->LEVERRULEF)) return;
  const bool on = !asxToolbar1->ButtonPressed(LeverRule);
  asxToolbar1->SetButtonPressed(LeverRule, on);
  modes_->LevelRuleFF(on, on);
  if (!on) clearToolReadOut();
}

void MainQORGUIFrm_CD::toggleOverlay() {
  switchOffPointerTools();
  const bool on = !asxToolbar1->ButtonPressed(Overlay);
  asxToolbar1->SetButtonPressed(Overlay, on);
  if (!on) {
    overlayClick = false;
    myPen->setOrgAraToTemAra();
    workingCopyRebuilt();
    reDrawDiagram(clickZoomInTimes);
    return;
  }
  frmOverly_CD& picker = frmOverly_CD::instance();
  picker.BaseVolumeNo = VolNum;
  picker.BaseFigureNo = FigNum;
  picker.BaseFigOrder = SelectedFigOrder;
  picker.BaseDiagramType = FigType;
  picker.ShowModal();
  if (!picker.ReadyForOverlay) return asxToolbar1->SetButtonPressed(Overlay, false);
  bool overlay = true;
  QString overlayType = picker.OverlayDiagramType;
  myPen->ReadFile_DB(picker.OverlayVolumeNo, picker.OverlayFigureNo, picker.OverlayFigOrder, overlay, overlayType);
  // The read made the working copy again from the diagram as read.
  workingCopyRebuilt();
  QString refusal;
  if (myPen->candoOverlay) {
    const QString letter = myPen->fileTypeCheck(myPen->fileTitleOver);
    if (!myPen->hasCommonRange(letter)) {
      refusal = QStringLiteral("These two diagrams have no common range!");
    } else if (!hasSameMW(myPen->strHorLbTmp, myPen->strHorLbOver)) {
      refusal = QStringLiteral("A mol%(or wt%) diagram can not be overlaid on a wt%(or mol%) diagram!");
    } else {
      overlayClick = true;
      reDrawDiagram(clickZoomInTimes);
      return;
    }
  }
  if (!refusal.isEmpty()) ui::MsgBox(refusal, ui::vbInformation, QStringLiteral("Veduz-CDRom"));
  asxToolbar1->SetButtonPressed(Overlay, false);
  reDrawDiagram(clickZoomInTimes);
}

void MainQORGUIFrm_CD::toggleMirror() {
  switchOffPointerTools();
  if (refused(Mirror, myPen->MIRRORF)) return;
  const bool on = !asxToolbar1->ButtonPressed(Mirror);
  asxToolbar1->SetButtonPressed(Mirror, on);
  myPen->changeDataForMirror();
  myPen->gSwitchV = on ? myPen->HAxEndXTmp : myPen->HAxStartXTmp;
  myPen->gSignV = on ? -1 : 1;
  mirrorClicked = on;
  reDrawDiagram(clickZoomInTimes);
}

void MainQORGUIFrm_CD::rotate() {
  switchOffPointerTools();
  if (refused(Rotation, myPen->ROTATEF)) return;
  RotateTT_CD& dialog = RotateTT_CD::instance();
  dialog.myQORMainfrm = this;
  dialog.ShowModal();
  asxToolbar1->SetButtonPressed(Rotation, rotatedView);
}

void MainQORGUIFrm_CD::convertUnits(bool toWt) {
  switchOffPointerTools();
  const int button = toWt ? MolToWt : WtToMol;
  if (refused(button, (toWt ? myPen->MOLTOWTF : myPen->WTTOMOLF) || myPen->NOCHANGEMOLWT)) return;
  bool& convertBack = toWt ? wtToMolRequested : molToWtRequested;
  if (!convertBack) {
    (toWt ? molToWtRequested : wtToMolRequested) = true;
    openCalculator(toWt);
    return;
  }
  // The calculator converted the other way: convert back with its weights.
  convertBack = false;
  myPen->MOLTOWTF = toWt;
  myPen->WTTOMOLF = !toWt;
  const QString letter = myPen->fileTypeCheck(myPen->fileTitleTmp);
  const diagram::userPen_CD& pen = *myPen;
  if (letter == QLatin1String("B") && pen.LeftWTValue != 0 && pen.RightWTValue != 0)
    convertWorkingCopy(toWt ? 0 : 1);
  else if (letter == QLatin1String("T") && pen.LeftWTValue != 0 && pen.RightWTValue != 0 && pen.TopWTValue != 0)
    convertWorkingCopy(toWt ? 0 : 1);
}

void MainQORGUIFrm_CD::openCalculator(bool toWt) {
  periodicTableFrm_CD& calculator = periodicTableFrm_CD::instance();
  calculator.myQORMainfrm = this;
  calculator.setWindowTitle(toWt ? QStringLiteral("Mol% to Wt%") : QStringLiteral("Wt% to Mol%"));
  calculator.ShowModal();
}

// A ternary diagram keeps the numbering its rotation gave its axis.
void MainQORGUIFrm_CD::convertWorkingCopy(int16_t direction) {
  const bool binary = myPen->fileTypeCheck(myPen->fileTitleTmp) == QLatin1String("B");
  if (direction == 0 || direction == 1) {
    if (binary && !hasSameStartEndV()) myPen->exchangeXaxisV(direction);
    if (binary) myPen->exchangeMolWt(direction);
    else myPen->exchangeMolWtForT(direction);
  }
  if (binary) {
    myPen->gSwitchV = mirrorClicked ? myPen->HAxEndXTmp : myPen->HAxStartXTmp;
    myPen->gSignV = mirrorClicked ? -1 : 1;
  }
  reDrawDiagram(clickZoomInTimes);
}
