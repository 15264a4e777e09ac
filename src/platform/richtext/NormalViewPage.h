#pragma once
// The page the normal view lays its text out on: one page of the view's
// width that holds the whole text. Qt's endless page (a page height of -1)
// is such a page, and the only one on which Qt ignores a forced page
// break, but it ends at the largest of its numbers, some 8.4 million units
// down, and a layout that passes that end may never end (a text of 30 MB
// of plain sentences reaches it).
//
// A text without forced page breaks or frames is laid out on a page as
// tall as half of what Qt's numbers hold: Qt lays its lines out where the
// endless page would, as fast, edits included, and moves a line that
// passes that page's end to a second page, whose end it can still count.
//
// A text with forced page breaks or frames goes on Qt's endless page once
// its layout has shown that it fits there with room to spare, and
// otherwise on pages of one unit: no line fits such a page, so Qt moves
// none to a next page and has no end, but it lays out anew every paragraph
// after an edit there.

#include <QObject>
#include <QSizeF>

class QTextDocument;
class QTimer;

namespace richtext {

// The page the normal view lays the document out on, `width` units wide,
// its frame margins included: the tall page, or for a text with forced
// page breaks or frames, whose height is not known yet, pages of one unit.
QSizeF normalViewPage(const QTextDocument& document, double width);
// Whether the document is laid out on such a page.
bool onNormalViewPage(const QTextDocument& document);

// Moves a document shown in the normal view between Qt's endless page and
// pages of one unit as its layout shows the room it needs, and off the
// tall page where an edit brings a forced page break or a frame. Owned by
// the document.
class NormalViewPage : public QObject {
public:
  explicit NormalViewPage(QTextDocument& document);

private:
  void changing(int from, int removed, int added);
  void settle();
  void setPageHeight(double height);

  QTextDocument& document_;
  QTimer* settle_; // once Qt has laid out what changed
  double height_ = 0; // of the text on the endless page, as last laid out, and what edits may have added since
};

} // namespace richtext
