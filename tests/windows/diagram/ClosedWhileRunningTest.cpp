// A window closed while a command of it runs (the close asked for behind
// the click) stays while the command shows its message box, which runs its own
// loop as on a user's desktop, and closes once the command has ended: the
// diagram window's toolbar refusing a tool, and the TORVE check window's
// Load asking for a folder. A tool dialog kept for the whole run keeps no
// word of a window closed behind it.

#include "DiagramWindowFixture.h"

#include "platform/controls/Toolbar.h"
#include "platform/registry/AppSettings.h"
#include "shell/ChildWindows.h"
#include "support/ModalWindows.h"
#include "support/TestSupport.h"
#include "windows/diagram/RotateTT_CD.h"
#include "windows/diagram/frmChkTORVEs_CD.h"
#include "windows/diagram/periodicTableFrm_CD.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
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

  // The dialog shown by the button of a window of the figure, the window
  // closed behind it and the dialog then cancelled: the window goes once
  // the command has ended, and the dialog's record of it is empty; shown
  // for another window, it serves that one.
  template <class Dialog>
  void expectNoWordOfAClosedWindow(const char* volume, const char* figure, diagramwindow::Button button) {
    SCOPED_TRACE(Dialog::staticMetaObject.className());
    const auto openOne = [&] {
      return open(QString::fromLatin1(volume), QString::fromLatin1(figure), QStringLiteral("A"), QStringLiteral("A"));
    };
    MainQORGUIFrm_CD* first = openOne();
    ASSERT_TRUE(first);
    const QPointer<QWidget> firstWindow = shell::outerWindow(first);
    auto watch = testsupport::whenShown<Dialog>([&](Dialog& dialog) {
      QMetaObject::invokeMethod(firstWindow, "close", Qt::QueuedConnection);
      QTimer::singleShot(100, &dialog, &QDialog::reject);
    });
    press(first, button);
    testsupport::processEventsUntil([&] { return firstWindow.isNull(); }, 2000);
    EXPECT_TRUE(firstWindow.isNull()) << "the window closed after the command";
    EXPECT_TRUE(Dialog::instance().myQORMainfrm == nullptr) << "the dialog keeps a word of a window gone";

    MainQORGUIFrm_CD* second = openOne();
    ASSERT_TRUE(second);
    bool served = false;
    watch = testsupport::whenShown<Dialog>([&](Dialog& dialog) {
      served = dialog.myQORMainfrm == second;
      dialog.reject();
    });
    press(second, button);
    EXPECT_TRUE(served);
    delete shell::outerWindow(second);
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

TEST_F(ClosedWhileRunning, AToolDialogKeepsNoWordOfAWindowClosedBehindIt) {
  expectNoWordOfAClosedWindow<RotateTT_CD>("02", "00201", diagramwindow::Button::Rotation);
  expectNoWordOfAClosedWindow<periodicTableFrm_CD>("03", "00304", diagramwindow::Button::WtToMol);
}

} // namespace
