#include "platform/richtext/FindInText.h"

#include "platform/richtext/ParagraphParts.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace richtext {
namespace {

// Characters of a paragraph as the text has them, as QTextDocument's plain
// text has them: the marks of frames and the breaks as line breaks, a
// no-break space as a blank.
void appendAsText(QString& text, QStringView characters) {
  const qsizetype from = text.size();
  text += characters;
  for (QChar *c = text.data() + from, *end = text.data() + text.size(); c != end; ++c) {
    switch (c->unicode()) {
    case 0xfdd0: // the start of a frame
    case 0xfdd1: // its end
    case QChar::ParagraphSeparator:
    case QChar::LineSeparator: *c = u'\n'; break;
    case QChar::Nbsp: *c = u' '; break;
    default: break;
    }
  }
}

// What follows a paragraph (or a part of one) in the text: a line break
// before the next paragraph, the blank a break between two parts stands
// for, or nothing (a break between two characters, or the end).
QStringView textAfter(const QTextBlock& block) {
  const QTextBlock next = block.next();
  if (!next.isValid()) return {};
  switch (partBreakBefore(next)) {
  case PartBreak::None: return u"\n";
  case PartBreak::Blank: return u" ";
  case PartBreak::Between: return {};
  }
  return {};
}

} // namespace

// The text is read into a window that holds a paragraph and, before it,
// as much of the text before as an occurrence that ends in the paragraph
// may begin in; nothing before `from`.
std::optional<int> findInText(const QTextDocument& document, const QString& text, int from,
                              Qt::CaseSensitivity sensitivity) {
  if (text.isEmpty()) return std::nullopt;
  QString window;
  qsizetype windowStart = from; // the position of its first character in the text
  qsizetype position = 0;       // of the paragraph's first character in the text
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QStringView after = textAfter(block);
    const qsizetype end = position + block.length() - 1 + after.size();
    if (end > from) {
      const qsizetype keep = std::min(window.size(), text.size() - 1);
      window.remove(0, window.size() - keep);
      windowStart = std::max<qsizetype>(from, position - keep);
      const QString characters = block.text();
      appendAsText(window, QStringView(characters).mid(std::max<qsizetype>(0, from - position)));
      appendAsText(window, after);
      const qsizetype at = window.indexOf(text, 0, sensitivity);
      if (at >= 0) return int(windowStart + at);
    }
    position = end;
  }
  return std::nullopt;
}

} // namespace richtext
