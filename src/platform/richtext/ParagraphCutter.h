#pragma once
// Qt lays a paragraph out whole, in one call, and measures it whole again
// at each move or blink of the caret: a paragraph of megabytes held the
// program for seconds each time. A paragraph much longer than a part is
// therefore shown as parts (ParagraphParts.h), cut a part at a time while
// the program waits for input; the rest of it is hidden meanwhile, and the
// layout passes over it. Each part ends where a line of the paragraph ends
// on the page, at a blank or between two characters, so that the parts
// show the lines one layout of the whole paragraph gives, on the screen as
// on the printed pages. The hidden rest is in pieces of some pages too,
// so that a caret put there meanwhile (at the end of the text, on a word
// found there) is not measured with megabytes.
//
// Not cut: paragraphs of lists or tables, and a link field of some
// hundred thousand characters (its text stays in one paragraph).

#include "platform/richtext/PageGeometry.h"
#include "platform/richtext/ParagraphParts.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <optional>

class QTextDocument;

namespace richtext {

class ParagraphCutter {
public:
  explicit ParagraphCutter(QTextDocument& document);

  // Whether a paragraph is long enough to be cut on a page.
  static bool cuttable(const QTextBlock& block);

  // Before the document is laid out anew on `page`: joins the parts cut for
  // another page or font, and hides each paragraph that is to be cut until
  // its parts are. Whether one waits to be cut. Without a page (lines that
  // break at the window's width) nothing is cut: the parts would not end
  // where those lines end.
  bool prepare(const std::optional<PageGeometry>& page);
  // After an edit, within its edit block: hides each paragraph that it
  // made long enough to be cut. Whether one waits to be cut.
  bool cutNewParagraphs();

  // Cuts the next part off once the layout has reached the paragraph (else
  // it waits), or shows the rest of a paragraph once it is a part.
  enum class Step { Cut, Waiting, Done };
  Step cutOn();

  // Where a paragraph is cut: the position in it where the next part
  // begins, and what the break stands for.
  struct Cut {
    int position;
    PartBreak kind;
  };

private:
  Step cutOnePart(int& shown);
  bool hideToCut(bool layoutAnew);
  QTextBlock splitInPieces(QTextBlock block);
  std::optional<Cut> partEnd(const QTextBlock& rest) const;
  QTextCursor beginCopy(QTextDocument& copy, const QTextBlockFormat& block, const QTextCharFormat& blockChar) const;
  QTextBlock layOut(QTextCursor& copying) const;
  bool endsAlike(const QTextBlock& laidOut, int from, int to) const;
  QTextBlock split(const QTextBlock& rest, Cut end, bool show);

  QTextDocument& document_;
  std::optional<PageGeometry> page_;
  QFont font_;
  QTextCursor next_; // at the paragraph being cut
};

} // namespace richtext
