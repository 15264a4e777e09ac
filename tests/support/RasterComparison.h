#pragma once
// A picture compared with its reference as a reader sees them: a pixel is
// the same while none of its channels differs by more than
// kChannelTolerance. That lets through the shading a new font renderer or
// PDF rasteriser gives the edges of lines and glyphs, and catches every
// pixel that turns between ink and paper, as when a curve moves by a pixel.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <string>

namespace testsupport {

inline constexpr int kChannelTolerance = 64;

struct RasterDifference {
  QSize size, referenceSize;
  int pixels = 0;  // the pixels beyond the tolerance
  int largest = 0; // the largest difference of a channel among them
  QRect where;     // the box around them
  bool same() const { return size == referenceSize && pixels == 0; }
  std::string describe() const; // "12 pixels differ by up to 255 within (10,20)-(14,31)"
};

RasterDifference compareRasters(const QImage& picture, const QImage& reference);

// The reference faded, with the pixels beyond the tolerance in red: to look at.
QImage differenceImage(const QImage& picture, const QImage& reference);

// The picture as a PNG of as few bytes as keep every pixel: grey levels or a
// palette where the picture has no more, at the highest compression.
QByteArray losslessPng(const QImage& picture);

} // namespace testsupport
