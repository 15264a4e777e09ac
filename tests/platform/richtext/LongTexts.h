#pragma once
// Shared by the tests of long texts: generated RTF, a control showing its
// page view with a status bar, the document it shows as it stands, and
// waiting (as the program waits for input) until it shows the whole text.

#include "platform/richtext/TXStatusBar.h"
#include "platform/richtext/TXTextControl.h"
#include "support/ShownText.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QObject>

class QTextDocument;

namespace richtext::testing {

inline const QByteArray kHead = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}";

// `head`, `piece` `times` times, and the closing brace.
QByteArray repeated(const QByteArray& head, const QByteArray& piece, int times);
// Some bytes of words of varied length, without a paragraph break.
QByteArray sentences(qsizetype bytes);

// A text in the page view of a control with a status bar.
struct PageView {
  explicit PageView(const QByteArray& rtf = {});
  TXStatusBar bar;
  TXTextControl control;
};

using testsupport::caretInView;
using testsupport::shownDocument;
using testsupport::wholeTextLaidOut;

// Lets the program wait for input until the control has shown its whole
// text. Counts the most characters the view laid out between two events
// the program handled (the opening itself included): the longest step in
// which it could not answer the user.
class Opening : public QObject {
public:
  explicit Opening(const TXTextControl& control);
  template <class Open>
  void run(Open open) {
    before_ = laidOutCharacters();
    open();
    waitForWholeText();
  }
  qsizetype longestStep() const { return longest_; }

protected:
  bool eventFilter(QObject*, QEvent*) override;

private:
  qsizetype laidOutCharacters() const;
  void waitForWholeText();
  void sample();
  const QTextDocument& shown_;
  qsizetype before_ = 0, longest_ = 0;
};

} // namespace richtext::testing
