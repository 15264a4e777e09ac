#include "platform/richtext/ParagraphCutter.h"

#include "platform/richtext/PagedDocument.h"
#include "platform/richtext/ParagraphParts.h"
#include "platform/richtext/TextCopy.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

namespace richtext {
namespace {

// A part holds some pages: laid out in a few milliseconds, and measured
// again at each blink of the caret in it. A paragraph is cut when it is
// longer than two parts, and a part is looked for among the lines of a
// stretch at most four parts long.
constexpr int kPartChars = 32 * 1024;
constexpr int kLongestStretch = 4 * kPartChars;

bool cuttable(const QTextBlock& block) {
  return block.length() > 2 * kPartChars && !block.textList() && !block.blockFormat().nonBreakableLines() &&
         QTextCursor(block).currentFrame() == block.document()->rootFrame();
}

// The cutter's own edits are not the user's to undo (undoing one would
// show a hidden paragraph whole).
class UndoSuspended {
public:
  explicit UndoSuspended(QTextDocument& document) : document_(document), enabled_(document.isUndoRedoEnabled()) {
    document.setUndoRedoEnabled(false);
  }
  ~UndoSuspended() { document_.setUndoRedoEnabled(enabled_); }
  UndoSuspended(const UndoSuspended&) = delete;
  UndoSuspended& operator=(const UndoSuspended&) = delete;

private:
  QTextDocument& document_;
  bool enabled_;
};

// Whether characters of a paragraph lie in a link field (whose text stays
// in one paragraph), asked at positions that only grow: each run of the
// paragraph is read once, however many places are asked about.
class LinkFieldWalk {
public:
  explicit LinkFieldWalk(const QTextBlock& block) : block_(block), run_(block.begin()) {}
  bool inField(int position) {
    const int at = block_.position() + position;
    while (!run_.atEnd() && run_.fragment().position() + run_.fragment().length() <= at) ++run_;
    return !run_.atEnd() && run_.fragment().contains(at) && run_.fragment().charFormat().isAnchor();
  }

private:
  QTextBlock block_;
  QTextBlock::iterator run_;
};

// The last blank outside a link field after `from` and before `to` in a
// paragraph.
std::optional<int> plainBlankBefore(const QTextBlock& block, int from, int to) {
  const QString text = textOf(block, from + 1, to);
  LinkFieldWalk fields(block);
  std::optional<int> last;
  for (int i = 0; i < text.size(); ++i)
    if (text[i] == u' ' && !fields.inField(from + 1 + i)) last = from + 1 + i;
  return last;
}

// A part of the same paragraph not yet shown.
bool continuesHidden(const QTextBlock& block) { return continuesParagraph(block) && !block.isVisible(); }

// The characters of a paragraph not yet shown, from `rest` on; counted up
// to a little more than `most` only.
qsizetype restLength(QTextBlock rest, qsizetype most) {
  qsizetype length = rest.length() - 1;
  while (length <= most && continuesHidden(rest = rest.next())) length += rest.length();
  return length;
}

} // namespace

ParagraphCutter::ParagraphCutter(QTextDocument& document) : document_(document), next_(&document) {}

bool ParagraphCutter::prepare(const std::optional<PageGeometry>& page) {
  if ((page != page_ || document_.defaultFont() != font_) && hasParts(document_)) {
    const UndoSuspended undo(document_);
    joinParts(document_);
  }
  page_ = page;
  font_ = document_.defaultFont();
  bool waits = false;
  for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
    if (block.isVisible() && (!page || !cuttable(block))) continue;
    if (!page) {
      block.setVisible(true);
      document_.markContentsDirty(block.position(), block.length());
      continue;
    }
    // The paragraph is cut once the layout has passed the one before it.
    if (block.previous().isValid()) block.previous().layout()->clearLayout();
    if (!waits) next_ = QTextCursor(block);
    waits = true;
    if (block.isVisible()) block = splitInPieces(block);
    else block.setVisible(false);
  }
  return waits;
}

// A paragraph to be cut is hidden at once in pieces of about a part, each
// ending at a blank: no paragraph of the document is then much longer than
// a part, shown or not. The last piece.
QTextBlock ParagraphCutter::splitInPieces(QTextBlock block) {
  const UndoSuspended undo(document_);
  QTextCursor cursor(&document_);
  cursor.beginEditBlock();
  block.setVisible(false);
  while (block.length() > 2 * kPartChars) {
    const std::optional<int> blank = plainBlankBefore(block, kPartChars / 2, kPartChars);
    if (!blank) break;
    block = split(block, *blank + 1, false);
  }
  cursor.endEditBlock();
  return block;
}

ParagraphCutter::Step ParagraphCutter::cutOn() {
  QTextBlock rest = document_.findBlock(next_.position());
  while (rest.isValid() && rest.isVisible()) rest = rest.next();
  if (!rest.isValid()) return Step::Done;
  next_ = QTextCursor(rest);
  // An edit of the document lays it out up to the edit at once: the cut
  // waits for the layout, which proceeds in steps, to reach the paragraph.
  const QTextBlock before = rest.previous();
  if (before.isValid() && before.isVisible() && before.layout()->lineCount() == 0) return Step::Waiting;
  const UndoSuspended undo(document_);
  const std::optional<int> end = partEnd(rest);
  QTextCursor cursor(&document_);
  cursor.beginEditBlock(); // one layout, of the part, once the rest is hidden
  // The pieces the part ends in join it; the last part takes all the rest.
  while (continuesHidden(rest.next()) && (!end || rest.length() - 1 < *end)) joinNextPart(cursor, rest);
  if (end) {
    next_ = QTextCursor(split(rest, *end, true));
  } else {
    rest.setVisible(true);
    document_.markContentsDirty(rest.position(), rest.length());
  }
  cursor.endEditBlock();
  return Step::Cut;
}

// Where the next part of a paragraph should end: after the blank that ends
// one of its lines, past the middle of a stretch of about a part, laid out
// on its own as the view lays out the paragraph. The line cut after is the
// one nearest to filling its width, since the last line of a part is not
// stretched in a justified paragraph. None for the last part.
std::optional<int> ParagraphCutter::partEnd(const QTextBlock& rest) const {
  const qsizetype length = restLength(rest, kLongestStretch);
  if (length <= 2 * kPartChars) return std::nullopt;
  for (int chars = kPartChars; chars <= kLongestStretch && chars < length; chars *= 2) {
    QTextDocument stretch;
    stretch.setUndoRedoEnabled(false);
    stretch.setDefaultFont(document_.defaultFont());
    stretch.setDefaultTextOption(document_.defaultTextOption());
    QTextCursor cursor(&stretch);
    cursor.beginEditBlock();
    cursor.setBlockFormat(rest.blockFormat());
    cursor.setBlockCharFormat(rest.charFormat());
    int copied = 0;
    for (QTextBlock piece = rest; copied < chars; piece = piece.next()) {
      if (piece != rest) {
        QTextCharFormat blank = piece.charFormat();
        blank.clearProperty(kJoinsPartsProperty);
        cursor.insertText(QStringLiteral(" "), blank);
        ++copied;
      }
      const int take = std::min(piece.length() - 1, chars - copied);
      copyText(cursor, piece, 0, take);
      copied += take;
      if (!continuesHidden(piece.next())) break;
    }
    cursor.endEditBlock();
    applyPageGeometry(stretch, *page_, false);
    const QTextBlock laidOut = stretch.firstBlock();
    stretch.documentLayout()->blockBoundingRect(laidOut);
    const QTextLayout* lines = laidOut.layout();
    const QString text = laidOut.text();
    LinkFieldWalk fields(laidOut);
    std::optional<int> best;
    double bestSlack = 0;
    // The last line may end where the stretch ends, not where the paragraph
    // breaks it: the cut comes before it. Of lines alike the later wins.
    int i = 1;
    while (i < lines->lineCount() - 1 && lines->lineAt(i).textStart() <= chars / 2) ++i;
    for (; i < lines->lineCount() - 1; ++i) {
      const int start = lines->lineAt(i).textStart();
      if (text[start - 1] != u' ' || fields.inField(start - 1)) continue;
      const QTextLine ending = lines->lineAt(i - 1);
      const double slack = ending.width() - ending.naturalTextWidth();
      if (!best || slack <= bestSlack) best = start, bestSlack = slack;
    }
    if (best) return best;
  }
  return std::nullopt;
}

// The blank before `end` gives way to a marked paragraph break: the part
// before it, shown or not, has no space below; the rest, hidden, goes on
// without space above or indent. The rest.
QTextBlock ParagraphCutter::split(const QTextBlock& rest, int end, bool show) {
  const QTextBlockFormat format = rest.blockFormat();
  QTextBlockFormat partFormat = format;
  partFormat.setBottomMargin(0);
  partFormat.setPageBreakPolicy(format.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysAfter);
  QTextBlockFormat restFormat = format;
  restFormat.setTopMargin(0);
  restFormat.setTextIndent(0);
  restFormat.setPageBreakPolicy(format.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysBefore);

  QTextCursor cursor(&document_);
  cursor.beginEditBlock(); // one layout, of the part, once the rest is hidden
  cursor.setPosition(rest.position() + end - 1);
  cursor.setPosition(rest.position() + end, QTextCursor::KeepAnchor);
  QTextCharFormat blank = cursor.charFormat();
  blank.setProperty(kJoinsPartsProperty, true);
  cursor.insertBlock(restFormat, blank);
  QTextBlock hidden = cursor.block();
  hidden.setVisible(false);
  QTextBlock part = hidden.previous();
  part.setVisible(show);
  cursor.setPosition(part.position()); // a cursor measures its line when it stops: not in the hidden rest
  cursor.setBlockFormat(partFormat);
  cursor.endEditBlock();
  return hidden;
}

} // namespace richtext
