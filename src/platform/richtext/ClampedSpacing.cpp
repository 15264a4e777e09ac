/*
 * Clamps a paragraph's vertical spacing and keeps the text's own values in the format beside the
 * clamped ones, then puts them back on request. clampedSpacing always starts from ownSpacing, so
 * clamping an already clamped format works from the text's own values rather than from earlier
 * clamps. restoreOwnSpacing walks the document's blocks and replaces each format that holds kept
 * values with ownSpacing's result.
 */
#include "platform/richtext/ClampedSpacing.h"

#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <array>

namespace richtext {
namespace {

// The format properties a clamp changes. They are kept as the format had
// them, an absent one as absent, so that the format put back is the one
// the text gave.
constexpr std::array<int, 4> kSpacingProperties = {QTextFormat::BlockTopMargin, QTextFormat::BlockBottomMargin,
                                                   QTextFormat::LineHeight, QTextFormat::LineHeightType};

} // namespace

QTextBlockFormat ownSpacing(const QTextBlockFormat& format) {
  // A format with no kept values already has its own spacing.
  if (!format.hasProperty(kOwnSpacingProperty)) return format;
  QTextBlockFormat own = format;
  const QVariantList kept = format.property(kOwnSpacingProperty).toList();
  // Entry i of the kept list belongs to kSpacingProperties[i], and the loop stops at the shorter
  // of the two; an invalid entry means the property was absent, so it is cleared.
  for (std::size_t i = 0; i < kSpacingProperties.size() && i < std::size_t(kept.size()); ++i) {
    if (kept[i].isValid()) own.setProperty(kSpacingProperties[i], kept[i]);
    else own.clearProperty(kSpacingProperties[i]);
  }
  own.clearProperty(kOwnSpacingProperty);
  return own;
}

QTextBlockFormat clampedSpacing(const QTextBlockFormat& format, double most, const TallestLine& tallest) {
  QTextBlockFormat clamped = ownSpacing(format);
  const bool lines = tallest.spaced > most;
  if (clamped.topMargin() <= most && clamped.bottomMargin() <= most && !lines) return clamped;
  QVariantList kept;
  for (int property : kSpacingProperties) kept.append(clamped.property(property));
  clamped.setProperty(kOwnSpacingProperty, kept);
  clamped.setTopMargin(std::min(clamped.topMargin(), most));
  clamped.setBottomMargin(std::min(clamped.bottomMargin(), most));
  // When the letters fit, every line gets at least `most` units; otherwise lines are scaled, so
  // `most` 20 with letters 40 gives 50 percent.
  if (lines && tallest.letters <= most) clamped.setLineHeight(most, QTextBlockFormat::MinimumHeight);
  else if (lines) clamped.setLineHeight(100 * most / tallest.letters, QTextBlockFormat::ProportionalHeight);
  return clamped;
}

bool mayHoldClampedSpacing(const QTextDocument& document) {
  const QList<QTextFormat> formats = document.allFormats();
  return std::any_of(formats.cbegin(), formats.cend(),
                     [](const QTextFormat& format) { return format.hasProperty(kOwnSpacingProperty); });
}

void restoreOwnSpacing(QTextDocument& document) {
  // A cheap scan of the document's formats skips the block walk and the edit block for a document
  // that was never clamped.
  if (!mayHoldClampedSpacing(document)) return;
  QTextCursor cursor(&document);
  // One edit block makes all restored paragraphs a single edit.
  cursor.beginEditBlock();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (!block.blockFormat().hasProperty(kOwnSpacingProperty)) continue;
    cursor.setPosition(block.position());
    cursor.setBlockFormat(ownSpacing(block.blockFormat()));
  }
  cursor.endEditBlock();
}

} // namespace richtext
