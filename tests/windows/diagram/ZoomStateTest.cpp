// The window's zoom as a value: the box the zoom command arms and the
// mouse drags, the levels a box goes into and the zoom-out comes back
// from, the stored windows, and a new window forgetting them.

#include "windows/diagram/ZoomState.h"

#include <gtest/gtest.h>

using namespace diagramwindow;

namespace {

TEST(ZoomState, EachBoxTakesTheZoomCommandAndNoneIsDrawnAt4x) {
  ZoomState zoom;
  EXPECT_FALSE(zoom.startBox({100, 100})) << "not armed";
  zoom.armBox();
  ASSERT_TRUE(zoom.startBox({5000, 5000}));
  zoom.moveBox({3000, 2000});
  EXPECT_EQ(zoom.releaseBox({2500, 1500}), (WorldWindow{2500, 1500, 5000, 5000})) << "the corners in order";
  EXPECT_FALSE(zoom.releaseBox({0, 0})) << "released once";
  EXPECT_FALSE(zoom.startBox({5000, 5000})) << "the next box is armed anew";

  zoom.armBox();
  EXPECT_TRUE(zoom.disarmBox());
  EXPECT_FALSE(zoom.disarmBox()) << "nothing left to disarm";
  EXPECT_FALSE(zoom.startBox({5000, 5000}));

  ASSERT_TRUE(zoom.zoomIn({}));
  ASSERT_TRUE(zoom.zoomIn({}));
  zoom.armBox();
  EXPECT_EQ(zoom.box().state, ZoomBox::Idle) << "no box at the deepest level";
}

TEST(ZoomState, LevelsKeepTheBoxThatMadeThemUntilANewWindowForgetsThem) {
  ZoomState zoom;
  const WorldWindow whole{0, 0, 8000, 8000}, first{1000, 1000, 3000, 3000}, second{1500, 1500, 2000, 2000};
  zoom.forget(whole);
  EXPECT_FALSE(zoom.zoomOut()) << "nothing below 1x";
  EXPECT_TRUE(zoom.zoomIn(first));
  EXPECT_TRUE(zoom.zoomIn(second));
  EXPECT_FALSE(zoom.zoomIn(whole)) << "no deeper than 4x";
  EXPECT_EQ(zoom.level(), 2);
  EXPECT_EQ(zoom.window(0), whole);
  EXPECT_EQ(zoom.window(1), first);
  EXPECT_EQ(zoom.window(2), second);
  EXPECT_TRUE(zoom.zoomOut());
  EXPECT_EQ(zoom.level(), 1);
  EXPECT_EQ(zoom.window(1), first) << "shown again as it was stored";

  zoom.armBox();
  zoom.forget({0, 0, 4000, 4000});
  EXPECT_EQ(zoom.level(), 0);
  EXPECT_EQ(zoom.window(0), (WorldWindow{0, 0, 4000, 4000}));
  EXPECT_EQ(zoom.box().state, ZoomBox::Idle);
}

// A box of 2000 by 1000 about (2000, 1500) on a square canvas is grown to a
// square; a box past the world's left edge is moved back inside. The view
// centres on the box as it was dragged; the window is kept as fitted.
TEST(ZoomState, TheShownWindowIsFittedInPlaceAndTheViewCentresOnTheBoxAsDragged) {
  ZoomState zoom;
  zoom.forget({});
  zoom.zoomIn({1000, 1000, 3000, 2000});
  EXPECT_EQ(zoom.fitShownWindow(1), QPointF(2000, 1500));
  EXPECT_EQ(zoom.window(1), (WorldWindow{1000, 500, 3000, 2500}));
  zoom.zoomIn({-500, 1000, 500, 2000});
  EXPECT_EQ(zoom.fitShownWindow(1), QPointF(0, 1500));
  EXPECT_EQ(zoom.window(2), (WorldWindow{0, 1000, 1000, 2000}));
}

} // namespace
