#pragma once
// The byte layout of a Windows metafile: the 18-byte header and the records,
// little-endian, sizes counted in 16-bit words. No placeable header is
// written: a metafile made by CreateMetaFileA has none, and its window extent
// record tells readers its size.

#include <QByteArray>
#include <cstdint>

namespace gdi::wmf {

enum Function : uint16_t {
  META_EOF = 0x0000,
  META_SETBKMODE = 0x0102,
  META_SELECTOBJECT = 0x012D,
  META_DELETEOBJECT = 0x01F0,
  META_SETTEXTCOLOR = 0x0209,
  META_SETWINDOWEXT = 0x020C,
  META_LINETO = 0x0213,
  META_MOVETO = 0x0214,
  META_CREATEPENINDIRECT = 0x02FA,
  META_CREATEFONTINDIRECT = 0x02FB,
  META_CREATEBRUSHINDIRECT = 0x02FC,
  META_POLYGON = 0x0324,
  META_ELLIPSE = 0x0418,
  META_TEXTOUT = 0x0521,
};

constexpr int kHeaderWords = 9;
constexpr int kFaceNameBytes = 32;

// One record under construction: parameters are appended in file order.
class Record {
public:
  explicit Record(Function function) : function_(function) {}
  Record& word(uint16_t value);
  Record& dword(uint32_t value);
  Record& bytes(const QByteArray& data); // padded to a whole word
  uint32_t sizeInWords() const { return 3 + uint32_t(params_.size() / 2); }
  QByteArray encode() const;

private:
  Function function_;
  QByteArray params_;
};

// The header of a file of `fileWords` words, whose object table needs
// `objectSlots` entries and whose largest record has `maxRecordWords` words.
QByteArray header(uint32_t fileWords, uint16_t objectSlots, uint32_t maxRecordWords);

} // namespace gdi::wmf
