/*
 * Measures how tall a QTextDocument's text is laid out, in two ways that share lineWidth and
 * ownSpacing, so they indent and space alike. estimatedHeight walks the blocks that overlap a
 * position range and guesses their line counts from average character widths and the tallest
 * font's line spacing, caching font metrics by character-format index. measuredHeight lays each
 * block out with a QTextLayout and records, per paragraph, the space above it, its line count, its
 * tallest line and its lines' total height. TextHeight then sums those records as laid out
 * (ownHeight) or with the spacing clamped (height), and largestClamp bisects over height.
 */
#include "platform/richtext/TextHeights.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <algorithm>
#include <cmath>

namespace richtext {
namespace {

// The width of a paragraph's lines, as Qt indents it.
double lineWidth(const QTextBlock& block, const QTextBlockFormat& format, double textWidth) {
  // The block's own indent and its list's indent are counted in steps of the document's
  // indentWidth; the margins are already units. Example: text width 600, margins 20 and 10, indent
  // 1 plus a list indent of 1 at indentWidth 40 gives 600 - 30 - 80 = 490.
  double indent = format.indent();
  if (const QTextList* list = block.textList()) indent += list->format().indent();
  return textWidth - format.leftMargin() - format.rightMargin() - indent * block.document()->indentWidth();
}

// Counts the lines of a paragraph with its own spacing, as Qt breaks and
// advances them.
void measureLines(const QTextBlock& block, const QTextBlockFormat& own, double width, ParagraphHeight& paragraph) {
  // A separate layout of the block, so measuring does not touch the layout the view shows.
  QTextLayout layout(block);
  QTextOption option = block.document()->defaultTextOption();
  // The paragraph's own tab stops replace the document's, and a paragraph with non-breakable lines
  // breaks only where its text does.
  option.setTabs(own.tabPositions());
  if (own.nonBreakableLines()) option.setWrapMode(QTextOption::ManualWrap);
  layout.setTextOption(option);
  const double available = lineWidth(block, own, width);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLeadingIncluded(true);
    // Only the first line loses the first-line indent; the width is kept at zero or more when the
    // indents use up the whole width.
    line.setLineWidth(std::max(0.0, paragraph.lines == 0 ? available - own.textIndent() : available));
    // Qt advances by the line's height in whole units, as the format has it.
    const double letters = std::ceil(line.ascent() + line.descent() + line.leading());
    // The format's line-height rule turns the letters' height into the line's advance.
    const double advance = own.lineHeight(letters, 1);
    ++paragraph.lines;
    // The tallest advance and the tallest letters are kept apart, and each may come from a
    // different line.
    paragraph.tallest.spaced = std::max(paragraph.tallest.spaced, advance);
    paragraph.tallest.letters = std::max(paragraph.tallest.letters, letters);
    paragraph.linesHeight += advance;
  }
  layout.endLayout();
}

} // namespace

// Example: a page 800 units wide, frame margins of 0 and a document margin of 4 leave 792.
double textWidth(const QTextDocument& document, double pageWidth) {
  const QTextFrameFormat frame = document.rootFrame()->frameFormat();
  return pageWidth - frame.leftMargin() - frame.rightMargin() - 2 * document.documentMargin();
}

double estimatedHeight(const QTextDocument& document, double width, int from, int to) {
  // Each format index builds its QFontMetricsF once, however many fragments share it; the font is
  // resolved against the document's default font first.
  QHash<int, QFontMetricsF> fonts;
  const auto font = [&](int index, const QTextCharFormat& format) -> const QFontMetricsF& {
    auto found = fonts.find(index);
    if (found == fonts.end()) found = fonts.insert(index, QFontMetricsF(format.font().resolve(document.defaultFont())));
    return *found;
  };
  const double tabStop = document.defaultTextOption().tabStopDistance();
  double height = 0;
  // findBlock(from) gives the block holding `from`, which may start before it; the loop ends at
  // the first block that starts at or after `to`.
  for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < to; block = block.next()) {
    const QTextBlockFormat own = ownSpacing(block.blockFormat());
    // A block that starts before `from` is the tail of a paragraph cut in two: it gets no margins
    // and no minimum of one line.
    const bool begins = block.position() >= from;
    // A beginning paragraph starts from its own character format's line spacing, so even an empty
    // one has the height of a line.
    double letters = begins ? font(block.charFormatIndex(), block.charFormat()).lineSpacing() : 0, inLine = 0;
    qsizetype breaks = 0;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      // Only the part of each fragment inside [from, to) is counted; a fragment wholly outside it
      // is skipped.
      const int start = std::max(from, fragment.position());
      const int end = std::min(to, fragment.position() + fragment.length());
      if (start >= end) continue;
      const QFontMetricsF& metrics = font(fragment.charFormatIndex(), fragment.charFormat());
      const QString text = fragment.text().mid(start - fragment.position(), end - start);
      letters = std::max(letters, metrics.lineSpacing());
      // A tab counts once as a character and once more as the distance between tab stops.
      inLine += text.size() * metrics.averageCharWidth() + text.count(u'\t') * tabStop;
      breaks += text.count(QChar::LineSeparator);
    }
    // The width is kept at one unit at least, so the division never goes by zero or a negative
    // width. Example: 1200 units of text in a 490-unit line fill 2.45 lines.
    const double filled = inLine / std::max(1.0, lineWidth(block, own, width));
    // A beginning paragraph rounds up to whole lines, at least one (2.45 gives 3); a tail keeps
    // 2.45. Each line separator adds a line.
    const double lines = (begins ? std::max(1.0, std::ceil(filled)) : filled) + breaks;
    // Every line of the paragraph advances as its tallest font does, its letters' height rounded
    // up.
    height += (begins ? own.topMargin() + own.bottomMargin() : 0) + lines * own.lineHeight(std::ceil(letters), 1);
  }
  return height;
}

TextHeight measuredHeight(const QTextDocument& document, double width) {
  TextHeight m;
  const QTextFrameFormat frame = document.rootFrame()->frameFormat();
  // The frame's margins and the document margin on both sides: the part of the height that no
  // clamp changes.
  m.fixed = frame.topMargin() + frame.bottomMargin() + 2 * document.documentMargin();
  double below = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextBlockFormat own = ownSpacing(block.blockFormat());
    ParagraphHeight& p = m.paragraphs.emplace_back();
    // The space between two paragraphs is the larger of the bottom margin above it and the top
    // margin below it, not their sum: a bottom of 12 and a top of 6 give 12. The first paragraph
    // gets its own top margin.
    p.space = std::max(below, own.topMargin());
    measureLines(block, own, width, p);
    below = own.bottomMargin();
  }
  // The space below the last paragraph is kept apart, because height clamps it too.
  m.lastSpace = below;
  return m;
}

double TextHeight::height(double most) const {
  double h = fixed + std::min(lastSpace, most);
  // Each space and each paragraph's tallest line are clamped to `most`, and every line of the
  // paragraph counts as that tallest line. Example: three lines, the tallest 20 units, with `most`
  // 15, add 45.
  for (const ParagraphHeight& p : paragraphs) h += std::min(p.space, most) + p.lines * std::min(p.tallest.spaced, most);
  return h;
}

double TextHeight::ownHeight() const {
  double h = fixed + lastSpace;
  // The lines' own heights added, with nothing clamped.
  for (const ParagraphHeight& p : paragraphs) h += p.space + p.linesHeight;
  return h;
}

double TextHeight::largestClamp(double most) const {
  // Above the largest space or line, a clamp changes nothing, so the search starts below that; one
  // unit is the least clamp returned.
  double low = 1, high = lastSpace;
  for (const ParagraphHeight& p : paragraphs) high = std::max({high, p.space, p.tallest.spaced});
  // Bisects at most 48 times, or until the range is under 0.001 units. height grows with its
  // clamp, and low only ever takes a middle that fits, so the result is 1 or a clamp that fits.
  for (int i = 0; i < 48 && high - low > 1e-3; ++i) {
    const double middle = (low + high) / 2;
    (height(middle) <= most ? low : high) = middle;
  }
  return low;
}

} // namespace richtext
