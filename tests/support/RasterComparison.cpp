/*
 * Compares a picture with its reference pixel by pixel, after converting both to 32-bit RGB, and
 * sums up the pixels beyond the tolerance as a count, a largest difference and a box around them;
 * also paints them red over a faded reference, and stores a picture as the smallest lossless PNG
 * among grey, palette and full colour.
 */
#include "support/RasterComparison.h"

#include <QBuffer>
#include <QHash>
#include <algorithm>
#include <cstdlib>

namespace testsupport {
namespace {

// The largest of the three channel differences, with alpha ignored: (10,200,30) against
// (80,190,30) gives 70, which is beyond the tolerance of 64.
int channelDifference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

std::string RasterDifference::describe() const {
  if (size != referenceSize)
    return QStringLiteral("%1 x %2 pixels instead of %3 x %4")
        .arg(size.width())
        .arg(size.height())
        .arg(referenceSize.width())
        .arg(referenceSize.height())
        .toStdString();
  return QStringLiteral("%1 pixels differ by up to %2 within (%3,%4)-(%5,%6)")
      .arg(pixels)
      .arg(largest)
      .arg(where.left())
      .arg(where.top())
      .arg(where.right())
      .arg(where.bottom())
      .toStdString();
}

RasterDifference compareRasters(const QImage& picture, const QImage& reference) {
  RasterDifference d;
  d.size = picture.size();
  d.referenceSize = reference.size();
  // With different sizes, pixels stays 0 and same() fails on the sizes alone.
  if (d.size != d.referenceSize) return d;
  const QImage a = picture.convertToFormat(QImage::Format_RGB32), b = reference.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < a.height(); ++y) {
    const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      const int difference = channelDifference(rowA[x], rowB[x]);
      if (difference <= kChannelTolerance) continue;
      ++d.pixels;
      d.largest = std::max(d.largest, difference);
      // Uniting one-pixel rectangles grows the box, and the first one unites with the empty
      // default. Qt's right and bottom are inclusive, so a single pixel at (10,20) reads
      // (10,20)-(10,20).
      d.where |= QRect(x, y, 1, 1);
    }
  }
  return d;
}

QImage differenceImage(const QImage& picture, const QImage& reference) {
  QImage shown = reference.convertToFormat(QImage::Format_RGB32);
  const QImage a = picture.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb was = shown.pixel(x, y);
      // Where the picture is smaller, the pixels it lacks stay grey.
      const bool differs = a.valid(x, y) && channelDifference(a.pixel(x, y), was) > kChannelTolerance;
      // Grey 0 fades to 160 and grey 255 stays 255, so the red stands out.
      const int grey = 160 + qGray(was) * 95 / 255;
      shown.setPixel(x, y, differs ? qRgb(255, 0, 0) : qRgb(grey, grey, grey));
    }
  return shown;
}

QByteArray losslessPng(const QImage& picture) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  bool grey = true;
  QHash<QRgb, int> colours;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      grey = grey && qRed(row[x]) == qGreen(row[x]) && qGreen(row[x]) == qBlue(row[x]);
      // Counting stops once 257 colours are seen, which is enough to rule out a palette; each
      // colour's index is its order of first appearance.
      if (colours.size() <= 256 && !colours.contains(row[x])) colours.insert(row[x], int(colours.size()));
    }
  }
  QImage stored = rgb;
  // An all-grey picture takes this branch even when a palette would also fit.
  if (grey) {
    stored = rgb.convertToFormat(QImage::Format_Grayscale8);
  } else if (colours.size() <= 256) {
    stored = QImage(rgb.size(), QImage::Format_Indexed8);
    QList<QRgb> table(colours.size());
    for (auto it = colours.begin(); it != colours.end(); ++it) table[it.value()] = it.key() | 0xFF000000u;
    stored.setColorTable(table);
    for (int y = 0; y < rgb.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
      uchar* out = stored.scanLine(y);
      for (int x = 0; x < rgb.width(); ++x) out[x] = uchar(colours.value(row[x]));
    }
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // Quality 0 asks Qt's PNG writer for its highest compression.
  stored.save(&buffer, "PNG", 0);
  return png;
}

} // namespace testsupport
