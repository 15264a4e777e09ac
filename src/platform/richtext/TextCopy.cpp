#include "platform/richtext/TextCopy.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace richtext {

// Of a fragment that is copied in part only that part is read: its text()
// is a copy of all of it, megabytes in a long paragraph of one format. The
// runs after the stretch are not visited.
void copyText(QTextCursor& cursor, const QTextBlock& block, int from, int to) {
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    const int start = fragment.position() - block.position(), end = start + fragment.length();
    if (start >= to) break;
    if (end <= from) continue;
    if (start >= from && end <= to) cursor.insertText(fragment.text(), fragment.charFormat());
    else cursor.insertText(textOf(block, std::max(start, from), std::min(end, to)), fragment.charFormat());
  }
}

// A cursor measures the line it stops on, laying its paragraph out first:
// a hidden paragraph, which has no layout, is read through one, a shown one
// a character at a time. (An edit block would spare the layout but tell
// the document's watchers that its contents changed.)
QString textOf(const QTextBlock& block, int from, int to) {
  if (to <= from) return {};
  if (!block.isVisible()) {
    QTextCursor stretch(block);
    stretch.setPosition(block.position() + from);
    stretch.setPosition(block.position() + to, QTextCursor::KeepAnchor);
    return stretch.selectedText();
  }
  const QTextDocument& document = *block.document();
  QString text;
  text.reserve(to - from);
  for (int p = from; p < to; ++p) text += document.characterAt(block.position() + p);
  return text;
}

} // namespace richtext
