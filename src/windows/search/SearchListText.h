#pragma once
// The result list as fixed-width text, for the clipboard and the printer:
// a header of the column captions, a rule, and one line per row, each cell
// padded to its column's width and every line ending in CR LF.

#include <QList>
#include <QString>
#include <QStringList>

namespace search {

// The captions of the result list's columns, in column order.
const QStringList& resultColumnCaptions();

// The text trimmed of blanks and padded with blanks to the width; a text
// of the width or longer gets three blanks and is never cut.
QString PadCell(const QString& text, int width);

// Header, rule and one line per row (the item text and its four sub-items).
QString searchListText(const QList<QStringList>& rows);

} // namespace search
