// A window closed while a command of it runs (the close asked for behind
// the click) stays while the command shows a message box or a modal dialog,
// each running its own loop as on a user's desktop, and closes once the
// command has ended: the search window's Search telling that it found
// nothing, the commentary window's Print Preview, its find dialog's Find
// Next telling that it found nothing, the frame's About.

#include "CommentaryTesting.h"

#include "platform/richtext/FindDialog.h"
#include "platform/richtext/TXTextControl.h"
#include "shell/ChildWindows.h"
#include "support/ModalWindows.h"
#include "windows/search/SearchWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

using namespace commentarytest;

namespace {

class ClosedWhileRunning : public SearchInFrame {};

TEST_F(ClosedWhileRunning, AWindowClosedBehindItsCommandClosesOnceTheCommandHasEnded) {
  testsupport::expectEachClosesAfterItsCommand({
      {"the search window's Search",
       [this]() -> QWidget* {
         search->txtAuthorLastName->setText(QStringLiteral("Nobody"));
         testsupport::queueClick(search->cmdSearch);
         return shell::outerWindow(search);
       }},
      {"the commentary window's Print Preview",
       [this]() -> QWidget* {
         frmCommentary_CD* commentary = openCommentary(1001, QStringLiteral("00101"));
         QMetaObject::invokeMethod(commentary->mnuFile_PrintPreview, &QAction::trigger, Qt::QueuedConnection);
         return shell::outerWindow(commentary);
       }},
      {"the find dialog's Find Next",
       [this]() -> QWidget* {
         frmCommentary_CD* commentary = openCommentary(1001, QStringLiteral("00101"));
         commentary->mnuEdit_Find->trigger();
         auto* find = commentary->TXTextControl1->findChild<richtext::FindDialog*>();
         find->findWhat()->setText(QStringLiteral("zanzibarite"));
         testsupport::queueClick(find->findNextButton());
         return shell::outerWindow(commentary);
       }},
      {"the frame's About",
       [this]() -> QWidget* {
         frame->setAttribute(Qt::WA_DeleteOnClose); // as the program's frame
         QMetaObject::invokeMethod(frame->mnuAbout, &QAction::trigger, Qt::QueuedConnection);
         return frame;
       }},
  });
  frame = nullptr; // closed by the last command
  search = nullptr;
}

} // namespace
