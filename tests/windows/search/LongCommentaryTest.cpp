// A commentary of megabytes in the window while its text is still read:
// the word Find finds and the end Ctrl+End reaches are where the view
// shows them once their pages are laid out.

#include "CommentaryTesting.h"

#include "platform/richtext/FindDialog.h"
#include "platform/richtext/TXStatusBar.h"
#include "platform/richtext/TXTextControl.h"
#include "support/ShownText.h"

#include <QLineEdit>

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
