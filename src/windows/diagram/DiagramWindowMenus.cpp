// The diagram window's menus: the bar the frame shows while the window is
// active, the canvas's pop-up menu, and the commands that are not export or
// printing.

#include "windows/diagram/MainQORGUIFrm_CD.h"

#include "platform/ui/Clipboard.h"
#include "shell/MainWindow.h"
#include "shell/MenuItems.h"
#include "shell/WindowMenus.h"
#include "windows/diagram/WindowTrap.h"

#include <QMenu>
#include <QMenuBar>

using diagramwindow::windowTrap;

namespace {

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

// The File menu's items after New Search form one indexed menu, reported
// as one procedure; the fourth is a separator.
constexpr shell::MenuItem kFileMag[] = {{"mnuFileMag_1", "Save as &WMF ", "mnuFileMag_Click"},
                                        {"mnuFileMag_2", "Save as &Bitmap", "mnuFileMag_Click"},
                                        {"mnuFileMag_3", "&Print Diagram", "mnuFileMag_Click"},
                                        {"mnuFileMag_4", ""},
                                        {"mnuFileMag_5", "Exit", "mnuFileMag_Click"}};

} // namespace

void MainQORGUIFrm_CD::buildMenus() {
  // The frame takes the bar's menus onto its own bar; the window's bar itself is never shown.
  mnuBar = new QMenuBar(this);
  mnuBar->setObjectName(QStringLiteral("mnuBar"));
  mnuBar->setVisible(false);

  mnuFile = shell::addMenu(*mnuBar, {"mnuFile", "&File"});
  mnuFile_Search = shell::addMenuItem(*mnuFile, {"mnuFile_Search", "N&ew Search"}, windowTrap,
                                      [this] { mnuFile_Search_Click(); });
  for (int16_t index = 1; index <= 5; ++index) {
    const shell::MenuItem& item = kFileMag[index - 1];
    mnuFileMag[index] = index == 4 ? shell::addMenuSeparator(*mnuFile, item.name)
                                   : shell::addMenuItem(*mnuFile, item, windowTrap, [this, index] { mnuFileMag_Click(index); });
  }

  mnuEdit = shell::addMenu(*mnuBar, {"mnuEdit", "Edit"});
  mnuCopyImage = shell::addMenuItem(*mnuEdit, {"mnuCopyImage", "Copy Screen to ClipBoard"}, windowTrap,
                                    [this] { mnuCopyImage_Click(); });
  mnuPrintScreen = shell::addMenuItem(*mnuEdit, {"mnuPrintScreen", "Print Screen"}, windowTrap,
                                      [this] { mnuPrintScreen_Click(); });

  shell::addWindowMenu(*mnuBar, kWindowMenu, windowTrap,
                       {mnuWindow, mnuCascade, mnuTileHorizontally, mnuTileVertically, mnuArrange});
  shell::addHelpMenu(*mnuBar, *this, kHelpMenu, windowTrap,
                     {mnuHelp, mnuHelpMag[1], mnuHelpMag[2], mnuHelpMag[3], mnuDisclaimer, mnuAbout});

  mnuClipBoard = new QMenu(QStringLiteral("Popup"), this);
  mnuClipBoard->setObjectName(QStringLiteral("mnuClipBoard"));
  // The pop-up menu's items repeat the Edit menu's, under its procedures.
  mnuCopyImage1 = shell::addMenuItem(*mnuClipBoard, {"mnuCopyImage1", "Copy Screen to ClipBoard", "mnuCopyImage_Click"},
                                     windowTrap, [this] { mnuCopyImage_Click(); });
  mnuPrintScreen1 = shell::addMenuItem(*mnuClipBoard, {"mnuPrintScreen1", "Print Screen", "mnuPrintScreen_Click"},
                                       windowTrap, [this] { mnuPrintScreen_Click(); });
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

