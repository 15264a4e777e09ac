#pragma once
// The diagram window driven as a user drives it, offscreen, inside the real
// frame window, on a copy of the demo database: opening figures, clicking
// the tree, the toolbar and the canvas, pressing keys, and leaving
// screenshots in tests/windows.

#include "shell/MainWindow.h"
#include "support/UserInput.h"
#include "windows/diagram/GraphicDetailed.h"
#include "windows/diagram/MainQORGUIFrm_CD.h"
#include "windows/diagram/ToolbarButtons.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

class frmOverly_CD;
class periodicTableFrm_CD;
class QTreeWidget;
class QTreeWidgetItem;
namespace controls {
class TreeView;
}

namespace windowtest {

using testsupport::sendMouse;
using testsupport::settle;
// A user's click on a node of the tree.
inline void clickNode(QTreeWidget* tree, QTreeWidgetItem* node) { testsupport::clickItem(tree, node); }
QStringList nodeTexts(const controls::TreeView* tree);
// The folder the pictures are left in: tests/windows of the build.
QString pictureFolder();
// Leaves the picture in tests/windows/`name`.png.
void saveScreenshot(QWidget& window, const QString& name);

class DiagramWindow : public testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  QList<MainQORGUIFrm_CD*> windows() const;
  MainQORGUIFrm_CD* open(const QString& volume, const QString& figure, const QString& orders, const QString& selected);
  // Opens order A of a figure and lays a diagram of its volume over it
  // (the last listed of that figure number).
  MainQORGUIFrm_CD* openWithOverlay(const QString& volume, const QString& figure, const QString& orders,
                                    const QString& overlayFigure);
  static QMdiSubWindow* outer(MainQORGUIFrm_CD* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }
  static QRectF scaleOf(MainQORGUIFrm_CD* w);
  // Sizes the window so that its canvas has that size (the frame must be
  // large enough to hold it).
  static void sizeCanvas(MainQORGUIFrm_CD* w, QSize size);
  // The canvas pixel of a world point, and of a diagram value of a binary
  // diagram (in the standard frame, over the axes the text gives).
  static QPoint pixelOf(MainQORGUIFrm_CD* w, QPointF world);
  // The canvas units across and up of one pixel.
  static QPointF pixelSize(MainQORGUIFrm_CD* w);
  static QPointF worldOfValue(MainQORGUIFrm_CD* w, double x, double t);
  // A drag on the canvas from one world point to another, as the mouse does it.
  static void dragBox(MainQORGUIFrm_CD* w, QPointF from, QPointF to);
  static void clickCanvas(MainQORGUIFrm_CD* w, QPointF world);
  static void key(MainQORGUIFrm_CD* w, Qt::Key key);
  static void press(MainQORGUIFrm_CD* w, diagramwindow::Button button);
  static bool pressed(MainQORGUIFrm_CD* w, diagramwindow::Button button);
  // Picks a diagram of the picker's volume by its figure number and accepts it.
  static std::function<void(frmOverly_CD&)> pick(const QString& figure);
  // Calculates the end members' weights, one element of each in the
  // calculator's order (left, right, top), and converts.
  static std::function<void(periodicTableFrm_CD&)> weighElements(std::vector<int> elements);
  static QString zoomLabel(MainQORGUIFrm_CD* w);
  static QStringList readOut(MainQORGUIFrm_CD* w, int group);

  frmMain_CD* frame = nullptr;
};

} // namespace windowtest
