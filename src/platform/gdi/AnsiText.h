#pragma once
// The ANSI text of the "A" functions: the Windows-1252 code page, where the
// bytes 0x80 to 0x9F hold typographic characters. A character below U+0100
// always gives its own byte, so text built from character codes (a glyph code
// of a symbol face such as 133) and text holding the code page's character
// (U+2026 for 133) give the same byte.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace gdi {

QByteArray toAnsi(QStringView text);   // characters outside the code page become '?'
// The same followed by `tail`, in one array of its final size.
QByteArray toAnsi(QStringView text, QByteArrayView tail);
QString fromAnsi(const QByteArray& bytes);

} // namespace gdi
