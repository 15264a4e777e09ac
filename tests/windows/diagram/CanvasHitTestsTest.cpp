// The pixel searches of curve following and the lever rule, on small
// pictures where a canvas unit is a pixel, and for the lever rule also on
// pictures whose pixels are wider or narrower than a unit.

#include "windows/diagram/CanvasHitTests.h"

#include "support/TestSupport.h"

#include <QHash>
#include <QPoint>
#include <gtest/gtest.h>

using namespace diagramwindow;

namespace {

constexpr int32_t kGrey = 0x323232, kBlue = 0xFF0000, kWhite = 0xFFFFFF;
const int32_t kCurveColours[] = {0xF5F5F5, kGrey};

// A white 400 by 400 picture with some coloured pixels, each pixel a
// square of so many canvas units; reads count. A point falls in the pixel
// its position rounds to, as a line through it is drawn there.
struct Picture {
  double unitsPerPixel = 1;
  QHash<QPoint, int32_t> pixels;
  mutable int reads = 0;
  PixelColour reader() const {
    return [this](float x, float y) {
      ++reads;
      const QPoint at(qRound(x / unitsPerPixel), qRound(y / unitsPerPixel));
      if (!QRect(0, 0, 400, 400).contains(at)) return -1;
      return pixels.value(at, kWhite);
    };
  }
  PixelColumns columns() const {
    return {[this](float x) { return qRound(x / unitsPerPixel); },
            [this](int column) { return float(column * unitsPerPixel); }};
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
  EXPECT_TRUE(foundLinePoint(picture.reader(), picture.columns(), 200, y, left, right, 50, 350, 0, false, 0, 0, colours));
  EXPECT_EQ(left, 100);
  EXPECT_TRUE(foundLinePoint(picture.reader(), picture.columns(), 200, y, left, right, 50, 350, 1, false, 0, 0, colours));
  EXPECT_EQ(right, 300);
  EXPECT_FALSE(foundLinePoint(picture.reader(), picture.columns(), 200, y, left, right, 150, 250, 0, false, 0, 0, colours));

  picture.reads = 0;
  EXPECT_FALSE(foundLinePoint(picture.reader(), picture.columns(), 20, y, left, right, 50, 350, 0, false, 0, 0, colours));
  EXPECT_EQ(picture.reads, 0) << "started beyond the limit";

  // Up and Down move the row first, for the caller too: 5 + 15 at 1x, 2 + 4 at 4x.
  EXPECT_FALSE(foundLinePoint(picture.reader(), picture.columns(), 200, y, left, right, 150, 250, 0, true, 38, 0, colours));
  EXPECT_EQ(y, 180);
  EXPECT_FALSE(foundLinePoint(picture.reader(), picture.columns(), 200, y, left, right, 150, 250, 0, true, 40, 2, colours));
  EXPECT_EQ(y, 186);
}

// Whatever the width of a pixel, the search reads every column: a line one
// pixel wide is found on either side, and the hit lies in its column. (A
// step of 5 units at 1x and 2x is more than a pixel from 4.7 units a
// pixel down: a 1700 pixel canvas at 1x, or an 1100 pixel one at 2x.)
TEST(LeverSearch, FindsALineOnePixelWideAtEveryPixelWidth) {
  const int32_t colours[] = {kBlue};
  for (const double unitsPerPixel : {0.5, 1.0, 1.2, 2.6, 4.16, 4.7, 12.5}) {
    for (int offset = 1; offset <= 12; ++offset) {
      SCOPED_TRACE(testing::Message() << unitsPerPixel << " units a pixel, line " << offset << " pixels away");
      Picture picture;
      picture.unitsPerPixel = unitsPerPixel;
      picture.pixels[{200 - offset, 100}] = kBlue;
      picture.pixels[{200 + offset, 100}] = kBlue;
      const PixelColumns columns = picture.columns();
      const float start = columns.middle(200), limitLeft = columns.middle(150), limitRight = columns.middle(250);
      for (const int zoomLevel : {0, 1, 2}) {
        float y = float(100 * unitsPerPixel), left = -1, right = -1;
        ASSERT_TRUE(foundLinePoint(picture.reader(), columns, start, y, left, right, limitLeft, limitRight, 0, false, 0,
                                   zoomLevel, colours));
        ASSERT_TRUE(foundLinePoint(picture.reader(), columns, start, y, left, right, limitLeft, limitRight, 1, false, 0,
                                   zoomLevel, colours));
        EXPECT_EQ(columns.of(left), 200 - offset);
        EXPECT_EQ(columns.of(right), 200 + offset);
      }
    }
  }
}

// The frame's side at the limit is drawn in the pixel the limit falls in,
// whatever fraction of a pixel its position has (from .5 up, the pixel
// after the one below it): the search reads the limit itself there, and
// the bar ends on it.
TEST(LeverSearch, FindsTheFrameInThePixelItsLimitFallsIn) {
  const int32_t colours[] = {kGrey};
  for (const float fraction : {0.0f, 0.3f, 0.5f, 0.62f, 0.9f}) {
    SCOPED_TRACE(fraction);
    Picture picture;
    const float leftLimit = 100 - fraction, rightLimit = 300 + fraction;
    picture.pixels[{qRound(leftLimit), 200}] = kGrey;
    picture.pixels[{qRound(rightLimit), 200}] = kGrey;
    float y = 200, left = -1, right = -1;
    EXPECT_TRUE(foundLinePoint(picture.reader(), picture.columns(), 203, y, left, right, leftLimit, rightLimit, 0, false,
                               0, 0, colours));
    EXPECT_TRUE(foundLinePoint(picture.reader(), picture.columns(), 203, y, left, right, leftLimit, rightLimit, 1, false,
                               0, 0, colours));
    EXPECT_EQ(left, leftLimit);
    EXPECT_EQ(right, rightLimit);
  }
}

} // namespace
