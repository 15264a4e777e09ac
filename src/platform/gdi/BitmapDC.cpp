/*
 * Keeps an RGB32 image of at least 1x1 pixels and begins its painter only when drawing asks for
 * one. The painter is ended before the image is replaced or refilled. Resize and fill report
 * through painted(), which calls the repaint handler when one is set.
 */
#include "platform/gdi/BitmapDC.h"

namespace gdi {

BitmapDC::BitmapDC(QSize size, COLORREF background, int dpi)
    : PainterDC(StockObject::NullBrush, TRANSPARENT, false), image_(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32), dpi_(dpi) {
  image_.fill(toQColor(background));
}

// Pending lines are drawn before the painter ends; any exception is swallowed so the destructor
// does not throw.
BitmapDC::~BitmapDC() {
  try {
    flushLines();
  } catch (...) {
  }
  if (painter_.isActive()) painter_.end();
}

QPainter& BitmapDC::activePainter() {
  if (!painter_.isActive()) painter_.begin(&image_);
  return painter_;
}

void BitmapDC::painted() {
  if (repaint_) repaint_();
}

bool BitmapDC::resize(QSize size, COLORREF background) {
  size = size.expandedTo(QSize(1, 1));
  if (size == image_.size()) return false;
  // Pending lines go into the old image first so the copy keeps them, and the painter is ended
  // because it is bound to the image being replaced.
  flushLines();
  if (painter_.isActive()) painter_.end();
  QImage next(size, QImage::Format_RGB32);
  next.fill(toQColor(background));
  {
    QPainter copy(&next);
    copy.drawImage(0, 0, image_);
  }
  image_ = next;
  painted();
  return true;
}

void BitmapDC::fill(COLORREF color) {
  flushLines();
  if (painter_.isActive()) painter_.end();
  image_.fill(toQColor(color));
  painted();
}

} // namespace gdi
