#pragma once
// Qt lays a text out in 26.6 fixed point, whose numbers end 2^25 units
// down (some 33.5 million pixels): the lines of a taller text were laid out
// at negative heights, the end of the text above its start. 16,000
// paragraphs with the most space an RTF paragraph may have after it (22
// inches) reach that, and so do as many lines of the tallest line spacing
// or of the largest letters.
//
// The text control's view is kept within that range. When a text's lines
// and spacing, measured as Qt lays them out, would reach past it, every
// space above or below a paragraph and every line taller than some height
// is clamped to that height: the largest that keeps the text within the
// range, so that nothing shorter changes, and a text that fits changes not
// at all. A clamped paragraph keeps its own spacing beside the clamp, for
// whatever hands the text on (ClampedSpacing.h); the pages printed are
// those the view shows.
//
// Measuring a text costs about what Qt's layout of it does, so it is
// measured only once an estimate from its letters and spacing comes near
// the range: when it is laid out at another width, and when what was added
// to it may have brought it there. A layout that reports a height out of
// range all the same (an estimate that fell short) has it measured then.

#include <QObject>
#include <QSizeF>
#include <QTimer>

class QTextDocument;

namespace richtext {

// Watches a document that outlives it.
class LayoutRange : public QObject {
public:
  explicit LayoutRange(QTextDocument& document);

  // Clamps the text's spacing, or puts it back, as the layout on the
  // document's page needs. Called before that layout runs on (before the
  // view shows more of the text), else once the program waits for input; an
  // edit that may have brought the text near the range holds the layout
  // back till then. Whether a paragraph's spacing changed.
  bool keepInRange();
  // The same for a page `pageWidth` units wide (the frame's margins
  // included), which the caller sets next.
  bool keepInRange(double pageWidth);
  // The caller has taken the page away and sets one itself: a layout held
  // back for the check is not set going again.
  void pageTakenAway() { held_ = QSizeF(); }

private:
  bool nearTheRange();
  void changing(int from, int removed, int added);
  void laidOut(const QSizeF& size);

  QTextDocument& document_;
  QTimer check_;            // keepInRange once the program waits for input
  double width_ = 0;        // of the text's lines when last checked
  double room_ = 0;         // what may be added since without a check
  QSizeF held_;             // the page of a layout held back for the check
  bool measureNow_ = false; // the layout reported a height out of range
  bool clamping_ = false;
};

} // namespace richtext
