// The diagram window's canvas under the mouse: the zoom box is dragged
// with the button down and zooms when the button is released.

#include "windows/diagram/MainQORGUIFrm_CD.h"

#include "platform/ui/MousePointer.h"
#include "windows/diagram/WindowTrap.h"

#include <QLineEdit>
#include <QMouseEvent>

using diagramwindow::windowTrap;

bool MainQORGUIFrm_CD::eventFilter(QObject* watched, QEvent* event) {
  if (watched != picCanvas) return QWidget::eventFilter(watched, event);
  const auto* mouse = dynamic_cast<QMouseEvent*>(event);
  if (!mouse) return false;
  const QPointF at = picCanvas->fromPixels(mouse->position());
  switch (event->type()) {
  case QEvent::MouseButtonPress:
    vb::trap(windowTrap(QStringLiteral("picCanvas_MouseDown")), [&] { picCanvas_MouseDown(mouse->button(), at); });
    return true;
  case QEvent::MouseMove:
    vb::trap(windowTrap(QStringLiteral("picCanvas_MouseMove")), [&] { picCanvas_MouseMove(at); });
    return true;
  case QEvent::MouseButtonRelease:
    vb::trap(windowTrap(QStringLiteral("picCanvas_MouseUp")), [&] { picCanvas_MouseUp(mouse->button(), at); });
    return true;
  default: return false;
  }
}

void MainQORGUIFrm_CD::picCanvas_MouseDown(Qt::MouseButton button, QPointF at) {
  if (button == Qt::RightButton) return;
  modes_->barDrawn = false;
  if (modes_->interactionMode == diagramwindow::kZoomBox) modes_->zoomBoxPressed(at, Text(16)->text());
}

void MainQORGUIFrm_CD::picCanvas_MouseMove(QPointF at) { modes_->zoomBoxMoved(at, Text(16)->text()); }

// Only the zoom tool zooms: a release while another tool is on (the zoom
// command still pending) changes no level.
void MainQORGUIFrm_CD::picCanvas_MouseUp(Qt::MouseButton button, QPointF at) {
  if (button == Qt::RightButton || modes_->interactionMode != diagramwindow::kZoomBox ||
      Text(16)->text() == QLatin1String("4x"))
    return;
  if (modes_->zoomPending) {
    clickZoomInTimes = int16_t(getZoomIndex() + 1);
    modes_->zoomPending = false;
  }
  const std::optional<diagramwindow::WorldWindow> box = modes_->zoomBoxReleased(at);
  if (!box) return;
  ui::setControlMousePointer(*picCanvas, ui::vbDefault);
  if (clickZoomInTimes == 1) {
    zoomWindow1 = *box;
    SetWorldWindow(1, 2, zoomWindow1);
  } else if (clickZoomInTimes == 2) {
    zoomWindow2 = *box;
    SetWorldWindow(1, 4, zoomWindow2);
  }
}
