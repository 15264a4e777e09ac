#pragma once
// Pagination of a QTextDocument by a page geometry, and drawing of its
// pages. The screen, the print preview, the printer and PDF all draw from
// the same layout, so a page breaks at the same line everywhere.
//
// Qt lays a document out in 26.6 fixed point, which holds about 33 million
// pixels: some 31,000 letter pages, fewer of a taller paper. Past that its
// layout never ends. A paginated copy is therefore made in pieces, each a
// copy of a run of paragraphs that starts on a new page: at a page break
// wherever the text has one, else at a paragraph that begins a page, so
// that the pages are those of one layout. Pieces are kept to some hundred
// pages, so that a caller can paginate a long text a piece at a time
// between answers to the user. A paragraph longer than a piece is copied a
// part at a time, each part cut where one of its lines begins a page, and
// the rest of the paragraph goes on from that line in the next piece.

#include "platform/richtext/PageGeometry.h"

#include <QRectF>
#include <QSizeF>
#include <QTextBlock>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace richtext {

// Lays the document out on pages of the geometry (paginated), or on one
// page of the same text width that holds the whole text (not paginated: the
// normal view, see NormalViewPage.h).
void applyPageGeometry(QTextDocument& document, const PageGeometry& page, bool paginate);
// The same in two steps, for a caller that prepares the text for the page
// before Qt lays out a line on it: sets the frame of the document and the
// page size to none, holding the layout back, and returns the page size
// that lays the document out.
QSizeF pageFrame(QTextDocument& document, const PageGeometry& page, bool paginate);

// Draws page `index` (from 0) of a document laid out on pages by
// applyPageGeometry into the target rectangle, scaled to fill it.
void drawPage(QPainter& painter, const QTextDocument& paged, int index, const QRectF& target);

// Whether the document can be paginated in one layout: its pages cannot
// come near the range of the layout's numbers.
bool paginatesInOneLayout(const QTextDocument& document, const PageGeometry& page);

// A paginated copy of a document, made a piece at a time as its pages are
// asked for. The document must outlive it and stay unchanged meanwhile.
class PagedDocument {
public:
  PagedDocument(const QTextDocument& document, const PageGeometry& page);
  ~PagedDocument();
  PagedDocument(const PagedDocument&) = delete;
  PagedDocument& operator=(const PagedDocument&) = delete;

  // Paginates the whole document.
  int pageCount() const;

  // Draws page `index` (from 0) into the target rectangle, scaled to fill it.
  void drawPage(QPainter& painter, int index, const QRectF& target) const;

  // Where a position of the source (a paragraph by its number, a position
  // in it) lies in the copy: the block in the piece that holds it, where
  // that block begins in the source paragraph (past 0 when the paragraph
  // goes on from the piece before), and the pages before that piece.
  struct Place {
    QTextBlock block;
    int offset = 0;
    int pagesBefore = 0;
  };
  Place locate(int blockNumber, int positionInBlock = 0) const;

  // For callers that answer the user meanwhile: whether locate() answers
  // for the position without paginating further, and one step that
  // paginates one piece more (false once the whole document is paginated).
  bool locates(int blockNumber, int positionInBlock = 0) const;
  bool paginateStep() const;

  // After an edit of the document from a position on (a paragraph by its
  // number, a position in it): keeps the pieces before the one that holds
  // it, whose pages the edit leaves as they were; the rest is paginated
  // anew as it is asked for. False when nothing can be kept: a copy is
  // then made anew.
  bool keepBefore(int blockNumber, int positionInBlock);

private:
  struct Piece {
    std::unique_ptr<QTextDocument> document;
    int firstBlock = 0;
    int firstOffset = 0; // where its first paragraph begins in the source paragraph
    int spacers = 0;     // paragraphs of the copy before the first
    int pagesBefore = 0;
  };
  bool paginated() const;
  int pagesSoFar() const;
  std::size_t pieceOf(int blockNumber, int positionInBlock) const;
  // The next piece as a part of the long paragraph it begins in.
  void paginatePart(const QTextDocument& whole, double restBound, double pieceBudget) const;

  const QTextDocument& source_;
  PageGeometry page_;
  // A document with frames is cut from a copy of its own (see copyFramed).
  std::unique_ptr<QTextDocument> framed_;
  mutable std::vector<Piece> pieces_;
  mutable int nextBlock_ = 0;  // the first paragraph of the next piece
  mutable int nextOffset_ = 0; // and where in it the piece begins
  mutable int lastPages_ = 0; // of the last piece
};

// Sets the paper of a printer or PDF writer to the geometry's page size,
// without margins of its own: a page drawn into the device's whole area
// prints as laid out.
void setPaper(QPagedPaintDevice& device, const PageGeometry& page);

// Prints pages `from` to `to` (from 1, clamped to the document) `copies`
// times onto a printer or PDF writer, one page per sheet of the geometry's
// paper size, each copy in page order. Raises error 75 when the device
// cannot be painted on.
void printPages(QPagedPaintDevice& device, const PagedDocument& paged, const PageGeometry& page, int from, int to,
                int copies);

} // namespace richtext
