#include "platform/gdi/FontSubstitution.h"

#include "platform/gdi/AnsiText.h"

#include <QFontMetricsF>
#include <QHash>
#include <cmath>

namespace gdi {
namespace {

struct Entry {
  const char* windowsFace;
  QStringList families;
  FaceEncoding encoding;
};

const QList<Entry>& table() {
  static const QList<Entry> entries = {
      {"Arial Narrow", {"Liberation Sans Narrow", "Nimbus Sans Narrow"}, FaceEncoding::Ansi},
      {"Arial", {"Liberation Sans", "Nimbus Sans"}, FaceEncoding::Ansi},
      {"Times New Roman", {"Liberation Serif", "Nimbus Roman"}, FaceEncoding::Ansi},
      {"Courier New", {"Liberation Mono", "Nimbus Mono PS"}, FaceEncoding::Ansi},
      {"Courier", {"Liberation Mono", "Nimbus Mono PS"}, FaceEncoding::Ansi},
      {"Freestyle Script", {"Z003"}, FaceEncoding::Ansi},
      // Greek comes from the serif face, whose glyphs carry their Unicode
      // names into PDF text; the URW symbol face (its Type 1 cut maps
      // Unicode) and Symbola draw the mathematical signs it lacks.
      {"Symbol", {"Liberation Serif", "Standard Symbols PS [urw]", "Symbola"}, FaceEncoding::Symbol},
      {"Wingdings", {"Symbola"}, FaceEncoding::Wingdings},
      {"Wingdings 2", {"Symbola"}, FaceEncoding::Wingdings2},
      {"Wingdings 3", {"Symbola"}, FaceEncoding::Wingdings3},
  };
  return entries;
}

// The default face of a font description without a name.
const QStringList kDefaultFamilies = {QStringLiteral("Liberation Sans")};

// Em size per unit of cell height (ascent + descent) of a family list.
double emPerCellHeight(const QStringList& families) {
  static QHash<QString, double> cache;
  const QString key = families.join(QLatin1Char('|'));
  auto it = cache.constFind(key);
  if (it != cache.constEnd()) return *it;
  QFont probe;
  probe.setFamilies(families);
  probe.setPixelSize(1000);
  const QFontMetricsF metrics(probe);
  const double cell = metrics.ascent() + metrics.descent();
  const double ratio = cell > 0 ? 1000.0 / cell : 1.0;
  cache.insert(key, ratio);
  return ratio;
}

} // namespace

FaceSubstitute substituteFace(const QString& windowsFace) {
  const QString face = windowsFace.trimmed();
  if (face.isEmpty()) return {kDefaultFamilies, FaceEncoding::Ansi};
  for (const Entry& e : table())
    if (face.compare(QLatin1String(e.windowsFace), Qt::CaseInsensitive) == 0) return {e.families, e.encoding};
  return {{face}, FaceEncoding::Ansi};
}

FaceEncoding encodingOf(const LOGFONT& font) { return substituteFace(fromAnsi(font.lfFaceName)).encoding; }

QFont qfontFor(const LOGFONT& lf, bool antialiased) {
  const FaceSubstitute face = substituteFace(fromAnsi(lf.lfFaceName));
  QFont font;
  font.setFamilies(face.families);
  int pixels = 16; // the height GDI gives a font that asks for none
  if (lf.lfHeight < 0) pixels = -lf.lfHeight;
  else if (lf.lfHeight > 0) pixels = std::max(1, int(std::lround(lf.lfHeight * emPerCellHeight(face.families))));
  font.setPixelSize(std::max(1, pixels));
  const int weight = lf.lfWeight <= 0 ? FW_NORMAL : std::clamp(int(lf.lfWeight), 1, 1000);
  font.setWeight(QFont::Weight(weight));
  font.setItalic(lf.lfItalic != 0);
  font.setUnderline(lf.lfUnderline != 0);
  font.setStrikeOut(lf.lfStrikeOut != 0);
  font.setKerning(false); // text advances by whole glyph widths, as the measuring code expects
  font.setStyleStrategy(antialiased ? QFont::PreferDefault : QFont::NoAntialias);
  // Aliased glyphs on whole-pixel advances, as a screen draws them without smoothing.
  if (!antialiased) font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

} // namespace gdi
