#pragma once
// The one table that turns the Windows face names the diagrams ask for into
// the fonts installed here, and the Qt font that draws a logical font
// description.

#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/SymbolEncodings.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace gdi {

struct FaceSubstitute {
  QStringList families;   // first choice first; later ones fill in missing glyphs
  FaceEncoding encoding = FaceEncoding::Ansi;
};

// Face names compare without regard to case, as the Windows font mapper
// compares them; an unknown face is asked for by its own name.
FaceSubstitute substituteFace(const QString& windowsFace);

// The Qt font of a logical font, sized in device pixels: a negative height is
// the character height (the em), a positive one the cell height, 0 a default.
// Escapement is not part of the font; the text calls rotate.
QFont qfontFor(const LOGFONT& font, bool antialiased);

// The encoding a logical font's bytes are drawn in.
FaceEncoding encodingOf(const LOGFONT& font);

} // namespace gdi
