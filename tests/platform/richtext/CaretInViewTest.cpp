// The view goes where the caret goes: a word found or the end of the text
// reached while the text is still read or laid out is shown once its page
// is laid out, and a word found in a paragraph of megabytes is shown
// itself, not the top of the part of the paragraph that holds it.

#include "LongTexts.h"

#include "support/TestSupport.h"
#include "support/UserInput.h"

#include <QScrollBar>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace richtext;
using namespace richtext::testing;

namespace {

// 6,000 chapters of five paragraphs, each a page, read in parts, and a last
// paragraph that holds the only "zanzibarite".
QByteArray chaptersEndingWithAWord() {
  QByteArray rtf = repeated(kHead, "Chapter\\par line\\par line\\par line\\par line\\page ", 6000);
  rtf.insert(rtf.size() - 1, "The last paragraph holds zanzibarite.");
  return rtf;
}

// The whole of `inner` lies inside the viewport.
::testing::AssertionResult inView(const TXTextControl& control, const QRect& inner) {
  if (!inner.isEmpty() && control.viewport()->rect().contains(inner)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "at " << inner.x() << "," << inner.y() << " " << inner.width() << "x"
                                     << inner.height() << " in a viewport of " << control.viewport()->width() << "x"
                                     << control.viewport()->height();
}

// A shown page view reading the chapters, its first pages shown.
struct ChaptersBeingRead : PageView {
  ChaptersBeingRead() {
    control.show();
    control.LoadFromMemory(chaptersEndingWithAWord(), FormatRtf);
    EXPECT_LT(shownDocument(control).blockCount(), 5 * 6000) << "read at once";
  }
};

} // namespace

// Find once put the caret on the word, and the status bar on its page, but
// left the view where it was: the layout anew of the rest read at once had
// kept the size of what the view had laid out, and the view was never moved
// again.
TEST(CaretInView, AWordFoundWhileTheTextIsReadIsShown) {
  ChaptersBeingRead view;
  ASSERT_TRUE(view.control.Find(QStringLiteral("zanzibarite")));
  EXPECT_EQ(view.control.SelText(), QStringLiteral("zanzibarite"));
  Opening(view.control).run([] {});
  EXPECT_TRUE(inView(view.control, view.control.selectionRect()));
  EXPECT_EQ(view.bar.fieldText(0), QStringLiteral("Page %1").arg(view.control.CurrentPages()));
}

// Ctrl+End once took the caret to the end of the text read so far in the
// view and to the true end of the text in the status bar; the view never
// followed it. The caret is at the end of the whole text, and the view
// shows it there.
TEST(CaretInView, CtrlEndWhileTheTextIsReadShowsTheEnd) {
  ChaptersBeingRead view;
  testsupport::pressKey(&view.control, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(view.control.SelStart(), view.control.Text().size());
  Opening(view.control).run([] {});
  EXPECT_EQ(view.control.SelStart(), view.control.Text().size());
  EXPECT_TRUE(inView(view.control, caretInView(view.control)));
  EXPECT_EQ(view.bar.fieldText(0), QStringLiteral("Page %1").arg(view.control.CurrentPages()));
}

// In a paragraph of megabytes Find once scrolled to the top of the part of
// the paragraph that holds the word, thousands of pixels above it, when the
// view showed a place below that part: here the end of the text, the caret
// at its start.
TEST(CaretInView, AWordFoundInAParagraphOfMegabytesIsShown) {
  PageView view;
  view.control.show();
  Opening(view.control).run([&] { view.control.LoadFromMemory(kHead + sentences(600 * 1024) + " quokkaline.}", FormatRtf); });
  ASSERT_GT(shownDocument(view.control).blockCount(), 5) << "not in parts";
  testsupport::pressKey(&view.control, Qt::Key_Home, Qt::ControlModifier);
  QScrollBar* bar = view.control.verticalScrollBar();
  bar->setValue(bar->maximum());
  ASSERT_TRUE(view.control.Find(QStringLiteral("quokkaline")));
  EXPECT_TRUE(inView(view.control, view.control.selectionRect()));
}
