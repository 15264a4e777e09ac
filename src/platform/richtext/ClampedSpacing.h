#pragma once
// A paragraph's vertical spacing (its space above and below and its line
// height) as the text gives it, and clamped where the view's layout cannot
// hold it (LayoutRange.h). A clamped paragraph keeps the text's own spacing
// in a property of its format beside the clamped values; whatever hands
// the text on (saving, copying) puts it back.

#include <QTextFormat>

class QTextDocument;

namespace richtext {

// Block-format property of a clamped paragraph: the text's own spacing.
inline constexpr int kOwnSpacingProperty = QTextFormat::UserProperty + 3;

// The format with the text's own spacing.
QTextBlockFormat ownSpacing(const QTextBlockFormat& format);

// The tallest line of a paragraph, in layout units: as its own spacing
// makes it, and as its letters alone do.
struct TallestLine {
  double spaced = 0, letters = 0;
};

// The format with its spacing clamped to `most` layout units: no space
// above or below taller than that, and, where its tallest line is taller,
// every line that tall, or where its letters are taller, every line shrunk
// in proportion to its letters (a line never begins above its place). With
// nothing taller, the format with its own spacing.
QTextBlockFormat clampedSpacing(const QTextBlockFormat& format, double most, const TallestLine& tallest);

// Whether a paragraph of the document may be clamped: a document that
// never had one has no format that keeps the text's own spacing.
bool mayHoldClampedSpacing(const QTextDocument& document);

// Puts the text's own spacing back into every clamped paragraph.
void restoreOwnSpacing(QTextDocument& document);

} // namespace richtext
