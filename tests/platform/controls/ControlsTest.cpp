/*
 * Tests the list, dialog and status bar controls through their Visual Basic style members. errorOf
 * runs a lambda and returns the error number it raised, or 0 when none was raised. The
 * ListViewTest fixture fills three keyed rows whose keys, texts and first sub-items are each out
 * of order, so any sort shows. Header clicks are sent as real press and release events to the
 * header's viewport. The dialog test swaps in a recording dialog service and puts the previous one
 * back at its end.
 */
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommonDialog.h"
#include "platform/controls/ListView.h"
#include "platform/controls/StatusBar.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QHeaderView>
#include <QMouseEvent>
#include <gtest/gtest.h>

using testsupport::errorOf;

// NewIndex is the index, from 0, of the last item added, so the second item gives 1. Asking for
// ItemData(2) with two items raises 381, and Clear sets NewIndex back to -1.
TEST(ComboBox, KeepsItemDataAndTheIndexOfTheNewItem) {
  controls::ComboBox list;
  list.AddItem(QStringLiteral("All"));
  list.SetItemData(list.NewIndex(), 0);
  list.AddItem(QStringLiteral("German"));
  list.SetItemData(list.NewIndex(), 7);
  EXPECT_EQ(list.NewIndex(), 1);
  EXPECT_EQ(list.ListCount(), 2);
  EXPECT_EQ(list.ItemData(1), 7);
  EXPECT_EQ(list.List(1), "German");
  EXPECT_EQ(errorOf([&] { list.ItemData(2); }), 381);
  list.Clear();
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_EQ(list.NewIndex(), -1);
}

namespace {
// Reads the texts of one column in display order, items 1 to ItemCount; column 0 is the item's
// Text and any other column is a sub-item.
QStringList column(const controls::ListView& list, int index) {
  QStringList texts;
  for (int i = 1; i <= list.ItemCount(); ++i) texts << (index == 0 ? list.Item(i)->Text() : list.Item(i)->SubItems(index));
  return texts;
}

struct ListViewTest : testing::Test {
  controls::ListView list;
  void SetUp() override {
    list.AddColumn(QStringLiteral("VolNo"), QStringLiteral("Veduz Vol."), 50);
    list.AddColumn(QStringLiteral("ChemSystem"), QStringLiteral("Chemical System"), 100);
    // Each row is key, text, sub-item; the texts 02, 10, 01 and the sub-items b-Si, Al-O, C-Fe are
    // all unsorted.
    const char* rows[][3] = {{"KEY_3", "02", "b-Si"}, {"KEY_1", "10", "Al-O"}, {"KEY_2", "01", "C-Fe"}};
    for (const auto& row : rows) list.AddItem(QString::fromLatin1(row[0]), QString::fromLatin1(row[1]))->SetSubItem(1, QString::fromLatin1(row[2]));
  }
  // A click of the left button on the header of a column (from 0).
  void clickHeader(int section) {
    // The list is sized and shown so the header lays out its sections; 5 pixels past a section's
    // start lands inside that section.
    list.resize(300, 200);
    list.show();
    QHeaderView* header = list.header();
    const QPointF at(header->sectionViewportPosition(section) + 5, header->height() / 2);
    // The release carries no held buttons, as in a real click.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent click(type, at, header->viewport()->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(header->viewport(), &click);
    }
  }
};
} // namespace

TEST_F(ListViewTest, ItemsByKeyAndSubItems) {
  EXPECT_EQ(list.Item(QStringLiteral("KEY_1"))->Text(), "10");
  EXPECT_EQ(list.Item(QStringLiteral("KEY_1"))->SubItems(1), "Al-O");
  // Index counts from 1 in the order added, so KEY_2, added third, is 3.
  EXPECT_EQ(list.Item(QStringLiteral("KEY_2"))->Index(), 3);
  // A duplicate key raises 35602, an unknown key 35601, and a sub-item past the columns 380.
  EXPECT_EQ(errorOf([&] { list.AddItem(QStringLiteral("KEY_1"), QStringLiteral("dup")); }), 35602);
  EXPECT_EQ(errorOf([&] { list.Item(QStringLiteral("KEY_9")); }), 35601);
  EXPECT_EQ(errorOf([&] { list.Item(QStringLiteral("KEY_1"))->SubItems(2); }), 380);
  EXPECT_EQ(list.Column(QStringLiteral("ChemSystem")).Index, 2);
  list.RemoveItem(QStringLiteral("KEY_1"));
  EXPECT_FALSE(list.HasKey(QStringLiteral("KEY_1")));
  EXPECT_EQ(list.ItemCount(), 2);
  list.Clear();
  EXPECT_EQ(list.ItemCount(), 0);
  // Clear also drops the keys, so KEY_3 can be added again.
  EXPECT_NO_THROW(list.AddItem(QStringLiteral("KEY_3"), QStringLiteral("again")));
}

TEST_F(ListViewTest, SortsByAColumnsTextWithoutRegardToCase) {
  // Sorting ignores case: Al-O < b-Si < C-Fe, though by code point 'C' would come before 'b'.
  list.SetSortKey(1);
  list.SetSortOrder(controls::lvwAscending);
  list.SetSorted(true);
  EXPECT_EQ(column(list, 1), (QStringList{"Al-O", "b-Si", "C-Fe"}));
  list.SetSortOrder(controls::lvwDescending);
  EXPECT_EQ(column(list, 1), (QStringList{"C-Fe", "b-Si", "Al-O"}));
  // An item added to a sorted list takes its place at once: Ba-O falls between C-Fe and b-Si in
  // descending order.
  list.AddItem(QStringLiteral("KEY_4"), QStringLiteral("03"))->SetSubItem(1, QStringLiteral("Ba-O"));
  EXPECT_EQ(column(list, 1), (QStringList{"C-Fe", "Ba-O", "b-Si", "Al-O"}));
}

TEST_F(ListViewTest, ABatchListsAsItemsAddedOneByOne) {
  list.SetSortKey(1);
  list.SetSorted(true);
  const QIcon icon(QPixmap(4, 4));
  list.AddItems({{QStringLiteral("KEY_5"), {QStringLiteral("05"), QStringLiteral("b-si")}, icon},
                 {QStringLiteral("KEY_6"), {QStringLiteral("06"), QStringLiteral("Ag")}, icon}});
  // Ag(06), Al-O(10), b-Si(02), b-si(05), C-Fe(01): b-si equals b-Si without case and was added
  // later, so it comes after.
  EXPECT_EQ(column(list, 0), (QStringList{"06", "10", "02", "05", "01"})) << "sorted; equal texts in the order added";
  EXPECT_EQ(list.Item(QStringLiteral("KEY_6"))->Index(), 1);
  EXPECT_FALSE(list.Item(QStringLiteral("KEY_5"))->icon(0).isNull());

  // A key already listed, or twice in the batch: the items before it are listed.
  EXPECT_EQ(errorOf([&] {
              // The batch stops at KEY_1: KEY_7 stays listed and KEY_8 is never added.
              list.AddItems({{QStringLiteral("KEY_7"), {QStringLiteral("07")}, {}},
                             {QStringLiteral("KEY_1"), {QStringLiteral("dup")}, {}},
                             {QStringLiteral("KEY_8"), {QStringLiteral("08")}, {}}});
            }),
            35602);
  EXPECT_TRUE(list.HasKey(QStringLiteral("KEY_7")));
  EXPECT_FALSE(list.HasKey(QStringLiteral("KEY_8")));
  EXPECT_EQ(errorOf([&] {
              list.AddItems({{QStringLiteral("KEY_9"), {QStringLiteral("09")}, {}},
                             {QStringLiteral("KEY_9"), {QStringLiteral("dup")}, {}}});
            }),
            35602);
  EXPECT_EQ(list.Item(QStringLiteral("KEY_9"))->Text(), "09");
  // Three texts need three columns but only two exist, so 380 is raised.
  EXPECT_EQ(errorOf([&] { list.AddItems({{QString(), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, {}}}); }),
            380);
  // 7 = 3 fixture rows + KEY_5 and KEY_6 + KEY_7 + the first KEY_9; the failed item is not added.
  EXPECT_EQ(list.ItemCount(), 7);
}

// A header click only reports the column; even with sorting on, it does not re-sort.
TEST_F(ListViewTest, HeaderClickReportsTheColumnAndLeavesTheOrder) {
  list.SetSorted(true);
  const QStringList before = column(list, 0);
  QStringList clicked;
  QObject::connect(&list, &controls::ListView::ColumnClick,
                   [&](const controls::ColumnHeader& header) { clicked << header.Key; });
  clickHeader(1);
  EXPECT_EQ(clicked, QStringList{"ChemSystem"});
  EXPECT_EQ(column(list, 0), before);
}

// The handler of a header click has the column clicked for as long as it
// runs, whatever it does to the list's columns meanwhile.
TEST_F(ListViewTest, HeaderClickKeepsTheColumnClickedThoughTheColumnsChange) {
  QStringList seen;
  QObject::connect(&list, &controls::ListView::ColumnClick, [&](const controls::ColumnHeader& header) {
    // The handler replaces all columns, yet the header it received still reads ChemSystem,
    // Chemical System and index 2.
    list.ClearColumns();
    list.AddColumn(QStringLiteral("Year"), QStringLiteral("Year"), 40);
    list.AddColumn(QStringLiteral("Author"), QStringLiteral("Author"), 80);
    seen << header.Key << header.Text << QString::number(header.Index);
  });
  clickHeader(1);
  EXPECT_EQ(seen, (QStringList{"ChemSystem", "Chemical System", "2"}));
}

// No answer is queued, so ShowSave cancels. It raises 32755 only when CancelError is set, and
// FileName is then left as it was.
TEST(CommonDialogControl, CancelRaisesOnlyWithCancelError) {
  ui::RecordingCommonDialogService dialogs;
  ui::CommonDialogService* previous = ui::setCommonDialogService(&dialogs);
  controls::CommonDialog dialog;
  dialog.FileName = QStringLiteral("*.wmf");
  EXPECT_EQ(errorOf([&] { dialog.ShowSave(); }), 0);
  dialog.CancelError = true;
  EXPECT_EQ(errorOf([&] { dialog.ShowSave(); }), 32755);
  EXPECT_EQ(dialog.FileName, "*.wmf");

  dialogs.answers.push_back({true, QStringLiteral("/tmp/fig.wmf")});
  // The printer answer sets 2 copies and pages 3 to 5, which also sets the page-numbers flag.
  dialogs.answers.push_back({true, QString(), 0, 2, 3, 5});
  dialog.ShowSave();
  EXPECT_EQ(dialog.FileName, "/tmp/fig.wmf");
  dialog.ShowPrinter();
  EXPECT_EQ(dialog.Copies, 2);
  EXPECT_TRUE(dialog.Flags & ui::cdlPDPageNums);
  EXPECT_EQ(dialog.FromPage, 3);
  EXPECT_EQ(dialog.ToPage, 5);
  // Four calls: the two cancelled saves, then the answered save and the printer dialog.
  ASSERT_EQ(dialogs.calls.size(), 4u);
  EXPECT_EQ(dialogs.calls[3].kind, ui::DialogKind::Printer);
  ui::setCommonDialogService(previous);
}

// Panels are found by key or by index from 1, and both give the same panel. A date panel shows
// today's date in the locale's short format.
TEST(StatusBar, PanelsByKeyAndIndex) {
  controls::StatusBar bar;
  bar.AddPanel(QStringLiteral("Indicator")).SetText(QStringLiteral("Ready"));
  bar.AddPanel(QStringLiteral("Date"), controls::sbrDate);
  EXPECT_EQ(bar.PanelCount(), 2);
  EXPECT_EQ(bar.Panels(QStringLiteral("Indicator")).Text(), "Ready");
  EXPECT_EQ(&bar.Panels(1), &bar.Panels(QStringLiteral("Indicator")));
  EXPECT_EQ(bar.Panels(2).Text(), QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
  // An unknown key raises 35601, and index 3 past two panels raises 35600.
  EXPECT_EQ(errorOf([&] { bar.Panels(QStringLiteral("Clock")); }), 35601);
  EXPECT_EQ(errorOf([&] { bar.Panels(3); }), 35600);
}

// ClearColumns empties the control's column list and the view's column count together.
TEST(ListViewColumns, AllRemovedAtOnce) {
  controls::ListView list;
  list.AddColumn(QStringLiteral("a"), QStringLiteral("A"), 50);
  list.ClearColumns();
  EXPECT_EQ(list.ColumnCount(), 0);
  EXPECT_EQ(list.columnCount(), 0);
}
