#pragma once
// The QPainter backend: the calls draw on whatever the subclass paints on
// (an image, a printer page), in device pixels. Pens keep their width, caps,
// joins and dash patterns (a user pattern in logical units); fonts are the
// substitutes of their faces, turned by their escapement. A run of LineTo
// calls from one MoveToEx is one polyline, as GDI draws it (a dash pattern
// runs on across its points); it is drawn when the run ends: at the next
// call that is not a LineTo, and before anyone paints on the painter or reads
// the picture.

#include "platform/gdi/DeviceContext.h"

#include <QPainter>
#include <QRegion>
#include <optional>

namespace gdi {

class PainterDC : public DeviceContext {
public:
  // The painter drawing on the target, started when needed. Drawing surfaces
  // draw their own strokes through it.
  QPainter& painter() {
    flushLines();
    return clipped(activePainter());
  }
  // Called by whoever painted on painter() directly, so the target can show it.
  void notePainted() { painted(); }

  // Keeps what is drawn from now on inside a region of device pixels; none
  // lets it reach everywhere again.
  void setClip(std::optional<QRegion> pixels);

  bool antialiased() const { return antialiased_; }

  static QPen qpenFor(const PenDesc& pen);

protected:
  PainterDC(StockObject initialBrush, int initialBkMode, bool antialiased);

  virtual QPainter& activePainter() = 0;
  virtual void painted() {}
  bool antialiasedText() const override { return antialiased_; }

  // Draws the run of lines not drawn yet.
  void flushLines();

  void onSelect(HGDIOBJ, const GdiObject&) override { flushLines(); }
  void onMoveTo(POINT) override { flushLines(); }
  void onLine(POINT from, POINT to) override;
  void onLines(POINT from, const POINT* points, int count) override;
  void onPolygon(const QList<POINT>& points) override;
  void onEllipse(int left, int top, int right, int bottom) override;
  void onTextOut(POINT at, const QByteArray& text) override;

private:
  QPainter& prepared(bool withBrush);
  // The painter with the clip set on it (a painter begun anew has none).
  QPainter& clipped(QPainter& p);

  bool antialiased_;
  std::optional<QRegion> clip_;
  QPolygon run_;
  // The pen of the last text, kept: setting a painter's pen by colour
  // builds a pen each time, and every letter of a label is a text.
  QPen textPen_;
  // The Qt pen of the last pen drawn with.
  bool qpenMade_ = false;
  PenDesc qpenOf_;
  QPen qpen_;
};

} // namespace gdi
