#include "UserPath.h"

#include "data/Database.h"
#include "platform/controls/ListView.h"
#include "data/ProgramKey.h"
#include "data/RegistrySettings.h"
#include "platform/registry/AppSettings.h"
#include "platform/surface/PrinterObject.h"
#include "platform/vb/App.h"
#include "shell/ChildWindows.h"
#include "shell/DisclaimerWindow.h"
#include "shell/MainWindow.h"
#include "shell/SplashWindow.h"
#include "shell/StartUp.h"
#include "support/DatabaseFixture.h"
#include "support/PdfPrinter.h"
#include "support/TestSupport.h"
#include "windows/diagram/MainQORGUIFrm_CD.h"
#include "windows/diagram/frmChkTORVEs_CD.h"
#include "windows/search/SearchWindow.h"
#include "windows/search/frmCommentary_CD.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>

namespace apptest {
namespace {

// The files the build places beside the viewer, copied as an installer would.
void copyFolder(const QString& from, const QString& to) {
  // Walks every file in every subfolder of the source folder.
  QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString source = it.next();
    // Keeps the path relative to the source folder: with from "/b/app" and source
    // "/b/app/Diagrams/x", the target is to + "/Diagrams/x".
    const QString target = to + source.mid(from.size());
    QDir().mkpath(QFileInfo(target).path());
    // QFile::copy does not overwrite an existing file, so a copy left by an earlier run is removed
    // first.
    QFile::remove(target);
    // A failed copy fails the test; ASSERT_TRUE returns from copyFolder only.
    ASSERT_TRUE(QFile::copy(source, target)) << source.toStdString();
  }
}

// The running test's name as a file name: a test of a table of cases is
// named "Test/Case".
QString testName() {
  // The slash is replaced so that the name cannot make a subfolder in the picture's path.
  return QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name()).replace(u'/', u'-');
}

QString pictureFolder() {
  // One folder per Qt platform, so pictures taken offscreen and on a display are kept apart; the
  // folder is created if it is missing.
  const QString folder = QStringLiteral(VEDUZ_SCREENSHOT_DIR "/") + QGuiApplication::platformName();
  QDir().mkpath(folder);
  return folder;
}

} // namespace

void UserPath::SetUpTestSuite() {
  copyFolder(QStringLiteral(VEDUZ_APP_DIR), vb::App::Path());
  // Points the stored diagram path at the copied Diagrams folder, with its trailing slash.
  reg::SaveSetting(QStringLiteral("RUZOZE"), QStringLiteral("Database"), QStringLiteral("DiagramPath"),
                   vb::App::Path() + QStringLiteral("/Diagrams/"));
}

void UserPath::SetUp() {
  // The pictures of this test's last run go.
  const QString test = testName();
  QDir pictures(pictureFolder());
  // Removes the pictures of this test's last run, so that a shorter run leaves no numbered
  // pictures from a longer one.
  for (const QString& old : pictures.entryList({test + QStringLiteral("-*.png")})) pictures.remove(old);
  // The services are created for each test and reset in TearDown only after the frame has been
  // deleted.
  services = std::make_unique<app::ProgramServices>();
  // What would reach the desktop is recorded instead.
  ui::setMessageBoxService(&testsupport::messages());
  ui::setCommonDialogService(&dialogs);
  ui::setShellService(&opener);
  ui::setClipboardService(&clipboard);
  // The printer writes to printer.pdf in the test's file folder, and tests can read that file from
  // `printed`.
  printed = files.filePath(QStringLiteral("printer.pdf"));
  surface::setPrinter(testsupport::pdfPrinter(printed));
  Module_Main_CD::gConnectionString.clear(); // composed by the start-up from the application folder
}

void UserPath::TearDown() {
  // The frame is deleted and its events settled before the services go, so that the windows close
  // while the services still exist.
  delete frmMain_CD::instance();
  settle();
  services.reset();
  // Installs the recording message service again, so that a service set by the test does not
  // outlive it.
  ui::setMessageBoxService(&testsupport::messages());
  datatest::closeConnection();
}

// The handlers are installed before File_CD::main because the start-up shows the splash and the
// disclaimer itself.
void UserPath::start(bool tickNotAgain) {
  auto splash = whenShown<frmSplashNew_CD>([this](frmSplashNew_CD& window) {
    step(QStringLiteral("splash"));
    testsupport::clickButton(window.cmdGo);
  });
  auto disclaimer = whenShown<frmTip_CD>([this, tickNotAgain](frmTip_CD& window) {
    step(QStringLiteral("disclaimer"));
    if (tickNotAgain) testsupport::clickButton(window.chkNotShowAgain);
    testsupport::clickButton(window.cmdOK);
  });
  File_CD::main();
  ASSERT_NE(frame(), nullptr) << "the frame window is up";
  // Removes the disclaimer handler, so that a disclaimer shown later in the test is not answered
  // by it.
  delete disclaimer; // when the settings do not show it
  settle();
  ASSERT_NE(search(), nullptr) << "the search window is up";
  step(QStringLiteral("search-window"));
}

// Names each picture from the test, a two-digit running count and the step: the third step
// "splash" of test X is saved as X-03-splash.png.
void UserPath::step(const QString& name) {
  settle();
  const QString path = pictureFolder() + QStringLiteral("/%1-%2-%3.png")
                                             .arg(testName())
                                             .arg(++steps, 2, 10, QLatin1Char('0'))
                                             .arg(name);
  // On a display, what the screen shows, dialogs and menus included; offscreen
  // the program's windows as they paint themselves.
  QImage picture;
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
    // The display shows a window once the server has mapped and exposed it.
    QWidget* top = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : frame();
    // Waits up to 2000 ms for the top window to be exposed; the picture is taken even if that time
    // runs out.
    if (top && top->windowHandle()) testsupport::processEventsUntil([top] { return top->windowHandle()->isExposed(); }, 2000);
    // What the program has painted is on the screen once the server has
    // done all that the program sent it.
    QGuiApplication::sync();
    // The part of the screen under the program's windows.
    QRect area = top ? top->frameGeometry() : QRect();
    // The area grabbed is the union of the modal dialog and the frame, so a dialog that reaches
    // past the frame is taken whole.
    if (frame()) area |= frame()->frameGeometry();
    picture = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
  }
  else if (QWidget* window = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : frame()) picture = window->grab().toImage();
  // Nothing is saved when no window was found.
  if (!picture.isNull()) picture.save(path);
}

// Searches for the system in the equals mode, then clicks each row whose figure number matches, so
// one row with that number ends up selected.
void UserPath::chooseFigure(const QString& system, const QString& figure) {
  frmSearch_CD* s = search();
  testsupport::clickButton(s->cmdClearAll);
  testsupport::clickButton(s->optEqual);
  testsupport::retype(s->txtChemSystem, system);
  testsupport::clickButton(s->cmdSearch);
  settle();
  for (int i = 1; i <= s->ListView1->ItemCount(); ++i)
    if (s->ListView1->Item(i)->SubItems(1) == figure) testsupport::clickItem(s->ListView1, s->ListView1->Item(i));
  settle();
  // With no row selected the left side is empty, so the failure shows the figure that was not
  // found.
  ASSERT_EQ(s->ListView1->SelectedItem() ? s->ListView1->SelectedItem()->SubItems(1) : QString(), figure);
}

// Activates the search window first, since another child may be active. Returns the child that is
// active after the click; the callers' qobject_cast gives null if that window is of another type.
QWidget* UserPath::openFigure(const QString& system, const QString& figure, QPushButton* frmSearch_CD::*button) {
  shell::activate(search());
  chooseFigure(system, figure);
  testsupport::clickButton(search()->*button);
  settle();
  return active();
}

frmCommentary_CD* UserPath::openCommentary(const QString& system, const QString& figure) {
  return qobject_cast<frmCommentary_CD*>(openFigure(system, figure, &frmSearch_CD::cmdView));
}

MainQORGUIFrm_CD* UserPath::openDiagram(const QString& system, const QString& figure) {
  return qobject_cast<MainQORGUIFrm_CD*>(openFigure(system, figure, &frmSearch_CD::cmdDiagram));
}

// UserPath::activate also expects the search window to become active before the menu item is
// chosen.
frmChkTORVEs_CD* UserPath::openCheckWindow() {
  activate(search());
  chooseMenuItem({"&File", "Check Diagram &Files..."});
  return activeAs<frmChkTORVEs_CD>();
}

void UserPath::activate(QWidget* form) {
  shell::activate(form);
  settle();
  EXPECT_EQ(active(), form);
}

// An MDI child's parent is its QMdiSubWindow; this is null for a widget that is not inside one.
QMdiSubWindow* UserPath::outer(QWidget* form) { return qobject_cast<QMdiSubWindow*>(form->parentWidget()); }

frmMain_CD* UserPath::frame() const { return frmMain_CD::instance(); }

// Null before the start-up and after the frame is deleted.
frmSearch_CD* UserPath::search() const {
  return frame() ? frame()->mdiArea->findChild<frmSearch_CD*>() : nullptr;
}

QWidget* UserPath::active() const { return frame() ? frame()->ActiveForm() : nullptr; }

void UserPath::chooseMenuItem(const QStringList& path) {
  testsupport::chooseMenuItem(frame()->menuBar(), path);
  settle();
}

// Returns the prompts recorded so far and clears them, so each call reports only the messages
// since the previous call.
QStringList UserPath::messagesShown() {
  QStringList texts;
  for (const auto& call : testsupport::messages().calls) texts << call.prompt;
  testsupport::messages().clear();
  return texts;
}

// Queues a Save As answer for the recording dialog service and returns the full path it names
// within the test's file folder.
QString UserPath::answerSaveAs(const QString& name, int filterIndex) {
  ui::RecordingCommonDialogService::Answer answer;
  answer.fileName = file(name);
  answer.filterIndex = filterIndex;
  dialogs.answers.push_back(answer);
  return answer.fileName;
}

// Queues an empty answer for a printer dialog shown through the recording dialog service.
void UserPath::answerPrinter() { dialogs.answers.push_back({}); }

} // namespace apptest
