// The canvas view's arithmetic: zoom labels, fitting a zoom box to the
// canvas, zooming in and out, and the scroll bars' ranges and values.

#include "windows/diagram/WorldWindow.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace diagramwindow;

namespace {

// Each zoom level doubles the magnification of the one below it, so levels 0, 1 and 2 read 1x, 2x
// and 4x.
TEST(ZoomLabels, OfEachLevel) {
  const std::pair<int, const char*> labels[] = {{0, "1x"}, {1, "2x"}, {2, "4x"}};
  for (const auto& [level, label] : labels) EXPECT_EQ(zoomLabel(level), label) << level;
}

TEST(FittingAZoomBox, GrowsToTheCanvasAndStaysInsideTheWorld) {
  struct Case {
    const char* what;
    WorldWindow box, fitted;
    QPointF centre;
  };
  // The world is 0 to 8000 on each axis. A box past an edge is shifted by its overhang: left -500
  // moves 500 right, giving 0 to 2000. A wide box keeps its centre and widens its short side: y
  // 1000 to 2000 becomes 500 to 2500.
  const Case cases[] = {
      {"a click without dragging: 1 by 1 about the click", {3000, 2000, 3000, 2000}, {2999.5f, 1999.5f, 3000.5f, 2000.5f},
       {3000, 2000}},
      {"wider than high: grown to a square", {1000, 1000, 3000, 2000}, {1000, 500, 3000, 2500}, {2000, 1500}},
      {"higher than wide: grown to a square", {1000, 1000, 2000, 3000}, {500, 1000, 2500, 3000}, {1500, 2000}},
      {"past the left edge: moved right, same size", {-500, 3000, 1500, 5000}, {0, 3000, 2000, 5000}, {1000, 4000}},
      {"past the bottom edge: moved up, same size", {3000, 7000, 5000, 9000}, {3000, 6000, 5000, 8000}, {4000, 7000}},
      {"larger than the world: held to it", {-1000, -1000, 9000, 9000}, {0, 0, 8000, 8000}, {4000, 4000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldWindow window = c.box;
    // fitWorldWindow fits the window it is given in place and returns that fitted window's centre,
    // so the window is checked after the call.
    EXPECT_EQ(fitWorldWindow(window, 1.0f), c.centre) << "the view centres on the window as fitted";
    EXPECT_EQ(window, c.fitted);
  }
}

TEST(ZoomingTheScale, InThenOutRestoresTheWholeWorldExactly) {
  CanvasScale scale;
  // At level 1 the view is 8000 / 1.75 = 4571.43 units wide, centred on the point given: left =
  // 2000 - 2285.71.
  sizeScaleForZoom(scale, 1, {2000, 3000});
  EXPECT_FLOAT_EQ(scale.width, 8000 / 1.75f);
  EXPECT_FLOAT_EQ(scale.left, 2000 - 4000 / 1.75f);
  EXPECT_FLOAT_EQ(scale.top, 3000 - 4000 / 1.75f);
  sizeScaleForZoom(scale, 2, {4000, 4000});
  EXPECT_EQ(scale, CanvasScale()) << "0, 0, 8000, 8000";

  sizeScaleForZoom(scale, 0, {1000, 1000});
  // Step 0 keeps the width and only centres, without clamping to the world: 1000 - 4000 = -3000.
  EXPECT_EQ(scale, (CanvasScale{-3000, -3000, 8000, 8000})) << "step 0 only centres";
  const CanvasScale before = scale;
  sizeScaleForZoom(scale, 3, {0, 0});
  EXPECT_EQ(scale, before) << "an unknown step changes nothing";
}

TEST(ScrollBars, RangesOfTheStandardFrameAndTheirClamp) {
  // The standard frame: x 1250 to 6750, y 700 (top) to 7080 (bottom).
  const float level1 = 8000 / 1.75f;
  // 700 is 1250 less a tenth of the 5500-unit span, and 7300 is 6750 plus it. The y axis likewise
  // uses 638: 700 - 638 = 62.
  EXPECT_EQ(panRange(1250, 6750, level1), (ScrollRange{700, 2729})) << "7300 - 4571.43";
  EXPECT_EQ(panRange(700, 7080, level1), (ScrollRange{62, 3147})) << "7718 - 4571.43";
  EXPECT_EQ(panRange(1250, 6750, level1 / 1.75f), (ScrollRange{700, 4688}));

  struct Case {
    ScrollRange range;
    int current;
    float wanted, value;
  };
  // Reversed bounds clamp as ordered ones do, and a value wanted inside the range keeps its
  // fraction.
  const Case cases[] = {
      {{0, 0}, 5, 3000, 0},         {{700, 2729}, 0, 500, 700},  {{700, 2729}, 0, 2000.4f, 2000.4f},
      {{700, 2729}, 0, 9000, 2729}, {{2729, 700}, 0, 9000, 2729}, {{2729, 700}, 0, 100, 700},
      {{300, 300}, 42, 9000, 42},
  };
  for (const Case& c : cases)
    EXPECT_EQ(clampScrollValue(c.range, c.current, c.wanted), c.value)
        << c.range.min << ".." << c.range.max << " wanting " << c.wanted;

  // A view that a zoom put beyond the range widens it to where it is.
  EXPECT_EQ(holding({700, 2729}, -1285.7f), (ScrollRange{-1286, 2729}));
  // The wider bound is rounded to a whole value: 5214.3 gives 5214.
  EXPECT_EQ(holding({700, 2729}, 5214.3f), (ScrollRange{700, 5214}));
  EXPECT_EQ(holding({700, 2729}, 1714.3f), (ScrollRange{700, 2729}));
}

} // namespace
