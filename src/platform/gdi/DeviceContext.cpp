/*
 * Holds the state that every device context shares: the selected pen, brush and font handles, the
 * position, text colour, background mode and window extent. It also keeps a registry of live
 * contexts, so that deleting a GDI object reaches each context that used it. A drawing call first
 * hands its arguments to a virtual hook for the subclass to draw, then writes a record to the call
 * log if one is attached, and then stores the new state. Font work goes through a small
 * per-context cache keyed on the selected LOGFONT and the antialiasing choice.
 */
#include "platform/gdi/DeviceContext.h"

#include "platform/gdi/AnsiText.h"
#include "platform/gdi/FixedTextMetrics.h"
#include "platform/gdi/FontSubstitution.h"

#include <QFontMetrics>
#include <QHash>
#include <QTextLayout>
#include <vector>

namespace gdi {
namespace {

// The live contexts, found by handle and walked in a list: a hash's walk
// passes all its buckets, and every DeleteObject walks the contexts twice
// (a label's every letter deletes its font).
struct Registry {
  // The handle lookup serves find(). The vector makes the walks in isSelectedAnywhere and
  // objectDeleted cost only as many steps as there are live contexts.
  QHash<HDC, DeviceContext*> byHandle;
  std::vector<DeviceContext*> all;
};

Registry& registry() {
  // A function-local static exists before the first context registers, whatever the order of
  // static initialization.
  static Registry contexts;
  return contexts;
}

} // namespace

// A new context starts with the stock black pen, the stock system font and the brush its subclass
// asks for. It registers at once, so find() and the deletion walks see it.
DeviceContext::DeviceContext(StockObject initialBrush, int initialBkMode)
    : handle_(objects::newHandle()),
      pen_(objects::stock(StockObject::BlackPen)),
      brush_(objects::stock(initialBrush)),
      font_(objects::stock(StockObject::SystemFont)),
      bkMode_(initialBkMode) {
  registry().byHandle.insert(handle_, this);
  registry().all.push_back(this);
}

DeviceContext::~DeviceContext() {
  registry().byHandle.remove(handle_);
  // Unregistering here keeps the registry from holding a pointer to a destroyed context.
  std::erase(registry().all, this);
}

// Gives nullptr for a handle that no live context owns.
DeviceContext* DeviceContext::find(HDC handle) { return registry().byHandle.value(handle, nullptr); }

// Only the three slots selected now count; an object that was selected and later replaced is not
// reported.
bool DeviceContext::isSelectedAnywhere(HGDIOBJ object) {
  for (const DeviceContext* dc : registry().all)
    if (dc->pen_ == object || dc->brush_ == object || dc->font_ == object) return true;
  return false;
}

void DeviceContext::objectDeleted(HGDIOBJ object) {
  for (DeviceContext* dc : registry().all) {
    // A context hears of the deletion only when removing the object from its used_ succeeds.
    if (!dc->used_.remove(object)) continue;
    dc->onObjectDeleted(object);
    if (!dc->log_) continue;
    // The log line is written only while objects::find still knows the handle.
    if (const GdiObject* o = objects::find(object)) dc->log(QStringLiteral("DeleteObject"), {}, objects::describe(*o));
  }
}

void DeviceContext::log(const QString& name, QList<double> args, const QString& detail) const {
  if (log_) log_->add({name, std::move(args), detail});
}

// An unknown handle returns 0 and changes nothing. An object that is not a pen or a brush goes to
// the font slot. The handle that held the slot is returned, so the caller can select it back.
HGDIOBJ DeviceContext::selectObject(HGDIOBJ object) {
  const GdiObject* o = objects::find(object);
  if (!o) return 0;
  onSelect(object, *o);
  if (log_) log(QStringLiteral("SelectObject"), {}, objects::describe(*o));
  used_.insert(object);
  HGDIOBJ* slot = o->kind == ObjectKind::Pen ? &pen_ : o->kind == ObjectKind::Brush ? &brush_ : &font_;
  const HGDIOBJ previous = *slot;
  *slot = object;
  return previous;
}

bool DeviceContext::moveTo(int x, int y, POINT* previous) {
  onMoveTo({x, y});
  if (log_) log(QStringLiteral("MoveToEx"), {double(x), double(y)});
  // previous may be null; when given, it gets the old position before it is overwritten.
  if (previous) *previous = position_;
  position_ = {x, y};
  return true;
}

bool DeviceContext::lineTo(int x, int y) {
  // The hook gets the line from the current position before the position moves to its end.
  onLine(position_, {x, y});
  if (log_) log(QStringLiteral("LineTo"), {double(x), double(y)});
  position_ = {x, y};
  return true;
}

bool DeviceContext::polylineTo(const POINT* points, int count) {
  // A count of zero or less draws nothing and still succeeds; otherwise points must hold count
  // entries, since points[count - 1] is read.
  if (count <= 0) return true;
  onLines(position_, points, count);
  if (log_)
    for (int k = 0; k < count; ++k) log(QStringLiteral("LineTo"), {double(points[k].x), double(points[k].y)});
  position_ = points[count - 1];
  return true;
}

// One onLine per segment, each starting where the last ended. From (10,10) through (20,10) and
// (20,20), this gives (10,10)-(20,10), then (20,10)-(20,20).
void DeviceContext::onLines(POINT from, const POINT* points, int count) {
  for (int k = 0; k < count; ++k) {
    onLine(from, points[k]);
    from = points[k];
  }
}

bool DeviceContext::polygon(const QList<POINT>& points) {
  // Fewer than two points fail without drawing or logging.
  if (points.size() < 2) return false;
  onPolygon(points);
  QList<double> args;
  for (const POINT& p : points) args << p.x << p.y;
  log(QStringLiteral("Polygon"), args);
  return true;
}

bool DeviceContext::ellipse(int left, int top, int right, int bottom) {
  onEllipse(left, top, right, bottom);
  if (log_) log(QStringLiteral("Ellipse"), {double(left), double(top), double(right), double(bottom)});
  return true;
}

COLORREF DeviceContext::setTextColor(COLORREF color) {
  onTextColor(color);
  if (log_) log(QStringLiteral("SetTextColor"), {double(color)});
  const COLORREF previous = textColor_;
  textColor_ = color;
  return previous;
}

int DeviceContext::setBkMode(int mode) {
  // Any mode other than TRANSPARENT or OPAQUE returns 0 and keeps the current mode.
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  onBkMode(mode);
  log(QStringLiteral("SetBkMode"), {double(mode)});
  const int previous = bkMode_;
  bkMode_ = mode;
  return previous;
}

bool DeviceContext::textOut(int x, int y, const QByteArray& ansi) {
  onTextOut({x, y}, ansi);
  // The log shows the bytes decoded by fromAnsi, in quotes.
  if (log_) log(QStringLiteral("TextOut"), {double(x), double(y)}, QLatin1Char('"') + fromAnsi(ansi) + QLatin1Char('"'));
  return true;
}

bool DeviceContext::setWindowExt(int cx, int cy, SIZE* previous) {
  onWindowExt({cx, cy});
  log(QStringLiteral("SetWindowExtEx"), {double(cx), double(cy)});
  if (previous) *previous = windowExt_;
  windowExt_ = {cx, cy};
  return true;
}

namespace {
// Two fonts share a cache entry only when every compared field is equal.
bool sameFont(const LOGFONT& a, const LOGFONT& b) {
  return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfEscapement == b.lfEscapement &&
         a.lfOrientation == b.lfOrientation && a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
         a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut && a.lfCharSet == b.lfCharSet &&
         a.lfOutPrecision == b.lfOutPrecision && a.lfClipPrecision == b.lfClipPrecision &&
         a.lfQuality == b.lfQuality && a.lfPitchAndFamily == b.lfPitchAndFamily && a.lfFaceName == b.lfFaceName;
}
} // namespace

DeviceContext::FontCache& DeviceContext::cachedFont() const {
  const LOGFONT& lf = font();
  const bool antialiased = antialiasedText();
  // A hit is swapped to the front, so repeated lookups for the font in use stop at the first
  // entry.
  for (std::size_t k = 0; k < fontCache_.size(); ++k) {
    if (fontCache_[k]->antialiased != antialiased || !sameFont(fontCache_[k]->font, lf)) continue;
    if (k > 0) std::swap(fontCache_[0], fontCache_[k]);
    return *fontCache_[0];
  }
  constexpr std::size_t kFontsKept = 8;
  // With eight fonts kept, the entry at the back is dropped before the new one goes in front.
  // Entries live behind unique_ptr, so a returned reference survives reordering until that entry
  // is dropped.
  if (fontCache_.size() >= kFontsKept) fontCache_.pop_back();
  auto made = std::make_unique<FontCache>();
  made->font = lf;
  made->antialiased = antialiased;
  made->qfont = qfontFor(lf, antialiased);
  made->metrics.emplace(made->qfont);
  fontCache_.insert(fontCache_.begin(), std::move(made));
  return *fontCache_[0];
}

const QFont& DeviceContext::selectedQFont() const { return cachedFont().qfont; }

// The text is decoded with the font's encoding and laid out as one line. Its glyph runs and ascent
// are cached per byte string in the current font's entry; an invalid line caches an empty result.
const DeviceContext::ShapedText& DeviceContext::shapedText(const QByteArray& ansi) const {
  FontCache& cache = cachedFont();
  if (const ShapedText* known = cache.shaped.find(ansi)) return *known;
  QTextLayout layout(decodeFaceText(encodingOf(font()), ansi), cache.qfont);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  ShapedText shaped;
  if (line.isValid()) {
    shaped.runs = layout.glyphRuns();
    shaped.ascent = line.ascent();
  }
  return cache.shaped.insert(ansi, std::move(shaped));
}

const QFontMetrics& DeviceContext::selectedMetrics() const { return *cachedFont().metrics; }

SIZE DeviceContext::textExtent(const QByteArray& ansi) const {
  // A fixed metrics rule, when present, decides the size without touching the font cache.
  if (const auto rule = fixedTextMetrics()) return ruleTextExtent(*rule, font(), ansi);
  FontCache& cache = cachedFont();
  // Labels measure the same letters again and again in one font.
  if (const SIZE* known = cache.extents.find(ansi)) return *known;
  const QFontMetrics& metrics = *cache.metrics;
  const QString text = decodeFaceText(encodingOf(font()), ansi);
  // The width is the advance of the decoded text and the height is the font's ascent plus descent,
  // so an empty string gives zero width but full height.
  const SIZE extent{metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent()};
  return cache.extents.insert(ansi, extent);
}

TEXTMETRIC DeviceContext::textMetrics() const {
  if (const auto rule = fixedTextMetrics()) return ruleTextMetrics(*rule, font());
  FontCache& cache = cachedFont();
  if (cache.textMetrics) return *cache.textMetrics;
  const QFont& qfont = cache.qfont;
  const QFontMetrics& metrics = *cache.metrics;
  TEXTMETRIC tm;
  tm.tmAscent = metrics.ascent();
  tm.tmDescent = metrics.descent();
  tm.tmHeight = tm.tmAscent + tm.tmDescent;
  // Internal leading is the part of the height above the pixel size, and never less than 0. For
  // example, ascent 13 and descent 3 with pixel size 13 give height 16 and leading 3.
  tm.tmInternalLeading = std::max(0, tm.tmHeight - qfont.pixelSize());
  tm.tmExternalLeading = std::max(0, metrics.leading());
  tm.tmAveCharWidth = metrics.averageCharWidth();
  tm.tmMaxCharWidth = metrics.maxWidth();
  // A weight of 0 or less reports as FW_NORMAL.
  tm.tmWeight = font().lfWeight <= 0 ? FW_NORMAL : font().lfWeight;
  cache.textMetrics = tm;
  return tm;
}

// Only the logical pixel densities are answered; any other index gives 0.
int DeviceContext::deviceCaps(int index) const {
  if (index == LOGPIXELSX) return logicalDpiX();
  if (index == LOGPIXELSY) return logicalDpiY();
  return 0;
}

HGDIOBJ DeviceContext::selected(ObjectKind kind) const {
  return kind == ObjectKind::Pen ? pen_ : kind == ObjectKind::Brush ? brush_ : font_;
}

// These dereference the object table's result unchecked, so each selected handle must still be
// known to it.
const PenDesc& DeviceContext::pen() const { return objects::find(pen_)->pen; }
const BrushDesc& DeviceContext::brush() const { return objects::find(brush_)->brush; }
const LOGFONT& DeviceContext::font() const { return objects::find(font_)->font; }

} // namespace gdi
