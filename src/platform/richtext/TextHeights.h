#pragma once
// How tall Qt lays a text out on a page of the normal view, each paragraph
// with its own spacing (ClampedSpacing.h): a quick estimate from its
// letters, and a measure of its lines as Qt breaks them, which costs about
// what Qt's layout of the text does. Lengths are layout units.

#include "platform/richtext/ClampedSpacing.h"

#include <limits>
#include <vector>

class QTextDocument;

namespace richtext {

// The width Qt lays a document's lines out in on a page `pageWidth` units
// wide: the page's, less its frame's margins.
double textWidth(const QTextDocument& document, double pageWidth);

// A quick estimate of the height that the text from position `from` to
// `to` adds, its lines `width` units wide: its characters at their font's
// average width and tabs at the tab stops' distance, in lines of the
// tallest of their fonts, and each paragraph that begins there with its
// space above and below. A paragraph break alone (a paragraph cut in two)
// adds nothing.
double estimatedHeight(const QTextDocument& document, double width, int from = 0,
                       int to = std::numeric_limits<int>::max());

// A paragraph as Qt lays it out: the space between it and the one before
// (the larger of the space below that one and above this), its lines, the
// tallest of them and their height.
struct ParagraphHeight {
  double space = 0;
  int lines = 0;
  TallestLine tallest;
  double linesHeight = 0;
};

// A text measured: its paragraphs, and the heights around them that no
// clamp changes (the frame's margins) and that one may (the space below
// the last paragraph).
struct TextHeight {
  std::vector<ParagraphHeight> paragraphs;
  double fixed = 0, lastSpace = 0;

  double ownHeight() const;
  // With the spacing clamped to `most` (clampedSpacing), or a little more:
  // every line of a paragraph with a line taller than that is at most that
  // tall.
  double height(double most) const;
  // The largest clamp that keeps the text within `most` units (one unit at
  // least, however many its lines).
  double largestClamp(double most) const;
};

TextHeight measuredHeight(const QTextDocument& document, double width);

} // namespace richtext
