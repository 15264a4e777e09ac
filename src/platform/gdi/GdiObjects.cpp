/*
 * Keeps every pen, brush and font in one hash from handle to description, with handles drawn from
 * a single increasing counter shared by the whole layer. Stock objects are made lazily on their
 * first request and cached per kind, so each kind always has the same handle. describe turns an
 * entry into the one-line form the call logs use.
 */
#include "platform/gdi/GdiObjects.h"

#include "platform/gdi/AnsiText.h"
#include "platform/gdi/CallLog.h"

#include <QHash>
#include <QStringList>

namespace gdi::objects {
namespace {

QHash<HGDIOBJ, GdiObject>& table() {
  static QHash<HGDIOBJ, GdiObject> objects;
  return objects;
}

// The black pen takes every field from the PenDesc defaults: solid, width 0, colour 0.
GdiObject makeStock(StockObject which) {
  GdiObject o;
  o.stock = true;
  switch (which) {
  case StockObject::BlackPen: o.kind = ObjectKind::Pen; break;
  case StockObject::WhiteBrush:
    o.kind = ObjectKind::Brush;
    o.brush = {BS_SOLID, RGB(255, 255, 255)};
    break;
  case StockObject::NullBrush:
    o.kind = ObjectKind::Brush;
    o.brush = {BS_NULL, 0};
    break;
  case StockObject::SystemFont:
    o.kind = ObjectKind::Font;
    o.font.lfHeight = 16;
    o.font.lfWeight = FW_BOLD;
    o.font.lfFaceName = "System";
    break;
  }
  return o;
}

} // namespace

Handle newHandle() {
  // Handles start at 0x1001 and are never reused.
  static Handle next = 0x1000;
  return ++next;
}

HGDIOBJ add(const GdiObject& object) {
  const HGDIOBJ h = newHandle();
  table().insert(h, object);
  return h;
}

const GdiObject* find(HGDIOBJ handle) {
  auto it = table().constFind(handle);
  // The pointer points into the hash and holds only until the table next changes.
  return it == table().constEnd() ? nullptr : &*it;
}

void remove(HGDIOBJ handle) { table().remove(handle); }

HGDIOBJ stock(StockObject which) {
  static QHash<int, HGDIOBJ> handles;
  auto it = handles.constFind(int(which));
  if (it != handles.constEnd()) return *it;
  const HGDIOBJ h = add(makeStock(which));
  // Marked stock, the object is never removed by DeleteObject, so the cached handle stays valid.
  handles.insert(int(which), h);
  return h;
}

QString describe(const GdiObject& o) {
  switch (o.kind) {
  case ObjectKind::Pen: {
    // A user-style pen adds its dash lengths, e.g. " pattern=4,2".
    QString s = QStringLiteral("pen style=%1 width=%2 color=%3").arg(hexValue(o.pen.style)).arg(o.pen.width).arg(hexValue(o.pen.color));
    if (!o.pen.pattern.isEmpty()) {
      QStringList parts;
      for (uint32_t v : o.pen.pattern) parts << QString::number(v);
      s += QStringLiteral(" pattern=") + parts.join(QLatin1Char(','));
    }
    return s;
  }
  case ObjectKind::Brush:
    return o.brush.style == BS_NULL ? QStringLiteral("brush null") : QStringLiteral("brush color=") + hexValue(o.brush.color);
  case ObjectKind::Font:
    return QStringLiteral("font \"%1\" height=%2 escapement=%3 weight=%4 italic=%5 underline=%6 charset=%7")
        .arg(fromAnsi(o.font.lfFaceName))
        .arg(o.font.lfHeight)
        .arg(o.font.lfEscapement)
        .arg(o.font.lfWeight)
        .arg(o.font.lfItalic)
        .arg(o.font.lfUnderline)
        .arg(o.font.lfCharSet);
  }
  // Reached only for a kind value outside the enumeration.
  return {};
}

} // namespace gdi::objects
