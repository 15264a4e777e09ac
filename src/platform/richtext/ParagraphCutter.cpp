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

// Whether the character at a position of a paragraph is a blank outside a
// link field (whose text stays in one paragraph).
bool plainBlankAt(const QTextBlock& block, int position) {
  if (block.document()->characterAt(block.position() + position) != u' ') return false;
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    if (fragment.contains(block.position() + position)) return !fragment.charFormat().isAnchor();
  }
  return false;
}

// The last such blank before `to` and after `from` in a paragraph.
std::optional<int> plainBlankBefore(const QTextBlock& block, int from, int to) {
  for (int at = to - 1; at > from; --at)
    if (plainBlankAt(block, at)) return at;
  return std::nullopt;
}

// A part of the same paragraph not yet shown.
bool continuesHidden(const QTextBlock& block) { return continuesParagraph(block) && !block.isVisible(); }

// The characters of a paragraph not yet shown, from `rest` on.
qsizetype restLength(QTextBlock rest) {
  qsizetype length = rest.length() - 1;
  while (continuesHidden(rest = rest.next())) length += rest.length();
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
  const qsizetype length = restLength(rest);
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
    std::optional<int> best;
    double bestSlack = 0;
    // The last line may end where the stretch ends, not where the paragraph
    // breaks it: the cut comes before it.
    for (int i = lines->lineCount() - 2; i > 0 && lines->lineAt(i).textStart() > chars / 2; --i) {
      const int start = lines->lineAt(i).textStart();
      if (!plainBlankAt(laidOut, start - 1)) continue;
      const QTextLine ending = lines->lineAt(i - 1);
      const double slack = ending.width() - ending.naturalTextWidth();
      if (!best || slack < bestSlack) best = start, bestSlack = slack;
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
