/*
 * Maps file-name endings to save-format codes, writes the 30-byte little-endian page record and
 * takes the Save As name from a window caption. The three functions work on their own and share
 * only kPageRecordSize.
 */
#include "windows/search/SaveFormats.h"

#include "platform/richtext/PageGeometry.h"

#include <QtEndian>
#include <array>
#include <utility>

namespace File_CD {

int16_t GetFileFormatByExtension(const QString& fileName) {
  // In this order: "XHTML" is HTML, "XTXM" the own format.
  static const std::array<std::pair<const char*, int16_t>, 8> endings{{
      {"TXM", 3}, {"RTF", 5}, {"HTML", 4}, {"HTM", 4}, {"DOC", 9}, {"XML", 10}, {"CSS", 11}, {"PDF", 12},
  }};
  // The first ending that matches gives the code, so the order of the table decides which ending
  // wins.
  for (const auto& [ending, code] : endings)
    if (fileName.endsWith(QLatin1String(ending), Qt::CaseInsensitive)) return code;
  return 1;
}

QByteArray pageRecord(const richtext::PageGeometry& page) {
  QByteArray record(kPageRecordSize, '\0');
  char* at = record.data();
  // Seven 32-bit values fill bytes 0 to 27, and the 16-bit zero fills bytes 28 and 29, which makes
  // the 30 bytes of kPageRecordSize.
  for (const int32_t value : {23, page.left, page.top, page.right, page.bottom, page.height, page.width}) {
    qToLittleEndian<int32_t>(value, at);
    at += 4;
  }
  qToLittleEndian<int16_t>(0, at);
  return record;
}

QString initialSaveName(const QString& caption) {
  const qsizetype no = caption.indexOf(QLatin1String("No."), 0, Qt::CaseInsensitive);
  // Adding 3 skips only the letters "No.", so any blank after it stays at the front of the name.
  return no < 0 ? QString() : caption.mid(no + 3);
}

} // namespace File_CD
