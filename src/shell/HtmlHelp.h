#pragma once
// Opening the program's help file "QOR_Help.chm" from the application folder.

#include <QString>

namespace File_CD {

inline const QString kHelpFileName = QStringLiteral("QOR_Help.chm");

// 0 topic, 1 contents, 2 index, 3 search (shows the index); other commands
// do nothing. When no help window shows the file: "QOR_Help.chm not found!".
void ShowHtmlHelp(int command);

} // namespace File_CD
