// Find in the text as the control hands it on: the parts of a long
// paragraph joined, paragraph and line breaks as line breaks, a no-break
// space as a blank; from the caret on, wrapping round once.

#include "LongTexts.h"

#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

using namespace richtext;
using namespace richtext::testing;

namespace {

// What Find selects from the caret on, if it finds anything.
std::optional<std::pair<int, int>> found(TXTextControl& control, int caret, const QString& text, bool matchCase) {
  control.setSelStart(caret);
  control.setSelLength(0);
  if (!control.Find(text, matchCase)) return std::nullopt;
  return std::pair{control.SelStart(), control.SelLength()};
}

} // namespace

// The text is "One two\nthree\nFour five six\nNine ten": a line break in the
// first paragraph, a no-break space in the second.
TEST(Find, FindsFromTheCaretOnAndWrapsRound) {
  TXTextControl control;
  control.LoadFromMemory(kHead + "One two\\line three\\par Four\\~five six\\par Nine ten}", FormatRtf);
  ASSERT_EQ(control.Text(), QStringLiteral("One two\nthree\nFour five six\nNine ten"));
  struct Case {
    const char* text;
    bool matchCase;
    int caret;
    std::optional<std::pair<int, int>> selected;
  };
  const Case cases[] = {
      {"three", false, 0, std::pair{8, 5}},
      {"TWO", false, 0, std::pair{4, 3}},
      {"TWO", true, 0, std::nullopt},
      {"two\nthree", false, 0, std::pair{4, 9}},  // across the line break
      {"six\nNine", false, 0, std::pair{24, 8}},  // across the paragraph break
      {"four five", false, 0, std::pair{14, 9}}, // the no-break space as a blank
      {"ten", false, 33, std::pair{33, 3}},       // at the caret
      {"One", false, 10, std::pair{0, 3}},        // wrapping round
      {"t", false, 36, std::pair{4, 1}},          // from the end
      {"zanzibarite", false, 0, std::nullopt},
      {"", false, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(found(control, c.caret, QString::fromLatin1(c.text), c.matchCase), c.selected);
  }
}

// A paragraph of some hundred thousand characters is shown as parts, the
// break between two parts standing for a blank, or for nothing between two
// characters of a word longer than a part. A text across each break is
// found where the repeated words put it: from a caret one period before
// the break, at the first place after the caret where the text begins in
// a period.
TEST(Find, FindsAcrossTheBreaksBetweenTheParts) {
  struct Case {
    const char* name;
    QByteArray period; // repeated
    int offset;        // where the text found begins in a period
  };
  const Case cases[] = {{"at blanks", "abcdefgh ", 7}, {"between characters", "abcdefghij", 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int n = int(c.period.size());
    PageView view;
    Opening(view.control).run([&] { view.control.LoadFromMemory(repeated(kHead, c.period, 200000 / n), FormatRtf); });
    const QTextDocument& shown = shownDocument(view.control);
    ASSERT_GT(shown.blockCount(), 2) << "not in parts";
    const QString text = QString::fromLatin1(c.period.repeated(3).mid(c.offset, 2 * n + 1));
    const bool between = !c.period.contains(' ');
    int breaks = 0;
    for (QTextBlock part = shown.begin().next(); part.isValid(); part = part.next()) {
      ++breaks;
      // Where the character after the break lies in the text: a break
      // between two characters stands for nothing.
      const int after = part.position() - (between ? breaks : 0);
      const int caret = after - n;
      const int expected = caret + ((c.offset - caret) % n + n) % n;
      ASSERT_EQ(found(view.control, caret, text, false), std::pair(expected, int(text.size()))) << "break " << breaks;
    }
  }
}
