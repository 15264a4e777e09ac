/*
 * Turns plain text into a complete PDF byte array: layout splits the text into wrapped lines
 * marked as headings or body, pdfFromText groups those lines into one text stream per page, wraps
 * each stream in page objects after fixed catalog, page-tree and font objects, and then writes the
 * cross-reference table from the byte offsets recorded while emitting. Object numbers are implied
 * by push order, so references such as "2 0 R" depend on that order.
 */
#include "PdfWriter.h"

#include <QStringList>
#include <vector>

namespace {

constexpr int kPageWidth = 595, kPageHeight = 842, kMargin = 64;
constexpr int kBodySize = 11, kHeadingSize = 14, kLeading = 15;
constexpr int kWrapColumn = 88;

struct Line {
  QString text;
  bool heading;
};

QByteArray escaped(const QString& text) {
  QByteArray out;
  for (char c : text.toLatin1()) {
    // Parentheses and backslashes are escaped with a backslash so they cannot end or break the PDF
    // literal string.
    if (c == '(' || c == ')' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

std::vector<Line> layout(const QString& text) {
  std::vector<Line> lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    const bool heading = paragraph.startsWith(QLatin1String("# "));
    QString rest = heading ? paragraph.mid(2) : paragraph;
    // A blank or whitespace-only paragraph becomes an empty body line, so the vertical gap is
    // kept.
    if (rest.trimmed().isEmpty()) {
      lines.push_back({QString(), false});
      continue;
    }
    while (rest.size() > kWrapColumn) {
      // Breaks at the last space at or before column 88; with no usable space, cut is 0 or -1 and
      // the text is hard-cut at 88 characters.
      int cut = int(rest.lastIndexOf(QLatin1Char(' '), kWrapColumn));
      if (cut <= 0) cut = kWrapColumn;
      lines.push_back({rest.left(cut), heading});
      rest = rest.mid(cut).trimmed();
    }
    lines.push_back({rest, heading});
  }
  return lines;
}

} // namespace

QByteArray pdfFromText(const QString& text) {
  const std::vector<Line> lines = layout(text);
  // (842 - 2*64) / 15 = 47 lines per page.
  const int perPage = (kPageHeight - 2 * kMargin) / kLeading;
  std::vector<QByteArray> pageStreams;
  // The empty() test forces at least one page even when there are no lines, and the break at the
  // end of the loop stops it there.
  for (std::size_t first = 0; first < lines.size() || pageStreams.empty(); first += std::size_t(perPage)) {
    QByteArray stream = "BT\n";
    int y = kPageHeight - kMargin;
    for (std::size_t i = first; i < lines.size() && i < first + std::size_t(perPage); ++i) {
      const Line& line = lines[i];
      stream += QByteArray(line.heading ? "/F2 " : "/F1 ") + QByteArray::number(line.heading ? kHeadingSize : kBodySize) +
                " Tf\n1 0 0 1 " + QByteArray::number(kMargin) + ' ' + QByteArray::number(y) + " Tm\n(" +
                escaped(line.text) + ") Tj\n";
      y -= kLeading;
    }
    stream += "ET\n";
    pageStreams.push_back(stream);
    if (lines.empty()) break;
  }

  // Objects: 1 catalog, 2 pages, 3 and 4 fonts, then a page and its content per page.
  std::vector<QByteArray> objects;
  objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
  QByteArray kids;
  // Page p is object 5+2p and its content stream 6+2p, matching the page/content pairs pushed
  // after the four fixed objects.
  for (std::size_t p = 0; p < pageStreams.size(); ++p) kids += QByteArray::number(int(5 + 2 * p)) + " 0 R ";
  objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(int(pageStreams.size())) + " >>");
  objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
  objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
  for (std::size_t p = 0; p < pageStreams.size(); ++p) {
    objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + QByteArray::number(kPageWidth) + ' ' +
                      QByteArray::number(kPageHeight) + "] /Resources << /Font << /F1 3 0 R /F2 4 0 R >> >> /Contents " +
                      QByteArray::number(int(6 + 2 * p)) + " 0 R >>");
    objects.push_back("<< /Length " + QByteArray::number(int(pageStreams[p].size())) + " >>\nstream\n" + pageStreams[p] +
                      "endstream");
  }

  QByteArray pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  std::vector<int> offsets;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    offsets.push_back(int(pdf.size()));
    pdf += QByteArray::number(int(i + 1)) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const int xref = int(pdf.size());
  // Entry 0 is the free-list head, so Size is the object count plus one.
  pdf += "xref\n0 " + QByteArray::number(int(objects.size() + 1)) + "\n0000000000 65535 f \n";
  // Each entry is exactly 20 bytes: a zero-padded 10-digit offset, generation, "n" and the line
  // end.
  for (int offset : offsets) pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
  pdf += "trailer\n<< /Size " + QByteArray::number(int(objects.size() + 1)) + " /Root 1 0 R >>\nstartxref\n" +
         QByteArray::number(xref) + "\n%%EOF\n";
  return pdf;
}
