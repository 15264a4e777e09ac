/*
 * Implements the handle-based drawing calls by finding the DeviceContext behind a handle, turning
 * unknown handles and bad arguments into 0 or false, and passing the rest on to the context. The
 * Create calls build a GdiObject and register it in the shared object table, which SelectObject
 * and DeleteObject then consult. Open metafiles are owned here in a map keyed by their context
 * handle until CloseMetaFile or DiscardMetaFile removes them; a closed one leaves only a handle in
 * a set. A metafile that cannot be written leaves its description in one shared string that
 * MetafileError reads.
 */
#include "platform/gdi/Gdi.h"

#include "platform/gdi/AnsiText.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/MetafileDC.h"
#include "platform/vb/VbError.h"

#include <QSet>
#include <map>
#include <memory>

namespace gdi {
namespace {

constexpr int kMaxUserStyleEntries = 16;

// Erasing an entry destroys its MetafileDC, which is how DiscardMetaFile drops a file without
// writing it.
std::map<HDC, std::unique_ptr<MetafileDC>>& openMetafiles() {
  static std::map<HDC, std::unique_ptr<MetafileDC>> files;
  return files;
}

QSet<HMETAFILE>& closedMetafiles() {
  static QSet<HMETAFILE> handles;
  return handles;
}

// Overwritten by each failure and never cleared by a success, so it can describe an older failure.
QString& metafileError() {
  static QString why;
  return why;
}

HGDIOBJ addPen(const PenDesc& pen) {
  GdiObject o;
  o.kind = ObjectKind::Pen;
  o.pen = pen;
  return objects::add(o);
}

// Count is taken in the string's characters before conversion; a count past the end takes the
// whole text.
QByteArray ansiPrefix(const QString& text, int count) { return toAnsi(text.left(count)); }

} // namespace

HPEN CreatePen(int style, int width, COLORREF color) {
  // Only styles 0 to 6 pass, so PS_USERSTYLE and any cap or join bits fail here; a negative width
  // becomes 0.
  if (style < int(PS_SOLID) || style > int(PS_INSIDEFRAME)) return 0;
  return addPen({uint32_t(style), std::max(width, 0), color, {}, false});
}

HPEN ExtCreatePen(uint32_t style, uint32_t width, const LOGBRUSH& brush, uint32_t styleCount, const int32_t* styleArray) {
  const uint32_t kind = style & PS_STYLE_MASK;
  // A width above 0x7FFFFFFF turns negative in the cast and fails.
  if (kind > PS_USERSTYLE || int32_t(width) < 0) return 0;
  PenDesc pen{style, int32_t(width), brush.lbColor, {}, true};
  // A null brush keeps the cap and join bits but swaps the style nibble, e.g. 0x2201 becomes
  // 0x2205; any brush style besides solid and null fails.
  if (brush.lbStyle == BS_NULL) pen.style = (style & ~PS_STYLE_MASK) | PS_NULL;
  else if (brush.lbStyle != BS_SOLID) return 0;
  if (kind == PS_USERSTYLE) {
    if (styleCount == 0 || styleCount > kMaxUserStyleEntries || !styleArray) return 0;
    for (uint32_t i = 0; i < styleCount; ++i) {
      if (styleArray[i] < 0) return 0;
      pen.pattern.append(uint32_t(styleArray[i]));
    }
  } else if (styleCount != 0) {
    return 0;
  }
  return addPen(pen);
}

HBRUSH CreateSolidBrush(COLORREF color) {
  GdiObject o;
  o.kind = ObjectKind::Brush;
  // The high byte is dropped, so 0x01FF0000 is stored as 0x00FF0000.
  o.brush = {BS_SOLID, color & 0xFFFFFF};
  return objects::add(o);
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, uint32_t italic,
                  uint32_t underline, uint32_t strikeOut, uint32_t charSet, uint32_t outPrecision,
                  uint32_t clipPrecision, uint32_t quality, uint32_t pitchAndFamily, const QString& face) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  lf.lfItalic = uint8_t(italic);
  lf.lfUnderline = uint8_t(underline);
  lf.lfStrikeOut = uint8_t(strikeOut);
  lf.lfCharSet = uint8_t(charSet);
  lf.lfOutPrecision = uint8_t(outPrecision);
  lf.lfClipPrecision = uint8_t(clipPrecision);
  lf.lfQuality = uint8_t(quality);
  lf.lfPitchAndFamily = uint8_t(pitchAndFamily);
  // Each flag and enumeration argument keeps only its low 8 bits; the face name is trimmed in
  // CreateFontIndirectA.
  lf.lfFaceName = toAnsi(face);
  return CreateFontIndirectA(lf);
}

HFONT CreateFontIndirectA(const LOGFONT& font) {
  GdiObject o;
  o.kind = ObjectKind::Font;
  o.font = font;
  // The description holds the name with its ending zero in LF_FACESIZE bytes.
  const int zero = o.font.lfFaceName.indexOf('\0');
  if (zero >= 0) o.font.lfFaceName.truncate(zero);
  // A 40-byte name keeps its first 31 bytes.
  o.font.lfFaceName.truncate(LF_FACESIZE - 1);
  return objects::add(o);
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  DeviceContext* context = DeviceContext::find(dc);
  return context ? context->selectObject(object) : 0;
}

bool DeleteObject(HGDIOBJ object) {
  const GdiObject* o = objects::find(object);
  if (!o) return false;
  // Stock objects report success but stay in the table.
  if (o->stock) return true;
  if (DeviceContext::isSelectedAnywhere(object)) return false;
  // The contexts hear of the deletion while the handle still resolves in the table.
  DeviceContext::objectDeleted(object);
  objects::remove(object);
  return true;
}

bool MoveToEx(HDC dc, int x, int y, POINT* previous) {
  DeviceContext* context = DeviceContext::find(dc);
  return context && context->moveTo(x, y, previous);
}

bool LineTo(HDC dc, int x, int y) {
  DeviceContext* context = DeviceContext::find(dc);
  return context && context->lineTo(x, y);
}

bool PolylineTo(HDC dc, const POINT* points, int count) {
  DeviceContext* context = DeviceContext::find(dc);
  // A null array passes only with a count of 0, which forwards an empty run.
  if (!context || (!points && count > 0) || count < 0) return false;
  return context->polylineTo(points, count);
}

bool Polygon(HDC dc, const POINT* points, int count) {
  DeviceContext* context = DeviceContext::find(dc);
  if (!context || !points || count < 2) return false;
  return context->polygon(QList<POINT>(points, points + count));
}

bool Ellipse(HDC dc, int left, int top, int right, int bottom) {
  DeviceContext* context = DeviceContext::find(dc);
  return context && context->ellipse(left, top, right, bottom);
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
  DeviceContext* context = DeviceContext::find(dc);
  // The colour is cut to 24 bits, so no stored colour can equal CLR_INVALID.
  return context ? context->setTextColor(color & 0xFFFFFF) : CLR_INVALID;
}

int SetBkMode(HDC dc, int mode) {
  DeviceContext* context = DeviceContext::find(dc);
  return context ? context->setBkMode(mode) : 0;
}

bool TextOutA(HDC dc, int x, int y, const QString& text, int count) {
  DeviceContext* context = DeviceContext::find(dc);
  if (!context || count < 0) return false;
  return context->textOut(x, y, ansiPrefix(text, count));
}

bool GetTextExtentPoint32A(HDC dc, const QString& text, int count, SIZE* size) {
  DeviceContext* context = DeviceContext::find(dc);
  if (!context || count < 0 || !size) return false;
  *size = context->textExtent(ansiPrefix(text, count));
  return true;
}

bool GetTextMetricsA(HDC dc, TEXTMETRIC* metrics) {
  DeviceContext* context = DeviceContext::find(dc);
  if (!context || !metrics) return false;
  *metrics = context->textMetrics();
  return true;
}

int GetDeviceCaps(HDC dc, int index) {
  DeviceContext* context = DeviceContext::find(dc);
  return context ? context->deviceCaps(index) : 0;
}

HDC CreateMetaFileA(const QString& path) {
  std::unique_ptr<MetafileDC> file;
  try {
    file = MetafileDC::create(path);
  } catch (const vb::VbError& e) {
    metafileError() = e.description();
    return 0;
  }
  const HDC handle = file->handle();
  openMetafiles()[handle] = std::move(file);
  return handle;
}

bool SetWindowExtEx(HDC dc, int cx, int cy, SIZE* previous) {
  DeviceContext* context = DeviceContext::find(dc);
  return context && context->setWindowExt(cx, cy, previous);
}

HMETAFILE CloseMetaFile(HDC dc) {
  auto it = openMetafiles().find(dc);
  if (it == openMetafiles().end()) {
    metafileError() = QStringLiteral("No metafile is open in that context.");
    return 0;
  }
  // The entry leaves the map before writing, so even a failed close ends the context and destroys
  // the MetafileDC when this scope ends.
  const std::unique_ptr<MetafileDC> file = std::move(it->second);
  openMetafiles().erase(it);
  try {
    file->close();
  } catch (const vb::VbError& e) {
    metafileError() = e.description();
    return 0;
  }
  // The handle comes from the shared counter, so it cannot equal a context or object handle.
  const HMETAFILE handle = objects::newHandle();
  closedMetafiles().insert(handle);
  return handle;
}

// True only the first time for a handle; the written file is left alone.
bool DeleteMetaFile(HMETAFILE metafile) { return closedMetafiles().remove(metafile); }

bool DiscardMetaFile(HDC dc) { return openMetafiles().erase(dc) == 1; }

QString MetafileError() { return metafileError(); }

} // namespace gdi
