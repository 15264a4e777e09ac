/*
 * Turns drawing calls into Windows metafile records kept in memory, then writes the header and
 * body to the file on close. Each handler encodes its arguments through wmf::Record, checking
 * every 16-bit value, and append() gathers the bytes while tracking the largest record for the
 * header. Selecting an unknown object first writes its creation record into a slot of the object
 * table, and deleting it frees that slot for reuse. close() must come last: it appends the end
 * record and sizes the header from the finished body.
 */
#include "platform/gdi/MetafileDC.h"

#include "platform/vb/VbError.h"

namespace gdi {
namespace {

// Raises Overflow for any value outside the signed 16-bit range; otherwise returns its
// two's-complement bits, so -1 becomes 0xFFFF and 32767 stays 0x7FFF.
uint16_t checked(int64_t value, const char* what) {
  if (value < -32768 || value > 32767)
    vb::Raise(vb::err::Overflow, QStringLiteral("The metafile %1 %2 is outside the range -32768 to 32767.")
                                     .arg(QLatin1String(what))
                                     .arg(value));
  return uint16_t(int16_t(value));
}

uint16_t x16(int v) { return checked(v, "coordinate"); }

} // namespace

std::unique_ptr<MetafileDC> MetafileDC::create(const QString& path) {
  return std::unique_ptr<MetafileDC>(new MetafileDC(path));
}

MetafileDC::MetafileDC(const QString& path) : DeviceContext(StockObject::WhiteBrush, OPAQUE), file_(path) {}

// Finds the shortest even period at which the dash/gap cycle repeats and picks a style by its
// number of pairs. One pair is a dash when the dash is longer than the gap, otherwise a dot; two
// pairs are dash-dot; more are dash-dot-dot. Example: {5,2,5,2} repeats at p=2 and 5>2 gives
// PS_DASH; {3} becomes {3,3} with period 2, and 3>3 is false, so it gives PS_DOT; an empty pattern
// also gives PS_DOT.
uint32_t MetafileDC::standardStyleOf(const QList<uint32_t>& pattern) {
  QList<uint32_t> cycle = pattern;
  if (cycle.size() % 2) cycle += pattern; // an odd pattern swaps dash and gap on its second run
  qsizetype period = cycle.size();
  for (qsizetype p = 2; p < cycle.size(); p += 2) {
    if (cycle.size() % p) continue;
    bool repeats = true;
    for (qsizetype i = p; i < cycle.size() && repeats; ++i) repeats = cycle[i] == cycle[i - p];
    if (repeats) {
      period = p;
      break;
    }
  }
  if (period <= 2) return cycle.value(0) > cycle.value(1) ? PS_DASH : PS_DOT;
  return period == 4 ? PS_DASHDOT : PS_DASHDOTDOT;
}

// Keeps the encoded bytes for close() and the size of the largest record, which the header
// reports.
void MetafileDC::append(const wmf::Record& record) {
  body_.append(record.encode());
  maxRecordWords_ = std::max(maxRecordWords_, record.sizeInWords());
}

wmf::Record MetafileDC::creationRecord(const GdiObject& o) const {
  switch (o.kind) {
  case ObjectKind::Pen: {
    // Only the style kind is replaced, and the cap and join bits are kept; the record's style
    // field is 16 bits wide.
    uint32_t kind = o.pen.style & PS_STYLE_MASK;
    if (kind == PS_USERSTYLE) kind = standardStyleOf(o.pen.pattern);
    const uint32_t style = kind | (o.pen.style & (PS_ENDCAP_MASK | PS_JOIN_MASK));
    wmf::Record r(wmf::META_CREATEPENINDIRECT);
    // The width is written as a point whose second coordinate is zero.
    r.word(uint16_t(style)).word(checked(o.pen.width, "pen width")).word(0).dword(o.pen.color);
    return r;
  }
  case ObjectKind::Brush: {
    wmf::Record r(wmf::META_CREATEBRUSHINDIRECT);
    // The trailing zero word fills the hatch field.
    r.word(uint16_t(o.brush.style)).dword(o.brush.color).word(0);
    return r;
  }
  // Fonts leave the switch and are encoded by the code after it.
  case ObjectKind::Font: break;
  }
  const LOGFONT& f = o.font;
  // The face name is cut to 31 bytes and zero-padded to 32, so it always ends in at least one zero
  // byte; a 5-byte name gets 27 zeros.
  QByteArray face = f.lfFaceName.left(wmf::kFaceNameBytes - 1);
  face.append(QByteArray(wmf::kFaceNameBytes - face.size(), '\0'));
  wmf::Record r(wmf::META_CREATEFONTINDIRECT);
  r.word(checked(f.lfHeight, "font height"))
      .word(checked(f.lfWidth, "font width"))
      .word(checked(f.lfEscapement, "font escapement"))
      .word(checked(f.lfOrientation, "font orientation"))
      .word(checked(f.lfWeight, "font weight"));
  // The eight one-byte LOGFONT fields are packed as single bytes, not words.
  const char flags[8] = {char(f.lfItalic),       char(f.lfUnderline),     char(f.lfStrikeOut), char(f.lfCharSet),
                         char(f.lfOutPrecision), char(f.lfClipPrecision), char(f.lfQuality),   char(f.lfPitchAndFamily)};
  r.bytes(QByteArray(flags, 8)).bytes(face);
  return r;
}

void MetafileDC::onSelect(HGDIOBJ handle, const GdiObject& object) {
  auto known = slots_.constFind(handle);
  if (known == slots_.constEnd()) {
    const wmf::Record create = creationRecord(object); // checks the values before the table changes
    int slot = tableSize_;
    // A freed slot is reused, lowest first. Only when none is free does the table grow, and the
    // growth is checked so the count fits the header's 16-bit field.
    if (!freeSlots_.empty()) {
      slot = freeSlots_.top();
      freeSlots_.pop();
    } else {
      checked(tableSize_ + 1, "object count");
      ++tableSize_;
    }
    known = slots_.insert(handle, uint16_t(slot));
    append(create);
  }
  // Every select, new or repeated, writes a SELECTOBJECT naming the object's slot.
  append(wmf::Record(wmf::META_SELECTOBJECT).word(*known));
}

void MetafileDC::onObjectDeleted(HGDIOBJ handle) {
  const auto known = slots_.constFind(handle);
  // An object never selected has no slot and writes nothing; after close() no record is added.
  if (known == slots_.constEnd() || closed_) return;
  const uint16_t slot = *known;
  slots_.erase(known);
  freeSlots_.push(slot);
  append(wmf::Record(wmf::META_DELETEOBJECT).word(slot));
}

// The y coordinate precedes x in this record.
void MetafileDC::onMoveTo(POINT p) { append(wmf::Record(wmf::META_MOVETO).word(x16(p.y)).word(x16(p.x))); }

// The start point is not written: a LINETO continues from the current position left by the
// previous record.
void MetafileDC::onLine(POINT, POINT to) { append(wmf::Record(wmf::META_LINETO).word(x16(to.y)).word(x16(to.x))); }

void MetafileDC::onPolygon(const QList<POINT>& points) {
  wmf::Record r(wmf::META_POLYGON);
  r.word(checked(points.size(), "point count"));
  // Points are written x then y, unlike MOVETO and LINETO.
  for (const POINT& p : points) r.word(x16(p.x)).word(x16(p.y));
  append(r);
}

void MetafileDC::onEllipse(int left, int top, int right, int bottom) {
  // The rectangle is written in reverse order: bottom, right, top, left.
  append(wmf::Record(wmf::META_ELLIPSE).word(x16(bottom)).word(x16(right)).word(x16(top)).word(x16(left)));
}

void MetafileDC::onTextOut(POINT at, const QByteArray& text) {
  wmf::Record r(wmf::META_TEXTOUT);
  // The length precedes the text, which Record::bytes pads to a whole word, and the position
  // follows it.
  r.word(checked(text.size(), "text length")).bytes(text).word(x16(at.y)).word(x16(at.x));
  append(r);
}

void MetafileDC::onTextColor(COLORREF color) { append(wmf::Record(wmf::META_SETTEXTCOLOR).dword(color)); }

void MetafileDC::onBkMode(int mode) { append(wmf::Record(wmf::META_SETBKMODE).word(uint16_t(mode))); }

void MetafileDC::onWindowExt(SIZE extent) {
  append(wmf::Record(wmf::META_SETWINDOWEXT).word(x16(extent.cy)).word(x16(extent.cx)));
}

void MetafileDC::close() {
  closed_ = true;
  append(wmf::Record(wmf::META_EOF));
  const uint32_t words = wmf::kHeaderWords + uint32_t(body_.size() / 2);
  // The table size is the most slots ever in use, not the number still live, because tableSize_
  // only grows.
  file_.device().write(wmf::header(words, uint16_t(tableSize_), maxRecordWords_));
  file_.device().write(body_);
  file_.commit();
}

} // namespace gdi
