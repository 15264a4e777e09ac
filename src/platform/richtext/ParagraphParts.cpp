#include "platform/richtext/ParagraphParts.h"

#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace richtext {

bool continuesParagraph(const QTextBlock& block) {
  return block.isValid() && block.position() > 0 && block.charFormat().boolProperty(kJoinsPartsProperty);
}

bool hasParts(const QTextDocument& document, int from, int to) {
  for (QTextBlock block = document.findBlock(from).next(); block.isValid() && block.position() <= to;
       block = block.next())
    if (continuesParagraph(block)) return true;
  return false;
}

// The first part keeps the space above the paragraph and the indent of its
// first line, the last part the space below it.
void joinParts(QTextDocument& document) {
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  for (QTextBlock first = document.begin(); first.isValid(); first = first.next()) {
    QTextBlock last = first;
    while (continuesParagraph(last.next())) last = last.next();
    if (last == first) continue;
    QTextBlockFormat whole = first.blockFormat();
    whole.setBottomMargin(last.blockFormat().bottomMargin());
    whole.setPageBreakPolicy((first.blockFormat().pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysAfter) |
                             (last.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter));
    // From the last part back, each break gives way to its blank; the first
    // part takes the others in.
    for (QTextBlock part = last; part != first;) {
      const QTextBlock before = part.previous();
      QTextCharFormat blank = part.charFormat();
      blank.clearProperty(kJoinsPartsProperty);
      cursor.setPosition(part.position() - 1);
      cursor.setPosition(part.position(), QTextCursor::KeepAnchor);
      cursor.insertText(QStringLiteral(" "), blank);
      part = before;
    }
    cursor.setPosition(first.position());
    cursor.setBlockFormat(whole);
  }
  cursor.endEditBlock();
}

std::unique_ptr<QTextDocument> joinedCopy(const QTextDocument& document) {
  std::unique_ptr<QTextDocument> copy(document.clone());
  copy->setUndoRedoEnabled(false);
  joinParts(*copy);
  return copy;
}

void joinParts(QString& text, const QTextDocument& document, int from) {
  const int end = from + int(text.size());
  for (QTextBlock block = document.findBlock(from).next(); block.isValid() && block.position() <= end;
       block = block.next())
    if (continuesParagraph(block)) text[block.position() - 1 - from] = u' ';
}

} // namespace richtext
