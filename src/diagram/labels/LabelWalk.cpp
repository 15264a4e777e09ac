/*
 * Reads the markup's two-character arguments and maps saved faces and quote codes, so writers and
 * measurers read labels alike.
 */
#include "diagram/labels/LabelWalk.h"

#include "diagram/labels/LabelFaces.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace diagram::labels {

int16_t readGlyphCode(const QString& text, int position, int16_t previous, bool lenient) {
  // Position + 2 skips the two code characters, since Mid counts from 1.
  const QString two = vb::Mid(text, position + 2, 2);
  if (!lenient || vb::IsNumeric(two)) return vb::CInt(two);
  const QString one = vb::Mid(text, position + 2, 1);
  // With lenient reading, "{g5x" gives 5, and "{gxy" keeps previous.
  return vb::IsNumeric(one) ? vb::CInt(one) : previous;
}

float readSizeClass(const QString& text, int position) { return vb::CInt(vb::Mid(text, position + 2, 2)); }

QString restoredFace(const QString& saved, const QString& current) { return saved.isEmpty() ? current : saved; }

QString writtenCharacter(QChar c) { return c.unicode() == kQuoteCode ? QStringLiteral("\"") : QString(c); }

} // namespace diagram::labels
