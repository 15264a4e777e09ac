// A window closed while a command of it runs (the close asked for behind
// the click) stays while the command shows its message box, which runs its own
// loop as on a user's desktop, and closes once the command has ended: the
// diagram window's toolbar refusing a tool, and the TORVE check window's
// Load asking for a folder.

#include "DiagramWindowFixture.h"

#include "platform/controls/Toolbar.h"
#include "platform/registry/AppSettings.h"
#include "shell/ChildWindows.h"
#include "support/ModalWindows.h"
#include "windows/diagram/frmChkTORVEs_CD.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

using namespace windowtest;

class ClosedWhileRunning : public DiagramWindow {
protected:
  // The TORVE files in a folder of the test's own, empty.
  void SetUp() override {
    DiagramWindow::SetUp();
    reg::SaveSetting(QStringLiteral("RUZOZE"), QStringLiteral("Database"), QStringLiteral("DiagramPath"),
                     torveFolder.path() + QLatin1Char('/'));
  }
  void TearDown() override {
    reg::DeleteSetting(QStringLiteral("RUZOZE"), QStringLiteral("Database"), QStringLiteral("DiagramPath"));
    DiagramWindow::TearDown();
  }

  QTemporaryDir torveFolder;
};

TEST_F(ClosedWhileRunning, AWindowClosedBehindItsCommandClosesOnceTheCommandHasEnded) {
  testsupport::expectEachClosesAfterItsCommand({
      {"the diagram window's Rotation on a binary diagram",
       [this]() -> QWidget* {
         MainQORGUIFrm_CD* w = open(QStringLiteral("03"), QStringLiteral("00302"), QStringLiteral("A"),
                                    QStringLiteral("A"));
         testsupport::queueClick(w->asxToolbar1->Button(int(diagramwindow::Button::Rotation)));
         return shell::outerWindow(w);
       }},
      {"the TORVE check window's Load without a folder",
       []() -> QWidget* {
         frmChkTORVEs_CD* check = frmChkTORVEs_CD::ShowCheckWindow();
         check->txtFileRoot->clear();
         testsupport::queueClick(check->cmdLoad);
         return shell::outerWindow(check);
       }},
  });
}

} // namespace
