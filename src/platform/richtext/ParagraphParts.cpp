/*
 * Reads and removes the part breaks described in ParagraphParts.h. A break's kind is stored as an
 * int property on the character format of the paragraph that follows it: partBreakBefore reads it
 * and setPartBreak writes it. The join functions replace each marked break in a document, or in a
 * copy of one, with a blank for Blank or with nothing for Between. joinedText does the same to a
 * string already taken from the document. hasParts and the two position converters first call
 * marksParts, so they walk the paragraphs only when some format carries the property.
 */
#include "platform/richtext/ParagraphParts.h"

#include <QList>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>

namespace richtext {
namespace {

// Whether a character format of the document marks a part break. A text
// never cut into parts has none; its formats are few where its paragraphs
// may be many.
bool marksParts(const QTextDocument& document) {
  const QList<QTextFormat> formats = document.allFormats();
  return std::any_of(formats.cbegin(), formats.cend(),
                     [](const QTextFormat& format) { return format.hasProperty(kPartBreakProperty); });
}

} // namespace

PartBreak partBreakBefore(const QTextBlock& block) {
  // The first paragraph has no break before it, and a format without the property reads as 0,
  // which is None.
  if (!block.isValid() || block.position() == 0) return PartBreak::None;
  return PartBreak(block.charFormat().intProperty(kPartBreakProperty));
}

bool continuesParagraph(const QTextBlock& block) { return partBreakBefore(block) != PartBreak::None; }

void setPartBreak(QTextCharFormat& format, PartBreak kind) {
  if (kind == PartBreak::None) format.clearProperty(kPartBreakProperty);
  else format.setProperty(kPartBreakProperty, int(kind));
}

bool hasParts(const QTextDocument& document, int from, int to) {
  if (!marksParts(document)) return false;
  // The walk starts at the paragraph after the one holding `from`, because a break sits just
  // before the paragraph it marks.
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
  // The first part's AlwaysAfter bit is swapped for the last part's, so the joined paragraph
  // breaks the page only where its end did.
  whole.setPageBreakPolicy((whole.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysAfter) |
                           (part.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter));
  QTextCharFormat blank = part.charFormat();
  const PartBreak kind = partBreakBefore(part);
  setPartBreak(blank, PartBreak::None);
  cursor.beginEditBlock(); // a cursor measures its line as it stops, after an edit block only
  // This selects the one separator character between the two paragraphs, and replacing it merges
  // the part into `first`.
  cursor.setPosition(part.position() - 1);
  cursor.setPosition(part.position(), QTextCursor::KeepAnchor);
  if (kind == PartBreak::Blank) cursor.insertText(QStringLiteral(" "), blank);
  else cursor.removeSelectedText();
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

std::unique_ptr<QTextDocument> joinedCopy(const QTextDocumentFragment& piece, const QFont& font) {
  auto copy = std::make_unique<QTextDocument>();
  copy->setUndoRedoEnabled(false);
  copy->setDefaultFont(font);
  QTextCursor(copy.get()).insertFragment(piece);
  joinParts(*copy);
  return copy;
}

QString joinedText(const QString& text, const QTextDocument& document, int from) {
  QString joined;
  const qsizetype end = from + text.size();
  qsizetype copied = 0; // of the text
  for (QTextBlock block = document.findBlock(from).next(); block.isValid() && block.position() <= end;
       block = block.next()) {
    const PartBreak kind = partBreakBefore(block);
    if (kind == PartBreak::None) continue;
    // `at` is the separator's index in `text`. For example, with from 0, "ab", separator, "cd",
    // and a Blank break before position 3, at is 2, so the result is "ab cd"; with a Between break
    // it is "abcd".
    const qsizetype at = block.position() - 1 - from;
    if (joined.isNull()) joined.reserve(text.size());
    joined += QStringView(text).mid(copied, at - copied);
    if (kind == PartBreak::Blank) joined += u' ';
    copied = at + 1;
  }
  // When no break lies in range, the caller's string is returned unchanged.
  if (joined.isNull()) return text;
  joined += QStringView(text).mid(copied);
  return joined;
}

int textPosition(const QTextDocument& document, int position) {
  if (!marksParts(document)) return position;
  // For example, with one Between break before a paragraph at 10, positions 9 (the separator) and
  // 10 both map to 9.
  int between = 0;
  for (QTextBlock block = document.begin().next(); block.isValid() && block.position() <= position;
       block = block.next())
    if (partBreakBefore(block) == PartBreak::Between) ++between;
  return position - between;
}

int documentPosition(const QTextDocument& document, int textPosition) {
  if (!marksParts(document)) return textPosition;
  int position = textPosition;
  // The test uses the running `position`, so a break counted here can bring a later separator into
  // range: text position 9 becomes 10.
  for (QTextBlock block = document.begin().next(); block.isValid() && block.position() - 1 <= position;
       block = block.next())
    if (partBreakBefore(block) == PartBreak::Between) ++position;
  return position;
}

} // namespace richtext
