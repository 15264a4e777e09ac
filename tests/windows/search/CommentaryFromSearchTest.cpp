// The search window opens its rows: the View button and a double click open
// a figure's commentary or a reference in its commentary window (once per
// tag), the PDF button hands a stored PDF document to the desktop's viewer.

#include "CommentaryTesting.h"

#include "platform/controls/ComboBox.h"
#include "platform/controls/ListView.h"
#include "platform/richtext/TXTextControl.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"
#include "windows/search/SearchWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPushButton>

using namespace commentarytest;

namespace {

// Adds helpers that drive the search window's list of results as a user would, on top of the frame
// and search window that SearchInFrame provides.
class CommentaryFromSearch : public SearchInFrame {
protected:
  // Selecting the row alone does not run the click handler, so it is called here as well. The
  // handler is what sets the View, PDF and Diagram buttons for the chosen row, as the PDF test
  // relies on.
  void choose(const QString& key) {
    controls::ListItem* row = search->ListView1->Item(key);
    // An ASSERT inside a void helper returns only from choose, not from the test, so the key is
    // printed to show which row was missing.
    ASSERT_NE(row, nullptr) << key.toStdString();
    search->ListView1->setCurrentItem(row);
    search->ListView1_ItemClick(row);
  }
  // The double click is delivered as a real mouse event, and settle then lets the queued opening
  // of the window run before the caller checks the result.
  void doubleClick(const QString& key) {
    testsupport::doubleClickItem(search->ListView1, search->ListView1->Item(key));
    settle();
  }
  // Gives null when the active form is not a commentary window, so each caller asserts on it
  // before using it.
  frmCommentary_CD* active() const { return qobject_cast<frmCommentary_CD*>(activeForm()); }
};

} // namespace

TEST_F(CommentaryFromSearch, ViewButtonAndDoubleClickOpenTheCommentaryOnce) {
  // With the default criteria the search lists the demo rows and leaves one selected, so View
  // opens figure 00101 without a choose call.
  search->cmdSearch_Click();
  ASSERT_TRUE(search->cmdView->isEnabled());
  search->cmdView->click();
  settle();
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->Tag, QStringLiteral("Commentary_00101"));
  EXPECT_EQ(active()->CurCommentaryID, 1001);
  EXPECT_EQ(active()->windowTitle(), QStringLiteral("Commentary For Fig. No. 00101"));
  EXPECT_TRUE(active()->TXTextControl1->Text().contains(QStringLiteral("mullite")));

  doubleClick(QStringLiteral("KEY_1002"));
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->Tag, QStringLiteral("Commentary_00102"));
  frmCommentary_CD* second = active();

  // Opened again from the search window: the open windows come forward.
  frame->ShowSearchWindow();
  choose(QStringLiteral("KEY_1001"));
  search->cmdView->click();
  settle();
  EXPECT_EQ(active()->Tag, QStringLiteral("Commentary_00101"));
  frame->ShowSearchWindow();
  doubleClick(QStringLiteral("KEY_1002"));
  EXPECT_EQ(active(), second);
  EXPECT_EQ(windows().size(), 2);
  // The Diagram button stays enabled for a commentary row; the reference test below expects it
  // disabled for an INFO row.
  EXPECT_TRUE(search->cmdDiagram->isEnabled());
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

// Two volumes may number a figure alike: each figure's commentary opens in
// a window of its own, and each is brought forward when opened again.
TEST_F(CommentaryFromSearch, FiguresOfTwoVolumesThatShareANumberHaveAWindowEach) {
  // Builds a database holding two commentaries with figure number 00101, in volumes 01 and 03.
  // Their list keys KEY_1 and KEY_2 follow Commentary_ID. The header text is read from header.rtf
  // with trailing CR and LF characters trimmed.
  datatest::openDatabase([](db::DatabaseBuilder& builder) {
    builder.setFileRoot(testsupport::sourcePath(QStringLiteral("data/demo")));
    builder.execFile(testsupport::sourcePath(QStringLiteral("data/demo/schema.sql")));
    builder.exec(QStringLiteral("INSERT INTO RTFHeader (HeaderID, HeaderText) VALUES "
                                "(1, rtrim(textfile('header.rtf'), char(13, 10)));"));
    builder.exec(QStringLiteral(
        "INSERT INTO Publish_Diagram_Commentary (Commentary_ID, VIVI_Volume_No, VIVI_Fig_No, VIVI_Fig_Order, "
        "Sorted_Chemical_System, Commentary) VALUES "
        "(1, '01', '00101', 'A', 'Al2O3-SiO2', 'The alumina-silica commentary.\\par}'), "
        "(2, '03', '00101', 'A', 'Cu-Ni', 'The copper-nickel commentary.\\par}')"));
  });
  search->cmdSearch_Click();
  ASSERT_EQ(search->ListView1->ItemCount(), 2);
  // Opens the row by View and returns whichever commentary window is then active.
  const auto view = [this](const QString& key) {
    choose(key);
    search->cmdView->click();
    settle();
    return active();
  };
  frmCommentary_CD* first = view(QStringLiteral("KEY_1"));
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->TXTextControl1->Text().contains(QStringLiteral("alumina-silica")));
  frmCommentary_CD* second = view(QStringLiteral("KEY_2"));
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first) << "volume 03's figure 00101 is another figure";
  EXPECT_TRUE(second->TXTextControl1->Text().contains(QStringLiteral("copper-nickel")));
  EXPECT_EQ(second->windowTitle(), QStringLiteral("Commentary For Fig. No. 00101"));
  // Opening either row again must return its existing window rather than the other volume's.
  EXPECT_EQ(view(QStringLiteral("KEY_1")), first);
  EXPECT_EQ(view(QStringLiteral("KEY_2")), second);
  EXPECT_EQ(windows().size(), 2);
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(CommentaryFromSearch, ReferenceRowOpensTheReference) {
  // The last entry of the volume list selects the information references.
  search->cmbVolumeNo->SetListIndex(search->cmbVolumeNo->ListCount() - 1); // INFO
  search->cmdSearch_Click();
  doubleClick(QStringLiteral("KEY_Info_INFO-01"));
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->Tag, QStringLiteral("Info_INFO-01"));
  EXPECT_EQ(active()->CurCitationNo, QStringLiteral("INFO-01"));
  // A reference has no commentary, so its window keeps CurCommentaryID at 0 and is identified by
  // CurCitationNo instead.
  EXPECT_EQ(active()->CurCommentaryID, 0);
  EXPECT_EQ(active()->windowTitle(), QStringLiteral("Information Reference only"));
  EXPECT_TRUE(active()->TXTextControl1->Text().contains(QStringLiteral("Reading binary oxide diagrams")));
  EXPECT_TRUE(search->cmdView->isEnabled());
  EXPECT_FALSE(search->cmdDiagram->isEnabled());
}

TEST_F(CommentaryFromSearch, PdfButtonOpensTheStoredDocument) {
  search->cmdSearch_Click();
  choose(QStringLiteral("KEY_1001"));
  EXPECT_FALSE(search->cmdViewPDF->isEnabled()) << "no PDF document stored";
  choose(QStringLiteral("KEY_1101"));
  ASSERT_TRUE(search->cmdViewPDF->isEnabled());
  search->cmdViewPDF->click();
  // The stored document is written into the temporary folder's QOR_PDF directory, named by figure
  // number. shell.opened records the URL instead of starting a viewer.
  const QString file = temp.filePath(QStringLiteral("QOR_PDF/00201.pdf"));
  EXPECT_TRUE(QFileInfo::exists(file));
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0], QUrl::fromLocalFile(file));
  EXPECT_TRUE(testsupport::messages().calls.empty());

  // Another figure's document: the folder holds only the new file.
  choose(QStringLiteral("KEY_1204"));
  search->cmdViewPDF->click();
  // Opening another figure's document removes the earlier file first.
  EXPECT_FALSE(QFileInfo::exists(file));
  EXPECT_TRUE(QFileInfo::exists(temp.filePath(QStringLiteral("QOR_PDF/00304.pdf"))));
  EXPECT_EQ(shell.opened.size(), 2u);
}

// A row listed by the search and gone when it is opened (another program
// changed the database meanwhile) is told, and no empty window opens.
TEST_F(CommentaryFromSearch, ARowGoneSinceTheSearchIsToldInsteadOfOpened) {
  const struct {
    int volume; // the volume list's index: 0 all volumes, -1 INFO
    const char* key;
    const char* change;
    const char* told;
  } cases[] = {
      {0, "KEY_1001", "DELETE FROM Publish_Diagram_Commentary WHERE Commentary_ID = 1001",
       "The commentary of figure 00101 is no longer in the database"},
      {-1, "KEY_Info_INFO-01", "DELETE FROM InfoRef WHERE Related_Citation_No = 'INFO-01'",
       "The information reference INFO-01 is no longer in the database"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // A volume of -1 maps to the last list index, the INFO entry.
    search->cmbVolumeNo->SetListIndex(c.volume < 0 ? search->cmbVolumeNo->ListCount() - 1 : c.volume);
    search->cmdSearch_Click();
    choose(QString::fromLatin1(c.key));
    // The row is deleted after the search has listed it. Earlier messages are cleared so that only
    // the one View produces is counted.
    datatest::changeDatabase(QString::fromLatin1(c.change));
    testsupport::messages().clear();
    search->cmdView->click();
    settle();
    ASSERT_EQ(testsupport::messages().calls.size(), 1u);
    EXPECT_TRUE(testsupport::messages().calls[0].prompt.startsWith(QLatin1String(c.told)))
        << testsupport::messages().calls[0].prompt.toStdString();
    EXPECT_TRUE(windows().isEmpty()) << "no commentary window";
  }
}

TEST_F(CommentaryFromSearch, WithoutASelectedRowBothButtonsAskForOne) {
  // Clearing leaves no selected row. The handlers are called directly, so they run even if the
  // buttons are disabled.
  search->cmdClearAll_Click();
  search->cmdView_Click();
  search->cmdViewPDF_Click();
  ASSERT_EQ(testsupport::messages().calls.size(), 2u);
  for (const auto& call : testsupport::messages().calls) {
    EXPECT_EQ(call.prompt, QStringLiteral("Please select a record"));
    EXPECT_EQ(call.style, ui::vbInformation);
    EXPECT_EQ(call.caption, QStringLiteral("Veduz CD-Rom"));
  }
  EXPECT_TRUE(windows().isEmpty());
  EXPECT_TRUE(shell.opened.empty());
}
