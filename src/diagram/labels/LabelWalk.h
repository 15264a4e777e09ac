#pragma once
// Small rules that the writers and the measurers read the markup by alike,
// so that a label is measured with the pieces it is drawn with.

#include <QString>
#include <cstdint>

namespace diagram::labels {

// The glyph code of a "{g" code at 1-based `position`: its two characters as
// a number. Strict readers fail on anything else (error 13); the lenient
// one reads the first character alone, then keeps `previous`.
int16_t readGlyphCode(const QString& text, int position, int16_t previous, bool lenient);

// The two characters after a "{S" at `position` as a size class (error 13
// when they are not a number).
float readSizeClass(const QString& text, int position);

// The face "{FSR" and "{fGM" bring back: the saved one, or the current face
// while nothing was saved yet.
QString restoredFace(const QString& saved, const QString& current);

// A character as it is written: the quote code as the double quote.
QString writtenCharacter(QChar c);

} // namespace diagram::labels
