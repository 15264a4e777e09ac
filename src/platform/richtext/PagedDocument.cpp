#include "platform/richtext/PagedDocument.h"

#include "platform/richtext/LayoutUnits.h"
#include "platform/richtext/NormalViewPage.h"
#include "platform/richtext/ParagraphParts.h"
#include "platform/richtext/TextCopy.h"
#include "platform/vb/VbError.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextList>
#include <algorithm>
#include <cmath>
#include <optional>

namespace richtext {
namespace {

// The narrowest text column laid out, whatever the margins say (half an inch).
constexpr int kMinTextWidth = 720;
// Margin around the text in the normal view.
constexpr int kNormalViewMargin = 144;

// The geometry with margins that leave room for text.
PageGeometry usablePage(PageGeometry p) {
  for (int* margin : {&p.left, &p.top, &p.right, &p.bottom}) *margin = std::clamp(*margin, 0, kMaxPageTwips);
  p.width = std::clamp(p.width, p.left + p.right + kMinTextWidth, 4 * kMaxPageTwips);
  p.height = std::clamp(p.height, p.top + p.bottom + kMinTextWidth, 4 * kMaxPageTwips);
  return p;
}

// In layout units.
void setFrameMargins(QTextDocument& document, double left, double top, double right, double bottom) {
  QTextFrameFormat frame = document.rootFrame()->frameFormat();
  frame.setLeftMargin(left);
  frame.setTopMargin(top);
  frame.setRightMargin(right);
  frame.setBottomMargin(bottom);
  document.rootFrame()->setFrameFormat(frame);
}

} // namespace

// A null page size holds the layout back while the frame changes; the page
// size set last starts one layout, which runs in steps.
QSizeF pageFrame(QTextDocument& document, const PageGeometry& geometry, bool paginate) {
  const PageGeometry page = usablePage(geometry);
  document.setPageSize(QSizeF(0, 0));
  document.setUseDesignMetrics(true); // line breaks must not depend on the device's hinting
  document.setDocumentMargin(0);
  const double width = twipsToLayout(page.width), left = twipsToLayout(page.left), right = twipsToLayout(page.right);
  if (paginate) {
    setFrameMargins(document, left, twipsToLayout(page.top), right, twipsToLayout(page.bottom));
    return QSizeF(width, twipsToLayout(page.height));
  }
  // The page's side margins less whole layout units, down to the normal
  // view's: Qt rounds a frame to whole units, and its lines then break as
  // on the page.
  const double m = twipsToLayout(kNormalViewMargin);
  const double lessLeft = std::floor(left - m), lessRight = std::floor(right - m);
  setFrameMargins(document, left - lessLeft, m, right - lessRight, m);
  return normalViewPage(document, width - lessLeft - lessRight);
}

void applyPageGeometry(QTextDocument& document, const PageGeometry& geometry, bool paginate) {
  document.setPageSize(pageFrame(document, geometry, paginate));
}

namespace {

// What one layout may hold, in layout units: half the 26.6 range, since
// the bound below is an estimate.
constexpr double kLayoutBudget = double(1 << 24);
// What one piece of a paginated copy may hold by the same estimate: a few
// hundred pages at most, copied and laid out in some tens of milliseconds,
// so that a step between answers to the user stays short.
constexpr double kPieceBudget = double(1 << 19);
// The first piece holds some pages only: the status bar waits for it, to
// show the caret's page, before a text just opened shows.
constexpr double kFirstPieceBudget = kPieceBudget / 16;

bool breaksBefore(const QTextBlock& block) {
  return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

// Where a paragraph is laid out, in layout units: the width of the text,
// and the height of the text on a page and of its paper.
struct TextArea {
  double width, textHeight, paper;
};

TextArea textAreaOf(const PageGeometry& page) {
  return {twipsToLayout(page.width - page.left - page.right), twipsToLayout(page.height - page.top - page.bottom),
          twipsToLayout(page.height)};
}

// A generous estimate of the height a paragraph takes on pages: each
// character of its largest font an em wide, each line twice its height (a
// line that does not fit leaves the rest of a page empty), a whole page for
// a line taller than the text area or a page break. Of its last `chars`
// characters only, when given.
double heightBound(const QTextBlock& block, const QTextDocument& document, const TextArea& area, int chars = -1) {
  const double defaultPoints = document.defaultFont().pointSizeF() > 0 ? document.defaultFont().pointSizeF() : 12;
  double points = 0;
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const double size = it.fragment().charFormat().fontPointSize();
    points = std::max(points, size > 0 ? size : defaultPoints);
  }
  const double em = twipsToLayout(20 * std::max(points, defaultPoints));
  const QTextBlockFormat format = block.blockFormat();
  double line = 1.5 * em;
  switch (format.lineHeightType()) {
  case QTextBlockFormat::ProportionalHeight: line *= std::max(1.0, format.lineHeight() / 100); break;
  case QTextBlockFormat::FixedHeight:
  case QTextBlockFormat::MinimumHeight: line = std::max(line, format.lineHeight()); break;
  case QTextBlockFormat::LineDistanceHeight: line += std::max(0.0, format.lineHeight()); break;
  default: break;
  }
  const double width =
      std::max(em, area.width - format.leftMargin() - format.rightMargin() - std::abs(format.textIndent()));
  const double lines = std::ceil((chars < 0 ? block.length() : chars) * em / width) + 1;
  const double perLine = line > area.textHeight ? line + area.paper : 2 * line;
  return std::max(0.0, format.topMargin()) + std::max(0.0, format.bottomMargin()) + lines * perLine +
         (breaksBefore(block) ? area.paper : 0);
}

// The paragraph after the last of a piece that begins with paragraph
// `first` (at `offset` in it): the page break closest before the point
// where the piece would outgrow the budget, else that point; a paragraph
// past the budget by itself is a piece of its own. The paragraph count
// when the rest fits.
int pieceEnd(const QTextDocument& document, const PageGeometry& page, int first, double budget, int offset = 0) {
  double height = 0;
  int lastBreak = -1, n = first;
  for (QTextBlock block = document.findBlockByNumber(first); block.isValid(); block = block.next(), ++n) {
    if (n > first && breaksBefore(block)) lastBreak = n;
    height += heightBound(block, document, textAreaOf(page), n == first ? block.length() - offset : -1);
    if (n > first && height > budget) return lastBreak > first ? lastBreak : n;
  }
  return document.blockCount();
}

// Begins the copy of a piece with the formats of its first paragraph,
// `from`. A later piece begins a page by itself, so a page break before it
// is dropped. After a break Qt leaves the larger of the bottom margin
// before it and the paragraph's top margin, but never space above the
// first paragraph of a document: an empty paragraph of no height, put
// first, keeps that space. A paragraph that goes on from the piece before
// (at `offset`) goes on from a line at the top of a page: no space above
// it, no indent of a first line. Returns the number of paragraphs put first.
int beginPiece(QTextCursor& cursor, const QTextBlock& from, int offset) {
  QTextBlockFormat format = from.blockFormat();
  format.setObjectIndex(-1); // the source's list; the copy makes its own
  if (offset > 0) {
    format.setTopMargin(0);
    format.setTextIndent(0);
    format.setPageBreakPolicy(format.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysBefore);
  } else if (from.blockNumber() > 0 && breaksBefore(from)) {
    format.setPageBreakPolicy(format.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysBefore);
    const double below = from.previous().blockFormat().bottomMargin();
    if (std::max(below, format.topMargin()) > 0) {
      QTextBlockFormat spacer;
      spacer.setLineHeight(0, QTextBlockFormat::FixedHeight);
      spacer.setBottomMargin(below);
      cursor.setBlockFormat(spacer);
      cursor.insertBlock(format, from.charFormat());
      return 1;
    }
  }
  cursor.setBlockFormat(format);
  cursor.setBlockCharFormat(from.charFormat());
  return 0;
}

// A piece: paragraphs first to last of a document, copied with their
// formats and lists fragment by fragment (a document fragment would copy
// the text twice, and the cursor that selects it would lay out the text it
// crosses), and the number of paragraphs put before them.
struct PieceCopy {
  std::unique_ptr<QTextDocument> document;
  int spacers = 0;
};

// Paragraphs first to last, the first from `offset` on; with `partEnd`,
// only the first paragraph to before that position.
PieceCopy copyOf(const QTextDocument& document, int first, int last, int offset = 0, int partEnd = -1) {
  PieceCopy copy{std::make_unique<QTextDocument>()};
  copy.document->setUndoRedoEnabled(false);
  copy.document->setDefaultFont(document.defaultFont());
  QTextCursor cursor(copy.document.get());
  cursor.beginEditBlock(); // else each insertion lays its paragraph out again
  QHash<const QTextList*, QTextList*> lists;
  QTextBlock block = document.findBlockByNumber(first);
  for (int n = first; n <= last && block.isValid(); ++n, block = block.next()) {
    if (n == first) {
      copy.spacers = beginPiece(cursor, block, offset);
    } else {
      QTextBlockFormat format = block.blockFormat();
      format.setObjectIndex(-1);
      cursor.insertBlock(format, block.charFormat());
    }
    if (const QTextList* list = block.textList(); list && !(n == first && offset > 0)) {
      QTextList*& own = lists[list];
      if (own) own->add(cursor.block());
      else own = cursor.createList(list->format());
    }
    copyText(cursor, block, n == first ? offset : 0, n == first && partEnd >= 0 ? partEnd : block.length());
  }
  cursor.endEditBlock();
  return copy;
}

// Frames (tables) are copied as a document fragment, which keeps them:
// first the whole document, then pieces from that copy, which has no
// layout for the cursors that select them to run.
PieceCopy copyFramed(const QTextDocument& document, int first, int last) {
  const QTextBlock from = document.findBlockByNumber(first), to = document.findBlockByNumber(last);
  QTextDocumentFragment paragraphs(&document);
  if (first > 0 || to.next().isValid()) {
    QTextCursor selection(from);
    selection.setPosition(to.position() + to.length() - 1, QTextCursor::KeepAnchor);
    paragraphs = QTextDocumentFragment(selection);
  }
  PieceCopy copy{std::make_unique<QTextDocument>()};
  copy.document->setDefaultFont(document.defaultFont());
  QTextCursor cursor(copy.document.get());
  cursor.beginEditBlock();
  copy.spacers = beginPiece(cursor, from, 0); // text put into a paragraph takes that paragraph's formats
  cursor.insertFragment(paragraphs);
  cursor.endEditBlock();
  return copy;
}

// The page (from 0) that a line at `y` in the layout begins, if it begins one.
std::optional<int> pageBegun(const QTextDocument& paged, double y) {
  const double pageHeight = paged.pageSize().height();
  const double top = paged.rootFrame()->frameFormat().topMargin();
  const int page = int(y / pageHeight);
  if (std::abs(y - page * pageHeight - top) < 0.5) return page;
  return std::nullopt;
}

// Where a piece is cut: the last line after the piece's first that begins
// a page, its paragraph (`first` is the piece's first, counting the spacers
// before it), where it begins in the paragraph and the page (from 0). A
// cut comes before the first line of a paragraph, or before any line of
// one whose lines are those of a longer paragraph it is a part of, as
// `anyLine` tells by its number.
struct PageStart {
  int block;
  int position;
  int page;
};
template <class AnyLine>
std::optional<PageStart> lastPageStart(const QTextDocument& paged, int first, AnyLine anyLine) {
  const QAbstractTextDocumentLayout* layout = paged.documentLayout();
  for (QTextBlock block = paged.lastBlock(); block.isValid() && block.blockNumber() >= first; block = block.previous()) {
    const double blockTop = layout->blockBoundingRect(block).top(); // lays the piece out up to the block
    const QTextLayout* lines = block.layout();
    const int n = block.blockNumber();
    if (lines->lineCount() == 0) continue;
    for (int i = anyLine(n) ? lines->lineCount() - 1 : 0; i >= (n > first ? 0 : 1); --i)
      if (const auto page = pageBegun(paged, blockTop + lines->lineAt(i).y()))
        return PageStart{n, lines->lineAt(i).textStart(), *page};
  }
  return std::nullopt;
}

// A paragraph shown in parts is paginated as the whole paragraph: its
// parts break where its lines break.
bool cutsAtAnyLine(const QTextBlock& block) { return continuesParagraph(block) || continuesParagraph(block.next()); }

} // namespace

void drawPage(QPainter& painter, const QTextDocument& paged, int index, const QRectF& target) {
  const QSizeF size = paged.pageSize();
  if (index < 0 || index >= paged.pageCount() || size.width() <= 0 || size.height() <= 0) return;
  painter.save();
  painter.translate(target.topLeft());
  painter.scale(target.width() / size.width(), target.height() / size.height());
  painter.setClipRect(QRectF(QPointF(0, 0), size), Qt::IntersectClip);
  painter.translate(0, -index * size.height());
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = QRectF(0, index * size.height(), size.width(), size.height());
  context.palette.setColor(QPalette::Text, Qt::black);
  paged.documentLayout()->draw(&painter, context);
  painter.restore();
}

bool paginatesInOneLayout(const QTextDocument& document, const PageGeometry& page) {
  return pieceEnd(document, usablePage(page), 0, kLayoutBudget) == document.blockCount();
}

PagedDocument::PagedDocument(const QTextDocument& document, const PageGeometry& page)
    : source_(document), page_(usablePage(page)) {
  if (!document.rootFrame()->childFrames().isEmpty())
    framed_ = copyFramed(document, 0, document.blockCount() - 1).document;
}

PagedDocument::~PagedDocument() = default;

bool PagedDocument::paginated() const { return nextBlock_ >= (framed_ ? *framed_ : source_).blockCount(); }

int PagedDocument::pagesSoFar() const { return pieces_.empty() ? 0 : pieces_.back().pagesBefore + lastPages_; }

bool PagedDocument::paginateStep() const {
  if (paginated()) return false;
  const QTextDocument& whole = framed_ ? *framed_ : source_;
  const int first = nextBlock_, offset = nextOffset_, blocks = whole.blockCount();
  const QTextBlock opening = whole.findBlockByNumber(first);
  const double openingBound = heightBound(opening, whole, textAreaOf(page_), opening.length() - offset);
  const double pieceBudget = pieces_.empty() ? kFirstPieceBudget : kPieceBudget;
  // A paragraph (of a document without frames or lists) that alone would
  // outgrow a piece is taken a part at a time.
  if (openingBound > pieceBudget && !framed_ && !opening.textList()) {
    paginatePart(whole, openingBound, pieceBudget);
    return !paginated();
  }
  Piece piece;
  std::optional<PageStart> cut;
  // A cut between two paragraphs moves back to the last paragraph that
  // begins a page of this piece; the piece's pages end before that one. A
  // piece without such a paragraph is made again twice as long, up to what
  // one layout holds. A long first paragraph takes no room from the rest.
  for (double budget = std::min(pieceBudget + openingBound, kLayoutBudget);; budget = std::min(2 * budget, kLayoutBudget)) {
    const int end = pieceEnd(whole, page_, first, budget, offset);
    PieceCopy copy = framed_ ? copyFramed(whole, first, end - 1) : copyOf(whole, first, end - 1, offset);
    piece = Piece{std::move(copy.document), first, offset, copy.spacers, pagesSoFar()};
    applyPageGeometry(*piece.document, page_, true);
    nextBlock_ = end;
    nextOffset_ = 0;
    if (end == blocks || breaksBefore(whole.findBlockByNumber(end))) break;
    cut = lastPageStart(*piece.document, piece.spacers, [&](int n) {
      return !framed_ && cutsAtAnyLine(whole.findBlockByNumber(first + n - piece.spacers));
    });
    if (cut || budget >= kLayoutBudget) break;
  }
  if (cut) {
    nextBlock_ = first + cut->block - piece.spacers;
    nextOffset_ = cut->position + (cut->block == piece.spacers ? offset : 0);
  }
  lastPages_ = cut ? cut->page : piece.document->pageCount();
  pieces_.push_back(std::move(piece));
  return !paginated();
}

// A part of about a piece's pages, cut where one of its lines begins a
// page; the rest of the paragraph goes on from that line. A part whose
// lines begin no page after its first is made again twice as long; one
// that reaches the paragraph's end ends its piece there.
void PagedDocument::paginatePart(const QTextDocument& whole, double restBound, double pieceBudget) const {
  const int first = nextBlock_, offset = nextOffset_;
  const int textEnd = whole.findBlockByNumber(first).length() - 1;
  const int rest = textEnd - offset;
  for (int chars = std::max(1, int(rest * (pieceBudget / restBound)));; chars = std::min(2 * chars, rest)) {
    const int end = std::min(offset + chars, textEnd);
    PieceCopy copy = copyOf(whole, first, first, offset, end);
    Piece piece{std::move(copy.document), first, offset, copy.spacers, pagesSoFar()};
    applyPageGeometry(*piece.document, page_, true);
    const std::optional<PageStart> cut =
        end < textEnd ? lastPageStart(*piece.document, piece.spacers, [](int) { return true; }) : std::nullopt;
    if (!cut && end < textEnd) continue;
    nextBlock_ = cut ? first : first + 1;
    nextOffset_ = cut ? offset + cut->position : 0;
    lastPages_ = cut ? cut->page : piece.document->pageCount();
    pieces_.push_back(std::move(piece));
    return;
  }
}

bool PagedDocument::keepBefore(int blockNumber, int positionInBlock) {
  if (framed_) return false; // its own copy of the document is gone by
  const auto beginsBefore = [&](int block, int offset) {
    return block < blockNumber || (block == blockNumber && offset <= positionInBlock);
  };
  if (!paginated() && beginsBefore(nextBlock_, nextOffset_)) return true; // past the pieces made
  std::size_t holding = 0;
  while (holding + 1 < pieces_.size() && beginsBefore(pieces_[holding + 1].firstBlock, pieces_[holding + 1].firstOffset))
    ++holding;
  if (holding == 0) return false;
  nextBlock_ = pieces_[holding].firstBlock;
  nextOffset_ = pieces_[holding].firstOffset;
  lastPages_ = pieces_[holding].pagesBefore - pieces_[holding - 1].pagesBefore;
  pieces_.resize(holding);
  return true;
}

bool PagedDocument::locates(int blockNumber, int positionInBlock) const {
  return blockNumber < nextBlock_ || (blockNumber == nextBlock_ && positionInBlock < nextOffset_) || paginated();
}

std::size_t PagedDocument::pieceOf(int blockNumber, int positionInBlock) const {
  while (!locates(blockNumber, positionInBlock)) paginateStep();
  std::size_t i = pieces_.size() - 1;
  while (i > 0 && (pieces_[i].firstBlock > blockNumber ||
                   (pieces_[i].firstBlock == blockNumber && pieces_[i].firstOffset > positionInBlock)))
    --i;
  return i;
}

int PagedDocument::pageCount() const {
  while (paginateStep()) {
  }
  return pagesSoFar();
}

PagedDocument::Place PagedDocument::locate(int blockNumber, int positionInBlock) const {
  blockNumber = std::max(0, blockNumber);
  const Piece& piece = pieces_[pieceOf(blockNumber, positionInBlock)];
  return {piece.document->findBlockByNumber(blockNumber - piece.firstBlock + piece.spacers),
          blockNumber == piece.firstBlock ? piece.firstOffset : 0, piece.pagesBefore};
}

void PagedDocument::drawPage(QPainter& painter, int index, const QRectF& target) const {
  if (index < 0) return;
  while (index >= pagesSoFar() && paginateStep()) {
  }
  for (std::size_t i = pieces_.size(); i-- > 0;) {
    if (index >= pieces_[i].pagesBefore) {
      richtext::drawPage(painter, *pieces_[i].document, index - pieces_[i].pagesBefore, target);
      return;
    }
  }
}

void setPaper(QPagedPaintDevice& device, const PageGeometry& page) {
  const PageGeometry usable = usablePage(page);
  const QSizeF paper(usable.width / 20.0, usable.height / 20.0); // points
  const bool landscape = paper.width() > paper.height();
  device.setPageLayout(QPageLayout(QPageSize(landscape ? paper.transposed() : paper, QPageSize::Point, QString(),
                                             QPageSize::ExactMatch),
                                   landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
}

void printPages(QPagedPaintDevice& device, const PagedDocument& paged, const PageGeometry& page, int from, int to,
                int copies) {
  setPaper(device, page);
  from = std::max(from, 1);
  to = std::min(to, paged.pageCount());
  if (from > to || copies < 1) return;
  QPainter painter;
  if (!painter.begin(&device)) vb::Raise(75);
  const QRectF target(0, 0, device.width(), device.height());
  bool first = true;
  for (int copy = 0; copy < copies; ++copy) {
    for (int n = from; n <= to; ++n) {
      if (!first) device.newPage();
      first = false;
      paged.drawPage(painter, n - 1, target);
    }
  }
  painter.end();
}

} // namespace richtext
