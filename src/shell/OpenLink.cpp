/*
 * Asks the shell launcher to open the target against the application folder, and turns each
 * failing result into a one-line reason.
 */
#include "shell/OpenLink.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/ShellLauncher.h"
#include "platform/vb/App.h"

namespace shell {

bool openLink(const QString& target) {
  const ui::ShellResult result = ui::OpenDocumentLink(target, vb::App::Path());
  QString why;
  switch (result) {
  // Success returns at once, with no message.
  case ui::ShellResult::Opened: return true;
  case ui::ShellResult::NotFound: why = QStringLiteral("The file does not exist."); break;
  case ui::ShellResult::Refused: why = QStringLiteral("The link would start a program."); break;
  case ui::ShellResult::OutsideFolder: why = QStringLiteral("The link leads outside the program's folder."); break;
  case ui::ShellResult::Failed:
    why = QStringLiteral("No program on this computer opens it (a web browser for web links, a mail program for "
                         "mail addresses).");
    break;
  }
  // The box reads "Could not open <target>" with the reason on the next line, under the program's
  // title.
  ui::MsgBox(QStringLiteral("Could not open ") + target + QStringLiteral("\r\n") + why, ui::vbExclamation,
             QStringLiteral("Veduz CD-Rom"));
  return false;
}

} // namespace shell
