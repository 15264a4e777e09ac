/*
 * Checks gdi::FastPageCompression and gdi::kFastPageLevel against zlib directly and against PDF
 * files printed through gdi::PrinterDC. The local helpers compress with compress2 at a chosen
 * level, inflate a whole stream, deflate through deflateInit at the default level, and cut the raw
 * streams out of a PDF. While a FastPageCompression object is alive, a stream opened at zlib's
 * default level must match one compressed at the fast level; nested objects keep this until the
 * outer one ends. The second test requires each printed page stream to match fast-level output and
 * not default-level output.
 */
#include "platform/gdi/PageCompression.h"
#include "platform/gdi/PrinterDC.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <zlib.h>

namespace {

QByteArray deflated(const QByteArray& data, int level) {
  // compressBound gives the worst-case size. compress2 overwrites size with the bytes actually
  // written, and the buffer is cut to that length.
  uLongf size = compressBound(uLong(data.size()));
  QByteArray out(qsizetype(size), Qt::Uninitialized);
  // Any zlib failure returns an empty array.
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                uLong(data.size()), level) != Z_OK)
    return {};
  out.truncate(qsizetype(size));
  return out;
}

QByteArray inflated(const QByteArray& data) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return {};
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
  stream.avail_in = uInt(data.size());
  QByteArray out;
  int result = Z_OK;
  // Inflates in 64 KiB chunks while inflate returns Z_OK. Only a final Z_STREAM_END counts, so
  // truncated or corrupt input yields an empty array.
  while (result == Z_OK) {
    char chunk[65536];
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    result = inflate(&stream, Z_NO_FLUSH);
    out.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
  }
  inflateEnd(&stream);
  return result == Z_STREAM_END ? out : QByteArray();
}

// A stream opened as Qt's PDF writer opens its page streams, through
// deflateInit at zlib's default level (compress2 above never passes there).
QByteArray deflatedAtTheDefaultLevel(const QByteArray& data) {
  z_stream stream{};
  if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK) return {};
  // deflateBound sizes the buffer so that one deflate call with Z_FINISH can complete; total_out
  // then gives the length used.
  QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
  stream.avail_in = uInt(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = uInt(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.truncate(qsizetype(stream.total_out));
  deflateEnd(&stream);
  return result == Z_STREAM_END ? out : QByteArray();
}

// The raw bytes of every stream in a PDF file.
QList<QByteArray> streamsOf(const QByteArray& pdf) {
  QList<QByteArray> streams;
  static const QRegularExpression start(QStringLiteral("stream\r?\n"));
  qsizetype at = 0;
  const QString text = QString::fromLatin1(pdf);
  // The QString is built from Latin-1, one character per byte, so match offsets also index the raw
  // bytes. Moving at past the 9 characters of "endstream" stops its own "stream" from matching as
  // a new start.
  for (QRegularExpressionMatch m = start.match(text, at); m.hasMatch(); m = start.match(text, at)) {
    const qsizetype begin = m.capturedEnd(), end = pdf.indexOf("endstream", begin);
    // A start with no "endstream" after it ends the scan.
    if (end < 0) break;
    streams << pdf.mid(begin, end - begin);
    at = end + 9;
  }
  return streams;
}

// A PDF stream's bytes are these, up to the line end before "endstream".
bool streamHolds(const QByteArray& raw, const QByteArray& deflatedBytes) {
  // Only whitespace may follow the deflated bytes, such as the line end before "endstream".
  return raw.startsWith(deflatedBytes) && raw.mid(deflatedBytes.size()).trimmed().isEmpty();
}

QByteArray strokes(int count) {
  QByteArray text;
  // Each stroke has its own x, so count strokes give count distinct move, line and stroke groups.
  for (int k = 0; k < count; ++k) text += QByteArray::number(1000 + k) + " 2149 m\n" + QByteArray::number(1001 + k) + " 2150 l\nS\n";
  return text;
}

} // namespace

TEST(PageCompression, AStreamOpenedAtTheDefaultLevelIsFastOnlyInsideAScope) {
  const QByteArray sample = strokes(3000);
  const QByteArray atDefault = deflated(sample, Z_DEFAULT_COMPRESSION), fast = deflated(sample, gdi::kFastPageLevel);
  ASSERT_NE(atDefault, fast) << "the sample tells the two levels apart";
  // With no scope alive, the default-level path gives the default-level bytes.
  EXPECT_EQ(deflatedAtTheDefaultLevel(sample), atDefault);
  {
    const gdi::FastPageCompression outer;
    {
      const gdi::FastPageCompression inner;
      EXPECT_EQ(deflatedAtTheDefaultLevel(sample), fast);
    }
    EXPECT_EQ(deflatedAtTheDefaultLevel(sample), fast) << "the outer scope still holds";
  }
  EXPECT_EQ(deflatedAtTheDefaultLevel(sample), atDefault);
  // The fast-level bytes still inflate back to the sample.
  EXPECT_EQ(inflated(fast), sample);
}

// Qt's PDF writer opens its streams itself: each page it writes when the
// next page starts or the document ends is deflated at the fast level.
TEST(PageCompression, QtWritesEachPrintedPageAtTheFastLevel) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("pages.pdf"));
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  printer->setResolution(600);
  {
    // The PrinterDC takes ownership of the printer, and this scope ends it before the file is
    // read.
    gdi::PrinterDC dc(std::move(printer));
    for (int page = 0; page < 2; ++page) {
      if (page > 0) dc.newPage();
      for (int k = 0; k < 3000; ++k) dc.painter().drawLine(QPoint(1000 + k, 2000 + page), QPoint(1001 + k, 2001));
    }
    dc.endDoc();
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  int pages = 0;
  for (const QByteArray& raw : streamsOf(file.readAll())) {
    const QByteArray content = inflated(raw);
    // Streams without a move operator are skipped, including any that fail to inflate and come
    // back empty.
    if (!content.contains(" m\n")) continue; // a page; not a font
    ++pages;
    EXPECT_TRUE(streamHolds(raw, deflated(content, gdi::kFastPageLevel))) << "page " << pages;
    EXPECT_FALSE(streamHolds(raw, deflated(content, Z_DEFAULT_COMPRESSION))) << "page " << pages;
  }
  // Exactly two page streams are expected, one per printed page.
  EXPECT_EQ(pages, 2);
}
