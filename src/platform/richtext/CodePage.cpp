#include "platform/richtext/CodePage.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <map>
#include <memory>
#include <mutex>

namespace richtext {
namespace {

// 0x80..0x9F of code page 1252; the rest of the page is Latin-1. Kept here so
// that the page the stored texts use never depends on the converters Qt was
// built with. 0xFFFD marks the five unassigned bytes.
constexpr char16_t k1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// A decoder of the page by its Windows name or its IBM one.
QStringDecoder decoderOf(int number) {
  QStringDecoder windows(("windows-" + QByteArray::number(number)).constData());
  if (windows.isValid()) return windows;
  return QStringDecoder(("cp" + QByteArray::number(number)).constData());
}

} // namespace

bool isMultiBytePage(int number) {
  return number == 932 || number == 936 || number == 949 || number == 950 || number == 1361;
}

CodePage::CodePage(int number) {
  for (int b = 0; b < 256; ++b) toUnicode_[b] = char16_t(b);
  for (int b = 0; b < 32; ++b) toUnicode_[0x80 + b] = k1252High[b];
  if (number == 1252) return;
  QStringDecoder decoder = decoderOf(number);
  for (int b = 0x80; b < 256; ++b) {
    const char byte = char(b);
    const QString s = decoder.decode(QByteArrayView(&byte, 1));
    toUnicode_[b] = s.size() == 1 ? s.at(0).unicode() : char16_t(0xFFFD);
  }
}

const CodePage* CodePage::find(int number) {
  static std::mutex mutex;
  static std::map<int, std::unique_ptr<CodePage>> pages; // nullptr for a page without a table
  std::lock_guard lock(mutex);
  const auto [page, added] = pages.try_emplace(number);
  if (added && (number == 1252 || (!isMultiBytePage(number) && number > 0 && decoderOf(number).isValid())))
    page->second.reset(new CodePage(number));
  return page->second.get();
}

const CodePage& CodePage::get(int number) {
  const CodePage* page = find(number);
  return page ? *page : *find(1252);
}

int CodePage::encode(QChar c) const {
  if (c.unicode() < 0x80) return c.unicode();
  if (c.unicode() == 0xFFFD) return -1;
  for (int b = 0x80; b < 256; ++b)
    if (toUnicode_[b] == c.unicode()) return b;
  return -1;
}

int codePageOfCharset(int charset) {
  switch (charset) {
  case 128: return 932;  // Japanese
  case 129: return 949;  // Korean
  case 130: return 1361; // Korean (Johab)
  case 134: return 936;  // Simplified Chinese
  case 136: return 950;  // Traditional Chinese
  case 161: return 1253; // Greek
  case 162: return 1254; // Turkish
  case 163: return 1258; // Vietnamese
  case 177: return 1255; // Hebrew
  case 178: return 1256; // Arabic
  case 186: return 1257; // Baltic
  case 204: return 1251; // Cyrillic
  case 222: return 874;  // Thai
  case 238: return 1250; // Central European
  default: return 0;
  }
}

} // namespace richtext
