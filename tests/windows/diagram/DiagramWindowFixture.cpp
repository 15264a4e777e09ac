/*
 * These helpers drive the diagram window the way a user would. SetUp opens a copy of the demo
 * database and shows the main frame at 1024x768, and TearDown undoes this in reverse order. The
 * open helper asks the module to show a figure, then returns the widget of whichever MDI subwindow
 * is active afterwards. The remaining helpers map world points to canvas pixels, send mouse and
 * key events to the canvas, click toolbar buttons and read its labels. pick and weighElements
 * return callbacks that answer modal dialogs when they appear.
 */
#include "DiagramWindowFixture.h"

#include "platform/controls/ListView.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/TreeView.h"
#include "support/ModalWindows.h"
#include "support/UserInput.h"
#include "support/DatabaseFixture.h"
#include "support/DiagramWindow.h"
#include "windows/diagram/PeriodicKeypad.h"
#include "windows/diagram/frmOverly_CD.h"
#include "windows/diagram/periodicTableFrm_CD.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace windowtest {

QStringList nodeTexts(const controls::TreeView* tree) {
  QStringList texts;
  // Nodes are numbered from 1 up to and including NodeCount.
  for (int i = 1; i <= tree->NodeCount(); ++i) texts << tree->Node(i)->Text();
  return texts;
}

QString pictureFolder() {
  const QString folder = QStringLiteral(VEDUZ_PICTURE_DIR);
  // mkpath also succeeds when the folder already exists, so every save has a folder to write into.
  QDir().mkpath(folder);
  return folder;
}

void saveScreenshot(QWidget& window, const QString& name) {
  window.grab().save(pictureFolder() + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void DiagramWindow::SetUp() {
  datatest::openCopyOf(QStringLiteral(VEDUZ_APP_DIR "/VeduzCD_v3_3_Demo_Encrypted.mdb"));
  frame = new frmMain_CD;
  frame->resize(1024, 768);
  frame->show();
}

void DiagramWindow::TearDown() {
  delete frame;
  // Pending events and deferred deletions run before the database connection is closed.
  settle();
  datatest::closeConnection();
}

QList<MainQORGUIFrm_CD*> DiagramWindow::windows() const { return frame->mdiArea->findChildren<MainQORGUIFrm_CD*>(); }

MainQORGUIFrm_CD* DiagramWindow::open(const QString& volume, const QString& figure, const QString& orders,
                                      const QString& selected) {
  Module_Main_CD::GraphicDetailed(volume, figure, orders, selected, false);
  settle();
  auto* sub = frame->mdiArea->activeSubWindow();
  // This yields null when no subwindow is active or its widget is not a diagram window.
  return sub ? qobject_cast<MainQORGUIFrm_CD*>(sub->widget()) : nullptr;
}

MainQORGUIFrm_CD* DiagramWindow::openWithOverlay(const QString& volume, const QString& figure, const QString& orders,
                                                 const QString& overlayFigure) {
  MainQORGUIFrm_CD* w = open(volume, figure, orders, QStringLiteral("A"));
  // watch stays alive across the press, because the Overlay button shows the picker and pick must
  // answer it.
  auto watch = testsupport::whenShown<frmOverly_CD>(pick(overlayFigure));
  press(w, diagramwindow::Button::Overlay);
  return w;
}

QRectF DiagramWindow::scaleOf(MainQORGUIFrm_CD* w) {
  const auto* c = w->picCanvas;
  return {c->ScaleLeft(), c->ScaleTop(), c->ScaleWidth(), c->ScaleHeight()};
}

void DiagramWindow::sizeCanvas(MainQORGUIFrm_CD* w, QSize size) {
  // Each try grows the outer window by the canvas's shortfall. For example, a 690x600 canvas
  // wanted at 703x614 grows the window by 13x14. Up to four tries are made because the layout may
  // not reach the size at once.
  for (int attempt = 0; attempt < 4 && w->picCanvas->size() != size; ++attempt) {
    outer(w)->resize(outer(w)->size() + size - w->picCanvas->size());
    settle();
  }
  ASSERT_EQ(w->picCanvas->size(), size);
}

QPoint DiagramWindow::pixelOf(MainQORGUIFrm_CD* w, QPointF p) { return testsupport::pixelOf(*w->picCanvas, p); }

QPointF DiagramWindow::pixelSize(MainQORGUIFrm_CD* w) {
  return w->picCanvas->fromPixels(QPointF(1, 1)) - w->picCanvas->fromPixels(QPointF(0, 0));
}

QPointF DiagramWindow::worldOfValue(MainQORGUIFrm_CD* w, double x, double t) {
  return testsupport::worldOfValue(*w->myPen, x, t);
}

void DiagramWindow::dragBox(MainQORGUIFrm_CD* w, QPointF from, QPointF to) {
  sendMouse(w->picCanvas, QEvent::MouseButtonPress, pixelOf(w, from), Qt::LeftButton);
  // The midpoint move means a drag from a point to itself still sends a move between press and
  // release.
  sendMouse(w->picCanvas, QEvent::MouseMove, pixelOf(w, (from + to) / 2), Qt::LeftButton);
  sendMouse(w->picCanvas, QEvent::MouseMove, pixelOf(w, to), Qt::LeftButton);
  sendMouse(w->picCanvas, QEvent::MouseButtonRelease, pixelOf(w, to), Qt::LeftButton);
}

void DiagramWindow::clickCanvas(MainQORGUIFrm_CD* w, QPointF world) {
  sendMouse(w->picCanvas, QEvent::MouseButtonPress, pixelOf(w, world), Qt::LeftButton);
  sendMouse(w->picCanvas, QEvent::MouseButtonRelease, pixelOf(w, world), Qt::LeftButton);
}

void DiagramWindow::key(MainQORGUIFrm_CD* w, Qt::Key key) {
  QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w->picCanvas, &event);
}

void DiagramWindow::press(MainQORGUIFrm_CD* w, diagramwindow::Button button) {
  testsupport::clickButton(w->asxToolbar1->Button(int(button)));
}

bool DiagramWindow::pressed(MainQORGUIFrm_CD* w, diagramwindow::Button button) {
  return w->asxToolbar1->ButtonPressed(int(button));
}

std::function<void(frmOverly_CD&)> DiagramWindow::pick(const QString& figure) {
  return [figure](frmOverly_CD& picker) {
    // There is no break, so the last item with that figure number ends up current.
    for (int i = 1; i <= picker.lstWFigNums->ItemCount(); ++i)
      if (picker.lstWFigNums->Item(i)->SubItems(1) == figure)
        picker.lstWFigNums->setCurrentItem(picker.lstWFigNums->Item(i));
    testsupport::clickButton(picker.cmdOk);
  };
}

std::function<void(periodicTableFrm_CD&)> DiagramWindow::weighElements(std::vector<int> elements) {
  return [elements](periodicTableFrm_CD& calculator) {
    for (int element : elements) {
      // Each element is chosen, given one atom through numberCom[0] and calculated before the
      // next. doCom is clicked only after all of them.
      calculator.elementCom->key(element)->click();
      calculator.numberCom[0]->click();
      calculator.calculateCom->click();
    }
    calculator.doCom->click();
  };
}

QString DiagramWindow::zoomLabel(MainQORGUIFrm_CD* w) { return w->Text(16)->text(); }

QStringList DiagramWindow::readOut(MainQORGUIFrm_CD* w, int group) {
  QStringList texts;
  // Group g reads labels g*7+1 to g*7+7; for example, group 1 reads labels 8 to 14.
  for (int n = 1; n <= 7; ++n) texts << w->Text(group * 7 + n)->text();
  return texts;
}

} // namespace windowtest
