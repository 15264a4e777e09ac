#include "platform/richtext/PagedDocument.h"

#include "platform/richtext/LayoutUnits.h"
#include "platform/vb/VbError.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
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

void setFrameMargins(QTextDocument& document, int left, int top, int right, int bottom) {
  QTextFrameFormat frame = document.rootFrame()->frameFormat();
  frame.setLeftMargin(twipsToLayout(left));
  frame.setTopMargin(twipsToLayout(top));
  frame.setRightMargin(twipsToLayout(right));
  frame.setBottomMargin(twipsToLayout(bottom));
  document.rootFrame()->setFrameFormat(frame);
}

} // namespace

void applyPageGeometry(QTextDocument& document, const PageGeometry& geometry, bool paginate) {
  const PageGeometry page = usablePage(geometry);
  // A null page size holds the layout back while the frame changes; the
  // page size set last starts one layout, which runs in steps.
  document.setPageSize(QSizeF(0, 0));
  document.setUseDesignMetrics(true); // line breaks must not depend on the device's hinting
  document.setDocumentMargin(0);
  if (paginate) {
    setFrameMargins(document, page.left, page.top, page.right, page.bottom);
    document.setPageSize(QSizeF(twipsToLayout(page.width), twipsToLayout(page.height)));
  } else {
    const int m = kNormalViewMargin;
    setFrameMargins(document, m, m, m, m);
    document.setPageSize(QSizeF(twipsToLayout(page.width - page.left - page.right + 2 * m), -1));
  }
}

namespace {

// What one layout may hold, in layout units: half the 26.6 range, since
// the bound below is an estimate.
constexpr double kLayoutBudget = double(1 << 24);

bool breaksBefore(const QTextBlock& block) {
  return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

// A generous estimate of the height a paragraph takes on pages: each
// character of its largest font an em wide, each line twice its height (a
// line that does not fit leaves the rest of a page empty), a whole page for
// a line taller than the text area or a page break.
double heightBound(const QTextBlock& block, const QTextDocument& document, const PageGeometry& page) {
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
  const double paper = twipsToLayout(page.height);
  const double textHeight = twipsToLayout(page.height - page.top - page.bottom);
  const double width = std::max(em, twipsToLayout(page.width - page.left - page.right) - format.leftMargin() -
                                        format.rightMargin() - std::abs(format.textIndent()));
  const double lines = std::ceil(block.length() * em / width) + 1;
  const double perLine = line > textHeight ? line + paper : 2 * line;
  return std::max(0.0, format.topMargin()) + std::max(0.0, format.bottomMargin()) + lines * perLine +
         (breaksBefore(block) ? paper : 0);
}

// The numbers of the paragraphs that begin the pieces: 0, then the page
// break closest before the point where a piece would outgrow one layout.
std::vector<int> pieceStarts(const QTextDocument& document, const PageGeometry& page) {
  std::vector<int> starts{0};
  std::vector<double> height{0}; // of the paragraphs before each one
  int lastBreak = -1;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const int n = block.blockNumber();
    height.push_back(height.back() + heightBound(block, document, page));
    if (n > starts.back() && breaksBefore(block)) lastBreak = n;
    if (n > starts.back() && height[n + 1] - height[starts.back()] > kLayoutBudget) {
      starts.push_back(lastBreak > starts.back() ? lastBreak : n);
      lastBreak = -1;
    }
  }
  return starts;
}

// A copy of paragraphs first to last of a document, with the formats of
// the first (a fragment of paragraphs leaves them behind, as does a clone).
// A later piece begins a page by itself, so a page break before its first
// paragraph is dropped.
std::unique_ptr<QTextDocument> copyOf(const QTextDocument& document, int first, int last) {
  const QTextBlock from = document.findBlockByNumber(first), to = document.findBlockByNumber(last);
  QTextDocumentFragment paragraphs(&document);
  if (first > 0 || to.next().isValid()) {
    QTextCursor selection(from);
    selection.setPosition(to.position() + to.length() - 1, QTextCursor::KeepAnchor);
    paragraphs = QTextDocumentFragment(selection);
  }
  auto copy = std::make_unique<QTextDocument>();
  copy->setDefaultFont(document.defaultFont());
  // Text put into a paragraph takes that paragraph's formats.
  QTextBlockFormat format = from.blockFormat();
  if (first > 0) format.setPageBreakPolicy(format.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysBefore);
  QTextCursor cursor(copy.get());
  cursor.beginEditBlock();
  cursor.setBlockFormat(format);
  cursor.setBlockCharFormat(from.charFormat());
  cursor.insertFragment(paragraphs);
  cursor.endEditBlock();
  return copy;
}

// The last paragraph after the first whose first line begins a page, with
// no space above it that a piece would add, and the page (from 0).
struct PageStart {
  int block;
  int page;
};
std::optional<PageStart> lastPageStart(const QTextDocument& paged) {
  const double pageHeight = paged.pageSize().height();
  const double top = paged.rootFrame()->frameFormat().topMargin();
  const QAbstractTextDocumentLayout* layout = paged.documentLayout();
  for (QTextBlock block = paged.lastBlock(); block.isValid() && block.blockNumber() > 0; block = block.previous()) {
    const double blockTop = layout->blockBoundingRect(block).top(); // lays the piece out up to the block
    if (block.blockFormat().topMargin() > 0 || block.layout()->lineCount() == 0) continue;
    const double y = blockTop + block.layout()->lineAt(0).y();
    const int page = int(y / pageHeight);
    if (std::abs(y - page * pageHeight - top) < 0.5) return PageStart{block.blockNumber(), page};
  }
  return std::nullopt;
}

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
  return pieceStarts(document, usablePage(page)).size() == 1;
}

PagedDocument::PagedDocument(const QTextDocument& document, const PageGeometry& geometry) {
  const PageGeometry page = usablePage(geometry);
  const std::vector<int> starts = pieceStarts(document, page);
  if (starts.size() == 1) {
    pieces_.push_back({copyOf(document, 0, document.blockCount() - 1), 0});
    applyPageGeometry(*pieces_.back().document, page, true);
    pageCounts_.push_back(-1);
    return;
  }
  // Pieces are cut from a text without a layout: a cursor that moves in a
  // text with a layout lays it out up to itself. A document with one (on
  // the screen) is copied first.
  std::unique_ptr<QTextDocument> copy;
  if (document.findChild<QAbstractTextDocumentLayout*>())
    copy = copyOf(document, 0, document.blockCount() - 1);
  const QTextDocument* whole = copy ? copy.get() : &document;
  const int blocks = whole->blockCount();
  std::size_t planned = 1;
  for (int first = 0; first < blocks;) {
    while (planned < starts.size() && starts[planned] <= first) ++planned;
    const int end = planned < starts.size() ? starts[planned] : blocks;
    Piece piece{copyOf(*whole, first, end - 1), first};
    applyPageGeometry(*piece.document, page, true);
    int pages = -1, next = end;
    // A cut between two paragraphs moves back to the last paragraph that
    // begins a page of this piece; the piece's pages end before that one.
    if (end < blocks && !breaksBefore(whole->findBlockByNumber(end))) {
      if (const auto start = lastPageStart(*piece.document)) {
        next = first + start->block;
        pages = start->page;
        ++planned; // the next piece runs on to the cut after this one
      }
    }
    pieces_.push_back(std::move(piece));
    pageCounts_.push_back(pages);
    first = next;
  }
}

PagedDocument::~PagedDocument() = default;

int PagedDocument::pagesBefore(std::size_t piece) const {
  int pages = 0;
  for (std::size_t i = 0; i < piece; ++i) {
    if (pageCounts_[i] < 0) pageCounts_[i] = pieces_[i].document->pageCount();
    pages += pageCounts_[i];
  }
  return pages;
}

int PagedDocument::pageCount() const { return pagesBefore(pieces_.size()); }

PagedDocument::Place PagedDocument::locate(int blockNumber) const {
  std::size_t i = pieces_.size() - 1;
  while (i > 0 && pieces_[i].firstBlock > blockNumber) --i;
  return {pieces_[i].document->findBlockByNumber(blockNumber - pieces_[i].firstBlock), pagesBefore(i)};
}

void PagedDocument::drawPage(QPainter& painter, int index, const QRectF& target) const {
  if (index < 0) return;
  int before = 0;
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const int pages = pagesBefore(i + 1) - before;
    if (index < before + pages) {
      richtext::drawPage(painter, *pieces_[i].document, index - before, target);
      return;
    }
    before += pages;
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
