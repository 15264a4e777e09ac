#pragma once
// Pagination of a QTextDocument by a page geometry, and drawing of its
// pages. The screen, the print preview, the printer and PDF all draw from
// the same layout, so a page breaks at the same line everywhere.

#include "platform/richtext/PageGeometry.h"

#include <QRectF>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace richtext {

// Lays the document out on pages of the geometry (paginated), or as one
// endless page of the same text width (not paginated: the normal view).
void applyPageGeometry(QTextDocument& document, const PageGeometry& page, bool paginate);

// A paginated copy of the document.
std::unique_ptr<QTextDocument> pagedCopy(const QTextDocument& document, const PageGeometry& page);

// Draws page `index` (from 0) of a paginated document into the target
// rectangle, scaled to fill it.
void drawPage(QPainter& painter, const QTextDocument& paged, int index, const QRectF& target);

// Prints pages `from` to `to` (from 1, clamped to the document) `copies`
// times onto a printer or PDF writer, one page per sheet of the geometry's
// paper size, each copy in page order. Raises error 75 when the device
// cannot be painted on.
void printPages(QPagedPaintDevice& device, const QTextDocument& paged, const PageGeometry& page, int from, int to,
                int copies);

} // namespace richtext
