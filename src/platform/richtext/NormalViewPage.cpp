#include "platform/richtext/NormalViewPage.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace richtext {
namespace {

// Page heights, in layout units. Qt counts in 26.6 fixed point, which
// holds some 33.5 million units: the end of a second tall page too.
constexpr double kTallPage = (1 << 24) - 1;
constexpr double kOneUnitPages = 1;
constexpr double kEndlessPage = -1;
// Qt's endless page ends at 2^23 units: a text whose last line stays above
// the room leaves space for the frame's margins below it. A text goes there
// only when its last line is well above, that an edit or two may not move
// it back and forth.
constexpr double kEndlessPageRoom = 8'000'000;
constexpr double kEndlessPageTaken = 7'000'000;

bool forcesPageBreak(const QTextBlock& block) {
  return block.blockFormat().pageBreakPolicy() &
         (QTextFormat::PageBreak_AlwaysBefore | QTextFormat::PageBreak_AlwaysAfter);
}

// Whether the paragraphs from position `from` to `to` (all, without them)
// hold a forced page break, or the document a frame: a page would show the
// break, and lays every frame out anew at each edit.
bool needsEndlessPage(const QTextDocument& document, int from = 0, int to = -1) {
  if (!document.rootFrame()->childFrames().isEmpty()) return true;
  const QTextBlock end = to < 0 ? QTextBlock() : document.findBlock(to).next();
  for (QTextBlock block = document.findBlock(from); block.isValid() && block != end; block = block.next())
    if (forcesPageBreak(block)) return true;
  return false;
}

// The most height that the text from `from` to `to` can add to a layout:
// each character a line as tall as twice its font's (a fallback font for a
// character may be taller), each paragraph a line more and its margins; no
// end for an object (an image), whose height is not the text's.
double mostHeightOf(const QTextDocument& document, int from, int to) {
  double height = 0;
  const QTextBlock end = document.findBlock(to).next();
  for (QTextBlock block = document.findBlock(from); block.isValid() && block != end; block = block.next()) {
    const QTextBlockFormat paragraph = block.blockFormat();
    const auto line = [&](const QTextCharFormat& format) {
      if (format.objectType() != QTextFormat::NoObject) return std::numeric_limits<double>::infinity();
      const double font = 2 * QFontMetricsF(format.font().resolve(document.defaultFont())).lineSpacing();
      return std::max(font, paragraph.lineHeight(font, 1));
    };
    height += std::max(0.0, paragraph.topMargin()) + std::max(0.0, paragraph.bottomMargin()) + line(block.charFormat());
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const int chars = std::min(to, fragment.position() + fragment.length()) - std::max(from, fragment.position());
      if (chars > 0) height += chars * line(fragment.charFormat());
    }
  }
  return height;
}

bool everyParagraphShown(const QTextDocument& document) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    if (!block.isVisible()) return false;
  return true;
}

} // namespace

QSizeF normalViewPage(const QTextDocument& document, double width) {
  return QSizeF(width, needsEndlessPage(document) ? kOneUnitPages : kTallPage);
}

bool onNormalViewPage(const QTextDocument& document) {
  const double height = document.pageSize().height();
  return document.pageSize().width() > 0 && (height == kTallPage || height == kOneUnitPages || height == kEndlessPage);
}

NormalViewPage::NormalViewPage(QTextDocument& document)
    : QObject(&document), document_(document), settle_(new QTimer(this)) {
  settle_->setSingleShot(true);
  connect(settle_, &QTimer::timeout, this, &NormalViewPage::settle);
  connect(&document, &QTextDocument::contentsChange, this, &NormalViewPage::changing);
  connect(document.documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, settle_,
          qOverload<>(&QTimer::start));
}

// Before Qt lays out what changed: off the tall page for a page break or a
// frame, off the endless page for what may outgrow it.
void NormalViewPage::changing(int from, int, int added) {
  settle_->start();
  const double page = document_.pageSize().height();
  if (page == kTallPage && needsEndlessPage(document_, from, from + added)) {
    setPageHeight(kOneUnitPages);
  } else if (page == kEndlessPage) {
    height_ += mostHeightOf(document_, from, from + added);
    if (height_ > kEndlessPageRoom) setPageHeight(kOneUnitPages);
  }
}

// Once Qt has laid the whole text out (the last paragraph shows lines):
// its height decides between the endless page and pages of one unit.
void NormalViewPage::settle() {
  const double page = document_.pageSize().height();
  if (page != kEndlessPage && page != kOneUnitPages) return;
  const QTextBlock last = document_.lastBlock();
  if (!last.isVisible() || last.layout()->lineCount() == 0) return;
  height_ = document_.documentLayout()->blockBoundingRect(last).bottom();
  if (page == kEndlessPage) {
    if (height_ > kEndlessPageRoom) setPageHeight(kOneUnitPages);
  } else if (height_ <= kEndlessPageTaken && everyParagraphShown(document_)) {
    setPageHeight(needsEndlessPage(document_) ? kEndlessPage : kTallPage);
  }
}

void NormalViewPage::setPageHeight(double height) {
  document_.setPageSize(QSizeF(document_.pageSize().width(), height));
}

} // namespace richtext
