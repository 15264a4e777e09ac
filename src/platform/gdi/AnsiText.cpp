/*
 * Converts between UTF-16 text and single bytes. A code below U+0100 is its own byte, a code
 * listed in the table for bytes 0x80 to 0x9F gets that table's byte, and anything else becomes
 * '?'. Reading back, bytes 0x80 to 0x9F go through the same table unless the entry is 0.
 */
#include "platform/gdi/AnsiText.h"

#include <algorithm>

namespace gdi {
namespace {

// Unicode of the bytes 0x80..0x9F; 0 where the code page leaves the byte undefined.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The code itself is checked first, so a code below U+0100 keeps its own byte even where the table
// lists another character for that byte. The rest is a linear scan of the 32 entries, and a 0
// entry can never match because u of 0 has already returned.
char byteOf(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x100) return char(u);
  for (int i = 0; i < 32; ++i)
    if (kHighControls[i] == u) return char(0x80 + i);
  return '?';
}

} // namespace

QByteArray toAnsi(QStringView text) { return toAnsi(text, {}); }

QByteArray toAnsi(QStringView text, QByteArrayView tail) {
  // Sized once for text plus tail, because each UTF-16 unit writes exactly one byte.
  QByteArray bytes(text.size() + tail.size(), Qt::Uninitialized);
  char* out = bytes.data();
  for (const QChar c : text) *out++ = byteOf(c);
  std::copy(tail.begin(), tail.end(), out);
  return bytes;
}

QString fromAnsi(const QByteArray& bytes) {
  QString text;
  text.reserve(bytes.size());
  for (char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    // An undefined byte (entry 0) falls back to its own value, so each byte gives one character
    // and the text is as long as the array.
    const char16_t high = (u >= 0x80 && u < 0xA0) ? kHighControls[u - 0x80] : 0;
    text.append(QChar(high ? high : char16_t(u)));
  }
  return text;
}

} // namespace gdi
