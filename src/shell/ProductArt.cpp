/*
 * Paints the product art with QPainter. drawDiagram draws the same phase-diagram figure for both
 * the full splash picture and the icon, scaled to any box. Positions, pen widths and font sizes
 * are taken as fractions of the target size, so the art scales with it.
 */
#include "shell/ProductArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace shell {
namespace {

// A binary eutectic diagram in unit coordinates (x right, y up): two
// liquidus curves meeting at the eutectic point, the eutectic line and the
// two solvus lines.
void drawDiagram(QPainter& painter, const QRectF& box, const QColor& axes, const QColor& curves, qreal width) {
  // Maps unit coordinates to the box with y flipped: in a box at (10, 20) sized 100 by 50,
  // at(0.42, 0.34) is (52, 53).
  auto at = [&](qreal x, qreal y) { return QPointF(box.left() + x * box.width(), box.bottom() - y * box.height()); };
  painter.setPen(QPen(axes, width));
  painter.drawRect(box);
  QPainterPath liquidus;
  liquidus.moveTo(at(0.0, 0.82));
  // Both liquidus curves end at (0.42, 0.34), the eutectic point, which lies on the eutectic line
  // drawn from x 0.08 to 0.88.
  liquidus.cubicTo(at(0.18, 0.74), at(0.34, 0.56), at(0.42, 0.34));
  liquidus.cubicTo(at(0.50, 0.58), at(0.70, 0.82), at(1.0, 0.92));
  painter.setPen(QPen(curves, width * 1.6));
  painter.drawPath(liquidus);
  painter.setPen(QPen(curves, width));
  painter.drawLine(at(0.08, 0.34), at(0.88, 0.34));
  QPainterPath solvus;
  // Each solvus starts at one end of the eutectic line and falls to the bottom edge.
  solvus.moveTo(at(0.08, 0.34));
  solvus.cubicTo(at(0.05, 0.22), at(0.03, 0.10), at(0.02, 0.0));
  solvus.moveTo(at(0.88, 0.34));
  solvus.cubicTo(at(0.91, 0.22), at(0.94, 0.10), at(0.96, 0.0));
  painter.drawPath(solvus);
}

} // namespace

void paintProductPicture(QPainter& painter, const QRect& area) {
  // The painter state is saved and restored, so the caller's pen, font and render hints are
  // unchanged afterwards.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(area.topLeft(), area.bottomRight());
  sky.setColorAt(0.0, QColor(12, 34, 78));
  sky.setColorAt(1.0, QColor(34, 86, 140));
  painter.fillRect(area, sky);

  const QRectF plot(area.left() + area.width() * 0.08, area.top() + area.height() * 0.30, area.width() * 0.38,
                    area.height() * 0.42);
  drawDiagram(painter, plot, QColor(200, 215, 235), QColor(255, 196, 64), 2.0);
  QFont small = painter.font();
  small.setFamily(QStringLiteral("Liberation Serif"));
  // At the 480-pixel splash height this is 16 pixels; the title below is 40 and the subtitle 20.
  small.setPixelSize(int(area.height() * 0.035));
  painter.setFont(small);
  painter.setPen(QColor(200, 215, 235));
  // The three labels share one box under the plot and differ only in alignment.
  painter.drawText(QRectF(plot.left(), plot.bottom() + 4, plot.width(), 30), Qt::AlignLeft, QStringLiteral("A"));
  painter.drawText(QRectF(plot.left(), plot.bottom() + 4, plot.width(), 30), Qt::AlignRight, QStringLiteral("B"));
  painter.drawText(QRectF(plot.left(), plot.bottom() + 4, plot.width(), 30), Qt::AlignHCenter,
                   QStringLiteral("mol %"));

  const QRectF text(area.left() + area.width() * 0.52, area.top() + area.height() * 0.26, area.width() * 0.44,
                    area.height() * 0.5);
  QFont title = painter.font();
  title.setFamily(QStringLiteral("Liberation Sans"));
  title.setBold(true);
  title.setPixelSize(int(area.height() * 0.085));
  painter.setFont(title);
  painter.setPen(Qt::white);
  painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Veduz\nDiagrams"));
  QFont subtitle = title;
  subtitle.setBold(false);
  subtitle.setPixelSize(int(area.height() * 0.042));
  painter.setFont(subtitle);
  painter.setPen(QColor(255, 196, 64));
  painter.drawText(text.adjusted(0, area.height() * 0.22, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("Phase Diagram Database\nCD-ROM Edition 3.3"));
  painter.restore();
}

QPixmap productIconPixmap(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(22, 60, 110));
  painter.setPen(Qt::NoPen);
  // The corners are rounded by 15% of the size on a transparent fill, so the area outside the
  // corners stays clear.
  painter.drawRoundedRect(QRectF(0, 0, size, size), size * 0.15, size * 0.15);
  painter.setBrush(Qt::NoBrush);
  const qreal margin = size * 0.18;
  // The pen is size/32 but at least 1: 1 pixel for 16 and 32, 1.5 for 48, 2 for 64.
  drawDiagram(painter, QRectF(margin, margin, size - 2 * margin, size - 2 * margin), QColor(220, 230, 245),
              QColor(255, 196, 64), qMax(1.0, size / 32.0));
  return pixmap;
}

QIcon productIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) icon.addPixmap(productIconPixmap(size));
  return icon;
}

} // namespace shell
