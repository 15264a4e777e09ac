// The diagram window's menus: the bar the frame shows while the window is
// active, the canvas's pop-up menu, and the commands that are not export or
// printing.

#include "windows/diagram/MainQORGUIFrm_CD.h"

#include "platform/ui/Clipboard.h"
#include "shell/AboutWindow.h"
#include "shell/DisclaimerWindow.h"
#include "shell/HtmlHelp.h"
#include "shell/MainWindow.h"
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

  mnuWindow = addMenu(mnuBar, QStringLiteral("mnuWindow"), QStringLiteral("&Window"));
  mnuCascade = addItem(mnuWindow, QStringLiteral("mnuCascade"), QStringLiteral("Cascade"));
  mnuTileHorizontally = addItem(mnuWindow, QStringLiteral("mnuTileHorizontally"), QStringLiteral("Tile &Horizontally"));
  mnuTileVertically = addItem(mnuWindow, QStringLiteral("mnuTileVertically"), QStringLiteral("Tile &Vertically"));
  addSeparator(mnuWindow, QStringLiteral("mnuseparator"));
  mnuArrange = addItem(mnuWindow, QStringLiteral("mnuArrange"), QStringLiteral("Arrange Icons"));
  const std::pair<QAction*, int> arrangements[] = {{mnuCascade, vbCascade},
                                                    {mnuTileHorizontally, vbTileHorizontal},
                                                    {mnuTileVertically, vbTileVertical},
                                                    {mnuArrange, vbArrangeIcons}};
  for (const auto& [item, code] : arrangements)
    connect(item, &QAction::triggered, this, [this, code] { arrangeFrame(code); });

  mnuHelp = addMenu(mnuBar, QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
  const QString helpItems[] = {QStringLiteral("&Contents"), QStringLiteral("&Index"), QStringLiteral("&Search")};
  for (int16_t index = 1; index <= 3; ++index) {
    mnuHelpMag[index] = addItem(mnuHelp, QStringLiteral("mnuHelpMag_%1").arg(index), helpItems[index - 1]);
    connect(mnuHelpMag[index], &QAction::triggered, this, [this, index] {
      vb::trap(windowTrap(QStringLiteral("mnuHelpMag_Click")), [&] { mnuHelpMag_Click(index); });
    });
  }
  addSeparator(mnuHelp, QStringLiteral("mnuSeparater2"));
  mnuDisclaimer = addItem(mnuHelp, QStringLiteral("mnuDisclaimer"), QStringLiteral("Disclaimer"));
  connect(mnuDisclaimer, &QAction::triggered, this, [this] {
    vb::trap(windowTrap(QStringLiteral("mnuDisclaimer_Click")), [&] { mnuDisclaimer_Click(); });
  });
  addSeparator(mnuHelp, QStringLiteral("mnuSeparater1"));
  mnuAbout = addItem(mnuHelp, QStringLiteral("mnuAbout"), QStringLiteral("&About CDROM"));
  connect(mnuAbout, &QAction::triggered, this, [this] {
    vb::trap(windowTrap(QStringLiteral("mnuAbout_Click")), [&] { mnuAbout_Click(); });
  });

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

void MainQORGUIFrm_CD::mnuHelpMag_Click(int16_t index) {
  if (index >= 1 && index <= 3) File_CD::ShowHtmlHelp(index);
}

void MainQORGUIFrm_CD::mnuDisclaimer_Click() {
  frmTip_CD disclaimer(this);
  disclaimer.ShowModal();
}

void MainQORGUIFrm_CD::mnuAbout_Click() {
  frmAbout_CD about(this);
  about.ShowModal();
}

// The Window menu arranges the frame's child windows, as the frame's own does.
void MainQORGUIFrm_CD::arrangeFrame(int code) {
  if (frmMain_CD* frame = frmMain_CD::instance()) frame->Arrange(code);
}
