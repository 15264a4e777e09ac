// Texts taller than Qt's layout can count. Qt lays a text out in 26.6
// fixed point: its 32-bit numbers end at 2^31 / 64 = 2^25 units, some 33.5
// million pixels (350,000 inches at 96 dots per inch). 16,000 paragraphs
// with 22 inches of space after each (\sa31680: 31680 twips, 2112 pixels)
// reach past that, and were laid out at negative heights; so do tall lines
// and giant letters. Such a text is laid out within the range, in the
// normal view and the page views, and is saved as it was read.

#include "LongTexts.h"
#include "RichTextTesting.h"

#include "platform/richtext/SelectionData.h"
#include "platform/richtext/TXTextControl.h"
#include "support/TestSupport.h"
#include "support/UserInput.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <memory>

using namespace richtext;
using namespace richtext::testing;

namespace {

// Where the numbers of Qt's layout end, in layout units.
constexpr double kLayoutRange = 1 << 25;

// A text of `count` paragraphs, each `each`.
QByteArray paragraphs(const QByteArray& each, int count) { return repeated(kHead, each, count); }

// Where the lines of the text shown begin, from its top: each should begin
// below the one before it, none above the top.
struct LineTops {
  int outOfOrder = 0; // above the top, or not below the line before
  double last = 0;
};
LineTops lineTops(const QTextDocument& shown) {
  LineTops tops;
  double previous = -1;
  for (QTextBlock block = shown.begin(); block.isValid(); block = block.next()) {
    const double blockTop = shown.documentLayout()->blockBoundingRect(block).top();
    const QTextLayout* lines = block.layout();
    for (int i = 0; i < lines->lineCount(); ++i) {
      const QTextLine line = lines->lineAt(i);
      const double top = blockTop + line.y();
      if (top < 0 || top <= previous) ++tops.outOfOrder;
      previous = tops.last = top;
    }
  }
  return tops;
}

// What each paragraph's spacing is: space above and below, line height and
// its kind.
QList<QList<double>> spacingOf(const QTextDocument& document) {
  QList<QList<double>> spacing;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextBlockFormat f = block.blockFormat();
    spacing.append({f.topMargin(), f.bottomMargin(), f.lineHeight(), double(f.lineHeightType())});
  }
  return spacing;
}

// Lets the program wait for input until the view shows the whole text and
// what it waits for changes its layout no more.
void showWhole(const TXTextControl& control) {
  const QTextDocument& shown = shownDocument(control);
  ASSERT_TRUE(testsupport::processEventsUntil([&] { return wholeTextLaidOut(shown); }, 60000));
  double before = 0;
  do {
    before = shown.documentLayout()->documentSize().height();
    QCoreApplication::processEvents();
  } while (shown.documentLayout()->documentSize().height() != before);
}

// The lowest and the highest height the layout of a document reports while
// this lives.
class ReportedHeights {
public:
  explicit ReportedHeights(const QTextDocument& document) {
    QObject::connect(document.documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, &receiver_,
                     [this](const QSizeF& size) {
                       lowest = std::min(lowest, size.height());
                       highest = std::max(highest, size.height());
                     });
  }
  double lowest = 0, highest = 0;

private:
  QObject receiver_;
};

QString pictureFolder() {
  const QString folder = QStringLiteral(VEDUZ_PICTURE_DIR);
  QDir().mkpath(folder);
  return folder;
}

// A text that reaches past the range by itself, shown in a view.
struct TallText {
  const char* name;
  QByteArray rtf;
  int viewMode = ViewNormal;
  int scrollBars = txBothScrollBars;
  // Its layout passes the range for a moment: the estimate that spares a
  // text a measure takes its letters for average ones.
  bool outOfRangeForAMoment = false;
  QByteArray pasted = {}; // at the start, once the text shows whole
};

// The control shows the text within the range, every line below the one
// before, and keeps most of its height (its spacing is clamped, not
// dropped). The view scrolls to its end and shows its last line, and the
// RTF saved has each paragraph's spacing as read. A page view prints its
// last page.
void expectShownWithinTheRange(const TallText& c) {
  SCOPED_TRACE(c.name);
  TXTextControl control;
  control.resize(800, 600);
  control.setScrollBars(c.scrollBars);
  control.setViewMode(c.viewMode);
  control.show();
  const QTextDocument& shown = shownDocument(control);
  const ReportedHeights reported(shown);
  control.LoadFromMemory(c.rtf, FormatRtf);
  showWhole(control);
  if (!c.pasted.isEmpty()) {
    TXTextControl copied;
    copied.LoadFromMemory(c.pasted, FormatRtf);
    copied.setSelLength(-1);
    copied.EditCommand(txCopy);
    control.setSelStart(0);
    testsupport::pressKey(&control, Qt::Key_V, Qt::ControlModifier);
    showWhole(control);
  }
  if (!c.outOfRangeForAMoment) {
    EXPECT_GE(reported.lowest, 0);
    EXPECT_LT(reported.highest, kLayoutRange);
  }

  const double height = shown.documentLayout()->documentSize().height();
  EXPECT_GT(height, kLayoutRange / 2) << "the text keeps most of its height";
  EXPECT_LT(height, kLayoutRange);
  const LineTops tops = lineTops(shown);
  EXPECT_EQ(tops.outOfOrder, 0);
  EXPECT_LT(tops.last, height);

  // The scroll bars reach the end of the text; at the last paragraph the
  // view shows its line.
  const QString picture =
      pictureFolder() + "/tall-text-" + QString::fromLatin1(c.name).replace(QRegularExpression("\\W+"), "-");
  QScrollBar* bar = control.verticalScrollBar();
  bar->setValue(bar->maximum());
  EXPECT_GE(control.mapToScene(QPoint(0, control.viewport()->height())).y(), height - 1);
  QCoreApplication::processEvents(); // the scroll bars show
  control.grab().save(picture + "-end.png");
  control.setSelStart(control.document()->characterCount() - 1);
  QCoreApplication::processEvents();
  control.grab().save(picture + "-last-line.png");
  EXPECT_GT(testsupport::inkPixels(control.viewport()->grab().toImage()), 0) << "the last line shows";

  if (c.viewMode != ViewNormal) {
    const int pages = control.CurrentPages();
    EXPECT_GT(pages, 0);
    QImage page(204, 264, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
      QPainter painter(&page);
      const PrintingOn printing(control, painter);
      control.setPrintZoom(2);
      control.PrintPage(pages);
    }
    EXPECT_GT(testsupport::inkPixels(page), 0) << "the last page printed";
  }

  if (c.pasted.isEmpty()) {
    EXPECT_EQ(spacingOf(*read(control.SaveToMemory(FormatRtf))), spacingOf(*read(c.rtf)));
  }
}

} // namespace

// Space after each paragraph (22 inches, the most an RTF paragraph may
// have), or before, in each view.
TEST(TallTexts, SpaceAboveAndBelowIsClampedWithinTheRange) {
  const QByteArray spaceAfter = paragraphs("\\pard\\sa31680 x\\par ", 16000);
  const QByteArray more = paragraphs("\\pard\\sa31680 x\\par ", 20000);
  QByteArray pageBreaks = kHead + "\\pard\\sa31680 ";
  for (int i = 0; i < 16000; ++i) pageBreaks += i % 100 == 99 ? "\\page x\\par " : "x\\par ";
  const TallText texts[] = {
      {"space after, 16,000 paragraphs", spaceAfter},
      {"space after, 16,000 paragraphs, page view", spaceAfter, ViewPageLayout},
      {"space after, 16,000 paragraphs, centred page view", spaceAfter, ViewCenteredPage},
      {"space after, wrapping at the window", spaceAfter, ViewNormal, txVertical},
      {"space after, 20,000 paragraphs", more},
      {"space after, 20,000 paragraphs, page view", more, ViewPageLayout},
      {"space after and page breaks", pageBreaks + '}'},
      {"space before", paragraphs("\\pard\\sb31680 x\\par ", 16000)},
  };
  for (const TallText& text : texts) expectShownWithinTheRange(text);
}

// Lines 22 inches apart, and letters of the largest size (1638 points),
// each taller than the text can hold 16,000 of.
TEST(TallTexts, TallLinesAndLettersAreClampedWithinTheRange) {
  const QByteArray giantLetters = kHead + "\\pard\\fs3276 " + QByteArray("x ").repeated(16000) + "\\par}";
  const TallText texts[] = {
      {"line spacing at least", paragraphs("\\pard\\sl31680 x\\par ", 16000)},
      {"line spacing exactly", paragraphs("\\pard\\sl-31680 x\\par ", 16000)},
      {"line spacing in multiples", paragraphs("\\pard\\sl31680\\slmult1 x\\par ", 16000)},
      {"line spacing, lines of one paragraph",
       kHead + "\\pard\\sl31680 " + QByteArray("x\\line ").repeated(16000) + "\\par}"},
      {"giant letters, a paragraph each", paragraphs("\\pard\\fs3276 x\\par ", 16000)},
      {"giant letters, one paragraph", giantLetters},
      {"giant letters, one paragraph, page view", giantLetters, ViewPageLayout},
      {"giant letters, a small paragraph mark", paragraphs("\\pard{\\fs3276 x}\\par ", 16000)},
      // 100-point em dashes, 133 pixels wide, three to a line (528 pixels):
      // 17,000 lines of 22 inches, which the estimate takes for 6,400.
      {"wide letters", kHead + "\\pard\\fs200\\sl-31680 " + QByteArray("\\emdash ").repeated(51000) + "\\par}",
       ViewNormal, txBothScrollBars, true},
  };
  for (const TallText& text : texts) expectShownWithinTheRange(text);
}

// A text that fits goes past the range with what is pasted into it; the
// page break before the second paragraph pasted does not show in the
// normal view.
TEST(TallTexts, WhatIsPastedIsClampedBeforeItIsLaidOut) {
  expectShownWithinTheRange({"15,000 paragraphs, 1,000 pasted", paragraphs("\\pard\\sa31680 x\\par ", 15000),
                             ViewNormal, txBothScrollBars, false,
                             kHead + "\\pard\\sa31680 x\\par\\page " + QByteArray("x\\par ").repeated(999) + '}'});
}

// What the selection hands on (copied, dragged) has each paragraph's
// spacing as read, as a text never shown hands it on.
TEST(TallTexts, ACopyKeepsTheSpacingAsRead) {
  const QByteArray rtf = paragraphs("\\pard\\sa31680\\sl31680 x\\par ", 16000);
  TXTextControl control;
  control.resize(800, 600);
  control.show();
  control.LoadFromMemory(rtf, FormatRtf);
  showWhole(control);
  control.setSelStart(0);
  control.setSelLength(-1);
  const std::unique_ptr<QMimeData> copied(control.createMimeDataFromSelection());
  const std::unique_ptr<QTextDocument> text = read(rtf);
  const SelectionData handedOn(QTextDocumentFragment(text.get()), control.font());
  EXPECT_EQ(copied->html(), handedOn.html());
  EXPECT_EQ(copied->html().count(QStringLiteral("margin-bottom:2112px")), 16000);
}

// A text that fits is laid out as it reads: 15,000 paragraphs, each 22
// inches (2112 pixels) of space after its line, one below the other.
TEST(TallTexts, ATextThatFitsIsLaidOutAsItReads) {
  TXTextControl control;
  control.resize(800, 600);
  control.show();
  control.LoadFromMemory(paragraphs("\\pard\\sa31680 x\\par ", 15000), FormatRtf);
  showWhole(control);
  const QTextDocument& shown = shownDocument(control);
  ASSERT_EQ(shown.blockCount(), 15000);
  const QAbstractTextDocumentLayout& layout = *shown.documentLayout();
  // 31680 twips at 15 to the pixel, and the line, which Qt advances by
  // whole pixels.
  const double step = 2112 + std::ceil(shown.firstBlock().layout()->lineAt(0).height());
  int unlike = 0;
  double previous = layout.blockBoundingRect(shown.firstBlock()).top();
  for (QTextBlock block = shown.firstBlock().next(); block.isValid(); block = block.next()) {
    const double top = layout.blockBoundingRect(block).top();
    if (top - previous != step) ++unlike;
    previous = top;
  }
  EXPECT_EQ(unlike, 0);
}
