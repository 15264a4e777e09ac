/*
 * The drawing members that the picture box and the printer share, over a PainterDC: scale, current
 * position, colours, font, lines, points, text, clipping and pictures. Coordinates come in the
 * current scale and become device pixels through ScaleLeft, ScaleTop and units per pixel, which in
 * the user scale follow the device's current size. Each drawing member calls prepareOutput first,
 * draws with a painter that is saved and restored around the stroke, and then notes the painting
 * on the context. A member logs itself once, while QuietContext keeps the context's own calls out
 * of the log.
 */
#include "platform/surface/Surface.h"

#include "platform/gdi/AnsiText.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/vb/VbError.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRegularExpression>
#include <cmath>

namespace surface {
namespace {

// Twips per inch.
constexpr double kTwipsPerInch = 1440.0;

// Keeps the calls a member makes on its own device context out of the log:
// the log shows the member, as the program called it.
class QuietContext {
public:
  // Keeps the context's log and detaches it; the destructor puts back what it found, so contexts
  // may nest.
  explicit QuietContext(gdi::PainterDC& dc) : dc_(dc), log_(dc.callLog()) { dc_.setCallLog(nullptr); }
  ~QuietContext() { dc_.setCallLog(log_); }

private:
  gdi::PainterDC& dc_;
  gdi::CallLog* log_;
};

QStringList linesOf(const QString& text) {
  // Most texts are one line: no pattern to run over them.
  if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) return {text};
  // \r\n is tried before \n and \r, so a CRLF pair is one break: "a\r\nb" gives two lines,
  // "a\n\nb" three.
  static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
  return text.split(breaks);
}

} // namespace

// The font is set later, by initialiseFont in each subclass: fontChanged calls the virtual dpiY,
// which reaches the subclass only once it is built.
Surface::Surface(std::unique_ptr<gdi::PainterDC> dc) : dc_(std::move(dc)), font_(*this) {}

Surface::~Surface() {
  // The context goes with the object; its font must not stay selected in it.
  dc_.reset();
  if (fontHandle_) gdi::DeleteObject(fontHandle_);
}

void Surface::initialiseFont() { fontChanged(); }

gdi::HDC Surface::hDC() {
  // The handle is taken after prepareOutput, so it is on the device as it stands now.
  prepareOutput();
  return dc_->handle();
}

void Surface::log(const QString& name, QList<double> args, const QString& detail) const {
  // With no log set, nothing is recorded.
  if (log_) log_->add({name, std::move(args), detail});
}

void Surface::setCallLog(gdi::CallLog* log) {
  log_ = log;
  // The context logs into the same log.
  dc_->setCallLog(log);
}

// --- scale ---------------------------------------------------------------

double Surface::unitsPerPixelX(int mode) const {
  switch (mode) {
  // In the user scale the units follow the device's current size, kept to one pixel at least.
  // Example: 1000 units over 500 pixels are 2 units a pixel; twips at 96 dpi are 15.
  case vbUser: return ScaleWidth() / std::max(1, devicePixels().width());
  case vbTwips: return kTwipsPerInch / dpiX();
  case vbPixels: return 1.0;
  // Any other mode raises the invalid procedure call error.
  default: vb::Raise(vb::err::InvalidProcedureCall);
  }
}

double Surface::unitsPerPixelY(int mode) const {
  switch (mode) {
  case vbUser: return ScaleHeight() / std::max(1, devicePixels().height());
  case vbTwips: return kTwipsPerInch / dpiY();
  case vbPixels: return 1.0;
  default: vb::Raise(vb::err::InvalidProcedureCall);
  }
}

// Outside the user scale the origin is at 0.
double Surface::ScaleLeft() const { return scaleMode_ == vbUser ? left_ : 0.0; }
double Surface::ScaleTop() const { return scaleMode_ == vbUser ? top_ : 0.0; }

double Surface::ScaleWidth() const {
  // In twips or pixels the width comes from the device's size; unitsPerPixelX(vbUser) reads width_
  // directly, so the two do not call each other in turn.
  return scaleMode_ == vbUser ? width_ : devicePixels().width() * unitsPerPixelX(scaleMode_);
}

double Surface::ScaleHeight() const {
  return scaleMode_ == vbUser ? height_ : devicePixels().height() * unitsPerPixelY(scaleMode_);
}

// Takes the current mode's origin and extents as the user scale, so switching changes no mapping.
// Example: 500 pixels at 96 dpi in twips become a ScaleWidth of 7500.
void Surface::useUserScale() {
  if (scaleMode_ == vbUser) return;
  left_ = ScaleLeft();
  top_ = ScaleTop();
  width_ = ScaleWidth();
  height_ = ScaleHeight();
  scaleMode_ = vbUser;
}

void Surface::setScaleMode(int mode) {
  if (mode != vbUser && mode != vbTwips && mode != vbPixels) vb::Raise(kInvalidPropertyValue);
  // Twips and pixels leave the user values in place but unused.
  if (mode == vbUser) useUserScale();
  else scaleMode_ = mode;
}

void Surface::setScaleLeft(double value) {
  // Setting any one scale value switches to the user scale, the others kept from the mode before.
  useUserScale();
  left_ = value;
}

void Surface::setScaleTop(double value) {
  useUserScale();
  top_ = value;
}

void Surface::setScaleWidth(double value) {
  // A width of zero would make every unit zero pixels; a negative width is taken and runs the axis
  // the other way.
  if (value == 0) vb::Raise(kInvalidPropertyValue);
  useUserScale();
  width_ = value;
}

void Surface::setScaleHeight(double value) {
  if (value == 0) vb::Raise(kInvalidPropertyValue);
  useUserScale();
  height_ = value;
}

void Surface::Scale(double x1, double y1, double x2, double y2) {
  // Equal corners are refused; x2 below x1 gives a negative width, which runs the axis the other
  // way.
  if (x1 == x2 || y1 == y2) vb::Raise(kInvalidPropertyValue);
  scaleMode_ = vbUser;
  left_ = x1;
  top_ = y1;
  width_ = x2 - x1;
  height_ = y2 - y1;
}

// Scale() with no corners goes back to twips; the user values stay, unused.
void Surface::Scale() { scaleMode_ = vbTwips; }

double Surface::ScaleX(double width, int fromScale, int toScale) const {
  // Goes through pixels: at 96 dpi 1440 twips are 1440 / 15 = 96 pixels, times 1 in pixels.
  return width / unitsPerPixelX(fromScale) * unitsPerPixelX(toScale);
}

double Surface::ScaleY(double height, int fromScale, int toScale) const {
  return height / unitsPerPixelY(fromScale) * unitsPerPixelY(toScale);
}

// The origin is taken off before dividing by the units a pixel.
double Surface::toPixelX(double x) const { return (x - ScaleLeft()) / unitsPerPixelX(scaleMode_); }
double Surface::toPixelY(double y) const { return (y - ScaleTop()) / unitsPerPixelY(scaleMode_); }

QPointF Surface::fromPixels(QPointF pixels) const {
  return {ScaleLeft() + pixels.x() * unitsPerPixelX(scaleMode_), ScaleTop() + pixels.y() * unitsPerPixelY(scaleMode_)};
}

// The position is kept in pixels, so it stays on the same pixel when the scale changes.
double Surface::CurrentX() const { return ScaleLeft() + position_.x() * unitsPerPixelX(scaleMode_); }
double Surface::CurrentY() const { return ScaleTop() + position_.y() * unitsPerPixelY(scaleMode_); }
void Surface::setCurrentX(double x) { position_.setX(toPixelX(x)); }
void Surface::setCurrentY(double y) { position_.setY(toPixelY(y)); }

// --- drawing properties -------------------------------------------------------

void Surface::setDrawWidth(int width) {
  // A width under one raises the invalid property value error.
  if (width < 1) vb::Raise(kInvalidPropertyValue);
  drawWidth_ = width;
}

void Surface::setDrawMode(int mode) {
  if (mode != vbCopyPen && mode != vbXorPen) vb::Raise(kInvalidPropertyValue);
  drawMode_ = mode;
}

void Surface::setForeColor(int32_t color) {
  // Only the low 24 bits are kept; the text colour follows.
  foreColor_ = color & 0xFFFFFF;
  QuietContext quiet(*dc_);
  dc_->setTextColor(gdi::COLORREF(foreColor_));
}

void Surface::fontChanged() {
  gdi::LOGFONT lf;
  // A negative height asks for that character height: 12 points at 96 dpi give -16.
  lf.lfHeight = -int(std::lround(font_.Size() * dpiY() / 72.0));
  lf.lfWeight = font_.Weight();
  lf.lfItalic = font_.Italic();
  lf.lfUnderline = font_.Underline();
  lf.lfStrikeOut = font_.Strikethrough();
  lf.lfCharSet = gdi::DEFAULT_CHARSET;
  lf.lfFaceName = gdi::toAnsi(font_.Name());
  // The new font is selected before the old one is deleted, so the context never holds a deleted
  // font.
  const gdi::HFONT previous = fontHandle_;
  fontHandle_ = gdi::CreateFontIndirectA(lf);
  {
    QuietContext quiet(*dc_);
    dc_->selectObject(fontHandle_);
    if (previous) gdi::DeleteObject(previous);
  }
  // Logged only when the object table knows the handle.
  if (const gdi::GdiObject *made = gdi::objects::find(fontHandle_))
    if (log_) log(QStringLiteral("Font"), {}, gdi::objects::describe(*made));
}

// --- drawing members ----------------------------------------------------------

QPainter& Surface::beginStroke(int32_t color) {
  // The painter belongs to the context, so its settings are saved here and restored in endStroke.
  prepareOutput();
  QPainter& p = dc_->painter();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, dc_->antialiased());
  // XOR draws with a raster operation; copy pen draws over.
  p.setCompositionMode(drawMode_ == vbXorPen ? QPainter::RasterOp_SourceXorDestination
                                             : QPainter::CompositionMode_SourceOver);
  // A one-pixel pen gets square caps, a wider one round caps.
  p.setPen(QPen(gdi::toQColor(gdi::COLORREF(color)), drawWidth_, Qt::SolidLine,
                drawWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  return p;
}

void Surface::endStroke(QPainter& p) {
  p.restore();
  // restore undoes the stroke's settings before the context hears of the painting.
  dc_->notePainted();
}

void Surface::segment(QPainter& p, QPoint a, QPoint b) {
  // A line of no length draws its one pixel.
  if (a == b) p.drawPoint(a);
  else p.drawLine(a, b);
}

void Surface::Line(double x1, double y1, double x2, double y2, std::optional<int32_t> color, LineShape shape) {
  const int32_t c = color.value_or(foreColor_);
  if (log_) log(shape == LineShape::Box ? QStringLiteral("LineBox") : QStringLiteral("Line"), {x1, y1, x2, y2},
      QStringLiteral("color=%1 width=%2").arg(gdi::hexValue(uint32_t(c))).arg(drawWidth_));
  // Both ends are snapped to pixels, but the position keeps the exact end, so the next line from
  // it does not drift by rounding.
  const QPoint a = pixelAt(x1, y1);
  const QPointF end = toPixels(x2, y2);
  const QPoint b = pixelOf(end);
  // Qt strokes a rectangle one pen width larger than its size, so the box is shrunk by one:
  // corners (10,10) and (20,20) give an 11 by 11 QRect, 10 by 10 after adjusting, stroked over
  // pixels 10 to 20.
  QPainter& p = beginStroke(c);
  // A box has its edges on both corners, whichever way round they come.
  if (shape == LineShape::Box)
    p.drawRect(QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                     QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
                   .adjusted(0, 0, -1, -1));
  else segment(p, a, b);
  endStroke(p);
  position_ = end;
}

void Surface::strokeVisible(QPainter& p, const QPolygon& run) {
  // A zoomed view leaves most of a curve outside the image. Segments wholly
  // beyond one edge (by more than the pen's reach) are left out and the run
  // drawn in the pieces between them: the pieces keep their own points, so
  // the pixels inside the image are the same, and the caps and joins where
  // a piece ends lie outside it.
  const int reach = drawWidth_ + 2;
  // Culling applies only when the painter has no transform and a device; otherwise the rectangle
  // is null and every segment counts as inside.
  const QRect inside = p.deviceTransform().type() == QTransform::TxNone && p.device()
                           ? QRect(0, 0, p.device()->width(), p.device()->height()).adjusted(-reach, -reach, reach, reach)
                           : QRect();
  // A segment is outside only if both its ends lie beyond the same edge.
  const auto outside = [&](QPoint a, QPoint b) {
    return !inside.isNull() && ((a.x() < inside.left() && b.x() < inside.left()) ||
                                (a.x() > inside.right() && b.x() > inside.right()) ||
                                (a.y() < inside.top() && b.y() < inside.top()) ||
                                (a.y() > inside.bottom() && b.y() > inside.bottom()));
  };
  // Two points draw as one segment, the whole run without a copy, any other piece from its slice
  // of the run.
  const auto draw = [&](qsizetype from, qsizetype to) { // points from..to, at least two
    if (to - from == 1) segment(p, run[from], run[to]);
    else if (from == 0 && to == run.size() - 1) p.drawPolyline(run);
    else p.drawPolyline(run.constData() + from, int(to - from + 1));
  };
  qsizetype start = 0;
  // An outside segment ends the piece at its first point and starts the next at its second.
  // Example: five points with segment 2 to 3 outside draw 0 to 2 and then 3 to 4.
  for (qsizetype k = 1; k < run.size(); ++k) {
    if (!outside(run[k - 1], run[k])) continue;
    if (k - 1 > start) draw(start, k - 1);
    start = k;
  }
  // A last piece of a single point is not drawn.
  if (run.size() - 1 > start) draw(start, run.size() - 1);
}

void Surface::LineThrough(const QList<QPointF>& points, std::optional<int32_t> color) {
  // Fewer than two points draw nothing and leave the position where it was.
  if (points.size() < 2) return;
  const int32_t c = color.value_or(foreColor_);
  // Logs one Line for each segment, as separate Line calls would.
  if (log_)
    for (qsizetype k = 1; k < points.size(); ++k)
      log(QStringLiteral("Line"), {points[k - 1].x(), points[k - 1].y(), points[k].x(), points[k].y()},
          QStringLiteral("color=%1 width=%2").arg(gdi::hexValue(uint32_t(c))).arg(drawWidth_));
  // toPixels with the scale read once for the run.
  const double left = ScaleLeft(), top = ScaleTop();
  const double unitsX = unitsPerPixelX(scaleMode_), unitsY = unitsPerPixelY(scaleMode_);
  const auto pixels = [&](QPointF point) { return QPointF((point.x() - left) / unitsX, (point.y() - top) / unitsY); };
  QPainter& p = beginStroke(c);
  if (drawMode_ == vbXorPen || dc_->antialiased()) {
    // XOR would take back the pixels two joined segments share, and
    // antialiased edges would blend once where separate strokes blend twice:
    // each segment is its own stroke, as its Line call draws it.
    QPoint a = pixelOf(pixels(points[0]));
    // Each segment is drawn from the pixel the last one ended on.
    for (qsizetype k = 1; k < points.size(); ++k) {
      const QPoint b = pixelOf(pixels(points[k]));
      segment(p, a, b);
      a = b;
    }
  } else {
    QPolygon run;
    run.reserve(points.size());
    // A point on the one before adds nothing to the stroke.
    for (const QPointF& point : points) {
      const QPoint at = pixelOf(pixels(point));
      // Consecutive points on the same pixel give one point of the run.
      if (run.isEmpty() || run.last() != at) run << at;
    }
    // A run that stays on one pixel draws that pixel.
    if (run.size() == 1) segment(p, run[0], run[0]);
    else strokeVisible(p, run);
  }
  endStroke(p);
  // The position takes the exact last point, not its pixel.
  position_ = pixels(points.last());
}

void Surface::LineFromCurrent(double x2, double y2, std::optional<int32_t> color) {
  // Starts where the current position is, in the current scale.
  Line(CurrentX(), CurrentY(), x2, y2, color);
}

void Surface::PSet(double x, double y, std::optional<int32_t> color) {
  const int32_t c = color.value_or(foreColor_);
  // Logs however the log is set; log itself does nothing without one.
  log(QStringLiteral("PSet"), {x, y}, QStringLiteral("color=%1").arg(gdi::hexValue(uint32_t(c))));
  const QPointF at = toPixels(x, y);
  QPainter& p = beginStroke(c);
  // The point is drawn with the pen, so it is drawWidth wide.
  segment(p, pixelOf(at), pixelOf(at));
  endStroke(p);
  position_ = at;
}

double Surface::lineHeightPixels() {
  const gdi::TEXTMETRIC tm = dc_->textMetrics();
  // A line's advance is the font's height plus its external leading.
  return tm.tmHeight + tm.tmExternalLeading;
}

void Surface::Print(const QString& text, PrintEnd end) {
  if (log_) log(QStringLiteral("Print"), {CurrentX(), CurrentY()}, QLatin1Char('"') + text + QLatin1Char('"'));
  prepareOutput();
  // Keeps textOut and the text measures out of the log: Print has logged itself.
  QuietContext quiet(*dc_);
  const QStringList lines = linesOf(text);
  const double lineHeight = lineHeightPixels();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // Called before each line, so each line of the text may start a new page.
    roomForLine(lineHeight);
    const QByteArray bytes = gdi::toAnsi(lines[i]);
    // An empty line draws nothing but still advances.
    if (!bytes.isEmpty()) dc_->textOut(int(std::lround(position_.x())), int(std::lround(position_.y())), bytes);
    // With Stay, the last line leaves the position after its text; every other line returns x to 0
    // and goes down one line.
    if (i == lines.size() - 1 && end == PrintEnd::Stay) position_.rx() += dc_->textExtent(bytes).cx;
    else position_ = QPointF(0, position_.y() + lineHeight);
  }
}

double Surface::TextWidth(const QString& text) {
  int widest = 0;
  // The widest line is measured in pixels and then turned into the scale's units.
  for (const QString& line : linesOf(text)) widest = std::max(widest, dc_->textExtent(gdi::toAnsi(line)).cx);
  return widest * unitsPerPixelX(scaleMode_);
}

double Surface::TextHeight(const QString& text) {
  // Every line is as tall as the font's line; an empty text still counts one line.
  return linesOf(text).size() * lineHeightPixels() * unitsPerPixelY(scaleMode_);
}

int32_t Surface::pointOf(const QImage& picture, QPoint pixel) {
  // A pixel outside the picture gives -1.
  if (!picture.rect().contains(pixel)) return -1;
  return int32_t(gdi::fromQRgb(picture.pixel(pixel)));
}

void Surface::setClip(std::optional<QRectF> area) {
  prepareOutput();
  // No area removes the clip.
  if (!area) return dc_->setClip(std::nullopt);
  // Corners are ordered after converting, so a flipped scale works. Example: (10.4, 5.6) and (2.2,
  // 20.1) give (2, 5) to (11, 21).
  const QPointF a = toPixels(area->topLeft()), b = toPixels(area->bottomRight());
  // The pixels the edges are drawn on stay inside.
  const QPoint topLeft(int(std::floor(std::min(a.x(), b.x()))), int(std::floor(std::min(a.y(), b.y()))));
  const QPoint bottomRight(int(std::ceil(std::max(a.x(), b.x()))), int(std::ceil(std::max(a.y(), b.y()))));
  // QRect(topLeft, bottomRight) holds both corner pixels.
  dc_->setClip(QRegion(QRect(topLeft, bottomRight)));
}

void Surface::setClipPolygon(const QPolygonF& area) {
  prepareOutput();
  QPolygonF pixels;
  for (const QPointF& corner : area) pixels << toPixels(corner);
  QPainterPath inside;
  inside.addPolygon(pixels);
  inside.closeSubpath();
  // A band a pixel wide on either side of each side holds the pixels a
  // stroke along it lands on.
  QPainterPathStroker sides;
  // A stroke two pixels wide reaches one pixel on each side of the edge.
  sides.setWidth(2);
  inside = inside.united(sides.createStroke(inside));
  // The outline is filled with winding fill.
  dc_->setClip(QRegion(inside.toFillPolygon().toPolygon(), Qt::WindingFill));
}

void Surface::PaintPicture(const QImage& picture, double x, double y) {
  log(QStringLiteral("PaintPicture"), {x, y}, QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height()));
  prepareOutput();
  // The picture's resolution from its dots per meter, or 96 dpi when none is set: 3780 dots per
  // meter are about 96.
  const double pictureDpiX = picture.dotsPerMeterX() > 0 ? picture.dotsPerMeterX() * 0.0254 : 96.0;
  const double pictureDpiY = picture.dotsPerMeterY() > 0 ? picture.dotsPerMeterY() * 0.0254 : 96.0;
  const QPointF at = toPixels(x, y);
  // The picture keeps its size in inches: 100 pixels at 96 dpi become 625 pixels on a 600-dpi
  // printer.
  const QRectF target(at, QSizeF(picture.width() * dpiX() / pictureDpiX, picture.height() * dpiY() / pictureDpiY));
  QPainter& p = dc_->painter();
  p.save();
  // Pictures are drawn over the surface whatever DrawMode says.
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.drawImage(target, picture);
  p.restore();
  // No stroke settings were changed, so no endStroke call: the painter is restored here and the
  // painting noted directly.
  dc_->notePainted();
}

} // namespace surface
