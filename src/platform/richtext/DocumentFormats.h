#pragma once
// The file formats of the text control by their format codes: the bytes a
// document is saved as, and the document read from such bytes.

#include "platform/richtext/PageGeometry.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

class QTextDocument;

namespace richtext {

enum DocumentFormat : int {
  FormatText = 1,  // plain text, UTF-8
  FormatOwn = 3,   // the control's own format: RTF
  FormatHtml = 4,
  FormatRtf = 5,
  FormatWord = 9,  // RTF content, which word processors open as a Word document
  FormatXml = 10,  // well-formed XHTML
  FormatCss = 11,  // the style sheet of the document's formatting
  FormatPdf = 12,  // pages as printed
};

// The document in a format, with the page the format records (RTF, Word,
// PDF, the style sheet's page rule). Raises error 380 for an unknown code.
QByteArray encodeDocument(const QTextDocument& document, int format, const PageGeometry& page);

// Replaces the document by the bytes read in a format (text, own, HTML,
// RTF, Word, XML). Returns the page the bytes give, for the formats that
// carry one. Raises error 380 for a format that cannot be read.
std::optional<PageGeometry> decodeDocument(QByteArrayView bytes, int format, QTextDocument& document);

} // namespace richtext
