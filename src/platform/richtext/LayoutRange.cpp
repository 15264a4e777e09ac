#include "platform/richtext/LayoutRange.h"

#include "platform/richtext/ClampedSpacing.h"
#include "platform/richtext/NormalViewPage.h"
#include "platform/richtext/TextHeights.h"

#include <QAbstractTextDocumentLayout>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <limits>
#include <vector>

namespace richtext {
namespace {

// Where the numbers of Qt's layout end, in layout units (2^31 / 64), and
// the most a text is laid out to: the normal view's page may move a line
// down to a page of its own (NormalViewPage.h).
constexpr double kLayoutRange = 1 << 25;
constexpr double kMostHeight = kLayoutRange - (1 << 20);
// A text estimated lower than this is not measured.
constexpr double kMeasuredFrom = kMostHeight / 2;
// Room a clamped text leaves below the most, that an edit or two may not
// have it measured again.
constexpr double kClampedRoom = 1 << 19;
constexpr double kNoClamp = std::numeric_limits<double>::infinity();

// Clamps each paragraph's spacing to `most` as measured, or puts its own
// back: one edit of the document, which Qt lays out anew from its first
// paragraph changed. Whether one changed.
bool clampTo(QTextDocument& document, double most, const std::vector<ParagraphHeight>& paragraphs) {
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  bool changed = false;
  std::size_t n = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next(), ++n) {
    const QTextBlockFormat now = block.blockFormat();
    const QTextBlockFormat wanted = clampedSpacing(now, most, paragraphs[n].tallest);
    if (wanted == now) continue;
    cursor.setPosition(block.position());
    cursor.setBlockFormat(wanted);
    changed = true;
  }
  cursor.endEditBlock();
  return changed;
}

} // namespace

LayoutRange::LayoutRange(QTextDocument& document) : document_(document) {
  check_.setSingleShot(true);
  connect(&check_, &QTimer::timeout, this, qOverload<>(&LayoutRange::keepInRange));
  connect(&document, &QTextDocument::contentsChange, this, &LayoutRange::changing);
  connect(document.documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, &LayoutRange::laidOut);
}

// A layout held back goes on on the normal view's page as the text now
// needs it: the edit may have brought a page break (NormalViewPage.h).
bool LayoutRange::keepInRange() {
  const QSizeF held = held_;
  const bool changed = keepInRange(held.isEmpty() ? document_.pageSize().width() : held.width());
  if (!held.isEmpty()) document_.setPageSize(normalViewPage(document_, held.width()));
  return changed;
}

bool LayoutRange::keepInRange(double pageWidth) {
  held_ = QSizeF();
  const double width = textWidth(document_, pageWidth);
  if (width <= 0 || (width == width_ && room_ >= 0 && !measureNow_)) return false;
  width_ = width;
  if (!nearTheRange()) return false;
  measureNow_ = false;
  const TextHeight measured = measuredHeight(document_, width);
  const bool fits = measured.ownHeight() <= kMostHeight;
  const double most = fits ? kNoClamp : measured.largestClamp(kMostHeight - kClampedRoom);
  room_ = kMostHeight - (fits ? measured.ownHeight() : measured.height(most));
  const QScopedValueRollback<bool> clamping(clamping_, true);
  return clampTo(document_, most, measured.paragraphs);
}

// Whether the text is to be measured: a layout reported out of range, a
// paragraph is clamped, or the estimate of the whole text comes near the
// range (it leaves room_ for what may be added without a check).
bool LayoutRange::nearTheRange() {
  if (measureNow_ || mayHoldClampedSpacing(document_)) return true;
  room_ = kMeasuredFrom - estimatedHeight(document_, width_);
  return room_ < 0;
}

// What an edit adds may bring the text near the range: it is checked once
// the program waits for input, unless the view does first. An edit that
// reshapes text it had (a paragraph cut into parts) counts it again, so the
// whole text is estimated anew first. Qt would lay the edit out as this
// returns: on the normal view's page, which nothing divides into pages, a
// null page holds that layout back meanwhile.
void LayoutRange::changing(int from, int, int added) {
  if (clamping_ || width_ <= 0) return;
  room_ -= estimatedHeight(document_, width_, from, from + added);
  if (room_ >= 0 || !nearTheRange()) return;
  if (onNormalViewPage(document_)) {
    held_ = document_.pageSize();
    document_.setPageSize(QSizeF(0, 0));
  }
  check_.start();
}

void LayoutRange::laidOut(const QSizeF& size) {
  if (size.height() >= 0 && size.height() <= kMostHeight) return;
  measureNow_ = true;
  check_.start();
}

} // namespace richtext
