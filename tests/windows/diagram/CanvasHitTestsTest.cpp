// The pixel searches of curve following and the lever rule, on small
// pictures where a canvas unit is a pixel.

#include "windows/diagram/CanvasHitTests.h"

#include "support/TestSupport.h"

#include <QHash>
#include <QPoint>
#include <gtest/gtest.h>

using namespace diagramwindow;

namespace {

constexpr int32_t kGrey = 0x323232, kBlue = 0xFF0000, kWhite = 0xFFFFFF;
const int32_t kCurveColours[] = {0xF5F5F5, kGrey};

// A white 400 by 400 picture with some coloured pixels; reads count.
struct Picture {
  QHash<QPoint, int32_t> pixels;
  mutable int reads = 0;
  PixelColour reader() const {
    return [this](float x, float y) {
      ++reads;
      if (x < 0 || y < 0 || x >= 400 || y >= 400) return -1;
      return pixels.value(QPoint(int(x), int(y)), kWhite);
    };
  }
};

TEST(CurveFollowClick, ReachesOneHundredUnitsInStepsOfFive) {
  struct Case {
    QPoint curve;
    bool found;
  };
  for (const Case& c : {Case{{300, 200}, true}, Case{{301, 200}, false}, Case{{200, 200}, true}, Case{{295, 105}, true}}) {
    Picture picture;
    picture.pixels[c.curve] = kGrey;
    float x = 200, y = 200;
    EXPECT_EQ(foundPinArea9(picture.reader(), x, y, kCurveColours), c.found) << c.curve.x() << "," << c.curve.y();
    EXPECT_EQ(QPoint(int(x), int(y)), c.found ? c.curve : QPoint(200, 200));
  }
}

TEST(CurveFollowClick, AtOneDistanceTheOrderDecides) {
  // Right, left, up, down, then up-left, down-left, down-right, up-right.
  const QPoint order[] = {{210, 200}, {190, 200}, {200, 190}, {200, 210}, {190, 190}, {190, 210}, {210, 210}, {210, 190}};
  for (int first = 0; first < 8; ++first) {
    Picture picture;
    for (int k = first; k < 8; ++k) picture.pixels[order[k]] = kGrey;
    float x = 200, y = 200;
    ASSERT_TRUE(foundPinArea9(picture.reader(), x, y, kCurveColours));
    EXPECT_EQ(QPoint(int(x), int(y)), order[first]) << first;
  }
}

TEST(CurveFollowKeys, StepsByZoomAndClimbsAVerticalStretchWithoutTurningBack) {
  // A curve running right, then straight up at x = 216.
  Picture picture;
  for (int x = 200; x <= 216; ++x) picture.pixels[{x, 200}] = kGrey;
  for (int y = 100; y <= 200; ++y) picture.pixels[{216, y}] = kGrey;
  float x = 200, y = 200;
  TurnMemory turn;
  const auto step = [&](int direction) {
    return foundPinArea5(picture.reader(), x, y, direction, kCurveColours, 0, 8000, turn);
  };
  ASSERT_TRUE(step(kRight));
  EXPECT_EQ(QPointF(x, y), QPointF(208, 200)) << "8 units at 1x in the whole world";
  ASSERT_TRUE(step(kRight));
  ASSERT_TRUE(step(kRight)) << "the curve turns: the step goes up";
  EXPECT_EQ(QPointF(x, y), QPointF(216, 192));
  EXPECT_EQ(turn.x, -1);
  ASSERT_TRUE(step(kRight));
  EXPECT_EQ(QPointF(x, y), QPointF(216, 184)) << "and keeps climbing";

  float zx = 0, zy = 0;
  TurnMemory none;
  Picture empty;
  for (auto [level, width, s] : {std::tuple{0, 7999.f, 14.f}, {1, 4580.f, 4.f}, {1, 4000.f, 6.f}, {2, 2612.f, 3.f}}) {
    empty.pixels = {{QPoint(int(100 + s), 100), kGrey}};
    zx = zy = 100;
    EXPECT_TRUE(foundPinArea5(empty.reader(), zx, zy, kRight, kCurveColours, level, width, none)) << level << " " << width;
  }
}

TEST(LeverSearch, AlongTheRowWithinTheLimits) {
  Picture picture;
  picture.pixels[{100, 200}] = kBlue;
  picture.pixels[{300, 200}] = kGrey;
  const int32_t colours[] = {0xF5F5F5, kGrey, kBlue};
  float y = 200, left = -1, right = -1;
  EXPECT_TRUE(foundLinePoint(picture.reader(), 200, y, left, right, 50, 350, 0, false, 0, 0, colours));
  EXPECT_EQ(left, 100);
  EXPECT_TRUE(foundLinePoint(picture.reader(), 200, y, left, right, 50, 350, 1, false, 0, 0, colours));
  EXPECT_EQ(right, 300);
  EXPECT_FALSE(foundLinePoint(picture.reader(), 200, y, left, right, 150, 250, 0, false, 0, 0, colours));

  picture.reads = 0;
  EXPECT_FALSE(foundLinePoint(picture.reader(), 20, y, left, right, 50, 350, 0, false, 0, 0, colours));
  EXPECT_EQ(picture.reads, 0) << "started beyond the limit";

  // Up and Down move the row first, for the caller too: 5 + 15 at 1x, 2 + 4 at 4x.
  EXPECT_FALSE(foundLinePoint(picture.reader(), 200, y, left, right, 150, 250, 0, true, 38, 0, colours));
  EXPECT_EQ(y, 180);
  EXPECT_FALSE(foundLinePoint(picture.reader(), 200, y, left, right, 150, 250, 0, true, 40, 2, colours));
  EXPECT_EQ(y, 186);
}

} // namespace
