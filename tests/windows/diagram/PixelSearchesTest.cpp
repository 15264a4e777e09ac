// The pixel searches of curve following and the lever rule, on small
// pictures where a canvas unit is a pixel, and for the lever rule also on
// pictures whose pixels are wider or narrower than a unit.

#include "windows/diagram/PixelSearches.h"

#include "support/TestSupport.h"

#include <QHash>
#include <QPoint>
#include <gtest/gtest.h>

using namespace diagramwindow;

namespace {

constexpr int32_t kGrey = 0x323232, kBlue = 0xFF0000, kWhite = 0xFFFFFF;
const int32_t kCurveColours[] = {0xF5F5F5, kGrey};

// A white 400 by 400 picture with some coloured pixels, each pixel so many
// canvas units wide and high; reads count. A point falls in the pixel its
// position rounds to, as a line through it is drawn there.
struct Picture {
  double across = 1, up = 1;
  QHash<QPoint, int32_t> pixels;
  mutable int reads = 0;
  PixelColour reader() const {
    return [this](float x, float y) {
      ++reads;
      const QPoint at(qRound(x / across), qRound(y / up));
      if (!QRect(0, 0, 400, 400).contains(at)) return -1;
      return pixels.value(at, kWhite);
    };
  }
  PixelGrid grid() const {
    return {{[this](float x) { return qRound(x / across); }, [this](int column) { return float(column * across); }},
            {[this](float y) { return qRound(y / up); }, [this](int row) { return float(row * up); }}};
  }
  // The canvas point in the middle of a pixel.
  QPointF middle(QPoint pixel) const { return {pixel.x() * across, pixel.y() * up}; }
  QPoint pixelOf(float x, float y) const { return {qRound(x / across), qRound(y / up)}; }
};

// The sizes of a pixel in canvas units across and up: the default window at
// 1x (14.8), a 1700 by 1000 canvas at 1x, 2x and 4x, and finer.
const QPointF kPixelSizes[] = {{14.8, 14.8}, {4.7, 8}, {2.69, 4.57}, {1.54, 2.61}, {1, 1}, {0.5, 0.5}};

TEST(CurveFollowClick, ReachesOneHundredUnits) {
  struct Case {
    QPoint curve;
    bool found;
  };
  for (const Case& c : {Case{{300, 200}, true}, Case{{301, 200}, false}, Case{{200, 200}, true}, Case{{295, 105}, true}}) {
    Picture picture;
    picture.pixels[c.curve] = kGrey;
    float x = 200, y = 200;
    EXPECT_EQ(foundPinArea9(picture.reader(), picture.grid(), x, y, kCurveColours), c.found) << c.curve.x() << "," << c.curve.y();
    EXPECT_EQ(QPoint(int(x), int(y)), c.found ? c.curve : QPoint(200, 200));
  }
}

// The reach is 100 units whatever a pixel measures: the pixel 100 units
// away is found, also where it lies past a whole number of pixels (4.4
// units a pixel: 22.7 pixels, in the 23rd), the one after it is not.
TEST(CurveFollowClick, ReachesOneHundredUnitsAtEveryPixelSize) {
  for (const double units : {14.8, 4.4, 2.61, 1.54}) {
    SCOPED_TRACE(units);
    Picture picture;
    picture.across = picture.up = units;
    const QPointF click = picture.middle({200, 200});
    const QPoint reach = picture.pixelOf(float(click.x() + 100), float(click.y()));
    for (const auto& [pixel, found] : {std::pair{reach, true}, {reach + QPoint(1, 0), false}}) {
      picture.pixels = {{pixel, kGrey}};
      float x = float(click.x()), y = float(click.y());
      EXPECT_EQ(foundPinArea9(picture.reader(), picture.grid(), x, y, kCurveColours), found) << pixel.x();
    }
  }
}

TEST(CurveFollowClick, AtOneDistanceTheOrderDecides) {
  // Right, left, up, down, then up-left, down-left, down-right, up-right.
  const QPoint order[] = {{210, 200}, {190, 200}, {200, 190}, {200, 210}, {190, 190}, {190, 210}, {210, 210}, {210, 190}};
  for (int first = 0; first < 8; ++first) {
    Picture picture;
    for (int k = first; k < 8; ++k) picture.pixels[order[k]] = kGrey;
    float x = 200, y = 200;
    ASSERT_TRUE(foundPinArea9(picture.reader(), picture.grid(), x, y, kCurveColours));
    EXPECT_EQ(QPoint(int(x), int(y)), order[first]) << first;
  }
}

// A line one pixel wide, upright or level, a few pixels beside the click is
// found on the click's row or column, in its own pixel, whatever a pixel
// measures: rings of 5 units stepped over it where a pixel is less than 5
// units wide or high.
TEST(CurveFollowClick, FindsALineOnePixelWideBesideTheClickAtEveryPixelSize) {
  for (const QPointF size : kPixelSizes) {
    for (const int offset : {-4, -3, -2, -1, 1, 2, 3, 4}) {
      SCOPED_TRACE(testing::Message() << size.x() << " by " << size.y() << " units a pixel, line " << offset << " pixels away");
      for (const bool upright : {true, false}) {
        Picture picture;
        picture.across = size.x(), picture.up = size.y();
        for (int k = -60; k <= 60; ++k)
          picture.pixels[upright ? QPoint(200 + offset, 200 + k) : QPoint(200 + k, 200 + offset)] = kGrey;
        const QPointF click = picture.middle({200, 200});
        float x = float(click.x()), y = float(click.y());
        // Out of reach where 4 pixels are more than 100 units.
        const double away = std::abs(offset) * (upright ? size.x() : size.y());
        const bool found = foundPinArea9(picture.reader(), picture.grid(), x, y, kCurveColours);
        EXPECT_EQ(found, away <= 100) << upright;
        if (found && away <= 100) {
          EXPECT_EQ(picture.pixelOf(x, y), upright ? QPoint(200 + offset, 200) : QPoint(200, 200 + offset)) << upright;
        }
      }
    }
  }
}

// A line drawn pixel by pixel, as a stroke from its first to its last
// pixel puts it: each pixel touches the one before, sideways or corner to
// corner.
QList<QPoint> strokeOf(QPoint from, QPoint to) {
  QList<QPoint> line;
  const int n = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
  for (int k = 0; k <= n; ++k)
    line << QPoint(from.x() + qRound(double(to.x() - from.x()) * k / n), from.y() + qRound(double(to.y() - from.y()) * k / n));
  return line;
}

// From the first pixel of a line, each press of a key moves the point to
// the middle of the line's next pixel, up to its last.
void expectWalkAlong(const Picture& picture, const QList<QPoint>& line, int direction) {
  const QPointF start = picture.middle(line.first());
  float x = float(start.x()), y = float(start.y());
  TurnMemory turn;
  for (qsizetype k = 1; k < line.size(); ++k) {
    ASSERT_TRUE(foundPinArea5(picture.reader(), picture.grid(), x, y, direction, kCurveColours, turn)) << "press " << k;
    ASSERT_EQ(picture.pixelOf(x, y), line[k]) << "press " << k;
    EXPECT_NEAR(x, picture.middle(line[k]).x(), 1e-3) << "in the middle of the pixel";
    EXPECT_NEAR(y, picture.middle(line[k]).y(), 1e-3) << "in the middle of the pixel";
  }
  EXPECT_FALSE(foundPinArea5(picture.reader(), picture.grid(), x, y, direction, kCurveColours, turn)) << "the end";
}

// A key walks along a line pixel by pixel, as far as it goes, whatever a
// pixel measures: a step of a fixed number of units passed over pixels
// where a pixel is narrower than the step, and fell short of the next
// column or row, stuck on the line's corners, where it is wider.
TEST(CurveFollowKeys, WalkALineFromPixelToPixelAtEveryPixelSize) {
  struct Case {
    QPoint from, to;
    int direction;
  };
  const Case cases[] = {
      {{150, 220}, {250, 180}, kRight}, // shallow, up to the right
      {{250, 180}, {150, 220}, kLeft},
      {{150, 150}, {250, 250}, kRight}, // corner to corner
      {{200, 250}, {215, 150}, kUp},    // steep
      {{215, 150}, {200, 250}, kDown},
      {{150, 150}, {250, 150}, kRight}, // level
      {{200, 250}, {200, 150}, kUp},    // upright
  };
  for (const QPointF size : kPixelSizes)
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << size.x() << " by " << size.y() << " units a pixel, from " << c.from.x() << ","
                                      << c.from.y() << " to " << c.to.x() << "," << c.to.y());
      Picture picture;
      picture.across = size.x(), picture.up = size.y();
      const QList<QPoint> line = strokeOf(c.from, c.to);
      for (const QPoint& p : line) picture.pixels[p] = kGrey;
      expectWalkAlong(picture, line, c.direction);
    }
}

TEST(CurveFollowKeys, ClimbAVerticalStretchWithoutTurningBack) {
  // A curve running right, then straight up at x = 216.
  Picture picture;
  for (int x = 200; x <= 216; ++x) picture.pixels[{x, 200}] = kGrey;
  for (int y = 100; y <= 200; ++y) picture.pixels[{216, y}] = kGrey;
  float x = 200, y = 200;
  TurnMemory turn;
  const auto step = [&](int direction) {
    return foundPinArea5(picture.reader(), picture.grid(), x, y, direction, kCurveColours, turn);
  };
  for (int k = 0; k < 16; ++k) ASSERT_TRUE(step(kRight));
  EXPECT_EQ(QPointF(x, y), QPointF(216, 200));
  ASSERT_TRUE(step(kRight)) << "the curve turns: the step goes up";
  EXPECT_EQ(QPointF(x, y), QPointF(216, 199));
  EXPECT_EQ(turn.x, -1);
  ASSERT_TRUE(step(kRight));
  EXPECT_EQ(QPointF(x, y), QPointF(216, 198)) << "and keeps climbing";

  // Left climbs the stretch too, up to its top, and does not come back down.
  turn = {};
  ASSERT_TRUE(step(kLeft));
  EXPECT_EQ(QPointF(x, y), QPointF(216, 197));
  EXPECT_EQ(turn.y, -1);
  while (step(kLeft)) {}
  EXPECT_EQ(QPointF(x, y), QPointF(216, 100)) << "at the top, not back down";
}

TEST(LeverSearch, AlongTheRowWithinTheLimits) {
  Picture picture;
  picture.pixels[{100, 200}] = kBlue;
  picture.pixels[{300, 200}] = kGrey;
  const int32_t colours[] = {0xF5F5F5, kGrey, kBlue};
  float y = 200, left = -1, right = -1;
  EXPECT_TRUE(foundLinePoint(picture.reader(), picture.grid().columns, 200, y, left, right, 50, 350, 0, false, 0, 0, colours));
  EXPECT_EQ(left, 100);
  EXPECT_TRUE(foundLinePoint(picture.reader(), picture.grid().columns, 200, y, left, right, 50, 350, 1, false, 0, 0, colours));
  EXPECT_EQ(right, 300);
  EXPECT_FALSE(foundLinePoint(picture.reader(), picture.grid().columns, 200, y, left, right, 150, 250, 0, false, 0, 0, colours));

  picture.reads = 0;
  EXPECT_FALSE(foundLinePoint(picture.reader(), picture.grid().columns, 20, y, left, right, 50, 350, 0, false, 0, 0, colours));
  EXPECT_EQ(picture.reads, 0) << "started beyond the limit";

  // Up and Down move the row first, for the caller too: 5 + 15 at 1x, 2 + 4 at 4x.
  EXPECT_FALSE(foundLinePoint(picture.reader(), picture.grid().columns, 200, y, left, right, 150, 250, 0, true, 38, 0, colours));
  EXPECT_EQ(y, 180);
  EXPECT_FALSE(foundLinePoint(picture.reader(), picture.grid().columns, 200, y, left, right, 150, 250, 0, true, 40, 2, colours));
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
      picture.across = picture.up = unitsPerPixel;
      picture.pixels[{200 - offset, 100}] = kBlue;
      picture.pixels[{200 + offset, 100}] = kBlue;
      const PixelAxis columns = picture.grid().columns;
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
    EXPECT_TRUE(foundLinePoint(picture.reader(), picture.grid().columns, 203, y, left, right, leftLimit, rightLimit, 0, false,
                               0, 0, colours));
    EXPECT_TRUE(foundLinePoint(picture.reader(), picture.grid().columns, 203, y, left, right, leftLimit, rightLimit, 1, false,
                               0, 0, colours));
    EXPECT_EQ(left, leftLimit);
    EXPECT_EQ(right, rightLimit);
  }
}

} // namespace
