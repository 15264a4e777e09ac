#pragma once
// Copying a stretch of a paragraph with its character formats into another
// document, for the copies that paginate or measure a part of a text, and
// reading its characters alone. Only the stretch is read, however long the
// paragraph and its runs.

#include <QString>

class QTextBlock;
class QTextCursor;

namespace richtext {

// Inserts the characters of a paragraph from `from` to before `to` (counted
// in the paragraph) at the cursor, each run with its format.
void copyText(QTextCursor& cursor, const QTextBlock& block, int from, int to);

// The characters of a paragraph from `from` to before `to`.
QString textOf(const QTextBlock& block, int from, int to);

} // namespace richtext
