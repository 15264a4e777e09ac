/*
 * Drives the whole start of the program through Module_Main_CD::Main: the splash window, the
 * database, the optional disclaimer and the frame window. Main runs modal loops, so each test
 * registers its actions with whenShown before calling it, and pressGo queues the click on Go that
 * lets the start continue. SetUp leaves a database with the program's tables, closed, an empty
 * connection string and no ShowDisclaimer value, so each test starts as a first start unless it
 * writes that value. TearDown deletes the frame window Main left. The death tests end the process
 * through vb's end handler and match what reportEnd prints.
 */
#include "ShellTestSupport.h"
#include "data/Database.h"
#include "data/ProgramKey.h"
#include "data/RegistrySettings.h"
#include "platform/registry/Registry.h"
#include "platform/richtext/TXTextControl.h"
#include "platform/ui/MousePointer.h"
#include "platform/vb/App.h"
#include "platform/vb/Program.h"
#include "shell/DisclaimerWindow.h"
#include "shell/MainWindow.h"
#include "shell/SplashWindow.h"
#include "shell/StartUp.h"
#include "shell/WaitWindow.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"
#include "support/UserInput.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <gtest/gtest.h>

using shelltest::whenShown;

namespace {

QString showDisclaimer() {
  // Reads the flag under HKEY_LOCAL_MACHINE as text; the tests compare it with "Yes" and "No".
  return Reg_CD::ReadRegistryValue(reg::HKEY_LOCAL_MACHINE, Module_Main_CD::ProgramKey(), Module_Main_CD::kShowDisclaimer)
      .toString();
}

struct StartUpTest : testing::Test {
  void SetUp() override {
    // A database for the splash window to open (the program's tables, no
    // rows); the start-up opens it itself.
    datatest::openDatabase([](db::DatabaseBuilder& builder) {
      builder.execFile(testsupport::sourcePath(QStringLiteral("data/demo/schema.sql")));
    });
    // Closed and cleared, so Main has to open the database itself from the application folder.
    datatest::closeConnection();
    Module_Main_CD::gConnectionString.clear();
    // With no stored value, the start counts as the first one and shows the disclaimer.
    reg::deleteValue(reg::HKEY_LOCAL_MACHINE, Module_Main_CD::ProgramKey(), Module_Main_CD::kShowDisclaimer);
    shelltest::installAppFile(QStringLiteral("Disclaimer.rtf"));
  }
  void TearDown() override {
    shelltest::removeAppFile(QStringLiteral("Disclaimer.rtf"));
    delete frmMain_CD::instance();
    datatest::closeConnection();
    shelltest::settle();
  }
  // Must be called before Main: the handler waits for the splash window, which appears inside
  // Main's loop.
  static void pressGo() {
    whenShown<frmSplashNew_CD>([](frmSplashNew_CD& splash) { splash.cmdGo->click(); });
  }
};

void reportEnd() {
  // std::_Exit skips destructors and atexit handlers, so the line the death tests match is flushed
  // by hand before leaving with code 0.
  std::fprintf(stderr, "ended; frame window: %s\n", frmMain_CD::instance() ? "yes" : "no");
  std::fflush(stderr);
  std::_Exit(0);
}

} // namespace

TEST_F(StartUpTest, FirstStartShowsTheDisclaimerUntilItsBoxIsTicked) {
  pressGo();
  int disclaimers = 0;
  whenShown<frmTip_CD>([&](frmTip_CD& tip) {
    ++disclaimers;
    // Checks the order of steps: the flag is written and the frame exists before the disclaimer
    // shows.
    EXPECT_EQ(showDisclaimer(), "Yes"); // written before the window shows
    EXPECT_NE(frmMain_CD::instance(), nullptr);
    EXPECT_FALSE(tip.chkNotShowAgain->isChecked());
    EXPECT_TRUE(tip.TXTextControl1->Text().contains("Please read before use."));
    tip.chkNotShowAgain->setChecked(true);
    tip.cmdOK->click();
  });
  Module_Main_CD::Main();
  EXPECT_EQ(disclaimers, 1);
  EXPECT_EQ(showDisclaimer(), "No");
  ASSERT_NE(frmMain_CD::instance(), nullptr);
  EXPECT_TRUE(frmMain_CD::instance()->isVisible());
  EXPECT_EQ(frmWait_CD::loaded(), nullptr);
  EXPECT_EQ(ui::screenMousePointer(), ui::vbDefault);
  ASSERT_NE(Module_Main_CD::gDBConnection, nullptr);
  EXPECT_TRUE(Module_Main_CD::gDBConnection->isOpen());
  EXPECT_TRUE(testsupport::messages().calls.empty());

  // The next start shows the frame window and no disclaimer.
  delete frmMain_CD::instance();
  pressGo();
  bool shownAgain = false;
  QPointer<QTimer> watch = whenShown<frmTip_CD>([&](frmTip_CD& tip) {
    shownAgain = true;
    tip.cmdOK->click();
  });
  Module_Main_CD::Main();
  // The handler never fired, so its watcher is deleted here to keep it from acting on a later
  // test's window; data() is null if the watcher is already gone.
  delete watch.data();
  EXPECT_FALSE(shownAgain);
  EXPECT_NE(frmMain_CD::instance(), nullptr);
  EXPECT_EQ(showDisclaimer(), "No");
}

TEST_F(StartUpTest, SplashWindowWaitsForGoWithTheDatabaseOpen) {
  Reg_CD::WriteRegistryValue(reg::HKEY_LOCAL_MACHINE, Module_Main_CD::ProgramKey(), Module_Main_CD::kShowDisclaimer,
                             QStringLiteral("No"));
  whenShown<frmSplashNew_CD>([](frmSplashNew_CD& splash) {
    EXPECT_EQ(frmMain_CD::instance(), nullptr);
    EXPECT_EQ(frmWait_CD::loaded(), nullptr); // the splash window's load closed it
    EXPECT_EQ(ui::screenMousePointer(), ui::vbDefault);
    EXPECT_TRUE(Module_Main_CD::gDBConnection && Module_Main_CD::gDBConnection->isOpen());
    // 640 by 480 pixels; both buttons one margin (the button's width / 2.1)
    // from the right and bottom edges, Go left of Exit with the same gap.
    EXPECT_EQ(splash.size(), QSize(640, 480));
    // Sizes are checked in twips, the design units; each tolerance is one pixel's worth of twips.
    const double tx = splash.twipsPerPixelX(), ty = splash.twipsPerPixelY();
    const double margin = splash.cmdExit->width() * tx / 2.1;
    EXPECT_NEAR((640 - splash.cmdExit->geometry().right() - 1) * tx, margin, tx);
    EXPECT_NEAR((480 - splash.cmdExit->geometry().bottom() - 1) * ty, margin, ty);
    EXPECT_NEAR((splash.cmdExit->x() - splash.cmdGo->geometry().right() - 1) * tx, margin, tx);
    EXPECT_EQ(splash.cmdGo->y(), splash.cmdExit->y());
    // At 15 twips per pixel, Go's 960 by 375 twips is 64 by 25 pixels.
    EXPECT_NEAR(splash.cmdGo->width() * tx, 960, tx);
    EXPECT_NEAR(splash.cmdGo->height() * ty, 375, ty);
    EXPECT_TRUE(splash.cmdGo->isDefault());
    EXPECT_TRUE(shelltest::saveScreenshot(splash, QStringLiteral("splash")));
    // Escape and closing the window do not continue the start.
    splash.reject();
    splash.close();
    EXPECT_TRUE(splash.isVisible());
    splash.cmdGo->click();
  });
  Module_Main_CD::Main();
  EXPECT_NE(frmMain_CD::instance(), nullptr);
}

// The message says what could not be done, where the database was looked
// for and why; the log keeps the error as the splash window met it.
TEST_F(StartUpTest, MissingDatabaseIsReportedAndTheStartGoesOn) {
  const QString database = vb::App::Path() + QLatin1Char('/') + Module_Main_CD::kDatabaseFileName;
  QFile::remove(database);
  Reg_CD::WriteRegistryValue(reg::HKEY_LOCAL_MACHINE, Module_Main_CD::ProgramKey(), Module_Main_CD::kShowDisclaimer,
                             QStringLiteral("No"));
  pressGo();
  Module_Main_CD::Main();
  ASSERT_EQ(testsupport::messages().calls.size(), 1u);
  const auto& box = testsupport::messages().calls[0];
  EXPECT_EQ(box.prompt, "The database could not be opened: searching, commentaries and diagrams from it are not "
                        "available.\r\nIt was looked for at:\r\n" +
                            database + "\r\nWhy: No file of that name is there.");
  EXPECT_EQ(box.style, ui::vbExclamation);
  EXPECT_EQ(box.caption, "Veduz CD-Rom");
  const QString log = QString::fromLatin1(testsupport::readFile(vb::App::Path() + QStringLiteral("/Log/ErrorLog.txt")));
  // The log entry names the procedure where the error was met and the error number, with CRLF line
  // ends.
  EXPECT_TRUE(log.contains("--\r\nerror in frmSplashNew_CD.Form_Load() \r\nerr No.: -2147467259\r\n"));
  EXPECT_NE(frmMain_CD::instance(), nullptr);
  EXPECT_EQ(frmWait_CD::loaded(), nullptr);
  EXPECT_EQ(ui::screenMousePointer(), ui::vbDefault);
}

// Any folder name the file system allows opens its database: the folder
// goes into the connection string, whose parts are cut at ";".
TEST_F(StartUpTest, AnApplicationFolderOfAnyNameOpensItsDatabase) {
  Reg_CD::WriteRegistryValue(reg::HKEY_LOCAL_MACHINE, Module_Main_CD::ProgramKey(), Module_Main_CD::kShowDisclaimer,
                             QStringLiteral("No"));
  const QString database = vb::App::Path() + QLatin1Char('/') + Module_Main_CD::kDatabaseFileName;
  // Each name holds characters that matter in a connection string: the ";" that cuts it into
  // parts, "=", quotes and surrounding blanks.
  for (const char* name : {"Veduz; 2024", "a=b;Data Source=elsewhere", "\"quoted\";x", " blanks around "}) {
    SCOPED_TRACE(name);
    const QString folder = testsupport::appFolder() + QLatin1Char('/') + QString::fromUtf8(name);
    ASSERT_TRUE(QDir().mkpath(folder));
    // A copy of the test database goes into the oddly named folder, which then becomes the
    // application path.
    ASSERT_TRUE(QFile::copy(database, folder + QLatin1Char('/') + Module_Main_CD::kDatabaseFileName));
    vb::App::setPath(folder);
    // Cleared, so Main builds the connection string from the new path.
    Module_Main_CD::gConnectionString.clear();
    pressGo();
    Module_Main_CD::Main();
    // The path is restored before any expectation runs, so a failure still leaves later iterations
    // and tests on the normal folder.
    vb::App::setPath(testsupport::appFolder());
    EXPECT_TRUE(Module_Main_CD::gDBConnection && Module_Main_CD::gDBConnection->isOpen());
    // gtest evaluates the streamed prompt only when the expectation fails, that is when calls is
    // not empty, so front() is reached only when there is a call.
    EXPECT_TRUE(testsupport::messages().calls.empty()) << qPrintable(testsupport::messages().calls.front().prompt);
    // Cleared, so one name's messages do not count against the next.
    testsupport::messages().clear();
    delete frmMain_CD::instance();
    shelltest::settle();
  }
}

// The database error comes while the wait window is still up (the splash
// window's load closes it only when the load succeeds): the message must not
// hide behind it.
TEST_F(StartUpTest, TheDatabaseErrorShowsAboveTheWaitWindow) {
  QFile::remove(vb::App::Path() + QLatin1Char('/') + Module_Main_CD::kDatabaseFileName);
  Reg_CD::WriteRegistryValue(reg::HKEY_LOCAL_MACHINE, Module_Main_CD::ProgramKey(), Module_Main_CD::kShowDisclaimer,
                             QStringLiteral("No"));
  // A real message box service replaces the recorder so that a QMessageBox actually shows;
  // setMessageBoxService returns the recorder, which is put back after Main.
  ui::QtMessageBoxService boxes;
  ui::MessageBoxService* recorder = ui::setMessageBoxService(&boxes);
  bool shown = false;
  whenShown<QMessageBox>([&](QMessageBox& box) {
    shown = true;
    EXPECT_TRUE(box.text().startsWith("The database could not be opened")) << qPrintable(box.text());
    ASSERT_NE(frmWait_CD::loaded(), nullptr);
    EXPECT_TRUE(frmWait_CD::loaded()->isVisible());
    // Only the message stays above the other windows.
    EXPECT_TRUE(box.windowFlags() & Qt::WindowStaysOnTopHint);
    // Every other visible top-level window must lack the stay-on-top flag, so the box alone stays
    // above them.
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window != &box && window->isVisible()) {
        EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint) << qPrintable(window->objectName());
      }
    }
    EXPECT_TRUE(shelltest::saveScreenshot(*frmWait_CD::loaded(), QStringLiteral("wait")));
    EXPECT_TRUE(shelltest::saveScreenshot(box, QStringLiteral("message-missing-database")));
    box.button(QMessageBox::Ok)->click();
  });
  pressGo();
  Module_Main_CD::Main();
  ui::setMessageBoxService(recorder);
  EXPECT_TRUE(shown);
  EXPECT_NE(frmMain_CD::instance(), nullptr);
}

using StartUpDeathTest = StartUpTest;

TEST_F(StartUpDeathTest, ExitOnTheSplashWindowEndsBeforeTheFrameWindow) {
  // With "threadsafe", gtest re-runs the test binary for the death test, so the child process
  // starts without the parent's threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // If Main returns instead of ending, the child prints another line and exits with 1, which fails
  // the expectation.
  EXPECT_EXIT(
      {
        vb::setEndHandler(&reportEnd);
        whenShown<frmSplashNew_CD>([](frmSplashNew_CD& splash) { testsupport::clickButton(splash.cmdExit); });
        Module_Main_CD::Main();
        std::fprintf(stderr, "the start went on\n");
        std::_Exit(1);
      },
      testing::ExitedWithCode(0), "ended; frame window: no");
}

TEST_F(StartUpDeathTest, ExitOnTheFileMenuEndsAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // File, Exit on a frame built here must end the process while the frame still exists, so
  // reportEnd prints "yes".
  EXPECT_EXIT(
      {
        vb::setEndHandler(&reportEnd);
        frmMain_CD frame;
        frame.show();
        testsupport::chooseMenuItem(frame.menuBar(), {"&File", "&Exit"});
        std::fprintf(stderr, "the program went on\n");
        std::_Exit(1);
      },
      testing::ExitedWithCode(0), "ended; frame window: yes");
}
