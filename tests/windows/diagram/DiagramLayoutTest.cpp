// Where the diagram window's controls go for a window size.

#include "windows/diagram/DiagramLayout.h"

#include "support/TestSupport.h"

#include <QList>
#include <QRect>
#include <gtest/gtest.h>

using namespace diagramwindow;

namespace {

DiagramControls designed() {
  DiagramControls c;
  c.toolbar = {0, 0, 800, 32};
  c.fileTree = {0, 32, 130, 400};
  c.image1 = {133, 32, 560, 400};
  c.vScrollBar = {673, 32, 17, 380};
  c.hScrollBar = {133, 412, 540, 17};
  c.canvas = {133, 32, 540, 380};
  c.statusBar = {0, 480, 700, 31};
  return c;
}

// What the user sees at any window size, on the pixels the window gives its
// controls: the toolbar along the top, the tree down the left between the
// toolbar and the status bar, the canvas beside the tree up to the vertical
// bar on the right edge, the horizontal bar under the canvas and as wide,
// the status bar along the bottom edge with the read-outs on it.
TEST(DiagramLayout, TheControlsTileTheWindowAtEverySize) {
  const struct {
    QSizeF window, inner;
  } sizes[] = {{{720, 640}, {704, 600}}, {{703, 614}, {687, 574}}, {{1001, 777}, {985, 737}}, {{1920, 1080}, {1904, 1040}}};
  for (const auto& [window, inner] : sizes) {
    SCOPED_TRACE(testing::Message() << inner.width() << " x " << inner.height());
    DiagramControls c = designed();
    layoutControls(c, window, inner);
    const QRect toolbar = c.toolbar.toRect(), tree = c.fileTree.toRect(), canvas = c.canvas.toRect(),
                vBar = c.vScrollBar.toRect(), hBar = c.hScrollBar.toRect(), status = c.statusBar.toRect();
    const int width = int(inner.width()), height = int(inner.height());
    EXPECT_EQ(toolbar.top(), 0);
    EXPECT_GE(toolbar.right(), width - 1) << "the toolbar reaches the right edge";
    EXPECT_EQ(tree.top(), toolbar.bottom() + 1);
    EXPECT_EQ(tree.bottom() + 1, status.top());
    EXPECT_GT(canvas.left(), tree.right()) << "the canvas beside the tree";
    EXPECT_EQ(canvas.top(), toolbar.bottom() + 1);
    EXPECT_EQ(canvas.right() + 1, vBar.left()) << "the canvas ends where the vertical bar begins";
    EXPECT_EQ(vBar.right() + 1, width);
    EXPECT_EQ(vBar.top(), canvas.top());
    EXPECT_EQ(vBar.bottom() + 1, hBar.top()) << "the vertical bar ends where the horizontal one begins";
    EXPECT_EQ(hBar.left(), canvas.left());
    EXPECT_EQ(hBar.width(), canvas.width()) << "the horizontal bar under the canvas only";
    EXPECT_EQ(hBar.bottom() + 1, status.top());
    EXPECT_EQ(status.left(), 0);
    EXPECT_EQ(status.width(), width);
    EXPECT_EQ(status.bottom() + 1, height) << "the status bar on the bottom edge";
    EXPECT_GE(c.readOutTop, status.top());
    EXPECT_LT(c.readOutTop, status.bottom()) << "the read-outs on the status bar";
    // Nothing overlaps but the canvas and the bar under it: the canvas's
    // height leaves 0.15 of the bar's height under the bar, the bar stands
    // 0.96 of the toolbar's height above the status bar, and the window
    // keeps the bars over the canvas.
    const QList<QRect> apart = {tree, canvas, vBar, status};
    for (int i = 0; i < apart.size(); ++i)
      for (int j = i + 1; j < apart.size(); ++j) EXPECT_FALSE(apart[i].intersects(apart[j])) << i << " and " << j;
    EXPECT_FALSE(hBar.intersects(tree) || hBar.intersects(vBar) || hBar.intersects(status));
    EXPECT_LE(canvas.intersected(hBar).height(), 3) << "the canvas reaches under the bar by a few pixels only";
  }
}

TEST(DiagramLayout, ASizeOfZeroOrLessIsNotApplied) {
  DiagramControls c = designed();
  layoutControls(c, {100, 60}, {90, 50});
  EXPECT_EQ(c.fileTree.height(), 400) << "50 - 63 is no height";
  EXPECT_EQ(c.image1.height(), 400);
  EXPECT_EQ(c.canvas.width(), 540) << "90 - 132.6 - 17 is no width";
  EXPECT_EQ(c.vScrollBar.left(), 90 - 17);
}

} // namespace
