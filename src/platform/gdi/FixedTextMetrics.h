#pragma once
// Text measured by a rule instead of by the installed fonts: every character
// advances `advance` times the font's em and a line is `lineHeight` times it
// tall (the em being the font's height in pixels: the character height a
// negative height asks for, the cell height a positive one gives, 16 for a
// font without a height). Layout tests switch it on so that the positions
// they check do not depend on font files; drawing still uses the fonts.

#include "platform/gdi/GdiTypes.h"

#include <QByteArray>
#include <optional>

namespace gdi {

struct FixedTextMetrics {
  double advance = 0.5;
  double lineHeight = 1.0;
};

void setFixedTextMetrics(std::optional<FixedTextMetrics> metrics);
std::optional<FixedTextMetrics> fixedTextMetrics();

// The extent and the metrics of text under the rule.
SIZE ruleTextExtent(const FixedTextMetrics& rule, const LOGFONT& font, const QByteArray& ansi);
TEXTMETRIC ruleTextMetrics(const FixedTextMetrics& rule, const LOGFONT& font);

} // namespace gdi
