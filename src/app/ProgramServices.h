#pragma once
// What the program sets up before its start-up runs: its name and version,
// that it ends when its frame window closes, that a write over the limit on
// file sizes fails rather than ends it, and the services its windows
// reach through the platform layer (the desktop's message boxes, opener,
// mouse pointer, common dialogs, clipboard, printer and help window), the
// error log, and the search window that the frame window shows. main()
// makes one for the whole run; the end-to-end test makes the same one and
// then records what would reach the desktop.

#include "platform/ui/Clipboard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ShellLauncher.h"
#include "platform/surface/PrinterChoice.h"
#include "shell/HelpWindow.h"

namespace app {

class ProgramServices {
public:
  // Needs the QApplication; installs everything.
  ProgramServices();
  // Puts the platform's defaults back.
  ~ProgramServices();
  ProgramServices(const ProgramServices&) = delete;
  ProgramServices& operator=(const ProgramServices&) = delete;

private:
  ui::QtMessageBoxService messageBoxes_;
  ui::QtShellService shell_;
  ui::QtMousePointerService mousePointer_;
  surface::PrinterChoosingDialogService commonDialogs_;
  ui::QtClipboardService clipboard_;
  shell::HelpWindowService help_;
};

} // namespace app
