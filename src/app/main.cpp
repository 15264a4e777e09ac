#include "data/ErrorLog.h"
#include "platform/surface/PrinterChoice.h"
#include "platform/surface/PrinterObject.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ShellLauncher.h"
#include "shell/HelpWindow.h"
#include "shell/MainWindow.h"
#include "shell/StartUp.h"
#include "windows/search/SearchWindow.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("QORCDRom"));
  QApplication::setApplicationVersion(QStringLiteral("3.3.0"));
  // The program ends when its frame window closes, not when the splash
  // window hides before the frame window is up.
  QApplication::setQuitOnLastWindowClosed(false);

  ui::QtMessageBoxService messageBoxes;
  ui::setMessageBoxService(&messageBoxes);
  ui::QtShellService shell;
  ui::setShellService(&shell);
  ui::QtMousePointerService mousePointer;
  ui::setMousePointerService(&mousePointer);
  surface::PrinterChoosingDialogService commonDialogs;
  ui::setCommonDialogService(&commonDialogs);
  ui::QtClipboardService clipboard;
  ui::setClipboardService(&clipboard);
  surface::installDefaultPrinter(QDir::homePath() + QStringLiteral("/QORCDRom.pdf"));
  shell::HelpWindowService help;
  ui::setHelpService(&help);
  Module_Main_CD::installErrorLog();
  search::registerSearchWindow();

  File_CD::main();
  // Without a frame window no window is left to drive the program.
  if (!frmMain_CD::instance()) return 0;
  return app.exec();
}
