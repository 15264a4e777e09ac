// The comparison of a drawing with its reference picture: what a new font
// renderer or rasteriser may change passes, a curve moved by one pixel
// fails and is located.

#include "support/RasterComparison.h"

#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

namespace {

using testsupport::compareRasters;

// A curve as the pictures show one: on the screen a one-pixel line without
// antialiasing, on the printed page a line two thirds of a pixel wide, shaded.
QImage curve(bool antialiased, QPointF offset = {}, QColor ink = Qt::black) {
  QImage image(200, 150, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, antialiased);
  p.setPen(QPen(ink, antialiased ? 0.67 : 0));
  QPainterPath path(QPointF(20, 120) + offset);
  path.cubicTo(QPointF(60, 10) + offset, QPointF(120, 140) + offset, QPointF(180, 30) + offset);
  p.drawPath(path);
  return image;
}

TEST(RasterComparison, ACurveMovedByOnePixelFailsWhereItMoved) {
  for (const bool antialiased : {false, true}) {
    for (const QPointF offset : {QPointF(1, 0), QPointF(0, 1)}) {
      SCOPED_TRACE(testing::Message() << (antialiased ? "shaded" : "plain") << " by " << offset.x() << "," << offset.y());
      const auto d = compareRasters(curve(antialiased, offset), curve(antialiased));
      EXPECT_FALSE(d.same());
      EXPECT_GT(d.largest, testsupport::kChannelTolerance);
      EXPECT_TRUE(QRect(19, 29, 163, 93).contains(d.where)) << d.describe();
    }
  }
}

TEST(RasterComparison, OnePixelOfACurveMovedFails) {
  QImage moved = curve(false);
  const QRect box(0, 0, 200, 150);
  // The first pixel of ink on row 100, moved one to its right.
  for (int x = 0; x < 199; ++x)
    if (moved.pixel(x, 100) != qRgb(255, 255, 255)) {
      moved.setPixel(x, 100, qRgb(255, 255, 255));
      moved.setPixel(x + 1, 100, qRgb(0, 0, 0));
      break;
    }
  const auto d = compareRasters(moved, curve(false));
  EXPECT_FALSE(d.same());
  EXPECT_LE(d.pixels, 2);
  EXPECT_EQ(d.where.top(), 100) << d.describe();
  EXPECT_TRUE(box.contains(d.where));
}

TEST(RasterComparison, ShadingWithinTheToleranceIsTheSame) {
  // A renderer that inks a little lighter, and shades the edges otherwise.
  EXPECT_TRUE(compareRasters(curve(true, {}, QColor(48, 48, 48)), curve(true)).same());
  EXPECT_TRUE(compareRasters(curve(false, {}, QColor(40, 40, 40)), curve(false)).same());
  EXPECT_TRUE(compareRasters(curve(true, QPointF(0.1, 0.1)), curve(true)).same()) << "a tenth of a pixel";
}

TEST(RasterComparison, AnotherSizeIsNotTheSame) {
  const auto d = compareRasters(curve(false).copy(0, 0, 200, 149), curve(false));
  EXPECT_FALSE(d.same());
  EXPECT_EQ(d.describe(), "200 x 149 pixels instead of 200 x 150");
}

TEST(RasterComparison, TheStoredPictureKeepsEveryPixel) {
  QImage coloured = curve(true);
  QPainter(&coloured).fillRect(10, 10, 5, 5, QColor(255, 0, 0));
  QImage manyColours(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) manyColours.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
  for (const QImage& picture : {curve(false), curve(true), coloured, manyColours}) {
    const QImage stored = QImage::fromData(testsupport::losslessPng(picture), "PNG").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(stored, picture.convertToFormat(QImage::Format_RGB32));
  }
}

} // namespace
