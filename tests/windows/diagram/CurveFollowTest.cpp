// Curve following's point: found by a click, walked by the arrow keys, its
// marker shown where it is, on a picture where a canvas unit is a pixel.

#include "windows/diagram/CurveFollow.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace diagramwindow;

namespace {

constexpr int32_t kBlue = 0xFF0000;
const int32_t kColours[] = {kBlue};

class Follow : public testing::Test {
protected:
  // Two upright lines, x = 100 and x = 300, from y 100 to 200.
  Follow() {
    for (int y = 100; y <= 200; ++y) lines.insert(QPoint(100, y), kBlue), lines.insert(QPoint(300, y), kBlue);
  }
  CurveFollow::Canvas canvas() {
    const PixelAxis unit{[](float at) { return qRound(at); }, [](int pixel) { return float(pixel); }};
    return {[this](float x, float y) { return lines.value(QPoint(qRound(x), qRound(y)), 0xFFFFFF); }, {unit, unit},
            [this](std::optional<QPointF> at) { marker = at; }};
  }
  QHash<QPoint, int32_t> lines;
  std::optional<QPointF> marker;
  CurveFollow follow{canvas()};
};

TEST_F(Follow, AClickPutsThePointOnTheLineNearIt) {
  ASSERT_TRUE(follow.click({104, 150}, kColours));
  EXPECT_EQ(follow.point(), QPointF(100, 150)) << "4 units to the left";
  EXPECT_EQ(marker, QPointF(100, 150));
  EXPECT_FALSE(follow.click({200, 350}, kColours)) << "more than 100 units from both lines";
  EXPECT_EQ(follow.point(), QPointF(100, 150)) << "the point stays";
  EXPECT_EQ(marker, QPointF(100, 150)) << "and its marker";
  follow.remove();
  EXPECT_FALSE(marker);
}

TEST_F(Follow, TheArrowKeysWalkAlongTheLine) {
  ASSERT_TRUE(follow.click({100, 150}, kColours));
  EXPECT_TRUE(follow.key(kKeyUp, kColours));
  EXPECT_TRUE(follow.key(kKeyUp, kColours));
  EXPECT_EQ(follow.point(), QPointF(100, 148));
  EXPECT_EQ(marker, QPointF(100, 148));
  EXPECT_TRUE(follow.key(kKeyDown, kColours));
  EXPECT_EQ(follow.point(), QPointF(100, 149));
  EXPECT_FALSE(follow.key(65, kColours)) << "not an arrow key";
  EXPECT_EQ(follow.point(), QPointF(100, 149));
}

// Left climbs the line at x = 100 from its foot, and the walk remembers it
// went up: down is no way back for it. A click on the top of the other
// line starts a new walk, and Left goes down that one.
TEST_F(Follow, AClickStartsANewWalk) {
  ASSERT_TRUE(follow.click({100, 200}, kColours));
  ASSERT_TRUE(follow.key(kKeyLeft, kColours));
  EXPECT_EQ(follow.point(), QPointF(100, 199)) << "up the line";
  ASSERT_TRUE(follow.click({300, 100}, kColours));
  EXPECT_TRUE(follow.key(kKeyLeft, kColours)) << "down the other line";
  EXPECT_EQ(follow.point(), QPointF(300, 101));
}

} // namespace
