// The window's zoom as a value: the levels a box goes into and the
// zoom-out comes back from, the stored windows, and a new window
// forgetting them.

#include "windows/diagram/ZoomState.h"

#include <gtest/gtest.h>

using namespace diagramwindow;

namespace {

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

  zoom.forget({0, 0, 4000, 4000});
  EXPECT_EQ(zoom.level(), 0);
  EXPECT_EQ(zoom.window(0), (WorldWindow{0, 0, 4000, 4000}));
}

// A box of 2000 by 1000 about (2000, 1500) on a square canvas is grown to a
// square; a box past the world's left edge is moved back inside. The
// window is kept as fitted and the view centres on it, so that a level
// shows the window stored for it.
TEST(ZoomState, TheShownWindowIsFittedInPlaceAndTheViewCentresOnIt) {
  ZoomState zoom;
  zoom.forget({});
  zoom.zoomIn({1000, 1000, 3000, 2000});
  EXPECT_EQ(zoom.fitShownWindow(1), QPointF(2000, 1500));
  EXPECT_EQ(zoom.window(1), (WorldWindow{1000, 500, 3000, 2500}));
  zoom.zoomIn({-500, 1000, 500, 2000});
  EXPECT_EQ(zoom.fitShownWindow(1), QPointF(500, 1500)) << "not the box's own centre (0, 1500)";
  EXPECT_EQ(zoom.window(2), (WorldWindow{0, 1000, 1000, 2000}));
  EXPECT_EQ(zoom.fitShownWindow(1), QPointF(500, 1500)) << "the same view when the level is shown again";
}

} // namespace
