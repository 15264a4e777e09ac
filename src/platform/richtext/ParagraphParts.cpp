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
// first line; the part joined in brings the space below and a page break
// after.
void joinNextPart(QTextCursor& cursor, const QTextBlock& first) {
  const QTextBlock part = first.next();
  QTextBlockFormat whole = first.blockFormat();
  whole.setBottomMargin(part.blockFormat().bottomMargin());
  whole.setPageBreakPolicy((whole.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysAfter) |
                           (part.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter));
  QTextCharFormat blank = part.charFormat();
  blank.clearProperty(kJoinsPartsProperty);
  cursor.beginEditBlock(); // a cursor measures its line as it stops, after an edit block only
  cursor.setPosition(part.position() - 1);
  cursor.setPosition(part.position(), QTextCursor::KeepAnchor);
  cursor.insertText(QStringLiteral(" "), blank);
  cursor.setPosition(first.position());
  cursor.setBlockFormat(whole);
  cursor.endEditBlock();
}

void joinParts(QTextDocument& document) {
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  for (QTextBlock first = document.begin(); first.isValid(); first = first.next())
    while (continuesParagraph(first.next())) joinNextPart(cursor, first);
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
