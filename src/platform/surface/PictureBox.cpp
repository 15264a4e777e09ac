/*
 * A widget that keeps its drawing in an off-screen BitmapDC, drawn by the shared Surface members,
 * and copies it to the screen when it paints. Every reading of the picture calls prepareOutput
 * first, so the bitmap has the widget's size, and pictureNumber_ goes up when the bitmap is
 * cleared or resized.
 */
#include "platform/surface/PictureBox.h"

#include <QPaintEvent>
#include <QPainter>

namespace surface {

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent), Surface(std::make_unique<gdi::BitmapDC>(QSize(1, 1), gdi::RGB(255, 255, 255), 96)) {
  // paintEvent covers each rectangle it is asked for, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A change in the bitmap schedules a repaint of the widget.
  bitmap().setRepaintHandler([this] { update(); });
  initialiseFont();
}

gdi::BitmapDC& PictureBox::bitmap() { return static_cast<gdi::BitmapDC&>(dc()); }

QSize PictureBox::devicePixels() const { return size(); }

void PictureBox::prepareOutput() {
  // The picture number goes up only when resize returns true.
  if (bitmap().resize(size(), gdi::COLORREF(backColor_))) ++pictureNumber_;
}

void PictureBox::setBackColor(int32_t color) {
  backColor_ = color & 0xFFFFFF;
  Cls();
}

void PictureBox::Cls() {
  log(QStringLiteral("Cls"), {});
  prepareOutput();
  bitmap().fill(gdi::COLORREF(backColor_));
  // Counts a new picture even when prepareOutput did not resize.
  ++pictureNumber_;
  setPositionPixels({0, 0});
}

int32_t PictureBox::Point(double x, double y) {
  prepareOutput();
  return pointOf(bitmap().image(), pixelAt(x, y));
}

QImage PictureBox::Image() {
  prepareOutput();
  return bitmap().copyImage();
}

uint64_t PictureBox::pictureNumber() {
  prepareOutput();
  return pictureNumber_;
}

void PictureBox::paintEvent(QPaintEvent* event) {
  prepareOutput();
  QPainter painter(this);
  // Bitmap and widget pixels match one for one, so the exposed rectangle is copied in place.
  painter.drawImage(event->rect(), bitmap().image(), event->rect());
}

} // namespace surface
