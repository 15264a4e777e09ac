/*
 * Checks the placement arithmetic in WindowPlacement on fixed numbers. It covers whether a size
 * plus its decorations fits a screen's available area, where a window goes over an anchor, and the
 * decoration estimate for a window that is not yet shown.
 */
#include "shell/WindowPlacement.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {
// A window needs 8 more pixels in width and 28 more in height than its client size.
const QMargins kDecorations(4, 24, 4, 4); // a desktop's title bar and borders
} // namespace

// The frame's 1024 by 768 design size against real screens, in the
// device-independent pixels the program sees.
TEST(WindowPlacement, TheDesignSizeFitsOnlyWhereItAndItsTitleBarFit) {
  struct Case {
    const char* screen;
    QRect available;
    bool fits;
  };
  const Case cases[] = {
      {"1280 x 1024 at scale 1", QRect(0, 0, 1280, 1024), true},
      {"1280 x 1000 at scale 1.5", QRect(0, 0, 853, 666), false},
      {"1366 x 768 laptop with a panel", QRect(0, 0, 1366, 740), false},
      {"1024 x 768 exactly", QRect(0, 0, 1024, 768), false},
      {"1920 x 1080 at scale 1.25 with a panel", QRect(0, 32, 1536, 832), true},
  };
  // 1024 by 768 plus decorations needs 1032 by 796: 1366 by 740 fails on height, and 1536 by 832
  // passes.
  for (const Case& c : cases) EXPECT_EQ(shell::fitsWithin(QSize(1024, 768), c.available, kDecorations), c.fits) << c.screen;
}

TEST(WindowPlacement, AWindowOpensOverItsAnchorAndWhollyOnTheScreen) {
  const QRect screen(0, 0, 1280, 1000);
  const QRect room = screen.marginsRemoved(kDecorations);
  struct Case {
    const char* what;
    QSize size;
    QRect anchor;
    QRect placed;
  };
  const Case cases[] = {
      {"centred over its anchor", QSize(400, 300), QRect(100, 100, 800, 600), QRect(300, 250, 400, 300)},
      {"over an anchor at the left edge", QSize(400, 300), QRect(-300, 100, 400, 600), QRect(4, 250, 400, 300)},
      {"over an anchor below the bottom", QSize(400, 300), QRect(700, 900, 400, 600), QRect(700, 696, 400, 300)},
      {"larger than the screen", QSize(2000, 1200), QRect(100, 100, 800, 600), room},
  };
  for (const Case& c : cases) {
    // The window is centred on its anchor, then clamped into the room the decorations leave. An
    // anchor at x -300 that is 400 wide centres the window at x -300, which is moved to 4. An
    // anchor centred at y 1200 is pulled up to 1000 - 4 - 300 = 696.
    const QRect placed = shell::placeOver(c.size, c.anchor, screen, kDecorations);
    EXPECT_EQ(placed, c.placed) << c.what;
    EXPECT_TRUE(screen.contains(placed.marginsAdded(kDecorations))) << c.what;
  }
}

TEST(WindowPlacement, BeforeItShowsAWindowsDecorationsAreEstimated) {
  QWidget window;
  const QMargins estimate = shell::decorationsOf(window);
  EXPECT_GE(estimate.top(), 24); // at least a title bar
  EXPECT_GT(estimate.left(), 0);
  EXPECT_GT(estimate.bottom(), 0);
}
