/*
 * Builds the long RTF texts and the page-view control that the long-text tests share, and measures
 * how the view lays out a text while it opens. An Opening installs itself as an event filter on
 * the whole application, so every dispatched event takes a sample of how many characters are laid
 * out. run takes the first count, opens the text, then runs the event loop until the whole text
 * shows. longestStep is the largest growth between two samples.
 */
#include "LongTexts.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace richtext::testing {

QByteArray repeated(const QByteArray& head, const QByteArray& piece, int times) {
  QByteArray rtf = head;
  // The extra byte is the closing brace. For a head of 10, a piece of 5 and 3 times, this reserves
  // 26 bytes, so the loop does not reallocate.
  rtf.reserve(head.size() + piece.size() * times + 1);
  for (int i = 0; i < times; ++i) rtf += piece;
  return rtf + '}';
}

QByteArray sentences(qsizetype bytes) {
  QByteArray text;
  text.reserve(bytes + 64);
  // Sentence i starts with i % 5 copies of "word ". For i = 7 that gives "word word sentence 7. ".
  // The loop stops only once the size reaches bytes, so the text may run one sentence past it.
  for (int i = 0; text.size() < bytes; ++i) text += QByteArray("word ").repeated(i % 5) + "sentence " + QByteArray::number(i) + ". ";
  return text;
}

PageView::PageView(const QByteArray& rtf) {
  control.resize(800, 600);
  control.setStatusBar(&bar);
  control.setViewMode(ViewCenteredPage);
  if (!rtf.isEmpty()) control.LoadFromMemory(rtf, FormatRtf);
}

Opening::Opening(const TXTextControl& control) : shown_(shownDocument(control)) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool Opening::eventFilter(QObject*, QEvent*) {
  sample();
  return false;
}

// The characters of the paragraphs the view has laid out. Qt lays a
// paragraph out whole, in one call.
qsizetype Opening::laidOutCharacters() const {
  qsizetype characters = 0;
  for (QTextBlock block = shown_.begin(); block.isValid(); block = block.next())
    if (block.layout()->lineCount() > 0) characters += block.length();
  return characters;
}

void Opening::waitForWholeText() {
  sample();
  // The pass limit keeps a view that never finishes from hanging the test. The expectation then
  // fails instead.
  for (int passes = 0; !wholeTextLaidOut(shown_) && passes < 100000; ++passes) QCoreApplication::processEvents();
  EXPECT_TRUE(wholeTextLaidOut(shown_));
}

void Opening::sample() {
  const qsizetype now = laidOutCharacters();
  // A count that falls, as when a new text replaces the old, gives a negative step and leaves
  // longest_ unchanged.
  longest_ = std::max(longest_, now - before_);
  before_ = now;
}

} // namespace richtext::testing
