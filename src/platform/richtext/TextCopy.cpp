#include "platform/richtext/TextCopy.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace richtext {

// Of a fragment that is copied in part only that part is read: its text()
// is a copy of all of it, megabytes in a long paragraph of one format.
void copyText(QTextCursor& cursor, const QTextBlock& block, int from, int to) {
  const QTextDocument& document = *block.document();
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    const int start = fragment.position() - block.position(), end = start + fragment.length();
    if (end <= from || start >= to) continue;
    if (start >= from && end <= to) {
      cursor.insertText(fragment.text(), fragment.charFormat());
      continue;
    }
    const int a = std::max(start, from), b = std::min(end, to);
    QString part;
    part.reserve(b - a);
    for (int p = a; p < b; ++p) part += document.characterAt(block.position() + p);
    cursor.insertText(part, fragment.charFormat());
  }
}

} // namespace richtext
