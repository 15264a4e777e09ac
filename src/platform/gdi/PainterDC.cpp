#include "platform/gdi/PainterDC.h"

#include "platform/gdi/FontSubstitution.h"

#include <QFontMetrics>
#include <utility>

namespace gdi {
namespace {

// The dash rhythm of the standard styles, in pen widths.
QList<qreal> standardDashes(uint32_t kind) {
  switch (kind) {
  case PS_DASH: return {6, 2};
  case PS_DOT: return {1, 1};
  case PS_DASHDOT: return {3, 2, 1, 2};
  case PS_DASHDOTDOT: return {3, 1, 1, 1, 1, 1};
  default: return {};
  }
}

Qt::PenCapStyle capOf(const PenDesc& pen) {
  if (!pen.extended) return Qt::RoundCap;
  switch (pen.style & PS_ENDCAP_MASK) {
  case PS_ENDCAP_SQUARE: return Qt::SquareCap;
  case PS_ENDCAP_FLAT: return Qt::FlatCap;
  default: return Qt::RoundCap;
  }
}

Qt::PenJoinStyle joinOf(const PenDesc& pen) {
  if (!pen.extended) return Qt::RoundJoin;
  switch (pen.style & PS_JOIN_MASK) {
  case PS_JOIN_BEVEL: return Qt::BevelJoin;
  case PS_JOIN_MITER: return Qt::MiterJoin;
  default: return Qt::RoundJoin;
  }
}

bool samePen(const PenDesc& a, const PenDesc& b) {
  return a.style == b.style && a.width == b.width && a.color == b.color && a.pattern == b.pattern &&
         a.extended == b.extended;
}

} // namespace

PainterDC::PainterDC(StockObject initialBrush, int initialBkMode, bool antialiased)
    : DeviceContext(initialBrush, initialBkMode), antialiased_(antialiased) {}

QPen PainterDC::qpenFor(const PenDesc& pen) {
  const uint32_t kind = pen.style & PS_STYLE_MASK;
  if (kind == PS_NULL) return QPen(Qt::NoPen);
  const int width = std::max(1, int(pen.width));
  QPen qpen(toQColor(pen.color), width, Qt::SolidLine, capOf(pen), joinOf(pen));
  QList<qreal> dashes;
  if (kind == PS_USERSTYLE) {
    // Qt counts dashes in pen widths, the pattern is in logical units.
    for (uint32_t v : pen.pattern) dashes.append(qreal(v) / width);
    if (dashes.size() % 2) dashes += dashes;
  } else {
    dashes = standardDashes(kind);
  }
  if (!dashes.isEmpty()) qpen.setDashPattern(dashes);
  return qpen;
}

void PainterDC::setClip(std::optional<QRegion> pixels) {
  flushLines();
  clip_ = pixels;
  QPainter& p = activePainter();
  if (clip_) p.setClipRegion(*clip_);
  else p.setClipping(false);
}

QPainter& PainterDC::clipped(QPainter& p) {
  if (clip_ && !p.hasClipping()) p.setClipRegion(*clip_);
  return p;
}

QPainter& PainterDC::prepared(bool withBrush) {
  QPainter& p = clipped(activePainter());
  p.setRenderHint(QPainter::Antialiasing, antialiased_);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // The Qt pen is made again only when another pen is selected.
  const PenDesc& selectedPen = pen();
  if (!qpenMade_ || !samePen(qpenOf_, selectedPen)) {
    qpenOf_ = selectedPen;
    qpen_ = qpenFor(selectedPen);
    qpenMade_ = true;
  }
  p.setPen(qpen_);
  const BrushDesc& b = brush();
  p.setBrush(withBrush && b.style == BS_SOLID ? QBrush(toQColor(b.color)) : QBrush(Qt::NoBrush));
  return p;
}

void PainterDC::onLine(POINT from, POINT to) {
  if (run_.isEmpty()) run_ << QPoint(from.x, from.y);
  run_ << QPoint(to.x, to.y);
}

void PainterDC::onLines(POINT from, const POINT* points, int count) {
  if (run_.isEmpty()) run_ << QPoint(from.x, from.y);
  const qsizetype start = run_.size();
  run_.resize(start + count);
  QPoint* to = run_.data() + start;
  for (int k = 0; k < count; ++k) to[k] = QPoint(points[k].x, points[k].y);
}

void PainterDC::flushLines() {
  if (run_.isEmpty()) return;
  // The run is cleared first: preparing the painter may start a device that fails.
  const QPolygon run = std::exchange(run_, QPolygon());
  QPainter& p = prepared(false);
  if (run.size() == 2) p.drawLine(run[0], run[1]);
  else p.drawPolyline(run);
  painted();
}

void PainterDC::onPolygon(const QList<POINT>& points) {
  flushLines();
  QPolygon polygon;
  for (const POINT& pt : points) polygon << QPoint(pt.x, pt.y);
  prepared(true).drawPolygon(polygon, Qt::OddEvenFill);
  painted();
}

void PainterDC::onEllipse(int left, int top, int right, int bottom) {
  flushLines();
  prepared(true).drawEllipse(QRectF(left, top, right - left, bottom - top));
  painted();
}

void PainterDC::onTextOut(POINT at, const QByteArray& bytes) {
  flushLines();
  QPainter& p = clipped(activePainter());
  const QFontMetrics& metrics = selectedMetrics();
  p.setRenderHint(QPainter::TextAntialiasing, antialiased_);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  const bool turned = font().lfEscapement % 3600 != 0;
  // Upright text (most of it) is drawn in place; turned text in a turned
  // system whose origin is the cell's top left.
  QPoint origin(at.x, at.y);
  if (turned) {
    p.save();
    p.translate(at.x, at.y);
    p.rotate(-font().lfEscapement / 10.0); // counter-clockwise on a page whose y runs down
    origin = QPoint(0, 0);
  }
  if (bkMode() == OPAQUE)
    p.fillRect(QRect(origin, QSize(textExtent(bytes).cx, metrics.ascent() + metrics.descent())), Qt::white);
  if (const QColor colour = toQColor(textColor()); textPen_.color() != colour) textPen_ = QPen(colour);
  p.setPen(textPen_);
  // Drawn from glyphs shaped once per text and font; the baseline lies the
  // font's ascent below the cell's top.
  const ShapedText& shaped = shapedText(bytes);
  const QPointF top(origin.x(), origin.y() + metrics.ascent() - shaped.ascent);
  for (const QGlyphRun& run : shaped.runs) p.drawGlyphRun(top, run);
  if (turned) p.restore();
  painted();
}

} // namespace gdi
