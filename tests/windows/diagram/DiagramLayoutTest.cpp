// Where the diagram window's controls go for a window size.

#include "windows/diagram/DiagramLayout.h"

#include "support/TestSupport.h"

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

TEST(DiagramLayout, ControlsFollowTheWindowSize) {
  DiagramControls c = designed();
  layoutControls(c, {720, 640}, {704, 600});
  EXPECT_EQ(c.toolbar, QRectF(0, 0, 720 * 8.35, 32)) << "reaches past the right edge";
  EXPECT_EQ(c.fileTree, QRectF(0, 32, 130, 600 - 32 - 31));
  EXPECT_EQ(c.image1, QRectF(133, 32, 720 * 8.35 - 130 * 1.02, 537));
  EXPECT_EQ(c.vScrollBar, QRectF(704 - 17, 32, 17, 537 - 17));
  EXPECT_EQ(c.canvas, QRectF(133, 32, 704 - 130 * 1.02 - 17, 537 - 17 * 0.85));
  EXPECT_EQ(c.hScrollBar, QRectF(133, 600 - 17 - 32 * 0.96, 704 - 130 * 1.02 - 17, 17)) << "under the canvas only";
  EXPECT_EQ(c.statusBar, QRectF(0, 600 - 31, 704, 31));
  EXPECT_DOUBLE_EQ(c.readOutTop, 600 - 32 * 0.6);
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
