#pragma once
// The symbol-encoded faces draw a picture for each byte instead of a letter:
// "Symbol" holds Greek letters and mathematical signs, the three Wingdings
// faces dingbats (circles, squares, triangles, diamonds, arrows, hands ...).
// These tables give the Unicode character that shows the same shape, so the
// stand-in fonts can draw them.

#include <QByteArray>
#include <QString>

namespace gdi {

enum class FaceEncoding { Ansi, Symbol, Wingdings, Wingdings2, Wingdings3 };

// The Unicode character of one byte of a symbol face; U+FFFD where the face
// has no shape. Bytes below 0x20 stay as they are; an Ansi face reads the
// byte in the ANSI code page.
char32_t symbolToUnicode(FaceEncoding encoding, unsigned char code);

// The text to draw for the bytes a text call was given in that face.
QString decodeFaceText(FaceEncoding encoding, const QByteArray& bytes);

} // namespace gdi
