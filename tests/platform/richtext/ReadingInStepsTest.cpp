// What the control does while it still reads a long text in steps: a text
// set, a plain text loaded, or a text loaded into the selection takes the
// place of the rest; a click places the caret in what is read.

#include "LongTexts.h"

#include "support/UserInput.h"

#include <QGraphicsTextItem>
#include <QTextBlock>
#include <QTextDocument>
#include <functional>
#include <optional>
#include <utility>
#include <gtest/gtest.h>

using namespace richtext;
using namespace richtext::testing;

namespace {

// 6,000 chapters of five paragraphs, each a page: a text read in parts.
const QByteArray& chapters() {
  static const QByteArray rtf = repeated(kHead, "Chapter\\par line\\par line\\par line\\par line\\page ", 6000);
  return rtf;
}

// A place in the text read so far: a paragraph by its number and a
// position in it.
struct Place {
  int paragraph, column;
};

int positionOf(const TXTextControl& control, Place place) {
  return shownDocument(control).findBlockByNumber(place.paragraph).position() + place.column;
}

void mouse(TXTextControl& control, QEvent::Type type, Place place) {
  const QPoint at = testsupport::positionInView(control, positionOf(control, place)).center();
  testsupport::sendMouse(control.viewport(), type, at, Qt::LeftButton);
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

// A click into the first page of a long text still being read once read
// and laid out all the rest at once (6,683 of 30,000 paragraphs read before
// the click, all after it: a press of some hundred milliseconds, seconds in
// a text of megabytes), only to learn whether it landed in the selection.
// The click places the caret, or ends a selection it lands in, with the
// rest still read in steps.
TEST(ReadingInSteps, AClickPlacesTheCaretWithoutReadingTheRest) {
  struct Case {
    const char* name;
    std::optional<std::pair<Place, Place>> selected; // by a drag before the click
    Place clicked;
  };
  const Case cases[] = {
      {"into the text", std::nullopt, {2, 2}},
      {"into the selection", std::pair{Place{1, 0}, Place{3, 3}}, {2, 1}},
      {"beside the selection", std::pair{Place{1, 0}, Place{1, 4}}, {4, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PageView view(chapters());
    view.control.show();
    const QTextDocument& shown = shownDocument(view.control);
    const QGraphicsTextItem& item = testsupport::shownTextItem(view.control);
    const int read = shown.blockCount();
    ASSERT_LT(read, 5 * 6000) << "read at once";
    if (c.selected) {
      mouse(view.control, QEvent::MouseButtonPress, c.selected->first);
      mouse(view.control, QEvent::MouseMove, c.selected->second);
      mouse(view.control, QEvent::MouseButtonRelease, c.selected->second);
      EXPECT_EQ(item.textCursor().selectionStart(), positionOf(view.control, c.selected->first));
      EXPECT_EQ(item.textCursor().selectionEnd(), positionOf(view.control, c.selected->second));
    }
    mouse(view.control, QEvent::MouseButtonPress, c.clicked);
    EXPECT_EQ(shown.blockCount(), read) << "the press read the rest";
    mouse(view.control, QEvent::MouseButtonRelease, c.clicked);
    EXPECT_EQ(shown.blockCount(), read) << "the release read the rest";
    EXPECT_FALSE(item.textCursor().hasSelection());
    EXPECT_EQ(item.textCursor().position(), positionOf(view.control, c.clicked));
    EXPECT_EQ(view.control.SelStart(), positionOf(view.control, c.clicked));
    EXPECT_EQ(view.control.SelLength(), 0);
  }
}

// A click on a link in the first page once read the rest of the text to
// number the link among all the links of the text.
TEST(ReadingInSteps, AClickOnALinkFollowsItWithoutReadingTheRest) {
  QByteArray rtf = chapters();
  rtf.insert(kHead.size(), "See {\\field{\\*\\fldinst HYPERLINK \"http://example.org/a\"}{\\fldrslt the link}}.\\par ");
  PageView view(rtf);
  view.control.show();
  const int read = shownDocument(view.control).blockCount();
  ASSERT_LT(read, 5 * 6000 + 1) << "read at once";
  QStringList followed;
  QObject::connect(&view.control, &TXTextControl::FieldLinkClicked,
                   [&](int field, const QString& target) { followed << QString::number(field) + u' ' + target; });
  testsupport::click(view.control.viewport(), testsupport::positionInView(view.control, 6).center());
  EXPECT_EQ(shownDocument(view.control).blockCount(), read) << "the click read the rest";
  EXPECT_EQ(followed, QStringList{QStringLiteral("1 http://example.org/a")});
}
