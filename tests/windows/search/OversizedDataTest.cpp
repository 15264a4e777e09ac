// A database with fields no publication has, made for the test: authors,
// footnote authors and years of 5 MB each, and a stored PDF of 200 MB. The
// result list shows a bounded part of each cell (a cell's whole text
// elided on every repaint froze the window for seconds) and gives the
// whole value where the user asks for it: copied and printed. Choosing
// the row asks the database whether a PDF is stored instead of reading it.

#include "CommentaryTesting.h"
#include "data/Database.h"
#include "platform/controls/ListView.h"
#include "platform/ui/Clipboard.h"
#include "platform/vb/Strings.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"
#include "windows/search/SearchWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

constexpr qsizetype kField = 5 * 1024 * 1024;
constexpr qint64 kPdf = 200 * 1024 * 1024;

struct OversizedData : testing::Test {
  static void SetUpTestSuite() {
    datatest::openDatabase([](db::DatabaseBuilder& builder) {
      builder.execFile(testsupport::sourcePath(QStringLiteral("data/demo/schema.sql")));
      builder.execBound(QStringLiteral("INSERT INTO Publish_Diagram_Commentary (Commentary_ID, VIVI_Volume_No, "
                                       "VIVI_Fig_No, VIVI_Fig_Order, Sorted_Chemical_System, AuthorNames_forSearch, "
                                       "FootNoteAuthorNames_forSearch, PubYears_forSearch, Related_Citation_No, "
                                       "Commentary) VALUES (1, '01', '00101', 'A', 'Ca-O', ?, ?, ?, 'R1', 'x')"),
                        {authors(), authors(), years()});
      builder.execBound(QStringLiteral("INSERT INTO InfoRef VALUES ('R1', ?, '1999', 'x')"), {authors()});
      builder.execBound(QStringLiteral("INSERT INTO CommentaryPDF VALUES (1, zeroblob(?))"), {kPdf});
    });
  }
  static void TearDownTestSuite() { datatest::closeConnection(); }
  static QString authors() { return QStringLiteral("Smith, J.; ").repeated(kField / 11 + 1).left(kField); }
  static QString years() { return QStringLiteral("1999, ").repeated(kField / 6 + 1).left(kField); }

  void SetUp() override {
    previousClipboard = ui::setClipboardService(&clipboard);
    window = std::make_unique<frmSearch_CD>();
    window->show();
    window->chkIncludeInfo->setChecked(true);
    window->txtAuthorLastName->setText(QStringLiteral("Smith")); // the references are searched by author
    testsupport::messages().clear();
  }
  void TearDown() override {
    window.reset();
    ui::setClipboardService(previousClipboard);
  }

  std::unique_ptr<frmSearch_CD> window;
  ui::RecordingClipboardService clipboard;
  ui::ClipboardService* previousClipboard = nullptr;
};

} // namespace

TEST_F(OversizedData, ACellShowsABoundedPartAndCopyAndPrintTheWholeValue) {
  window->cmdSearch_Click();
  const controls::ListView& list = *window->ListView1;
  ASSERT_EQ(list.ItemCount(), 2) << "the figure and its reference";
  for (int i = 1; i <= 2; ++i) {
    const controls::ListItem* row = list.Item(i);
    for (const int column : {3, 4}) {
      SCOPED_TRACE(qPrintable(row->Key() + QStringLiteral(" column %1").arg(column)));
      const QString whole = row->SubItems(column);
      const QString shown = row->data(column, Qt::DisplayRole).toString();
      EXPECT_LT(shown.size(), 4096) << "the list elides what it shows on every repaint";
      EXPECT_TRUE(whole.startsWith(shown.left(shown.size() - 1)));
      if (i == 1 || column == 3) {
        EXPECT_EQ(whole.size(), kField);
      }
    }
  }
  commentarytest::saveScreenshot(*window, QStringLiteral("search_oversized_fields"));
  window->ListView1->setCurrentItem(list.Item(1));
  window->ListView1_KeyDown('C', 2);
  EXPECT_EQ(clipboard.content, "01\t00101\tCa-O\t" + authors() + QLatin1Char('\t') + years());
  const QString printed = window->GetSearchList(true);
  EXPECT_TRUE(printed.contains(QLatin1Char(' ') + vb::Trim(authors()) + QStringLiteral("   ") + vb::Trim(years())));
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(OversizedData, ChoosingARowDoesNotReadTheStoredPdf) {
  window->cmdSearch_Click();
  sqlite3_int64 current = 0, highest = 0;
  sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &current, &highest, 1);
  window->ListView1_ItemClick(window->ListView1->Item(1));
  sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &current, &highest, 0);
  EXPECT_LT(highest, kPdf / 10) << "the database read the PDF";
  EXPECT_TRUE(window->cmdViewPDF->isEnabled()) << "a PDF is stored";
  EXPECT_TRUE(testsupport::messages().calls.empty());
}
