/*
 * Draws toolbar icons, markers and tree images in code with QPainter on transparent pixmaps. Every
 * image goes through picture(), which sizes the pixmap, clears it, turns on antialiasing and wraps
 * the result in an icon. Shared colours and small helpers (magnifier, dome, frame, unitSwap) draw
 * in a 24-unit box. toolbarPicture maps indices 1 to 9 to icons and returns an empty icon for any
 * other; the image-list functions return their icons in a fixed order.
 */
#include "windows/diagram/DiagramPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace diagramwindow {
namespace {

// The toolbar icon size; the helpers' hard-coded coordinates assume this 24 by 24 box.
constexpr int kSize = 24;
const QColor kInk(40, 40, 40);
const QColor kCurve(0, 0, 255);
const QColor kMark(0, 150, 0);
const QColor kRed(200, 0, 0);

template <class Paint>
QIcon picture(int size, Paint paint) {
  QPixmap pixmap(size, size);
  // Filling with transparent first means any pixel not painted shows whatever lies behind the
  // icon.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  paint(p);
  return QIcon(pixmap);
}

// The lens circle spans 3 to 15 and the rounded handle runs from (14, 14) outward. The minus is
// centred at (9, 9), and the plus adds a vertical stroke through that same centre.
void magnifier(QPainter& p, bool plus) {
  p.setPen(QPen(kInk, 2));
  p.drawEllipse(QRectF(3, 3, 12, 12));
  p.setPen(QPen(kInk, 3.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(14, 14), QPointF(20.5, 20.5));
  p.setPen(QPen(kCurve, 2));
  p.drawLine(QPointF(6, 9), QPointF(12, 9));
  if (plus) p.drawLine(QPointF(9, 6), QPointF(9, 12));
}

// A liquidus-like dome over a small frame.
QPainterPath dome(double left, double right, double base, double top) {
  // The ends sit 2 below top, and the control points at 30 % and 70 % across are pulled to base.
  // dome(3, 21, 26, 4) ends at y 6, and its midpoint is at ((6 + 3·26 + 3·26 + 6) / 8) = 21, x 12.
  QPainterPath path(QPointF(left, top + 2));
  path.cubicTo(QPointF(left + (right - left) * 0.3, base), QPointF(left + (right - left) * 0.7, base),
               QPointF(right, top + 2));
  return path;
}

void frame(QPainter& p) {
  p.setPen(QPen(kInk, 1.2));
  // The half-unit offset centres the 1.2-wide stroke on pixel rows, so the square's edges stay
  // crisp.
  p.drawRect(QRectF(2.5, 2.5, 19, 19));
}

void unitSwap(QPainter& p, const QString& from, const QString& to) {
  QFont font = p.font();
  // A 9-pixel font fits each word in its 11-pixel row: the top word in ink, the bottom one in
  // blue, and a red downward arrow between the rows.
  font.setPixelSize(9);
  font.setBold(true);
  p.setFont(font);
  p.setPen(kInk);
  p.drawText(QRectF(0, 0, 24, 11), Qt::AlignCenter, from);
  p.setPen(kCurve);
  p.drawText(QRectF(0, 13, 24, 11), Qt::AlignCenter, to);
  p.setPen(QPen(kRed, 1.2));
  p.drawLine(QPointF(12, 9.5), QPointF(12, 14));
  p.drawLine(QPointF(10, 12), QPointF(12, 14.5));
  p.drawLine(QPointF(14, 12), QPointF(12, 14.5));
}

} // namespace

QIcon toolbarPicture(int index) {
  switch (index) {
  // Cases 1 and 2 are the magnifier with and without the vertical stroke.
  case 1: return picture(kSize, [](QPainter& p) { magnifier(p, true); });
  case 2: return picture(kSize, [](QPainter& p) { magnifier(p, false); });
  // The frame and a curve, with a red cross centred at (12, 16).
  case 3:
    return picture(kSize, [](QPainter& p) {
      frame(p);
      p.setPen(QPen(kCurve, 1.6));
      p.drawPath(dome(3, 21, 26, 4));
      p.setPen(QPen(kRed, 1.4));
      p.drawLine(QPointF(12, 12), QPointF(12, 20));
      p.drawLine(QPointF(8, 16), QPointF(16, 16));
    });
  case 4:
    // A tie bar between two phase boundaries, balanced on its fulcrum.
    return picture(kSize, [](QPainter& p) {
      p.setPen(QPen(kCurve, 1.8));
      p.drawLine(QPointF(5, 3), QPointF(3, 17));
      p.drawLine(QPointF(19, 3), QPointF(21, 17));
      p.setPen(QPen(kMark, 2.2));
      p.drawLine(QPointF(4, 10), QPointF(20, 10));
      p.setPen(Qt::NoPen);
      p.setBrush(kRed);
      p.drawPolygon(QPolygonF({QPointF(12, 11), QPointF(8, 20), QPointF(16, 20)}));
    });
  // The solid curve with a red dashed copy lower down: its ends at y 11 instead of 7.
  case 5:
    return picture(kSize, [](QPainter& p) {
      frame(p);
      p.setPen(QPen(kCurve, 1.6));
      p.drawPath(dome(3, 21, 24, 5));
      p.setPen(QPen(kRed, 1.6, Qt::DashLine));
      p.drawPath(dome(3, 21, 30, 9));
    });
  case 6:
    // A dashed vertical centre line with two triangles pointing away from it, the left one darker.
    return picture(kSize, [](QPainter& p) {
      p.setPen(QPen(kInk, 1.2, Qt::DashLine));
      p.drawLine(QPointF(12, 2), QPointF(12, 22));
      p.setPen(Qt::NoPen);
      p.setBrush(kCurve);
      p.drawPolygon(QPolygonF({QPointF(10, 6), QPointF(2, 12), QPointF(10, 18)}));
      p.setBrush(QColor(120, 160, 255));
      p.drawPolygon(QPolygonF({QPointF(14, 6), QPointF(22, 12), QPointF(14, 18)}));
    });
  case 7:
    // Qt arc angles are in sixteenths of a degree: the arc starts at 30° and sweeps 280°. The two
    // short lines meet near its start at (16.5, 9.5), forming an arrowhead.
    return picture(kSize, [](QPainter& p) {
      p.setPen(QPen(kInk, 1.4));
      p.drawPolygon(QPolygonF({QPointF(4, 19), QPointF(20, 19), QPointF(12, 5)}));
      p.setPen(QPen(kRed, 1.6));
      p.drawArc(QRectF(7, 8, 10, 10), 30 * 16, 280 * 16);
      p.drawLine(QPointF(16.5, 9.5), QPointF(17.5, 13));
      p.drawLine(QPointF(16.5, 9.5), QPointF(13, 10));
    });
  // Cases 8 and 9 are the same picture with the two words in opposite order.
  case 8: return picture(kSize, [](QPainter& p) { unitSwap(p, QStringLiteral("mol"), QStringLiteral("wt")); });
  case 9: return picture(kSize, [](QPainter& p) { unitSwap(p, QStringLiteral("wt"), QStringLiteral("mol")); });
  default: return QIcon();
  }
}

QPixmap crossMarker() {
  return picture(17, [](QPainter& p) {
    // Antialiasing is off so the 1-pixel lines land on whole pixels; the size of 17 puts the
    // cross's lines through the middle row and column, 8.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kRed, 1));
    p.drawEllipse(QRectF(3, 3, 10, 10));
    p.drawLine(8, 0, 8, 16);
    p.drawLine(0, 8, 16, 8);
  }).pixmap(17);
}

QPixmap barMarker() {
  return picture(15, [](QPainter& p) {
    p.setPen(QPen(kRed, 1));
    p.setBrush(QColor(255, 230, 0));
    // A yellow triangle with its apex at the centre (7.5, 7.5) and a stem rising to the top edge.
    p.drawPolygon(QPolygonF({QPointF(7.5, 7.5), QPointF(2, 14), QPointF(13, 14)}));
    p.drawLine(QPointF(7.5, 0), QPointF(7.5, 7.5));
  }).pixmap(15);
}

QList<QIcon> volumeImages() {
  const auto book = [](bool open) {
    return picture(16, [open](QPainter& p) {
      p.setPen(kInk);
      p.setBrush(QColor(90, 120, 200));
      if (open) {
        // The open book replaces the blue brush set just above with white pages.
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(1, 3), QPointF(8, 5), QPointF(8, 14), QPointF(1, 12)}));
        p.drawPolygon(QPolygonF({QPointF(15, 3), QPointF(8, 5), QPointF(8, 14), QPointF(15, 12)}));
      } else {
        p.drawRect(QRectF(3.5, 1.5, 9, 13));
        p.drawLine(QPointF(5.5, 1.5), QPointF(5.5, 14.5));
      }
    });
  };
  // Index 0 is an empty icon, 1 the closed book and 2 the open one.
  return {QIcon(), book(false), book(true)};
}

QList<QIcon> treeImages() {
  const QIcon volume = picture(16, [](QPainter& p) {
    p.setPen(kInk);
    p.setBrush(QColor(230, 200, 120));
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
  });
  const QIcon diagram = picture(16, [](QPainter& p) {
    p.setPen(kInk);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 1.5, 11, 13));
    p.setPen(QPen(kCurve, 1.2));
    p.drawPath(dome(3, 13, 17, 3));
  });
  const QIcon figure = picture(16, [](QPainter& p) {
    p.setPen(kInk);
    p.setBrush(QColor(250, 225, 140));
    p.drawRect(QRectF(1.5, 4.5, 13, 9));
    p.drawRect(QRectF(1.5, 2.5, 6, 2));
  });
  // Returned in the order volume, diagram, figure, at indices 0 to 2.
  return {volume, diagram, figure};
}

} // namespace diagramwindow
