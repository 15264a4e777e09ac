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
//
// Paragraphs held back from the view (a text read in steps, TextReading.h)
// are shown the same way, in order after those before them: as many at a
// time as the layout lays out in some tens of milliseconds.

#include "platform/richtext/PageGeometry.h"
#include "platform/richtext/ParagraphParts.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <optional>

class QTextDocument;

namespace richtext {

class TextReading;

class ParagraphCutter {
public:
  ParagraphCutter(QTextDocument& document, const TextReading& reading);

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
  // Once a text is read whole: its last paragraph, held back while it was
  // being read, is shown as those before it, and the paragraphs read that
  // are to be cut are hidden in pieces at once. Whether one waits to be
  // shown.
  bool lastParagraphRead();

  // Cuts the next part off once the layout has reached the paragraph (else
  // it waits), or shows the rest of a paragraph once it is a part, or
  // paragraphs held back; Done once nothing is left to show.
  enum class Step { Cut, Waiting, Done };
  Step cutOn();
  // Whether the text up to a position is shown, all that comes before it
  // laid out in order.
  bool showsUpTo(int position) const;
  // How often the cutter has cut or joined paragraphs: what the document's
  // paragraphs are, where showing them changes nothing else.
  int reshapes() const { return reshapes_; }

  // Where a paragraph is cut: the position in it where the next part
  // begins, and what the break stands for.
  struct Cut {
    int position;
    PartBreak kind;
  };

private:
  QTextBlock firstHidden() const;
  Step showNext(int& shown, int& whole);
  int showWhole(QTextBlock first);
  void layOutUpTo(const QTextBlock& block) const;
  bool held(const QTextBlock& block) const;
  bool toCut(const QTextBlock& block) const;
  bool hideToCut(bool layoutAnew);
  QTextBlock splitInPieces(QTextBlock block);
  std::optional<Cut> partEnd(const QTextBlock& rest) const;
  QTextCursor beginCopy(QTextDocument& copy, const QTextBlockFormat& block, const QTextCharFormat& blockChar) const;
  QTextBlock layOut(QTextCursor& copying) const;
  bool endsAlike(const QTextBlock& laidOut, int from, int to) const;
  QTextBlock split(const QTextBlock& rest, Cut end, bool show);

  QTextDocument& document_;
  const TextReading& reading_;
  std::optional<PageGeometry> page_;
  QFont font_;
  QTextCursor next_; // at the paragraph being cut
  int wholeChars_; // shown at a time, as the layout runs
  int reshapes_ = 0;
};

} // namespace richtext
