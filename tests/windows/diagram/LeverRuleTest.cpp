// The lever rule's bar between the curves left and right of a point,
// moved along and across by the arrow keys, on a picture where a canvas
// unit is a pixel.

#include "windows/diagram/LeverRule.h"

#include "support/TestSupport.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace diagramwindow;

namespace {

constexpr int32_t kBlue = 0xFF0000;

// A canvas unit is a pixel.
const PixelAxis kUnitColumns{[](float x) { return qRound(x); }, [](int column) { return float(column); }};

class Lever : public testing::Test {
protected:
  // Two curves: x = 100 and x = 300 from y 100 to 300, the right one ending at y 250.
  Lever() {
    for (int y = 100; y <= 300; ++y) curves.insert(QPoint(100, y), kBlue);
    for (int y = 100; y <= 250; ++y) curves.insert(QPoint(300, y), kBlue);
  }
  LeverRule::Canvas canvas() {
    return {[this](float x, float y) { return curves.value(QPoint(int(x), int(y)), 0xFFFFFF); }, kUnitColumns,
            [this](const LeverBar& bar) { drawn.append(bar); }, [this](std::optional<QPointF> at) { marker = at; }};
  }
  const LeverRule::Search search{50, 350, {kBlue}};
  QHash<QPoint, int32_t> curves;
  QList<LeverBar> drawn; // every XOR drawing: drawn again is removed
  std::optional<QPointF> marker;
  LeverRule lever{canvas()};
};

bool operator==(const LeverBar& a, const LeverBar& b) { return a.leftX == b.leftX && a.rightX == b.rightX && a.y == b.y; }

TEST_F(Lever, AClickDrawsTheBarBetweenTheCurves) {
  lever.click({200, 200}, search, 0);
  ASSERT_TRUE(lever.bar());
  EXPECT_TRUE(*lever.bar() == (LeverBar{100, 300, 200}));
  EXPECT_EQ(drawn.size(), 1);
  EXPECT_EQ(marker, QPointF(200, 200));

  lever.click({200, 280}, search, 0);
  EXPECT_FALSE(lever.bar()) << "no curve on the right at y 280";
  EXPECT_EQ(drawn.size(), 2) << "the old bar was removed";
  EXPECT_FALSE(marker);
}

TEST_F(Lever, LeftAndRightMoveThePointAndStopPastTheEnds) {
  lever.click({200, 200}, search, 0);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(lever.key(kKeyLeft, search, 0));
  EXPECT_EQ(lever.point(), QPointF(110, 200)) << "18 units a step at 1x";
  EXPECT_TRUE(lever.key(kKeyLeft, search, 0));
  EXPECT_EQ(lever.point().x(), 92) << "less than a step past the end";
  EXPECT_TRUE(lever.key(kKeyLeft, search, 0));
  EXPECT_EQ(lever.point().x(), 92) << "and no further";
  EXPECT_TRUE(lever.key(kKeyRight, search, 2));
  EXPECT_EQ(lever.point().x(), 97) << "5 units at 4x";
  EXPECT_EQ(drawn.size(), 1) << "the bar stays";
}

TEST_F(Lever, UpAndDownMoveTheRowOnceAndFindBothSidesThere) {
  lever.click({200, 200}, search, 0);
  EXPECT_TRUE(lever.key(kKeyUp, search, 0));
  ASSERT_TRUE(lever.bar());
  EXPECT_TRUE(*lever.bar() == (LeverBar{100, 300, 180})) << "5 + 15 units up, both ends on that row";
  EXPECT_EQ(lever.point(), QPointF(200, 180));
  EXPECT_EQ(drawn.size(), 3) << "old bar removed, new one drawn";

  for (int i = 0; i < 3; ++i) lever.key(kKeyDown, search, 0);
  EXPECT_TRUE(*lever.bar() == (LeverBar{100, 300, 240}));
  EXPECT_FALSE(lever.key(kKeyDown, search, 0)) << "no right curve at 260";
  EXPECT_FALSE(lever.bar());
  EXPECT_FALSE(marker);
}

// The bar is drawn into the picture the search reads, its pen crossing out
// what it covers: the bar before goes first, so a click on its row finds
// the curves again, not the bar.
TEST_F(Lever, TheBarBeforeIsGoneWhenTheSearchLooks) {
  const auto xorBar = [this](const LeverBar& bar) {
    for (int x = int(bar.leftX); x <= int(bar.rightX); ++x) {
      const QPoint p(x, int(bar.y));
      const int32_t colour = curves.value(p, 0xFFFFFF) ^ 0x00FF00;
      if (colour == 0xFFFFFF) curves.remove(p);
      else curves.insert(p, colour);
    }
  };
  LeverRule drawing({[this](float x, float y) { return curves.value(QPoint(int(x), int(y)), 0xFFFFFF); },
                     kUnitColumns, xorBar, [](std::optional<QPointF>) {}});
  for (int click = 1; click <= 3; ++click) {
    drawing.click({200, 200}, search, 0);
    ASSERT_TRUE(drawing.bar()) << click;
    EXPECT_TRUE(*drawing.bar() == (LeverBar{100, 300, 200})) << click;
  }
  drawing.key(kKeyUp, search, 0);
  EXPECT_TRUE(*drawing.bar() == (LeverBar{100, 300, 180}));
  drawing.remove();
  EXPECT_EQ(curves.value(QPoint(100, 200)), kBlue) << "the curves as they were";
  EXPECT_EQ(curves.size(), 201 + 151);
}

// A new bar starts without shares; the point moved along one keeps them.
TEST_F(Lever, ANewBarHasNoShares) {
  lever.click({200, 200}, search, 0);
  lever.shares = {true, 40, 60};
  EXPECT_TRUE(lever.key(kKeyUp, search, 0));
  EXPECT_FALSE(lever.shares.known);
  lever.shares = {true, 40, 60};
  EXPECT_TRUE(lever.key(kKeyRight, search, 0));
  EXPECT_TRUE(lever.shares.known) << "the same bar";
  lever.click({200, 150}, search, 0);
  ASSERT_TRUE(lever.bar());
  EXPECT_FALSE(lever.shares.known);
}

TEST_F(Lever, AnotherKeyOrNoBarLeavesNothingDrawn) {
  EXPECT_FALSE(lever.key(kKeyLeft, search, 0)) << "no bar, nothing to move";
  lever.click({200, 200}, search, 0);
  EXPECT_FALSE(lever.key(65, search, 0));
  EXPECT_FALSE(lever.bar());
  EXPECT_EQ(drawn.size(), 2);
  lever.remove();
  EXPECT_EQ(drawn.size(), 2) << "removing nothing draws nothing";
}

} // namespace
