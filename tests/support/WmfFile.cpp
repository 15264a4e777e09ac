/*
 * Parses a little-endian metafile into a File: header fields from the first 18 bytes, then records
 * from headerWords*2 bytes in. Each record is a 32-bit size in words, a 16-bit function and
 * parameters filling the rest. Parsing stops at a record that cannot fit, or after function 0.
 * expectHeaderMatchesRecords checks the header against the parsed records, replaying object
 * creation and deletion for the object count; toSvg runs the external wmf2svg program on a file.
 */
#include "support/WmfFile.h"

#include "platform/gdi/WmfFormat.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QSet>

#include <QProcess>

namespace wmftest {
namespace {

uint16_t u16(const QByteArray& b, qsizetype at) {
  // Low byte first: bytes 0x34, 0x12 give 0x1234.
  return uint16_t(uint8_t(b[at]) | (uint8_t(b[at + 1]) << 8));
}
uint32_t u32(const QByteArray& b, qsizetype at) { return u16(b, at) | (uint32_t(u16(b, at + 2)) << 16); }

} // namespace

// Indices count from the parameters, which follow the record's 6-byte head, so word(0) is the
// record's byte 6.
int16_t Record::word(int index) const { return int16_t(u16(params, index * 2)); }
uint32_t Record::dword(int wordIndex) const { return u32(params, wordIndex * 2); }

QList<Record> File::withFunction(uint16_t function) const {
  QList<Record> found;
  for (const Record& r : records)
    if (r.function == function) found.append(r);
  return found;
}

File read(const QString& path) {
  const QByteArray b = testsupport::readFile(path);
  File f;
  f.bytes = b.size();
  // Too short for a header: only the byte count is filled, with no records.
  if (b.size() < 18) return f;
  f.type = u16(b, 0);
  f.headerWords = u16(b, 2);
  f.version = u16(b, 4);
  f.sizeWords = u32(b, 6);
  f.objects = u16(b, 10);
  f.maxRecordWords = u32(b, 12);
  // A header of 9 words puts the first record at byte 18.
  qsizetype at = qsizetype(f.headerWords) * 2;
  while (at + 6 <= b.size()) {
    Record r;
    r.words = u32(b, at);
    r.function = u16(b, at + 4);
    // A size under 3 words is smaller than the record's own head, and one running past the end
    // cannot be read; either ends parsing, keeping the records already read.
    if (r.words < 3 || at + qsizetype(r.words) * 2 > b.size()) break;
    r.params = b.mid(at + 6, qsizetype(r.words) * 2 - 6);
    f.records.append(r);
    at += qsizetype(r.words) * 2;
    // Function 0 ends the list, so any bytes after it are not parsed.
    if (r.function == 0) break;
  }
  return f;
}

namespace {

// The largest number of objects alive at once, replaying the object table.
int slotsNeeded(const File& f) {
  QSet<int> live;
  int most = 0;
  for (const Record& r : f.records) {
    if (r.function == gdi::wmf::META_CREATEPENINDIRECT || r.function == gdi::wmf::META_CREATEBRUSHINDIRECT ||
        r.function == gdi::wmf::META_CREATEFONTINDIRECT) {
      // Each creation takes the lowest free slot: with 0 and 1 live and 0 then deleted, the next
      // creation takes 0.
      int slot = 0;
      while (live.contains(slot)) ++slot;
      live.insert(slot);
      most = std::max(most, int(live.size()));
    } else if (r.function == gdi::wmf::META_DELETEOBJECT) {
      // A deletion's first parameter is its slot, which must be live.
      EXPECT_TRUE(live.remove(r.word(0))) << "deleted a free slot";
    } else if (r.function == gdi::wmf::META_SELECTOBJECT) {
      EXPECT_TRUE(live.contains(r.word(0))) << "selected a free slot";
    }
  }
  return most;
}

} // namespace

void expectHeaderMatchesRecords(const File& f) {
  EXPECT_EQ(f.type, 1);
  EXPECT_EQ(f.headerWords, 9);
  EXPECT_EQ(f.version, 0x0300);
  // sizeWords counts the whole file, header included, in 16-bit words.
  EXPECT_EQ(qsizetype(f.sizeWords) * 2, f.bytes);
  uint32_t largest = 0;
  for (const auto& r : f.records) largest = std::max(largest, r.words);
  EXPECT_EQ(f.maxRecordWords, largest);
  ASSERT_FALSE(f.records.isEmpty());
  EXPECT_EQ(f.records.last().function, gdi::wmf::META_EOF);
  EXPECT_EQ(f.records.last().words, 3u);
  // The header's object count must equal the replayed peak of live objects.
  EXPECT_EQ(f.objects, slotsNeeded(f));
}

QByteArray toSvg(const QString& wmfPath, QString* warnings) {
  const QString svgPath = wmfPath + QStringLiteral(".svg");
  QProcess reader;
  reader.start(QStringLiteral("wmf2svg"), {QStringLiteral("-o"), svgPath, wmfPath});
  // The SVG goes next to the metafile with ".svg" appended; the run may take up to 30 seconds.
  const bool finished = reader.waitForFinished(30000);
  if (warnings) *warnings = QString::fromUtf8(reader.readAllStandardError());
  // Empty on timeout, crash or a nonzero exit code; warnings are taken even then.
  if (!finished || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) return {};
  return testsupport::readFile(svgPath);
}

} // namespace wmftest
