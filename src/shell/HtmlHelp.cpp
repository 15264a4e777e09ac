/*
 * Builds the help file's path in the application folder and passes commands 0 to 2 through
 * unchanged, while 3 opens the index view. If opening fails, an error box is shown.
 */
#include "shell/HtmlHelp.h"

#include "platform/ui/HelpLauncher.h"
#include "platform/ui/MessageBox.h"
#include "platform/vb/App.h"

namespace File_CD {

void ShowHtmlHelp(int command) {
  const QString path = vb::App::Path() + QLatin1Char('/') + kHelpFileName;
  if (command < 0 || command > 3) return;
  const int view = command == 3 ? ui::HH_DISPLAY_INDEX : command;
  if (!ui::HtmlHelp(path, view)) ui::MsgBox(QStringLiteral("QOR_Help.chm not found!"), ui::vbCritical);
}

} // namespace File_CD
