// What replaces a text while the control still reads a long one in steps:
// a text set, a plain text loaded, or a text loaded into the selection.

#include "LongTexts.h"

#include "support/UserInput.h"

#include <QTextDocument>
#include <functional>
#include <gtest/gtest.h>

using namespace richtext;
using namespace richtext::testing;

namespace {

// 6,000 chapters of five paragraphs, each a page: a text read in parts.
const QByteArray& chapters() {
  static const QByteArray rtf = repeated(kHead, "Chapter\\par line\\par line\\par line\\par line\\page ", 6000);
  return rtf;
}

} // namespace

// A text set, or a plain text loaded, while a long text was read once left
// the control able to select and copy only: keys typed into it went
// nowhere. The new text shows, and takes the keys typed.
TEST(ReadingInSteps, ATextReplacingTheOneReadCanBeEdited) {
  struct Case {
    const char* name;
    std::function<void(TXTextControl&)> replace;
  };
  const Case cases[] = {
      {"set as its text", [](TXTextControl& control) { control.setText(QStringLiteral("new")); }},
      {"loaded as plain text", [](TXTextControl& control) { control.LoadFromMemory("new", FormatText); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PageView view(chapters());
    ASSERT_LT(shownDocument(view.control).blockCount(), 5 * 6000) << "read at once";
    c.replace(view.control);
    EXPECT_TRUE(wholeTextLaidOut(shownDocument(view.control)));
    view.control.setSelStart(0);
    testsupport::typeText(&view.control, QStringLiteral("X"));
    EXPECT_EQ(view.control.Text(), QStringLiteral("Xnew"));
  }
}

// A text loaded into the selection while a long text was read once took
// the place of the rest not yet read.
TEST(ReadingInSteps, ATextLoadedIntoTheSelectionKeepsTheRestOfTheTextRead) {
  PageView view(chapters());
  ASSERT_LT(shownDocument(view.control).blockCount(), 5 * 6000) << "read at once";
  view.control.LoadFromMemory(kHead + "Preface. }", FormatRtf, true);
  const QString text = view.control.Text();
  EXPECT_TRUE(text.startsWith(QStringLiteral("Preface. Chapter\nline"))) << text.left(40).toStdString();
  EXPECT_EQ(text.count(QStringLiteral("Chapter")), 6000);
}
