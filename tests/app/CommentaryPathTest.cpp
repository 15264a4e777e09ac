// The user's reading of a figure's texts and the end of the day: the
// commentary window opened from the search window, saved as rich text and
// as PDF (read back by unrtf and pdftotext) and previewed; the stored PDF
// commentary handed to the desktop's viewer (recorded); a ".PD" file opened
// from the diagram file check window; every window closed with its own
// command, and the program ended by closing its frame window or by Exit.

#include "ControlTable.h"
#include "UserPath.h"

#include "platform/controls/ListView.h"
#include "platform/controls/TreeView.h"
#include "platform/richtext/FindDialog.h"
#include "platform/richtext/TXTextControl.h"
#include "platform/vb/Program.h"
#include "shell/MainWindow.h"
#include "shell/StartUp.h"
#include "support/PdfPrinter.h"
#include "support/TestSupport.h"
#include "windows/diagram/MainQORGUIFrm_CD.h"
#include "windows/diagram/frmChkTORVEs_CD.h"
#include "windows/search/SearchWindow.h"
#include "windows/search/frmCommentary_CD.h"
#include "windows/search/frmPrintPreview_CD.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <cstdio>

namespace apptest {
namespace {

class CommentaryPath : public UserPath {
protected:
  int childWindows() const { return frame()->mdiArea->subWindowList().size(); }

  QTemporaryDir temp; // the user's runtime folder, where the PDF folder goes
  testsupport::ScopedEnvironment runtime{"XDG_RUNTIME_DIR", temp.path().toLocal8Bit()};
};

TEST_F(CommentaryPath, ACommentaryReadSavedAndPreviewed) {
  start();
  chooseFigure(QStringLiteral("C-Fe"), QStringLiteral("00304"));
  testsupport::clickButton(search()->cmdView);
  settle();
  auto* commentary = activeAs<frmCommentary_CD>();
  ASSERT_NE(commentary, nullptr);
  EXPECT_EQ(commentary->windowTitle(), "Commentary For Fig. No. 00304");
  const QString text = commentary->TXTextControl1->Text();
  EXPECT_TRUE(text.contains("cementite")) << "the C-Fe commentary";
  EXPECT_TRUE(text.contains(QStringLiteral("\u03B4-ferrite"))) << "delta in the Symbol font";
  step(QStringLiteral("commentary"));
  expectControlsAsTabled(*commentary, "frmCommentary_CD");

  // A word found with the find dialog and copied.
  chooseMenuItem({"E&dit", "&Find..."});
  richtext::FindDialog* find = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<richtext::FindDialog*>(w); dialog && dialog->isVisible()) find = dialog;
  ASSERT_NE(find, nullptr);
  expectControlsAsTabled(*find, "FindDialog");
  testsupport::typeText(find->findWhat(), QStringLiteral("ledeburite"));
  for (QPushButton* button : find->findChildren<QPushButton*>())
    if (button->text() == "&Find Next") testsupport::clickButton(button);
  EXPECT_EQ(commentary->TXTextControl1->SelText(), "ledeburite");
  step(QStringLiteral("found"));
  for (QPushButton* button : find->findChildren<QPushButton*>())
    if (button->text() == "Close") testsupport::clickButton(button);
  settle();
  EXPECT_FALSE(find->isVisible());
  // The text control copies rich text with its plain text to the system's
  // clipboard itself.
  chooseMenuItem({"E&dit", "&Copy Selected Block"});
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "ledeburite");

  const QString rtf = answerSaveAs(QStringLiteral("00304.rtf"));
  chooseMenuItem({"&File", "&Save As..."});
  const QString unrtf = testsupport::runProgram(QStringLiteral("unrtf"), {QStringLiteral("--text"), rtf});
  EXPECT_TRUE(unrtf.contains("cementite")) << unrtf.left(400).toStdString();

  const QString pdf = answerSaveAs(QStringLiteral("00304.pdf"));
  chooseMenuItem({"&File", "&Save As..."});
  EXPECT_EQ(testsupport::pdfPages(pdf), commentary->TXTextControl1->CurrentPages());
  EXPECT_TRUE(testsupport::pdfText(pdf).contains("cementite"));
  EXPECT_TRUE(testsupport::pdfText(pdf).contains(QStringLiteral("\u03B4-ferrite"))) << testsupport::pdfText(pdf).left(600).toStdString();
  step(QStringLiteral("commentary-saved"));

  int previews = 0;
  auto preview = whenShown<frmPrintPreview_CD>([&](frmPrintPreview_CD& window) {
    ++previews;
    const int pages = commentary->TXTextControl1->CurrentPages();
    EXPECT_EQ(window.lblPage->text(), QStringLiteral("Page 1 of %1").arg(pages));
    expectControlsAsTabled(window, "frmPrintPreview_CD");
    step(QStringLiteral("print-preview"));
    if (pages > 1) {
      testsupport::clickButton(window.btnNext);
      EXPECT_EQ(window.lblPage->text(), QStringLiteral("Page 2 of %1").arg(pages));
    }
    testsupport::clickButton(window.btnZoomIn);
    step(QStringLiteral("print-preview-zoomed"));
    testsupport::clickButton(window.btnClose);
  });
  chooseMenuItem({"&File", "Print Previe&w"});
  EXPECT_EQ(previews, 1);
  EXPECT_TRUE(messagesShown().isEmpty());
}

TEST_F(CommentaryPath, APdfCommentaryGoesToTheDesktopsViewer) {
  start();
  chooseFigure(QStringLiteral("C-Fe"), QStringLiteral("00304"));
  testsupport::clickButton(search()->cmdViewPDF);
  settle();
  ASSERT_EQ(opener.opened.size(), 1u);
  const QString file = opener.opened[0].toLocalFile();
  EXPECT_EQ(file, temp.filePath(QStringLiteral("QOR_PDF/00304.pdf")));
  EXPECT_TRUE(testsupport::pdfText(file).contains("Commentary on Fig. 00304")) << "the stored document";
  EXPECT_EQ(childWindows(), 1) << "no window of the program's own";
  step(QStringLiteral("pdf-opened"));
  EXPECT_TRUE(messagesShown().isEmpty());
}

TEST_F(CommentaryPath, ADiagramFileFromTheCheckWindowThenEverythingClosed) {
  start();
  chooseMenuItem({"&File", "Check Diagram &Files..."});
  auto* check = activeAs<frmChkTORVEs_CD>();
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->windowTitle(), "Torve File Checking");
  expectControlsAsTabled(*check, "frmChkTORVEs_CD");
  testsupport::clickButton(check->cmdLoad);
  controls::TreeNode* vol3 = check->trwVolumes->Node(QStringLiteral("Key_VOL3"));
  ASSERT_NE(vol3, nullptr);
  testsupport::clickItem(check->trwVolumes, vol3);
  ASSERT_EQ(check->lstWFigNums->ItemCount(), 2);
  EXPECT_EQ(check->lstWFigNums->Item(1)->SubItems(1), "WN1202A.PD");
  testsupport::clickItem(check->lstWFigNums, check->lstWFigNums->Item(1));
  step(QStringLiteral("check-window"));
  testsupport::clickButton(check->cmdOK);
  settle();
  auto* diagram = activeAs<MainQORGUIFrm_CD>();
  ASSERT_NE(diagram, nullptr);
  EXPECT_TRUE(diagram->windowTitle().endsWith("/Diagrams/VOL3/WN1202A.PD")) << diagram->windowTitle().toStdString();
  EXPECT_EQ(diagram->myPen->fileTitle, "B Pb-Sn (I. Karakaya and W.T. Thompson 1988)") << "the file's own title";
  step(QStringLiteral("diagram-from-file"));

  // Each window closed with its own command.
  ASSERT_EQ(childWindows(), 3);
  chooseMenuItem({"&File", "Exit"});
  EXPECT_EQ(childWindows(), 2) << "the diagram window's File Exit closes it";
  frame()->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(check->parentWidget()));
  testsupport::clickButton(check->cmdCancel);
  settle();
  EXPECT_EQ(childWindows(), 1);
  testsupport::clickButton(search()->cmdDone);
  settle();
  EXPECT_EQ(childWindows(), 0);
  step(QStringLiteral("all-closed"));
  expectControlsAsTabled(*frame(), "frmMain_CD");

  // Closing the frame window ends the program's event loop. The loop that
  // does not end is ended after ten seconds, but only while it runs: an
  // exit outside it would stay pending, and every modal window of a later
  // test would return from its loop at once, unseen.
  QTimer::singleShot(0, frame(), [this] { frame()->close(); });
  QTimer hung;
  hung.setSingleShot(true);
  QObject::connect(&hung, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  hung.start(10000);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_EQ(frmMain_CD::instance(), nullptr);
  EXPECT_TRUE(messagesShown().isEmpty());
}

void reportEnd() {
  std::fprintf(stderr, "ended; frame window: %s\n", frmMain_CD::instance() ? "yes" : "no");
  std::fflush(stderr);
  std::_Exit(0);
}

using CommentaryPathDeathTest = CommentaryPath;

TEST_F(CommentaryPathDeathTest, ExitOnTheFileMenuEndsTheProgramAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        vb::setEndHandler(&reportEnd);
        start();
        chooseFigure(QStringLiteral("C-Fe"), QStringLiteral("00304"));
        testsupport::clickButton(search()->cmdView);
        settle();
        chooseMenuItem({"&File", "E&xit"}); // the commentary window's: closes it
        chooseMenuItem({"&File", "Exit"});  // the search window's: ends the program
        std::fprintf(stderr, "the program went on\n");
        std::_Exit(1);
      },
      testing::ExitedWithCode(0), "ended; frame window: yes");
}

} // namespace
} // namespace apptest
