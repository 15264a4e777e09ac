// The diagram window's layout on every resize, its minimum size, and the
// redraw of its diagram.

#include "windows/diagram/MainQORGUIFrm_CD.h"

#include "platform/controls/ScrollBar.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/TreeView.h"
#include "platform/ui/MousePointer.h"
#include "platform/vb/Command.h"
#include "shell/ChildWindows.h"
#include "windows/diagram/DiagramLayout.h"
#include "windows/diagram/ScreenFrames.h"
#include "windows/diagram/WindowTrap.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>

using diagramwindow::windowTrap;

namespace {
// The smallest window, in twips.
constexpr double kMinimumWidth = 10545, kMinimumHeight = 9210;
} // namespace

QSize MainQORGUIFrm_CD::minimumOuterSize() const {
  const double twipsX = 1440.0 / logicalDpiX(), twipsY = 1440.0 / logicalDpiY();
  return {int(std::lround(kMinimumWidth / twipsX)), int(std::lround(kMinimumHeight / twipsY))};
}

void MainQORGUIFrm_CD::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  resized_->ask();
}

// A command, as the redraw may tell of a failure.
void MainQORGUIFrm_CD::layOutForNewSize() {
  const vb::Command command;
  vb::trap(windowTrap(QStringLiteral("Form_Resize")), [&] { Form_Resize(); });
}

void MainQORGUIFrm_CD::Form_Resize() {
  QWidget* window = shell::outerWindow(this);
  if (formLoading || window->isMinimized()) return;
  shell::keepMinimumSize(this);
  setSizeForALL();
  setValueForALL();
  // The canvas keeps its scale through the resize, so the view shows the
  // same part of the world at the new size.
  switchOffPointerTools();
  reDrawDiagram();
}

void MainQORGUIFrm_CD::setSizeForALL() {
  diagramwindow::DiagramControls c;
  c.toolbar = asxToolbar1->geometry();
  c.fileTree = fileTree->geometry();
  c.image1 = Image1->geometry();
  c.vScrollBar = VScrollBar->geometry();
  c.hScrollBar = HScrollBar->geometry();
  c.canvas = picCanvas->geometry();
  c.statusBar = sbStatus->geometry();
  diagramwindow::layoutControls(c, shell::outerWindow(this)->size(), size());
  asxToolbar1->setGeometry(c.toolbar.toRect());
  fileTree->setGeometry(c.fileTree.toRect());
  Image1->setGeometry(c.image1.toRect());
  VScrollBar->setGeometry(c.vScrollBar.toRect());
  HScrollBar->setGeometry(c.hScrollBar.toRect());
  picCanvas->setGeometry(c.canvas.toRect());
  sbStatus->setGeometry(c.statusBar.toRect());
  for (QLineEdit* box : text_) box->move(box->x(), int(std::lround(c.readOutTop)));
  // Scroll bars and read-outs stay above the canvas they overlap.
  HScrollBar->raise();
  VScrollBar->raise();
  for (QLineEdit* box : text_) box->raise();
}

void MainQORGUIFrm_CD::reDrawDiagram() {
  vb::trap(vb::TrapSite::member(QStringLiteral("MainQORGUIFrm_CD"), QStringLiteral("reDrawDiagra")).shortForm(),
           [&] {
             // A zoom box being dragged goes with the picture its outline was drawn on.
             if (modes_->zoomBox.abandon()) ui::setControlMousePointer(*picCanvas, ui::vbDefault);
             diagramwindow::drawOnCanvas(*myPen, *picCanvas, getZoomIndex(), overlayClick(),
                                         !rules_->view().rotated());
             // What lies under the pointer now, in the unit the axis shows now.
             if (pointerPixel_) ShowBTXYTAtStBar(picCanvas->fromPixels(*pointerPixel_));
           });
}

void MainQORGUIFrm_CD::setValueForALL() {
  vb::trap(vb::TrapSite::member(QStringLiteral("MainQORGUIFrm_CD"), QStringLiteral("setValueForALL")).shortForm(),
           [&] { diagramwindow::setScreenFrames(*myPen, diagram::typeLetterOf(myPen->fileTitle)); });
}

void MainQORGUIFrm_CD::setScaleToOriginal(surface::Surface& target, float xLeft, float xRight, float yBottom,
                                          float yTop) {
  // A new window: it shows the whole of this at level 0.
  zoom_.forget({xLeft, yTop, xRight, yBottom});
  target.setScaleLeft(xLeft);
  target.setScaleTop(yTop);
  target.setScaleWidth(xRight - xLeft);
  target.setScaleHeight(yBottom - yTop);
}

void MainQORGUIFrm_CD::setLineCol(int32_t first, int32_t second, int32_t third) { lineColours = {first, second, third}; }

void MainQORGUIFrm_CD::loadImage() {
  crossIco->setVisible(false);
  barIco->setVisible(false);
}
