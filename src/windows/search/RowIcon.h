#pragma once
// The book icon of the search window's rows: "Notebook.bmp" in the
// application folder, or the copy built into the program when that file
// is missing or unreadable.

#include <QIcon>

namespace search {

inline const QString kRowIconFile = QStringLiteral("Notebook.bmp");

QIcon rowIcon();

} // namespace search
