/*
 * Keeps the line's end points in container coordinates and sizes the widget to the box around
 * them; painting subtracts the widget's own position to draw in local coordinates.
 */
#include "platform/controls/Line.h"

#include <QPainter>
#include <cmath>

namespace controls {

Line::Line(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Line::SetPoints(float x1, float y1, float x2, float y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  const int left = int(std::floor(std::min(x1, x2)));
  const int top = int(std::floor(std::min(y1, y2)));
  const int right = int(std::ceil(std::max(x1, x2)));
  const int bottom = int(std::ceil(std::max(y1, y2)));
  // One extra pixel each way keeps a flat line's box from being empty: from (2,5) to (9,5) gives 8
  // by 1 at (2,5).
  setGeometry(left, top, right - left + 1, bottom - top + 1);
  update();
}

void Line::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  const QPointF origin(x(), y());
  painter.drawLine(QPointF(x1_, y1_) - origin, QPointF(x2_, y2_) - origin);
}

} // namespace controls
