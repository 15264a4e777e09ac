// The tree, toolbar and scroll bar of the diagram window's kind: what the
// program sets stays as it set it, and only the user's actions raise events.

#include "platform/controls/ScrollBar.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/TreeView.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>
#include <gtest/gtest.h>

using testsupport::errorOf;

namespace {

// Nodes are numbered from 1 in the order they are added: root 1, "01" 2, "02" 3. Two empty keys
// are accepted, but a repeated key raises 35602.
TEST(TreeView, NodesByIndexAndKeyAndOnlyTheUsersChoiceIsANodeClick) {
  controls::TreeView tree;
  QStringList clicked;
  QObject::connect(&tree, &controls::TreeView::NodeClick, [&](controls::TreeNode* n) { clicked << n->Text(); });
  controls::TreeNode* root = tree.AddNode(nullptr, "Key_0", "Volumes", 2, 2);
  tree.AddNode(root, "Key_01", "01", 2, 3);
  tree.AddNode(root, "", "02", 2, 3);
  tree.AddNode(root, "", "03", 2, 3);
  // Expanding the root lays out its children, so node 2 has a rectangle on screen to click.
  root->setExpanded(true);
  EXPECT_EQ(tree.Node(3)->Text(), "02");
  EXPECT_EQ(tree.Node("Key_01")->Index(), 2);
  EXPECT_EQ(errorOf([&] { tree.Node(5); }), 35600);
  EXPECT_EQ(errorOf([&] { tree.Node("Key_9"); }), 35601);
  EXPECT_EQ(errorOf([&] { tree.AddNode(root, "Key_01", "again", 2, 3); }), 35602);

  // Selecting from code marks the node but raises no NodeClick.
  tree.SelectNode(tree.Node(3));
  EXPECT_TRUE(tree.Node(3)->Selected());
  EXPECT_EQ(tree.SelectedItem(), tree.Node(3));
  EXPECT_TRUE(clicked.isEmpty()) << "selected by the program";

  tree.show();
  // A press and release at node 2's centre, sent to the viewport, report "01". The Down key then
  // moves to node 3 and reports "02".
  const QPoint at = tree.visualItemRect(tree.Node(2)).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, QPointF(at), tree.viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(tree.viewport(), &event);
  }
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(&tree, &down);
  EXPECT_EQ(clicked, (QStringList{"01", "02"})) << "a click, then a key";
  EXPECT_TRUE(tree.Node(3)->Selected());

  // Clearing frees the keys and restarts the numbering at 1.
  tree.ClearNodes();
  EXPECT_EQ(tree.NodeCount(), 0);
  EXPECT_EQ(tree.AddNode(nullptr, "Key_01", "01", 1, 1)->Index(), 1) << "keys free again";
}

// ButtonClick carries the button's number and key. Only SetButtonPressed changes the pressed
// state; clicks never do.
TEST(Toolbar, AClickReportsTheButtonAndLeavesItsPressedStateToTheProgram) {
  controls::Toolbar bar;
  bar.AddButton("MAG-UP", QIcon(), "Zoom In");
  bar.AddButton("CF-UP", QIcon(), "Curve Follow");
  QList<std::pair<int, QString>> clicks;
  QObject::connect(&bar, &controls::Toolbar::ButtonClick, [&](int i, const QString& k) { clicks.append({i, k}); });

  bar.Button(2)->click();
  EXPECT_EQ(clicks, (QList<std::pair<int, QString>>{{2, "CF-UP"}}));
  EXPECT_FALSE(bar.ButtonPressed(2)) << "a click does not press it";
  bar.SetButtonPressed(2, true);
  bar.Button(2)->click();
  EXPECT_TRUE(bar.ButtonPressed(2)) << "nor release it";
  EXPECT_EQ(bar.Button(2)->toolTip(), "Curve Follow");

  bar.SetButtonEnabled(1, false);
  EXPECT_FALSE(bar.ButtonEnabled(1));
  // With two buttons, 0 and 3 name none: the setters change nothing and ButtonPressed reads false.
  for (int index : {0, 3}) {
    bar.SetButtonEnabled(index, true);
    bar.SetButtonPressed(index, true);
    EXPECT_FALSE(bar.ButtonPressed(index)) << "no button " << index;
  }
}

// Widths in twips at 96 dots per inch (15 to a pixel): a button is at
// least that wide and never narrower than its picture.
TEST(Toolbar, ButtonWidthsGroupsAndTheGapBetweenThem) {
  // At 15 twips a pixel, 1500 twips is 100 pixels. 150 twips is only 10, too narrow for the
  // picture, so that button gets the plain button's width. A width of 0 means none was set.
  controls::Toolbar bar;
  bar.SetButtonGap(3);
  bar.AddButton("NARROW", QIcon(), "a", 150, 7);
  bar.AddButton("PLAIN", QIcon(), "b");
  bar.AddButton("WIDE", QIcon(), "c", 1500);
  bar.show();
  EXPECT_EQ(bar.ButtonWidth(1), 150);
  EXPECT_EQ(bar.ButtonWidth(2), 0);
  EXPECT_EQ(bar.ButtonGroup(1), 7);
  EXPECT_EQ(bar.ButtonGroup(3), 0);
  EXPECT_EQ(bar.ButtonWidth(4), 0) << "no button";
  EXPECT_EQ(bar.Button(3)->width(), 100);
  EXPECT_EQ(bar.Button(1)->width(), bar.Button(2)->width()) << "10 pixels would cut the picture";
  EXPECT_EQ(bar.ButtonGap(), 3);
  // QRect::right() is left + width - 1, so the gap is the next x minus right() minus 1.
  EXPECT_EQ(bar.Button(2)->x() - bar.Button(1)->geometry().right() - 1, 3);
}

TEST(ScrollBar, RangesEitherWayValuesAndEvents) {
  controls::ScrollBar bar(Qt::Horizontal);
  int changes = 0, scrolls = 0;
  QObject::connect(&bar, &controls::ScrollBar::Change, [&] { ++changes; });
  QObject::connect(&bar, &controls::ScrollBar::Scroll, [&] { ++scrolls; });
  // SetMin lifts the value from 0 to 700, the first Change, and 1500.5 rounding to 1500 is the
  // second. 2730 is past the max, so it raises 380.
  bar.SetMin(700);
  bar.SetMax(2729);
  bar.SetValue(1500.5);
  EXPECT_EQ(bar.Value(), 1500) << "halves to even";
  EXPECT_EQ(changes, 2) << "the range moved the value to 700, then 1500";
  EXPECT_EQ(errorOf([&] { bar.SetValue(2730); }), 380);

  bar.SetMin(2729);
  bar.SetMax(700);
  EXPECT_EQ(bar.Min(), 2729);
  bar.SetValue(800);
  EXPECT_EQ(bar.Value(), 800) << "a reversed bar keeps its values";

  // A drag: Scroll at every step with the value where the thumb is, one Change at the end.
  changes = 0;
  // While the thumb is held, each position raises Scroll and Value follows the thumb. Letting go
  // raises one Change.
  bar.setSliderDown(true);
  bar.setSliderPosition(900);
  EXPECT_EQ(bar.Value(), 900);
  bar.setSliderPosition(950);
  bar.setSliderDown(false);
  EXPECT_EQ(scrolls, 2);
  EXPECT_EQ(changes, 1);
}

} // namespace
