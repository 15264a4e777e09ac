#include "platform/gdi/WmfFormat.h"

namespace gdi::wmf {
namespace {

void putWord(QByteArray& out, uint16_t v) {
  out.append(char(v & 0xFF));
  out.append(char(v >> 8));
}

void putDword(QByteArray& out, uint32_t v) {
  putWord(out, uint16_t(v & 0xFFFF));
  putWord(out, uint16_t(v >> 16));
}

} // namespace

Record& Record::word(uint16_t value) {
  putWord(params_, value);
  return *this;
}

Record& Record::dword(uint32_t value) {
  putDword(params_, value);
  return *this;
}

Record& Record::bytes(const QByteArray& data) {
  params_.append(data);
  if (data.size() % 2) params_.append('\0');
  return *this;
}

QByteArray Record::encode() const {
  QByteArray out;
  putDword(out, sizeInWords());
  putWord(out, function_);
  out.append(params_);
  return out;
}

QByteArray header(uint32_t fileWords, uint16_t objectSlots, uint32_t maxRecordWords) {
  QByteArray out;
  putWord(out, 1);            // type: a metafile kept in a file of its own
  putWord(out, kHeaderWords); // header size in words
  putWord(out, 0x0300);       // version with device-independent bitmaps
  putDword(out, fileWords);
  putWord(out, objectSlots);
  putDword(out, maxRecordWords);
  putWord(out, 0);            // number of members, unused
  return out;
}

} // namespace gdi::wmf
