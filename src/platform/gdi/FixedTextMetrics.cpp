/*
 * Measures text by a fixed rule, each character's advance and the line height scaled by the font's
 * em, and holds the one rule in force for the whole process.
 */
#include "platform/gdi/FixedTextMetrics.h"

#include <cmath>
#include <cstdlib>

namespace gdi {
namespace {

// While empty, text is measured with the fonts.
std::optional<FixedTextMetrics> active;

double emOf(const LOGFONT& font) { return font.lfHeight == 0 ? 16.0 : std::abs(double(font.lfHeight)); }

} // namespace

void setFixedTextMetrics(std::optional<FixedTextMetrics> metrics) { active = metrics; }
std::optional<FixedTextMetrics> fixedTextMetrics() { return active; }

SIZE ruleTextExtent(const FixedTextMetrics& rule, const LOGFONT& font, const QByteArray& ansi) {
  const double em = emOf(font);
  // For lfHeight -20 under the default rule, "abc" measures lround(3*0.5*20)=30 by
  // lround(1.0*20)=20; the width counts bytes, so every character is equally wide.
  return {int32_t(std::lround(ansi.size() * rule.advance * em)), int32_t(std::lround(rule.lineHeight * em))};
}

TEXTMETRIC ruleTextMetrics(const FixedTextMetrics& rule, const LOGFONT& font) {
  const double em = emOf(font);
  TEXTMETRIC tm;
  tm.tmHeight = int32_t(std::lround(rule.lineHeight * em));
  // The ascent is 80% of the line and the descent the rest, so a 20-pixel line splits 16 and 4.
  tm.tmAscent = int32_t(std::lround(tm.tmHeight * 0.8));
  tm.tmDescent = tm.tmHeight - tm.tmAscent;
  tm.tmAveCharWidth = tm.tmMaxCharWidth = int32_t(std::lround(rule.advance * em));
  tm.tmWeight = font.lfWeight <= 0 ? FW_NORMAL : font.lfWeight;
  return tm;
}

} // namespace gdi
