// A commentary of megabytes in the window while its text is still read:
// the word Find finds and the end Ctrl+End reaches are where the view
// shows them once their pages are laid out; a click places the caret
// without waiting for the rest.

#include "CommentaryTesting.h"

#include "platform/richtext/FindDialog.h"
#include "platform/richtext/TXStatusBar.h"
#include "platform/richtext/TXTextControl.h"
#include "support/ShownText.h"
#include "support/UserInput.h"

#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>

using namespace commentarytest;
using testsupport::caretInView;

namespace {

// 15,000 paragraphs of about 200 bytes and a last one with the only "zanzibarite".
class LongCommentary : public CommentaryWindows {
protected:
  void SetUp() override {
    CommentaryWindows::SetUp();
    openLongCommentaryDatabase(15000, QStringLiteral("The last paragraph names zanzibarite."));
    window = openCommentary(kLongCommentaryId, QStringLiteral("00999"));
    ASSERT_FALSE(wholeTextShown()) << "read at once";
  }
  bool wholeTextShown() const {
    return testsupport::wholeTextLaidOut(testsupport::shownDocument(*window->TXTextControl1));
  }
  // Waits, as the program waits for input, until the whole text shows.
  void waitForWholeText() {
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return wholeTextShown(); }, 60000));
    settle();
  }
  frmCommentary_CD* window = nullptr;
};

} // namespace

TEST_F(LongCommentary, FindWhileTheTextIsReadShowsTheWordFound) {
  richtext::TXTextControl& text = *window->TXTextControl1;
  window->mnuEdit_Find->trigger();
  auto* find = text.findChild<richtext::FindDialog*>();
  ASSERT_NE(find, nullptr);
  find->findWhat()->setText(QStringLiteral("zanzibarite"));
  find->findNext();
  EXPECT_EQ(text.SelText(), QStringLiteral("zanzibarite"));
  waitForWholeText();
  const QRect found = text.selectionRect();
  EXPECT_TRUE(!found.isEmpty() && text.viewport()->rect().contains(found))
      << "the word at " << found.y() << " in a viewport " << text.viewport()->height() << " high";
  EXPECT_EQ(window->TXStatusBar1->fieldText(0), QStringLiteral("Page %1").arg(text.CurrentPages()));
  saveScreenshot(*frame, QStringLiteral("commentary_find_while_read"));
  find->hide();
}

TEST_F(LongCommentary, CtrlEndWhileTheTextIsReadShowsTheEnd) {
  richtext::TXTextControl& text = *window->TXTextControl1;
  testsupport::pressKey(&text, Qt::Key_End, Qt::ControlModifier);
  waitForWholeText();
  EXPECT_EQ(text.SelStart(), text.Text().size());
  const QRect caret = caretInView(text);
  EXPECT_TRUE(!caret.isEmpty() && text.viewport()->rect().contains(caret))
      << "the caret at " << caret.y() << " in a viewport " << text.viewport()->height() << " high";
  EXPECT_EQ(window->TXStatusBar1->fieldText(0), QStringLiteral("Page %1").arg(text.CurrentPages()));
  saveScreenshot(*frame, QStringLiteral("commentary_ctrl_end_while_read"));
}

// A click into the first page once read and laid out the whole rest of the
// text at once, to learn whether it landed in the selection.
TEST_F(LongCommentary, AClickIntoTheFirstPageReadsNoMoreOfTheText) {
  richtext::TXTextControl& text = *window->TXTextControl1;
  const QTextDocument& shown = testsupport::shownDocument(text);
  const int read = shown.blockCount();
  const int position = shown.findBlockByNumber(1).position() + 5;
  testsupport::click(text.viewport(), testsupport::positionInView(text, position).center());
  EXPECT_EQ(shown.blockCount(), read) << "the click read the rest";
  EXPECT_EQ(testsupport::shownTextItem(text).textCursor().position(), position);
  waitForWholeText();
  EXPECT_EQ(text.SelStart(), position);
}
