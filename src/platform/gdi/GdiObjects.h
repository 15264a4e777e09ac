#pragma once
// The process-wide table of pens, brushes and fonts behind their handles. An
// object lives from its creation to DeleteObject and can be selected into any
// device context meanwhile; the stock objects a context starts with are never
// deleted.

#include "platform/gdi/GdiTypes.h"

#include <QString>

namespace gdi {

enum class ObjectKind { Pen, Brush, Font };

struct GdiObject {
  ObjectKind kind = ObjectKind::Pen;
  PenDesc pen;
  BrushDesc brush;
  LOGFONT font;
  bool stock = false;
};

enum class StockObject { BlackPen, WhiteBrush, NullBrush, SystemFont };

namespace objects {

// A new handle, unique among every handle of this layer (objects, device
// contexts, metafiles), so one kind is never taken for another.
Handle newHandle();

HGDIOBJ add(const GdiObject& object);
const GdiObject* find(HGDIOBJ handle);
void remove(HGDIOBJ handle);
HGDIOBJ stock(StockObject which);

// One line naming the object's kind and description, for call logs.
QString describe(const GdiObject& object);

} // namespace objects
} // namespace gdi
