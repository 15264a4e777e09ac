#pragma once
// Writes a QTextDocument as RTF that our reader, word processors and unrtf
// read back: font and colour tables, character formatting (font, size,
// bold, italic, underline, strike-out, capitals, sub- and superscript,
// raised and lowered text, colour), paragraph formatting (alignment,
// indents, spacing, tab stops, page breaks), link fields, and the page.
// Characters outside code page 1252 are written as \uN.

#include "platform/richtext/PageGeometry.h"

#include <QByteArray>

class QTextDocument;

namespace richtext {

QByteArray writeRtf(const QTextDocument& document, const PageGeometry& page);

} // namespace richtext
