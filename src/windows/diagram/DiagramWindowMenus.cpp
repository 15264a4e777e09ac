// The diagram window's menus: the bar the frame shows while the window is
// active, the canvas's pop-up menu, and the commands that are not export or
// printing.

#include "windows/diagram/MainQORGUIFrm_CD.h"

#include "platform/ui/Clipboard.h"
#include "shell/MainWindow.h"
#include "shell/WindowMenus.h"
#include "windows/diagram/WindowTrap.h"

#include <QMenu>
#include <QMenuBar>

using diagramwindow::windowTrap;

namespace {

QAction* addItem(QMenu* menu, const QString& name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  return action;
}

QAction* addSeparator(QMenu* menu, const QString& name) {
  QAction* separator = menu->addSeparator();
  separator->setObjectName(name);
  return separator;
}

// The Window menu arranges the frame's child windows, as the frame's own
// does; the indexed help items report a failure as one procedure.
constexpr shell::WindowMenuTable kWindowMenu{{"mnuWindow", "&Window"},
                                             {"mnuCascade", "Cascade"},
                                             {"mnuTileHorizontally", "Tile &Horizontally"},
                                             {"mnuTileVertically", "Tile &Vertically"},
                                             "mnuseparator",
                                             {"mnuArrange", "Arrange Icons"}};
constexpr shell::HelpMenuTable kHelpMenu{{"mnuHelp", "&Help"},
                                         {"mnuHelpMag_1", "&Contents", "mnuHelpMag_Click"},
                                         {"mnuHelpMag_2", "&Index", "mnuHelpMag_Click"},
                                         {"mnuHelpMag_3", "&Search", "mnuHelpMag_Click"},
                                         "mnuSeparater2",
                                         {"mnuDisclaimer", "Disclaimer"},
                                         "mnuSeparater1",
                                         {"mnuAbout", "&About CDROM"}};

QMenu* addMenu(QMenuBar* bar, const QString& name, const QString& caption) {
  QMenu* menu = bar->addMenu(caption);
  menu->setObjectName(name);
  return menu;
}

} // namespace

void MainQORGUIFrm_CD::buildMenus() {
  // The frame takes the bar's menus onto its own bar; the window's bar itself is never shown.
  mnuBar = new QMenuBar(this);
  mnuBar->setObjectName(QStringLiteral("mnuBar"));
  mnuBar->setVisible(false);

  mnuFile = addMenu(mnuBar, QStringLiteral("mnuFile"), QStringLiteral("&File"));
  mnuFile_Search = addItem(mnuFile, QStringLiteral("mnuFile_Search"), QStringLiteral("N&ew Search"));
  connect(mnuFile_Search, &QAction::triggered, this, [this] {
    vb::trap(windowTrap(QStringLiteral("mnuFile_Search_Click")), [&] { mnuFile_Search_Click(); });
  });
  const QString fileItems[] = {QStringLiteral("Save as &WMF "), QStringLiteral("Save as &Bitmap"),
                               QStringLiteral("&Print Diagram"), QString(), QStringLiteral("Exit")};
  for (int16_t index = 1; index <= 5; ++index) {
    const QString name = QStringLiteral("mnuFileMag_%1").arg(index);
    mnuFileMag[index] = index == 4 ? addSeparator(mnuFile, name) : addItem(mnuFile, name, fileItems[index - 1]);
    connect(mnuFileMag[index], &QAction::triggered, this, [this, index] { mnuFileMag_Click(index); });
  }

  mnuEdit = addMenu(mnuBar, QStringLiteral("mnuEdit"), QStringLiteral("Edit"));
  mnuCopyImage = addItem(mnuEdit, QStringLiteral("mnuCopyImage"), QStringLiteral("Copy Screen to ClipBoard"));
  mnuPrintScreen = addItem(mnuEdit, QStringLiteral("mnuPrintScreen"), QStringLiteral("Print Screen"));

  shell::addWindowMenu(*mnuBar, kWindowMenu, windowTrap,
                       {mnuWindow, mnuCascade, mnuTileHorizontally, mnuTileVertically, mnuArrange});
  shell::addHelpMenu(*mnuBar, *this, kHelpMenu, windowTrap,
                     {mnuHelp, mnuHelpMag[1], mnuHelpMag[2], mnuHelpMag[3], mnuDisclaimer, mnuAbout});

  mnuClipBoard = new QMenu(QStringLiteral("Popup"), this);
  mnuClipBoard->setObjectName(QStringLiteral("mnuClipBoard"));
  mnuCopyImage1 = addItem(mnuClipBoard, QStringLiteral("mnuCopyImage1"), QStringLiteral("Copy Screen to ClipBoard"));
  mnuPrintScreen1 = addItem(mnuClipBoard, QStringLiteral("mnuPrintScreen1"), QStringLiteral("Print Screen"));

  for (QAction* item : {mnuCopyImage, mnuCopyImage1})
    connect(item, &QAction::triggered, this, [this] { mnuCopyImage_Click(); });
  for (QAction* item : {mnuPrintScreen, mnuPrintScreen1})
    connect(item, &QAction::triggered, this, [this] { mnuPrintScreen_Click(); });
}

// The menu opens at the canvas point `at` (in scale units), where the mouse is.
void MainQORGUIFrm_CD::PopupMenu(QMenu* menu, QPointF at) {
  menu->popup(picCanvas->mapToGlobal(picCanvas->toPixels(at).toPoint()));
}

void MainQORGUIFrm_CD::mnuFile_Search_Click() {
  if (frmMain_CD* frame = frmMain_CD::instance()) frame->ShowSearchWindow();
}

// The canvas picture, as the screen shows it, at the canvas's size in pixels.
void MainQORGUIFrm_CD::mnuCopyImage_Click() {
  vb::trap(windowTrap(QStringLiteral("mnuCopyImage_Click")).shortForm(), [&] {
    ui::ClipboardClear();
    ui::ClipboardSetImage(picCanvas->Image());
  });
}

