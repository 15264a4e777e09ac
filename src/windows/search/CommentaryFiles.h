#pragma once
// Saving and printing a commentary: the Save As dialog of the frame window,
// the save of the active commentary in the format its file name chooses,
// and printing through the printer dialog. Cancel ends each quietly; other
// errors show their description (FileActionTrap.h).

#include <QString>

namespace controls {
class CommonDialog;
}
namespace richtext {
class TXTextControl;
}

namespace File_CD {

// The file name chosen in the frame window's Save As dialog, offered from
// the window's caption; "" when cancelled or failed.
QString ShowSaveAsDialog(const QString& caption);

// Saves the text of the frame window's active commentary window to the file,
// in the format GetFileFormatByExtension gives; the own format behind its
// page record.
void SaveActiveCommentary(const QString& fileName);

// The name a printout of the control's commentary or information reference
// proposes for its file ("Commentary 00304", "Information Reference INFO-01").
QString PrintoutName(const richtext::TXTextControl& textControl);

// The printer dialog for the pages 1 to `pages` of the printout `name`,
// offering them all, one copy, no selection and no printing to a file.
// Cancel raises error 32755.
void ShowPagesPrinterDialog(controls::CommonDialog& dialog, int pages, const QString& name);

// The printer dialog for the control's pages, then the chosen range and
// copies printed under the caption of the control's window.
void PrintCommentary(richtext::TXTextControl& textControl, controls::CommonDialog& dialog);

} // namespace File_CD
