// The diagram file check window on a fixture folder: the volume folders in
// the tree, the ".PD" files of one of them in the list, and the chosen file
// opened in a diagram window; and the rules behind the lists.

#include "DiagramWindowFixture.h"

#include "platform/controls/ListView.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/TreeView.h"
#include "platform/registry/AppSettings.h"
#include "platform/ui/CommonDialog.h"
#include "support/DatabaseFixture.h"
#include "support/ModalWindows.h"
#include "support/TestSupport.h"
#include "support/UserInput.h"
#include "windows/diagram/TorveFiles.h"
#include "windows/diagram/frmChkTORVEs_CD.h"
#include "windows/diagram/frmOverly_CD.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QTemporaryDir>

namespace {

using windowtest::clickNode;
using windowtest::settle;

TEST(TorveFiles, SizesInKilobytes) {
  const std::pair<qint64, const char*> cases[] = {
      {512, ".50"}, {2048, "2.00"}, {0, ".00"}, {1536, "1.50"}, {10 * 1024 * 1024, "10240.00"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(diagramwindow::kilobytesText(bytes), text) << bytes;
}

TEST(TorveFiles, TheFolderOfAChosenFile) {
  EXPECT_EQ(diagramwindow::folderOfFileName("/data/torve/VOL1/7.PD"), "/data/torve/VOL1/");
  EXPECT_EQ(diagramwindow::folderOfFileName("C:\\torve\\list.txt"), "C:\\torve\\");
  EXPECT_EQ(diagramwindow::folderOfFileName("list.txt"), "");
  EXPECT_EQ(diagramwindow::folderOfFileName(""), "");
}

class TorveCheck : public windowtest::DiagramWindow {
protected:
  void SetUp() override {
    DiagramWindow::SetUp();
    previousDialogs = ui::setCommonDialogService(&dialogs);
    // VOL1 holds two diagram files, one named in lower case and a text;
    // VOL2 none; a file beside the folders is no volume.
    root = folder.path();
    QDir(root).mkpath(QStringLiteral("VOL2"));
    QDir(root).mkpath(QStringLiteral("VOL1"));
    diagram = root + QStringLiteral("/VOL1/7.PD");
    // A demo diagram under a title of its own: what the window shows comes from this file.
    QByteArray text = testsupport::readFile(testsupport::sourcePath(QStringLiteral("data/demo/diagrams/03-00302-A.PD")));
    text.replace(0, text.indexOf('\n'), "B Pb-Sn (the file checked)");
    testsupport::writeFile(diagram, text);
    testsupport::writeFile(root + QStringLiteral("/VOL1/half.PD"), QByteArray(512, 'x'));
    testsupport::writeFile(root + QStringLiteral("/VOL1/9.pd"), QByteArray(10, 'x'));
    testsupport::writeFile(root + QStringLiteral("/VOL1/notes.txt"), QByteArray(10, 'x'));
    testsupport::writeFile(root + QStringLiteral("/loose.PD"), QByteArray(10, 'x'));
    reg::SaveSetting(QStringLiteral("RUZOZE"), QStringLiteral("Database"), QStringLiteral("DiagramPath"),
                     root + QLatin1Char('/'));
    check = frmChkTORVEs_CD::ShowCheckWindow();
    settle();
  }
  void TearDown() override {
    reg::DeleteSetting(QStringLiteral("RUZOZE"), QStringLiteral("Database"), QStringLiteral("DiagramPath"));
    ui::setCommonDialogService(previousDialogs);
    DiagramWindow::TearDown();
  }

  QStringList treeTexts() const {
    QStringList texts;
    for (int i = 1; i <= check->trwVolumes->NodeCount(); ++i) texts << check->trwVolumes->Node(i)->Text();
    return texts;
  }
  QStringList fileNames() const {
    QStringList names;
    for (int i = 1; i <= check->lstWFigNums->ItemCount(); ++i) names << check->lstWFigNums->Item(i)->SubItems(1);
    return names;
  }

  // The diagram window that OK opens for the first file of VOL1 (7.PD),
  // the last window opened.
  MainQORGUIFrm_CD* openTheCheckedFile() {
    check->cmdLoad->click();
    clickNode(check->trwVolumes, check->trwVolumes->Node(2));
    check->lstWFigNums->setCurrentItem(check->lstWFigNums->Item(1));
    check->cmdOK->click();
    settle();
    return windows().isEmpty() ? nullptr : windows().last();
  }

  QTemporaryDir folder;
  QString root, diagram;
  frmChkTORVEs_CD* check = nullptr;
  ui::RecordingCommonDialogService dialogs;
  ui::CommonDialogService* previousDialogs = nullptr;
};

TEST_F(TorveCheck, ListsTheVolumeFoldersAndTheDiagramFilesOfOne) {
  EXPECT_EQ(check->windowTitle(), "Torve File Checking");
  EXPECT_EQ(check->txtFileRoot->text(), root + '/') << "the diagram folder";
  EXPECT_EQ(check->trwVolumes->NodeCount(), 0) << "empty until Load";
  check->cmdLoad->click();
  EXPECT_EQ(treeTexts(), (QStringList{"Volumes", "VOL1", "VOL2"}));
  EXPECT_EQ(check->trwVolumes->Node(1)->Key(), "Key_0");
  EXPECT_EQ(check->trwVolumes->Node(2)->Key(), "Key_VOL1");
  EXPECT_TRUE(check->trwVolumes->Node(1)->isExpanded());

  clickNode(check->trwVolumes, check->trwVolumes->Node(2));
  EXPECT_EQ(fileNames(), (QStringList{"7.PD", "half.PD"})) << "the upper-case extension only";
  const controls::ListItem* half = check->lstWFigNums->Item(2);
  EXPECT_EQ(half->Key(), "KEY_" + root + "/VOL1/half.PD");
  EXPECT_EQ(half->Text(), root + "/VOL1/half.PD");
  EXPECT_EQ(half->SubItems(2), ".50");
  EXPECT_EQ(half->SubItems(3), "PD");
  EXPECT_EQ(check->sbStatusPanel1->text(), "Record(s): 2");
  EXPECT_TRUE(check->lstWFigNums->isColumnHidden(0)) << "the full path";
  EXPECT_EQ(check->lstWFigNums->Column(2).Text, "File Name");
  windowtest::saveScreenshot(*check, QStringLiteral("torve-check"));

  clickNode(check->trwVolumes, check->trwVolumes->Node(3));
  EXPECT_TRUE(fileNames().isEmpty());
  EXPECT_EQ(check->sbStatusPanel1->text(), "No Record Found");

  clickNode(check->trwVolumes, check->trwVolumes->Node(2));
  clickNode(check->trwVolumes, check->trwVolumes->Node(1));
  EXPECT_EQ(fileNames().size(), 2) << "the root lists nothing";
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(TorveCheck, ABlankOrMissingRootLeavesTheTreeAsItWas) {
  check->cmdLoad->click();
  for (const QString& blank : {QString(), QStringLiteral("   ")}) {
    testsupport::messages().clear();
    check->txtFileRoot->setText(blank);
    check->cmdLoad->click();
    ASSERT_EQ(testsupport::messages().calls.size(), 1u);
    EXPECT_EQ(testsupport::messages().calls[0].prompt, "Please select a path for TORVE files!");
    EXPECT_EQ(testsupport::messages().calls[0].style, ui::vbInformation);
    EXPECT_EQ(testsupport::messages().calls[0].caption, "Diagram Overlay");
    EXPECT_EQ(treeTexts(), (QStringList{"Volumes", "VOL1", "VOL2"}));
  }
  testsupport::messages().clear();
  check->txtFileRoot->setText(root + "/no such folder");
  check->cmdLoad->click();
  ASSERT_EQ(testsupport::messages().calls.size(), 1u);
  EXPECT_TRUE(testsupport::messages().calls[0].prompt.startsWith("error in LoadFoldersToTreeView() \r\nerr No.: 76"));
  EXPECT_EQ(testsupport::messages().calls[0].caption, "Veduz CD-Rom");
  EXPECT_EQ(treeTexts(), (QStringList{"Volumes", "VOL1", "VOL2"}));
}

TEST_F(TorveCheck, BrowseTakesTheFolderOfTheFileChosen) {
  ui::RecordingCommonDialogService::Answer chosen;
  chosen.fileName = root + "/VOL1/notes.txt";
  dialogs.answers.push_back(chosen);
  testsupport::clickButton(check->cmdPull);
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].kind, ui::DialogKind::Open);
  EXPECT_EQ(dialogs.calls[0].settings.Filter, "All Files (*.*)|*.*|Text Files(*.txt)|*.txt");
  EXPECT_EQ(dialogs.calls[0].settings.Flags, 4);
  EXPECT_FALSE(dialogs.calls[0].settings.CancelError);
  EXPECT_EQ(check->txtFileRoot->text(), root + "/VOL1/");
  EXPECT_EQ(check->rootPath, root + "/VOL1/");

  // Cancel keeps the root that was there.
  ui::RecordingCommonDialogService::Answer cancel;
  cancel.accept = false;
  dialogs.answers.push_back(cancel);
  testsupport::clickButton(check->cmdPull);
  EXPECT_EQ(check->txtFileRoot->text(), root + "/VOL1/");
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(TorveCheck, OkOpensTheChosenFileItselfInADiagramWindow) {
  check->cmdLoad->click();
  clickNode(check->trwVolumes, check->trwVolumes->Node(2));
  check->cmdOK->click();
  EXPECT_TRUE(windows().isEmpty()) << "no row chosen";

  check->lstWFigNums->setCurrentItem(check->lstWFigNums->Item(1));
  check->cmdOK->click();
  settle();
  ASSERT_EQ(windows().size(), 1);
  MainQORGUIFrm_CD* w = windows().first();
  EXPECT_EQ(w->windowTitle(), "Diagram(s) For Fig. No. " + diagram);
  EXPECT_EQ(w->VolNum, "TORVE Check");
  EXPECT_TRUE(w->ViewTORVE);
  EXPECT_EQ(w->myPen->fileTitle, "B Pb-Sn (the file checked)") << "read from the file";
  EXPECT_EQ(w->fileTree->Node(2)->Text(), diagram);
  EXPECT_TRUE(testsupport::messages().calls.empty());

  // The same file again: its window comes forward, the check window stays.
  emit check->lstWFigNums->itemDoubleClicked(check->lstWFigNums->Item(1), 1);
  settle();
  EXPECT_EQ(windows().size(), 1);
  EXPECT_TRUE(check->isVisible());
  check->cmdCancel->click();
  settle();
  EXPECT_FALSE(frame->mdiArea->findChild<frmChkTORVEs_CD*>());
}

// A click on the tree of a diagram file's window reads the file again: a
// database that another program holds meanwhile is not asked, and not told.
TEST_F(TorveCheck, ADiagramFileIsReadAgainWhileTheDatabaseIsHeld) {
  const datatest::BusyWaitLimit shortWait(std::chrono::milliseconds(200));
  MainQORGUIFrm_CD* w = openTheCheckedFile();
  ASSERT_EQ(windows().size(), 1);
  const QImage before = w->picCanvas->Image();
  ASSERT_GT(testsupport::inkPixels(before), 1000);
  {
    datatest::DatabaseHolder holder(std::chrono::milliseconds(3000));
    ASSERT_TRUE(holder.held());
    clickNode(w->fileTree, w->fileTree->Node(2));
    holder.release();
  }
  settle();
  EXPECT_TRUE(testsupport::messages().calls.empty());
  EXPECT_EQ(w->myPen->fileTitle, "B Pb-Sn (the file checked)");
  EXPECT_TRUE(w->picCanvas->Image() == before) << "drawn again from the file";
}

// A file chosen by its full path, whatever characters the path holds; a
// file that cannot be read is said so, and no window opens for it.
TEST_F(TorveCheck, AnyPathOpensAndAFileThatCannotBeReadIsSaidSo) {
  QDir(root).mkpath(QStringLiteral("VOL, 3"));
  const QString comma = root + QStringLiteral("/VOL, 3/7,1.PD");
  ASSERT_TRUE(QFile::copy(diagram, comma));
  ASSERT_TRUE(QFile::copy(diagram, root + QStringLiteral("/VOL, 3/8.PD")));
  check->cmdLoad->click();
  clickNode(check->trwVolumes, check->trwVolumes->Node(QStringLiteral("Key_VOL, 3")));
  ASSERT_EQ(fileNames(), (QStringList{"7,1.PD", "8.PD"}));
  check->lstWFigNums->setCurrentItem(check->lstWFigNums->Item(1));
  check->cmdOK->click();
  settle();
  ASSERT_EQ(windows().size(), 1);
  EXPECT_EQ(windows().first()->myPen->fileTitle, "B Pb-Sn (the file checked)");
  EXPECT_TRUE(testsupport::messages().calls.empty());

  // Gone since it was listed, or no diagram text at all.
  QFile::remove(root + QStringLiteral("/VOL, 3/8.PD"));
  check->lstWFigNums->setCurrentItem(check->lstWFigNums->Item(2));
  check->cmdOK->click();
  clickNode(check->trwVolumes, check->trwVolumes->Node(QStringLiteral("Key_VOL1")));
  check->lstWFigNums->setCurrentItem(check->lstWFigNums->Item(2)); // half.PD
  check->cmdOK->click();
  settle();
  EXPECT_EQ(windows().size(), 1) << "no empty window";
  QStringList said;
  for (const auto& call : testsupport::messages().calls) said << call.prompt;
  EXPECT_EQ(said, (QStringList{"The diagram file " + root + "/VOL, 3/8.PD can not be read!",
                               "The diagram file " + root + "/VOL1/half.PD can not be read!"}));
}

// A diagram read from a file has the type letter of its text, so a diagram
// of the same type can be laid over it.
TEST_F(TorveCheck, ADiagramFileCanBeOverlaid) {
  MainQORGUIFrm_CD* w = openTheCheckedFile();
  ASSERT_EQ(windows().size(), 1);
  EXPECT_EQ(w->FigType, "B");
  auto watch = testsupport::whenShown<frmOverly_CD>([](frmOverly_CD& picker) {
    EXPECT_EQ(picker.txtFigType->text(), "B");
    picker.trwVolumes->SelectNode(picker.trwVolumes->Node("Key_03"));
    emit picker.trwVolumes->NodeClick(picker.trwVolumes->Node("Key_03"));
    windowtest::DiagramWindow::pick("00303")(picker);
    if (picker.isVisible()) picker.cmdCancel->click();
  });
  press(w, diagramwindow::Button::Overlay);
  EXPECT_TRUE(w->overlayClick());
  EXPECT_TRUE(pressed(w, diagramwindow::Button::Overlay));
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

// The picker's count is that of the list it shows: opened from a diagram
// file (whose volume the picker does not list) after a showing that listed
// volume 03, it shows no rows and says so.
TEST_F(TorveCheck, ThePickerCountsTheListItShows) {
  const auto countOf = [](frmOverly_CD& picker) {
    const int rows = picker.lstWFigNums->ItemCount();
    return std::make_pair(rows, picker.sbStatus->currentMessage());
  };
  std::pair<int, QString> shown;
  const auto look = [&](frmOverly_CD& picker) {
    shown = countOf(picker);
    picker.cmdCancel->click();
  };
  MainQORGUIFrm_CD* base = open("03", "00302", "A", "A");
  auto watch = testsupport::whenShown<frmOverly_CD>(look);
  press(base, diagramwindow::Button::Overlay);
  ASSERT_GT(shown.first, 0);
  EXPECT_EQ(shown.second, QStringLiteral("Record(s): %1").arg(shown.first));

  MainQORGUIFrm_CD* fromFile = openTheCheckedFile();
  ASSERT_NE(fromFile, base);
  watch = testsupport::whenShown<frmOverly_CD>(look);
  press(fromFile, diagramwindow::Button::Overlay);
  EXPECT_EQ(shown, std::make_pair(0, QStringLiteral("No Record Found")));
}

} // namespace
