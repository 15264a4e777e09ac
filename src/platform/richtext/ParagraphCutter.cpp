#include "platform/richtext/ParagraphCutter.h"

#include "platform/richtext/PagedDocument.h"
#include "platform/richtext/ParagraphParts.h"
#include "platform/richtext/TextCopy.h"
#include "platform/richtext/TextReading.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <algorithm>
#include <vector>

namespace richtext {
namespace {

// A part holds some pages: laid out in a few milliseconds, and measured
// again at each blink of the caret in it. A paragraph is cut when it is
// longer than two parts, and a part is looked for among the lines of a
// stretch at most four parts long. A stretch without blanks (words joined
// by no-break spaces, a long word, ideographs) is slower to lay out: Qt
// takes a time that grows with the square of a word's length, looking for
// its end at every line, and a font for each ideograph; and in the page
// view a key typed lays out again every later part that a page ends in.
// A part of a text with such stretches holds some lines.
constexpr int kPartChars = 32 * 1024;
constexpr int kShortPartChars = 1024;
constexpr int kLongestStretch = 4 * kPartChars;
// What a step of the view that shows paragraphs whole may last, and the
// most characters it shows.
constexpr qint64 kStepMilliseconds = 40;
constexpr int kMostWholeChars = 4 * 1024 * 1024;

// The length of a part of a paragraph that begins with `text`.
int partLength(QStringView text) {
  for (qsizetype last = -1, i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != u' ') continue;
    if (i - last > kShortPartChars) return kShortPartChars;
    last = i;
  }
  return kPartChars;
}

// Whether characters of a paragraph lie in a link field (whose text stays
// in one paragraph), asked at positions that only grow: each run of the
// paragraph is read once, however many places are asked about.
class LinkFieldWalk {
public:
  explicit LinkFieldWalk(const QTextBlock& block) : run_(block.begin()), base_(block.position()) { take(); }
  bool inField(int position) {
    const int at = base_ + position;
    while (!run_.atEnd() && end_ <= at) {
      ++run_;
      take();
    }
    return !run_.atEnd() && start_ <= at && field_;
  }

private:
  // Where the run begins and ends in the document, and whether it is a
  // field's: asked once per run.
  void take() {
    if (run_.atEnd()) return;
    const QTextFragment run = run_.fragment();
    start_ = run.position();
    end_ = start_ + run.length();
    field_ = run.charFormat().isAnchor();
  }

  QTextBlock::iterator run_;
  int base_, start_ = 0, end_ = 0;
  bool field_ = false;
};

// Where a hidden piece of a paragraph may end after `from` and before `to`:
// after its last blank outside a link field, which the break then stands
// for; else at the last place where a line may break, else between the
// last two characters (a word of a part's length), outside a link field.
std::optional<ParagraphCutter::Cut> pieceEnd(const QTextBlock& block, int from, int to) {
  const QString text = textOf(block, from, to);
  for (qsizetype i = text.size() - 1; i > 0; --i) {
    if (text[i - 1] != u' ') continue;
    LinkFieldWalk fields(block);
    if (!fields.inField(from + int(i) - 1)) return ParagraphCutter::Cut{from + int(i), PartBreak::Blank};
    break; // in a field: each place is looked at below
  }
  LinkFieldWalk fields(block);
  QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
  std::optional<int> blank, line, character;
  for (int i = 1; i < text.size(); ++i) {
    const bool fieldBefore = fields.inField(from + i - 1), fieldAfter = fields.inField(from + i);
    if (text[i - 1] == u' ' && !fieldBefore) {
      blank = from + i;
    } else if (!fieldBefore || !fieldAfter) {
      lines.setPosition(i);
      characters.setPosition(i);
      if (lines.isAtBoundary()) line = from + i;
      else if (characters.isAtBoundary()) character = from + i;
    }
  }
  if (blank) return ParagraphCutter::Cut{*blank, PartBreak::Blank};
  if (line || character) return ParagraphCutter::Cut{line ? *line : *character, PartBreak::Between};
  return std::nullopt;
}

// A part of the same paragraph not yet shown.
bool continuesHidden(const QTextBlock& block) { return continuesParagraph(block) && !block.isVisible(); }

// The characters of a paragraph not yet shown, from `rest` on; counted up
// to a little more than `most` only.
qsizetype restLength(QTextBlock rest, qsizetype most) {
  qsizetype length = rest.length() - 1;
  while (length <= most && continuesHidden(rest = rest.next()))
    length += rest.length() - (partBreakBefore(rest) == PartBreak::Between ? 1 : 0);
  return length;
}

// The first characters of a paragraph not yet shown, from `rest` on.
QString restText(QTextBlock rest, int chars) {
  QString text = textOf(rest, 0, std::min(rest.length() - 1, chars));
  while (text.size() < chars && continuesHidden(rest = rest.next())) {
    if (partBreakBefore(rest) == PartBreak::Blank) text += u' ';
    text += textOf(rest, 0, std::min(rest.length() - 1, chars - int(text.size())));
  }
  return text;
}

} // namespace

ParagraphCutter::ParagraphCutter(QTextDocument& document, const TextReading& reading)
    : document_(document), reading_(reading), next_(&document), wholeChars_(kPartChars) {}

// A paragraph longer than two parts of its kind (its text read only where
// that length is in doubt).
bool ParagraphCutter::cuttable(const QTextBlock& block) {
  return block.length() > 2 * kShortPartChars && !block.textList() && !block.blockFormat().nonBreakableLines() &&
         QTextCursor(block).currentFrame() == block.document()->rootFrame() &&
         (block.length() > 2 * kPartChars || partLength(block.text()) == kShortPartChars);
}

bool ParagraphCutter::prepare(const std::optional<PageGeometry>& page) {
  if ((page != page_ || document_.defaultFont() != font_) && hasParts(document_)) {
    joinParts(document_);
    ++reshapes_;
  }
  page_ = page;
  font_ = document_.defaultFont();
  wholeChars_ = kPartChars; // the first step shows the first page at once
  return hideToCut(true);
}

bool ParagraphCutter::cutNewParagraphs() { return page_ && hideToCut(false); }

bool ParagraphCutter::lastParagraphRead() {
  wholeChars_ = kPartChars;
  return hideToCut(false);
}

bool ParagraphCutter::held(const QTextBlock& block) const {
  return reading_.reading() && block == document_.lastBlock();
}

// A paragraph to be cut, or one that continues hidden pieces of it.
bool ParagraphCutter::toCut(const QTextBlock& block) const {
  return continuesHidden(block.next()) || (page_ && cuttable(block) && !held(block));
}

// Paragraphs held back stay hidden, and are shown in order after those
// before them, as those to be cut are.
bool ParagraphCutter::hideToCut(bool layoutAnew) {
  bool waits = false;
  for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
    const bool cut = page_ && cuttable(block) && !held(block);
    if (block.isVisible() && !cut) continue;
    // The paragraph is shown once the layout has passed the one before it.
    if (layoutAnew && block.previous().isValid()) block.previous().layout()->clearLayout();
    if (!waits) next_ = QTextCursor(block);
    waits = true;
    if (cut) block = splitInPieces(block);
    else block.setVisible(false);
  }
  return waits;
}

// A paragraph to be cut is hidden at once in pieces of about a part: no
// paragraph of the document is then much longer than a part, shown or
// not. The last piece.
QTextBlock ParagraphCutter::splitInPieces(QTextBlock block) {
  QTextCursor cursor(&document_);
  cursor.beginEditBlock();
  block.setVisible(false);
  while (block.length() > 2 * kPartChars) {
    const std::optional<Cut> end = pieceEnd(block, kPartChars / 2, kPartChars);
    if (!end) break;
    block = split(block, *end, false);
  }
  cursor.endEditBlock();
  return block;
}

// Short parts are cut some at a time, about a part's characters in all:
// each step of the view is then as long as with parts of some pages.
// Paragraphs that are not cut are shown some at a time, as many as the
// layout lays out in some tens of milliseconds.
ParagraphCutter::Step ParagraphCutter::cutOn() {
  QElapsedTimer clock;
  clock.start();
  int shown = 0, whole = 0;
  Step step = Step::Cut;
  while (step == Step::Cut && shown < kPartChars) step = showNext(shown, whole);
  if (step == Step::Cut && !firstHidden().isValid()) step = Step::Done;
  // Steps while the layout is held back (an empty page) lay nothing out.
  const qint64 elapsed = std::max<qint64>(1, clock.elapsed());
  if (whole > 0 && !document_.pageSize().isNull())
    wholeChars_ = int(std::clamp<qint64>(qint64(whole) * kStepMilliseconds / elapsed, kPartChars,
                                         std::min<qint64>(2 * wholeChars_, kMostWholeChars)));
  return shown > 0 && step != Step::Done ? Step::Cut : step;
}

// The first paragraph still to be shown, if any: after next_, and not the
// one still being read.
QTextBlock ParagraphCutter::firstHidden() const {
  QTextBlock block = document_.findBlock(next_.position());
  while (block.isValid() && block.isVisible()) block = block.next();
  return held(block) ? QTextBlock() : block;
}

ParagraphCutter::Step ParagraphCutter::showNext(int& shown, int& whole) {
  QTextBlock rest = firstHidden();
  if (!rest.isValid()) return Step::Done;
  next_ = QTextCursor(rest);
  // An edit of the document lays it out up to the edit at once: the cut
  // waits for the layout, which proceeds in steps, to reach the paragraph.
  const QTextBlock before = rest.previous();
  if (before.isValid() && before.isVisible() && before.layout()->lineCount() == 0) return Step::Waiting;
  if (!toCut(rest)) {
    const int chars = showWhole(rest);
    shown += chars;
    whole += chars;
    return Step::Cut;
  }
  if (!continuesParagraph(rest.next())) splitInPieces(rest); // read after the view was laid out
  const std::optional<Cut> end = page_ ? partEnd(rest) : std::nullopt;
  QTextCursor cursor(&document_);
  cursor.beginEditBlock(); // one layout, of the part, once the rest is hidden
  // The pieces the part ends in join it, and the one it ends before; the
  // last part takes all the rest.
  while (continuesHidden(rest.next()) && (!end || rest.length() - 1 <= end->position)) {
    joinNextPart(cursor, rest);
    ++reshapes_;
  }
  if (end) {
    next_ = QTextCursor(split(rest, *end, true));
  } else {
    rest.setVisible(true);
    document_.markContentsDirty(rest.position(), rest.length());
  }
  cursor.endEditBlock();
  layOutUpTo(rest);
  shown += rest.length();
  return Step::Cut;
}

// Qt lays out what an edit shows in steps of its own after the first
// thousand characters, once it has laid the text out anew: what a step
// shows is laid out in the step, where the view can follow the caret.
void ParagraphCutter::layOutUpTo(const QTextBlock& block) const {
  if (!document_.pageSize().isNull()) document_.documentLayout()->blockBoundingRect(block);
}

// Hidden paragraphs that are not to be cut, from `first` on: as many as
// make about wholeChars_ characters, shown in one edit (each edit of the
// document passes over all the paragraphs after it). Their characters.
int ParagraphCutter::showWhole(QTextBlock first) {
  QTextCursor cursor(&document_);
  cursor.beginEditBlock();
  const int from = first.position();
  int chars = 0;
  QTextBlock last = first;
  for (QTextBlock block = first; block.isValid() && !block.isVisible() && !held(block) && chars < wholeChars_ &&
                                 (block == first || !toCut(block));
       block = block.next()) {
    block.setVisible(true);
    chars += block.length();
    last = block;
  }
  document_.markContentsDirty(from, chars);
  cursor.endEditBlock();
  layOutUpTo(last);
  return chars;
}

bool ParagraphCutter::showsUpTo(int position) const {
  for (QTextBlock block = document_.findBlock(next_.position()); block.isValid() && block.position() <= position;
       block = block.next())
    if (!block.isVisible()) return false;
  return true;
}

// Where the next part of a paragraph should end: where one of its lines
// ends, past the middle of a stretch of about a part, laid out on its own
// as the view lays out the paragraph; the break stands for the blank that
// ends the line, if one does. Never in a link field. The line cut after is
// the one nearest to filling its width, since the last line of a part is
// not stretched in a justified paragraph. None for the last part.
std::optional<ParagraphCutter::Cut> ParagraphCutter::partEnd(const QTextBlock& rest) const {
  const qsizetype length = restLength(rest, kLongestStretch);
  const int part = partLength(restText(rest, kPartChars));
  if (length <= 2 * part) return std::nullopt;
  for (int chars = part; chars <= kLongestStretch && chars < length; chars *= 2) {
    QTextDocument stretch;
    QTextCursor cursor = beginCopy(stretch, rest.blockFormat(), rest.charFormat());
    int copied = 0;
    for (QTextBlock piece = rest; copied < chars; piece = piece.next()) {
      if (piece != rest && partBreakBefore(piece) == PartBreak::Blank) {
        QTextCharFormat blank = piece.charFormat();
        setPartBreak(blank, PartBreak::None);
        cursor.insertText(QStringLiteral(" "), blank);
        ++copied;
      }
      const int take = std::min(piece.length() - 1, chars - copied);
      copyText(cursor, piece, 0, take);
      copied += take;
      if (!continuesHidden(piece.next())) break;
    }
    const QTextBlock laidOut = layOut(cursor);
    const QTextLayout* lines = laidOut.layout();
    const QString text = laidOut.text();
    LinkFieldWalk fields(laidOut);
    struct Candidate {
      Cut cut;
      int lineStart; // of the line it ends
      double slack;
    };
    std::vector<Candidate> candidates;
    // The last line may end where the stretch ends, not where the paragraph
    // breaks it: the cut comes before it.
    int i = 1;
    while (i < lines->lineCount() - 1 && lines->lineAt(i).textStart() <= chars / 2) ++i;
    for (; i < lines->lineCount() - 1; ++i) {
      const int start = lines->lineAt(i).textStart();
      const bool fieldBefore = fields.inField(start - 1), fieldAfter = fields.inField(start);
      const PartBreak kind = text[start - 1] == u' ' && !fieldBefore ? PartBreak::Blank : PartBreak::Between;
      if (kind == PartBreak::Between && fieldBefore && fieldAfter) continue;
      const QTextLine ending = lines->lineAt(i - 1);
      candidates.push_back({{start, kind}, ending.textStart(), ending.width() - ending.naturalTextWidth()});
    }
    // The fullest line first; of lines alike the later.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
      return a.slack < b.slack || (a.slack == b.slack && a.cut.position > b.cut.position);
    });
    for (const Candidate& c : candidates)
      if (c.cut.kind == PartBreak::Blank || endsAlike(laidOut, c.lineStart, c.cut.position)) return c.cut;
  }
  return std::nullopt;
}

// A document for a copy of some text of the paragraph, laid out as the
// view lays the paragraph out: the cursor to insert it with, in an edit
// block that layOut() ends.
QTextCursor ParagraphCutter::beginCopy(QTextDocument& copy, const QTextBlockFormat& block,
                                       const QTextCharFormat& blockChar) const {
  copy.setUndoRedoEnabled(false);
  copy.setDefaultFont(document_.defaultFont());
  copy.setDefaultTextOption(document_.defaultTextOption());
  QTextCursor cursor(&copy);
  cursor.beginEditBlock();
  cursor.setBlockFormat(block);
  cursor.setBlockCharFormat(blockChar);
  return cursor;
}

QTextBlock ParagraphCutter::layOut(QTextCursor& copying) const {
  copying.endEditBlock();
  QTextDocument& copy = *copying.document();
  applyPageGeometry(copy, *page_, false);
  copy.documentLayout()->blockBoundingRect(copy.firstBlock());
  return copy.firstBlock();
}

// Whether the line of the stretch from `from` to `to` is one line too as
// the last line of a part: Qt ends the last line of a paragraph before a
// character that a line within it still holds, when that line is full to
// a fraction of a pixel. (A line that ends at a blank has the blank's
// room.)
bool ParagraphCutter::endsAlike(const QTextBlock& laidOut, int from, int to) const {
  QTextDocument line;
  QTextBlockFormat format = laidOut.blockFormat();
  format.setTextIndent(0);
  QTextCursor cursor = beginCopy(line, format, laidOut.charFormat());
  copyText(cursor, laidOut, from, to);
  return layOut(cursor).layout()->lineCount() == 1;
}

// A marked paragraph break at `end`, in the place of the blank before it
// or between two characters: the part before it, shown or not, has no
// space below; the rest, hidden, goes on without space above or indent.
// The rest.
QTextBlock ParagraphCutter::split(const QTextBlock& rest, Cut end, bool show) {
  ++reshapes_;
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
  cursor.setPosition(rest.position() + end.position - (end.kind == PartBreak::Blank ? 1 : 0));
  cursor.setPosition(rest.position() + end.position, QTextCursor::KeepAnchor);
  QTextCharFormat mark = cursor.charFormat();
  setPartBreak(mark, end.kind);
  cursor.insertBlock(restFormat, mark);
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
