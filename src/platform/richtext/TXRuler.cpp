/*
 * Draws the ruler. showColumn stores the text column's left edge in pixels, the scale, and the
 * width and indents in twips, then asks for a repaint. paintEvent turns each twip value into an x
 * as textLeft_ + twips * pixelsPerTwip_ and draws the strip, the white column, the ticks and the
 * indent marks.
 */
#include "platform/richtext/TXRuler.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>

namespace richtext {

TXRuler::TXRuler(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }

QSize TXRuler::sizeHint() const { return QSize(200, 31); }

void TXRuler::showColumn(double textLeft, double pixelsPerTwip, int textWidth, int leftIndent, int firstIndent,
                         int rightIndent) {
  textLeft_ = textLeft;
  pixelsPerTwip_ = pixelsPerTwip;
  textWidth_ = textWidth;
  leftIndent_ = leftIndent;
  firstIndent_ = firstIndent;
  rightIndent_ = rightIndent;
  update();
}

void TXRuler::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const double band = height() * 0.25;
  const QRectF strip(0, band, width(), height() - 2 * band);
  auto x = [this](double twips) { return textLeft_ + twips * pixelsPerTwip_; };

  p.fillRect(strip, palette().mid());
  p.fillRect(QRectF(QPointF(x(0), strip.top()), QPointF(x(textWidth_), strip.bottom())), Qt::white);

  // Ticks every eighth of an inch, numbers every inch, from the text's left edge.
  p.setPen(palette().text().color());
  QFont small = font();
  small.setPixelSize(std::max(7, int(strip.height() * 0.6)));
  p.setFont(small);
  const double eighth = 1440.0 / 8;
  // Ticks cover the whole widget, counted from the column's edge. With textLeft_ 30 and 1/15 pixel
  // per twip, an eighth is 12 pixels and firstTick is floor(-2.5) = -3.
  const int firstTick = int(std::floor(-textLeft_ / pixelsPerTwip_ / eighth));
  const int lastTick = int(std::ceil((width() - textLeft_) / pixelsPerTwip_ / eighth));
  for (int n = firstTick; n <= lastTick; ++n) {
    const double tx = x(n * eighth);
    // Whole inches get a number instead of a tick, except inch 0. std::abs leaves inches left of
    // the edge unsigned.
    if (n % 8 == 0) {
      if (n != 0)
        p.drawText(QRectF(tx - 20, strip.top(), 40, strip.height()), Qt::AlignCenter, QString::number(std::abs(n / 8)));
    } else {
      // Half inches (n 4, 12, ...) get ticks twice as long as the other eighths.
      const double length = strip.height() * (n % 4 == 0 ? 0.4 : 0.2);
      const double mid = strip.center().y();
      p.drawLine(QPointF(tx, mid - length / 2), QPointF(tx, mid + length / 2));
    }
  }

  // Indent marks: first line on top, left indent and right indent below.
  p.setBrush(palette().button());
  // A triangle with its base on the strip's edge and its tip a band's depth inward.
  auto mark = [&](double twips, bool top) {
    const double mx = x(twips), edge = top ? strip.top() : strip.bottom();
    const double tip = top ? edge + band : edge - band;
    p.drawPolygon(QPolygonF({QPointF(mx - band * 0.8, edge), QPointF(mx + band * 0.8, edge), QPointF(mx, tip)}));
  };
  // The first-line indent counts from the left indent.
  mark(leftIndent_ + firstIndent_, true);
  mark(leftIndent_, false);
  mark(textWidth_ - rightIndent_, false);
}

} // namespace richtext
