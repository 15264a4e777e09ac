#include "platform/richtext/PagedDocument.h"

#include "platform/richtext/LayoutUnits.h"
#include "platform/vb/VbError.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>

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

std::unique_ptr<QTextDocument> pagedCopy(const QTextDocument& document, const PageGeometry& page) {
  std::unique_ptr<QTextDocument> copy(document.clone());
  copy->setDefaultFont(document.defaultFont());
  applyPageGeometry(*copy, page, true);
  return copy;
}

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

void printPages(QPagedPaintDevice& device, const QTextDocument& paged, const PageGeometry& page, int from, int to,
                int copies) {
  const PageGeometry usable = usablePage(page);
  const QSizeF paper(usable.width / 20.0, usable.height / 20.0); // points
  const bool landscape = paper.width() > paper.height();
  device.setPageLayout(QPageLayout(QPageSize(landscape ? paper.transposed() : paper, QPageSize::Point, QString(),
                                             QPageSize::ExactMatch),
                                   landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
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
      drawPage(painter, paged, n - 1, target);
    }
  }
  painter.end();
}

} // namespace richtext
