// The diagram window's toolbar: the one place where the user switches the
// window's tools.

#include "windows/diagram/MainQORGUIFrm_CD.h"

#include "platform/controls/Toolbar.h"
#include "windows/diagram/WindowTrap.h"

#include <QLineEdit>

using diagramwindow::windowTrap;

namespace {
enum Button : int { ZoomIn = 1, ZoomOut = 2, CurveFollow = 3, LeverRule = 4 };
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

void MainQORGUIFrm_CD::asxToolbar1_ButtonClick(int index) {
  vb::trap(windowTrap(QStringLiteral("asxToolbar1_ButtonClick")), [&] {
    clickZoomInTimes = getZoomIndex();
    const QString zoom = Text(16)->text();
    switch (index) {
    case ZoomIn:
      if (zoom == QLatin1String("4x")) return;
      switchOffPointerTools();
      modes_->zoomPending = true;
      modes_->zoomInFF(true, true);
      break;
    case ZoomOut:
      switchOffPointerTools();
      // The level is the new one while the diagram is drawn at it.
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
      break;
    default: break;
    }
  });
}
