/*
 * Turns a document into the bytes of a format code, and bytes of a code back into a document. The
 * RTF-based codes go through writeRtf and readRtf and are the only readable codes that return a
 * page. Text, HTML and XML use Qt's own conversions with UTF-8. The style sheet and PDF can only
 * be written. Any code a switch does not handle reaches invalidFormat, which raises error 380 and
 * never returns, so neither switch runs off its end.
 */
#include "platform/richtext/DocumentFormats.h"

#include "platform/richtext/PagedDocument.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/vb/VbError.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

namespace richtext {
namespace {

[[noreturn]] void invalidFormat() { vb::Raise(380, QStringLiteral("Invalid property value")); }

QByteArray pdf(const QTextDocument& document, const PageGeometry& page) {
  QBuffer buffer;
  // The writer lives in an inner scope, so it is gone before buffer.data() is taken.
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Veduz"));
    const PagedDocument paged(document, page);
    printPages(writer, paged, page, 1, paged.pageCount(), 1);
  }
  return buffer.data();
}

// A style sheet with the page and one class per character format in use,
// numbered in order of first use.
QByteArray styleSheet(const QTextDocument& document, const PageGeometry& page) {
  // Page sizes and margins are divided by 20, as twentieths of a point, so a width of 12240
  // becomes 612pt.
  QString css = QStringLiteral("@page { size: %1pt %2pt; margin: %3pt %4pt %5pt %6pt; }\n")
                    .arg(page.width / 20.0).arg(page.height / 20.0)
                    .arg(page.top / 20.0).arg(page.right / 20.0).arg(page.bottom / 20.0).arg(page.left / 20.0);
  const QFont base = document.defaultFont();
  css += QStringLiteral("body { font-family: \"%1\"; font-size: %2pt; }\n").arg(base.family()).arg(base.pointSizeF());
  // seen holds each distinct format once; its size after append is the class number, so the first
  // format is .c1.
  QList<QTextCharFormat> seen;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      // contains compares whole formats, so formats that differ in any property get separate
      // classes even when their rules come out the same.
      if (seen.contains(f)) continue;
      seen.append(f);
      QStringList rules;
      const QStringList families = f.fontFamilies().toStringList();
      if (!families.isEmpty()) rules << QStringLiteral("font-family: \"%1\"").arg(families.first());
      if (f.fontPointSize() > 0) rules << QStringLiteral("font-size: %1pt").arg(f.fontPointSize());
      // DemiBold and heavier weights count as bold.
      if (f.fontWeight() >= QFont::DemiBold) rules << QStringLiteral("font-weight: bold");
      if (f.fontItalic()) rules << QStringLiteral("font-style: italic");
      if (f.fontUnderline() || f.fontStrikeOut())
        rules << QStringLiteral("text-decoration:%1%2")
                     .arg(f.fontUnderline() ? QStringLiteral(" underline") : QString(),
                          f.fontStrikeOut() ? QStringLiteral(" line-through") : QString());
      if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) rules << QStringLiteral("vertical-align: super");
      if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) rules << QStringLiteral("vertical-align: sub");
      if (f.foreground().style() != Qt::NoBrush) rules << QStringLiteral("color: %1").arg(f.foreground().color().name());
      css += QStringLiteral(".c%1 { %2; }\n").arg(seen.size()).arg(rules.join(QStringLiteral("; ")));
    }
  }
  return css.toUtf8();
}

} // namespace

QByteArray encodeDocument(const QTextDocument& document, int format, const PageGeometry& page) {
  switch (format) {
  // Text and the HTML forms carry no page; FormatOwn and FormatWord are written as the same RTF as
  // FormatRtf.
  case FormatText: return document.toPlainText().toUtf8();
  case FormatOwn:
  case FormatRtf:
  case FormatWord: return writeRtf(document, page);
  case FormatHtml: return document.toHtml().toUtf8();
  case FormatXml:
    // The HTML Qt writes is well-formed but for the one entity XML lacks.
    return document.toHtml().replace(QLatin1String("&nbsp;"), QLatin1String("&#160;")).toUtf8();
  case FormatCss: return styleSheet(document, page);
  case FormatPdf: return pdf(document, page);
  default: invalidFormat();
  }
}

std::optional<PageGeometry> decodeDocument(QByteArrayView bytes, int format, QTextDocument& document) {
  switch (format) {
  // Plain text and HTML carry no page, hence nullopt.
  case FormatText: document.setPlainText(QString::fromUtf8(bytes)); return std::nullopt;
  case FormatOwn:
  case FormatRtf:
  case FormatWord: return readRtf(bytes, document);
  case FormatHtml:
  case FormatXml: document.setHtml(QString::fromUtf8(bytes)); return std::nullopt;
  // FormatCss, FormatPdf and unknown codes end here, since only the codes above can be read.
  default: invalidFormat();
  }
}

} // namespace richtext
