// The diagram window's canvas under the mouse and the arrow keys, by the
// tool that is on: the pointer read-out everywhere, curve following, the
// lever rule, and the zoom box dragged with the button down; the right
// button opens the pop-up menu. A zoom box ends only with its button's
// release: the right button, Escape, the keyboard going to another control
// or window, and the canvas hidden (its window closed or minimised) remove
// it; a redraw of the canvas (a resize) gives it up with the old picture.

#include "windows/diagram/MainQORGUIFrm_CD.h"

#include "platform/ui/MousePointer.h"
#include "platform/vb/Command.h"
#include "windows/diagram/WindowTrap.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

using diagramwindow::PointerTool;
using diagramwindow::windowTrap;

bool MainQORGUIFrm_CD::eventFilter(QObject* watched, QEvent* event) {
  if (watched != picCanvas) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
  case QEvent::FocusOut:
  case QEvent::WindowDeactivate:
  case QEvent::Hide: cancelZoomBox(); return false;
  default: break;
  }
  if (event->type() == QEvent::KeyPress) {
    const vb::Command command;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) cancelZoomBox();
    // The codes of the arrow keys as the tools know them; any other key is 0.
    const int code = key == Qt::Key_Left    ? diagramwindow::kKeyLeft
                     : key == Qt::Key_Up    ? diagramwindow::kKeyUp
                     : key == Qt::Key_Right ? diagramwindow::kKeyRight
                     : key == Qt::Key_Down  ? diagramwindow::kKeyDown
                                            : 0;
    vb::trap(windowTrap(QStringLiteral("picCanvas_KeyDown")), [&] { picCanvas_KeyDown(code); });
    return code != 0;
  }
  const auto* mouse = dynamic_cast<QMouseEvent*>(event);
  if (!mouse) return false;
  const QPointF at = picCanvas->fromPixels(mouse->position());
  const vb::Command command;
  switch (event->type()) {
  case QEvent::MouseButtonPress:
    picCanvas->setFocus();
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

// Curve following finds the diagram's own curves (blue), the frame (dark
// grey) and the gaps of styled lines (near white); the lever rule ends on
// any of them.
std::vector<int32_t> MainQORGUIFrm_CD::curveColours() const {
  return {lineColours[0], lineColours[1], lineColours[2]};
}

diagramwindow::PixelColour MainQORGUIFrm_CD::linePixels() {
  return [this](float x, float y) {
    return surface::Surface::pointOf(toolsPicture_->picture(), picCanvas->pixelAt(x, y));
  };
}

diagramwindow::LeverRule::Search MainQORGUIFrm_CD::leverSearch() const {
  return {myPen->myStartX, myPen->myEndX, curveColours()};
}

void MainQORGUIFrm_CD::picCanvas_MouseDown(Qt::MouseButton button, QPointF at) {
  if (button == Qt::RightButton) {
    // The menu takes the mouse, and with it a zoom box's release.
    cancelZoomBox();
    return PopupMenu(mnuClipBoard, at);
  }
  if (!modes_->toolOn()) return;
  switch (*modes_->toolOn()) {
  case PointerTool::CurveFollow:
    if (modes_->follow.click(at, curveColours())) showCurveFollowReadOut();
    break;
  case PointerTool::LeverRule:
    // The shares of a new bar show after the first arrow key, never those of the bar before.
    modes_->lever.click(at, leverSearch(), getZoomIndex());
    clearToolReadOut();
    break;
  case PointerTool::ZoomBox: modes_->zoomBox.press(at); break;
  }
}

void MainQORGUIFrm_CD::picCanvas_MouseMove(QPointF at) {
  pointerPixel_ = picCanvas->toPixels(at);
  ShowBTXYTAtStBar(at);
  modes_->zoomBox.move(at);
}

// Only the zoom tool zooms: a release while another tool is on changes no
// level. Each box the zoom command armed goes one level deeper.
void MainQORGUIFrm_CD::picCanvas_MouseUp(Qt::MouseButton button, QPointF at) {
  if (button == Qt::RightButton || modes_->toolOn() != PointerTool::ZoomBox) return;
  const std::optional<diagramwindow::WorldWindow> box = modes_->zoomBox.release(at);
  if (!box) return;
  ui::setControlMousePointer(*picCanvas, ui::vbDefault);
  if (zoom_.zoomIn(*box)) SetWorldWindow(1);
}

// A box that ends without its button's release zooms nothing; as after a
// release, the zoom command is given anew for the next box.
void MainQORGUIFrm_CD::cancelZoomBox() {
  vb::trap(windowTrap(QStringLiteral("cancelZoomBox")), [&] {
    if (modes_->zoomBox.cancel()) ui::setControlMousePointer(*picCanvas, ui::vbDefault);
  });
}

// Arrow keys walk along a curve, or move the lever rule's point along its
// bar (Left, Right) or its bar to another row (Up, Down); another key
// removes a bar. Keys do nothing for the other tools.
void MainQORGUIFrm_CD::picCanvas_KeyDown(int keyCode) {
  if (modes_->toolOn() == PointerTool::CurveFollow) {
    if (modes_->follow.key(keyCode, curveColours())) showCurveFollowReadOut();
  } else if (modes_->toolOn() == PointerTool::LeverRule) {
    if (modes_->lever.key(keyCode, leverSearch(), getZoomIndex())) showLeverShares();
    // The shares of a bar that went describe nothing any more.
    else if (!modes_->lever.bar()) clearToolReadOut();
  }
}

void MainQORGUIFrm_CD::showCurveFollowReadOut() {
  const QPointF p = modes_->follow.point();
  ShowMAtTextBox(diagramwindow::curveFollowReadOut(*myPen, float(p.x()), float(p.y())), 1);
}

void MainQORGUIFrm_CD::showLeverShares() {
  diagramwindow::LeverRule& lever = modes_->lever;
  const QPointF p = lever.point();
  ShowMAtTextBox(diagramwindow::leverRuleReadOut(*myPen, lever.bar()->leftX, lever.bar()->rightX, float(p.x()),
                                                  float(p.y()), lever.shares),
                 1);
  ShowBTXYTAtStBar(p);
}

void MainQORGUIFrm_CD::ShowBTXYTAtStBar(QPointF at) {
  ShowMAtTextBox(diagramwindow::pointerReadOut(*myPen, float(at.x()), float(at.y())), 0);
}
