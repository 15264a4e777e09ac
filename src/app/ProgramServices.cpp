#include "app/ProgramServices.h"

#include "data/ErrorLog.h"
#include "platform/surface/PrinterObject.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/HelpLauncher.h"
#include "platform/vb/WholeFile.h"
#include "shell/SearchWindowProvider.h"
#include "windows/search/SearchWindow.h"

#include <QApplication>
#include <QDir>

namespace app {

ProgramServices::ProgramServices() {
  QApplication::setApplicationName(QStringLiteral("QORCDRom"));
  QApplication::setApplicationVersion(QStringLiteral("3.3.0"));
  // The program ends when its frame window closes, not when the splash
  // window hides before the frame window is up.
  QApplication::setQuitOnLastWindowClosed(false);
  // A save larger than the user's limit on file sizes is refused with its
  // cause, keeping the older file, rather than ending the program.
  vb::refuseWritesOverTheFileSizeLimit();

  ui::setMessageBoxService(&messageBoxes_);
  ui::setShellService(&shell_);
  ui::setMousePointerService(&mousePointer_);
  ui::setCommonDialogService(&commonDialogs_);
  ui::setClipboardService(&clipboard_);
  surface::installDefaultPrinter(QDir::homePath() + QStringLiteral("/QORCDRom.pdf"));
  ui::setHelpService(&help_);
  Module_Main_CD::installErrorLog();
  search::registerSearchWindow();
}

ProgramServices::~ProgramServices() {
  shell::registerSearchWindow(nullptr);
  ui::setHelpService(nullptr);
  surface::setPrinter(nullptr);
  ui::setClipboardService(nullptr);
  ui::setCommonDialogService(nullptr);
  ui::setMousePointerService(nullptr);
  ui::setShellService(nullptr);
  ui::setMessageBoxService(nullptr);
}

} // namespace app
