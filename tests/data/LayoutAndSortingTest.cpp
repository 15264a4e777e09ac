/*
 * Checks that SaveControlPositions records every named child control of a window together with the
 * window size, that ResizeControls scales them from those records, and that SortListViewByColumn
 * toggles list order. The fixture builds a 400 by 300 window with four named widgets, one named
 * Line and one unnamed widget, then records the placements before each test. ResizeControls must
 * be given the same placements and recorded size; it computes positions from them rather than from
 * the current geometry, so resizing back restores the recorded layout exactly.
 */
#include "data/ControlLayout.h"
#include "data/ListViewSorting.h"
#include "platform/controls/Line.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <gtest/gtest.h>

using namespace Module_Main_CD;

namespace {

template <class W>
W* control(QWidget& window, const char* name, QRect geometry) {
  // Children of the window, so they are destroyed with it.
  auto* w = new W(&window);
  w->setObjectName(QString::fromLatin1(name));
  w->setGeometry(geometry);
  return w;
}

struct LayoutTest : testing::Test {
  QWidget window;
  QPushButton* button = control<QPushButton>(window, "cmdSearch", {100, 40, 80, 30});
  QLineEdit* text = control<QLineEdit>(window, "txtChemSystem", {10, 10, 200, 24});
  QComboBox* combo = control<QComboBox>(window, "cmbLanguage", {10, 50, 60, 24});
  QStatusBar* status = control<QStatusBar>(window, "StatusBar1", {0, 270, 400, 30});
  // The line is placed by its end points rather than by geometry, so it is not built through
  // control().
  controls::Line* line = new controls::Line(&window);
  vb::VbArray<ControlPlacement> placements;
  float width = 0, height = 0;

  void SetUp() override {
    line->setObjectName(QStringLiteral("Line1"));
    line->SetPoints(20, 100, 220, 140);
    new QWidget(&window); // a widget without a name is no control
    window.resize(400, 300);
    // Must run after every control is placed and the window is resized, or the records hold the
    // wrong geometry.
    SaveControlPositions(window, placements, width, height);
  }
};

} // namespace

TEST_F(LayoutTest, RecordsEveryNamedControl) {
  ASSERT_EQ(placements.UBound(), 5);
  EXPECT_EQ(width, 400);
  EXPECT_EQ(height, 300);
  // The line is recorded from its points (20,100) and (220,140): Left 20, Top 100, Width 220 - 20
  // = 200, Height 140 - 100 = 40.
  const ControlPlacement& l = placements(5);
  EXPECT_EQ(l.Left, 20);
  EXPECT_EQ(l.Top, 100);
  EXPECT_EQ(l.Width, 200);
  EXPECT_EQ(l.Height, 40);
}

TEST_F(LayoutTest, ScalesByTheWindowsSizeRatio) {
  window.resize(800, 450);
  ResizeControls(window, placements, width, height);
  // Ratios 800/400 = 2 and 450/300 = 1.5: (100,40,80,30) becomes (200,60,160,45).
  EXPECT_EQ(button->geometry(), QRect(200, 60, 160, 45));
  EXPECT_EQ(text->geometry(), QRect(20, 15, 400, 24)); // keeps its height
  EXPECT_EQ(combo->geometry().width(), 120);
  EXPECT_EQ(combo->geometry().top(), 75);
  // Top 270 × 1.5 = 405; left, width and height stay as recorded.
  EXPECT_EQ(status->geometry(), QRect(0, 405, 400, 30)); // moves down only
  // Both points scale: (20,100) and (220,140) become (40,150) and (440,210).
  EXPECT_EQ(line->X1(), 40);
  EXPECT_EQ(line->Y1(), 150);
  EXPECT_EQ(line->X2(), 440);
  EXPECT_EQ(line->Y2(), 210);
  // Back to the recorded size: every control is where it was recorded.
  window.resize(400, 300);
  ResizeControls(window, placements, width, height);
  EXPECT_EQ(button->geometry(), QRect(100, 40, 80, 30));
  EXPECT_EQ(status->geometry(), QRect(0, 270, 400, 30));
}

TEST_F(LayoutTest, MinimisedWindowAndZeroRecordedSize) {
  window.show();
  window.showMinimized();
  window.resize(800, 600);
  // While the window is minimised, ResizeControls leaves every control as it is.
  ResizeControls(window, placements, width, height);
  EXPECT_EQ(button->geometry(), QRect(100, 40, 80, 30));
  window.showNormal();
  // A recorded width of zero raises error 11 instead of scaling.
  EXPECT_EQ(testsupport::errorOf([&] { ResizeControls(window, placements, 0, height); }), 11);
}

TEST(SortListViewByColumn, NewColumnAscendsSameColumnReverses) {
  controls::ListView list;
  list.AddColumn(QStringLiteral("VolNo"), QStringLiteral("Veduz Vol."), 50);
  list.AddColumn(QStringLiteral("FigNo"), QStringLiteral("Fig. No."), 50);
  list.AddItem(QStringLiteral("KEY_1"), QStringLiteral("02"))->SetSubItem(1, QStringLiteral("00101"));
  list.AddItem(QStringLiteral("KEY_2"), QStringLiteral("01"))->SetSubItem(1, QStringLiteral("00300"));
  list.AddItem(QStringLiteral("KEY_3"), QStringLiteral("03"))->SetSubItem(1, QStringLiteral("00200"));
  auto keys = [&] {
    QStringList k;
    for (int i = 1; i <= list.ItemCount(); ++i) k << list.Item(i)->Key();
    return k;
  };
  // Column 2 ascending: 00101, 00200, 00300 gives KEY_1, KEY_3, KEY_2.
  SortListViewByColumn(list, list.Column(2));
  EXPECT_EQ(keys(), (QStringList{"KEY_1", "KEY_3", "KEY_2"}));
  SortListViewByColumn(list, list.Column(2));
  EXPECT_EQ(list.SortOrder(), controls::lvwDescending);
  EXPECT_EQ(keys(), (QStringList{"KEY_2", "KEY_3", "KEY_1"}));
  SortListViewByColumn(list, list.Column(1));
  // Column 1 becomes sort key 0, and a new column always starts ascending: 01, 02, 03 gives KEY_2,
  // KEY_1, KEY_3.
  EXPECT_EQ(list.SortKey(), 0);
  EXPECT_EQ(list.SortOrder(), controls::lvwAscending);
  EXPECT_EQ(keys(), (QStringList{"KEY_2", "KEY_1", "KEY_3"}));
}
