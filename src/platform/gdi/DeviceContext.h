#pragma once
// A device context: the state a drawing call works with (the selected pen,
// brush and font, the current position, the text colour and background mode,
// the window extent) and the calls themselves with their GDI meaning. The
// backends (a QPainter target, a metafile file, a recorder) hear each call
// through the protected hooks; a hook may raise a program error, which then
// leaves the state as it was.
//
// The free functions of Gdi.h reach a context by its handle; drawing surfaces
// use the object directly.

#include "platform/gdi/CallLog.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/TextCache.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QList>
#include <QSet>
#include <memory>
#include <optional>
#include <vector>

namespace gdi {

class DeviceContext {
public:
  virtual ~DeviceContext();
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  HDC handle() const { return handle_; }
  static DeviceContext* find(HDC handle);
  // True while the object is selected into some live context (it cannot be deleted then).
  static bool isSelectedAnywhere(HGDIOBJ object);
  // Tells every context that the object is being deleted: a context that has
  // used it logs the deletion and its backend hears of it.
  static void objectDeleted(HGDIOBJ object);

  // Every later call on this context is also written to the log (none: nullptr).
  void setCallLog(CallLog* log) { log_ = log; }
  CallLog* callLog() const { return log_; }

  HGDIOBJ selectObject(HGDIOBJ object);               // the previous object of that kind; 0 on failure
  bool moveTo(int x, int y, POINT* previous);
  bool lineTo(int x, int y);
  // lineTo each of count points in turn.
  bool polylineTo(const POINT* points, int count);
  bool polygon(const QList<POINT>& points);           // at least two points
  bool ellipse(int left, int top, int right, int bottom);
  COLORREF setTextColor(COLORREF color);              // the previous colour
  int setBkMode(int mode);                            // the previous mode; 0 for an unknown mode
  bool textOut(int x, int y, const QByteArray& ansi); // top left of the text cell at (x, y)
  bool setWindowExt(int cx, int cy, SIZE* previous);

  // Measuring with the selected font, in device pixels.
  SIZE textExtent(const QByteArray& ansi) const;
  TEXTMETRIC textMetrics() const;
  virtual int deviceCaps(int index) const;

  HGDIOBJ selected(ObjectKind kind) const;
  const PenDesc& pen() const;
  const BrushDesc& brush() const;
  const LOGFONT& font() const;
  POINT position() const { return position_; }
  COLORREF textColor() const { return textColor_; }
  int bkMode() const { return bkMode_; }

protected:
  // A context starts with the black pen, the given brush, the system font,
  // black text and the given background mode.
  DeviceContext(StockObject initialBrush, int initialBkMode);

  virtual int logicalDpiX() const { return 96; }
  virtual int logicalDpiY() const { return 96; }
  virtual bool antialiasedText() const { return true; }

  virtual void onSelect(HGDIOBJ, const GdiObject&) {}
  virtual void onMoveTo(POINT) {}
  virtual void onLine(POINT, POINT) {}
  // A run of lines from `from` through count points; by default onLine for each.
  virtual void onLines(POINT from, const POINT* points, int count);
  virtual void onPolygon(const QList<POINT>&) {}
  virtual void onEllipse(int, int, int, int) {} // left, top, right, bottom
  virtual void onTextOut(POINT, const QByteArray&) {}
  virtual void onTextColor(COLORREF) {}
  virtual void onBkMode(int) {}
  virtual void onWindowExt(SIZE) {}
  virtual void onObjectDeleted(HGDIOBJ) {}

  void log(const QString& name, QList<double> args, const QString& detail = QString()) const;

  // The Qt font of the selected font and its metrics, made once for a run of
  // text in the same font.
  const QFont& selectedQFont() const;
  const QFontMetrics& selectedMetrics() const;

  // The shaped glyphs of a text in the selected font, laid out once and
  // kept: labels draw the same letters again and again. `ascent` is the
  // layout's baseline below its top.
  struct ShapedText {
    QList<QGlyphRun> runs;
    qreal ascent = 0;
  };
  const ShapedText& shapedText(const QByteArray& ansi) const;

private:
  struct FontCache {
    LOGFONT font;
    bool antialiased = false;
    QFont qfont;
    std::optional<QFontMetrics> metrics;
    std::optional<TEXTMETRIC> textMetrics;
    TextCache<SIZE> extents; // of the texts measured in this font
    TextCache<ShapedText> shaped; // of the texts drawn in this font
  };
  // The fonts used last (a label switches between a few), the latest first.
  mutable std::vector<std::unique_ptr<FontCache>> fontCache_;
  FontCache& cachedFont() const;

  HDC handle_;
  HGDIOBJ pen_;
  HGDIOBJ brush_;
  HGDIOBJ font_;
  POINT position_;
  COLORREF textColor_ = 0;
  int bkMode_;
  SIZE windowExt_{1, 1};
  CallLog* log_ = nullptr;
  QSet<HGDIOBJ> used_; // objects selected here and not yet deleted
};

} // namespace gdi
