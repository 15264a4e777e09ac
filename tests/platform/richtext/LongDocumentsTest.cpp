// Documents of a size no commentary has, read, paginated and shown in the
// time one commentary takes: runs and fields by the ten thousand in one
// paragraph, more pages than one layout holds, and a view that opens them
// without waiting for their layout.

#include "LongTexts.h"
#include "RichTextTesting.h"

#include "platform/richtext/LayoutUnits.h"
#include "platform/richtext/LinkFields.h"
#include "platform/richtext/PagedDocument.h"
#include "platform/richtext/TXStatusBar.h"
#include "platform/richtext/TXTextControl.h"
#include "support/TestSupport.h"
#include "support/UserInput.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QMimeData>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QTextLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace richtext;
using namespace richtext::testing;

namespace {

// Page `index` of a paginated document drawn on a small image.
template <class Draw>
QImage pageImage(Draw draw) {
  QImage image(200, 260, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  draw(painter, QRectF(image.rect()));
  return image;
}

QImage pageImage(const PagedDocument& pages, int index) {
  return pageImage([&](QPainter& painter, const QRectF& target) { pages.drawPage(painter, index, target); });
}

bool hasInk(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
  return false;
}

} // namespace

TEST(LongDocuments, ReadRunsAndFieldsOfOneParagraphInLinearTime) {
  // 16,000 runs once took seconds, 100,000 fields minutes: every piece of
  // text laid its paragraph out again.
  const auto runs = read(repeated(kHead, "{\\b bold }{\\i italic }", 8000));
  EXPECT_EQ(runs->blockCount(), 1);
  EXPECT_EQ(runs->toPlainText().size(), 8000 * 12);
  EXPECT_TRUE(formatOf(*runs, QStringLiteral("bold")).fontWeight() == QFont::Bold);

  const auto links = read(repeated(kHead, "{\\field{\\*\\fldinst HYPERLINK \"http://example.org/\"}{\\fldrslt link}} ",
                                   100000));
  const QList<LinkField> fields = linkFields(*links);
  ASSERT_EQ(fields.size(), 100000);
  EXPECT_EQ(fields.last().target, QStringLiteral("http://example.org/"));
  EXPECT_EQ(links->toPlainText().mid(fields.last().start, 4), QStringLiteral("link"));
}

TEST(LongDocuments, PaginatePastTheRangeOfOneLayout) {
  // 40,000 page breaks: one layout of them never ended.
  const auto doc = read(repeated(kHead, "x\\page ", 40000));
  const PageGeometry page = kRtfDefaultPage;
  EXPECT_FALSE(paginatesInOneLayout(*doc, page));
  const PagedDocument pages(*doc, page);
  EXPECT_EQ(pages.pageCount(), 40000);
  EXPECT_TRUE(hasInk(pageImage(pages, 39999)));
  EXPECT_FALSE(hasInk(pageImage(pages, 40000)));
  const PagedDocument::Place last = pages.locate(39999);
  EXPECT_EQ(last.block.text(), QStringLiteral("x"));
  EXPECT_GT(last.pagesBefore, 0);
}

// Pieces are cut where a page begins anyway, so their pages are those of
// one layout: texts long enough to be paginated in pieces, yet short
// enough for one layout to compare with.
TEST(LongDocuments, PiecesPaginateAsOneLayout) {
  struct Case {
    const char* name;
    PageGeometry page;
    QByteArray rtf;
  };
  const PageGeometry tallPaper{12240, 4 * kMaxPageTwips, 1800, 1440, 1800, 1440};
  QByteArray chapters;
  for (int i = 0; i < 3000; ++i)
    chapters += "\\page\\pard\\fs" + QByteArray::number(20 + i % 7 * 10) + " Chapter " + QByteArray::number(i) +
                QByteArray(" with some words").repeated(i % 40) + "\\par ";
  QByteArray paragraphs = kHead + "\\fs200 ";
  for (int i = 0; i < 20000; ++i) paragraphs += QByteArray("Line ").repeated(i % 9) + "\\par ";
  paragraphs += '}';
  const Case cases[] = {
      {"page breaks on tall paper", tallPaper, kHead + chapters + '}'},
      {"paragraphs of a large font, no page break", kRtfDefaultPage, paragraphs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto doc = read(c.rtf);
    const PagedDocument pages(*doc, c.page);
    const auto one = read(c.rtf);
    applyPageGeometry(*one, c.page, true);
    const int expected = one->pageCount();
    ASSERT_EQ(pages.pageCount(), expected);
    for (int index : {expected / 2, expected - 1}) {
      const QImage single =
          pageImage([&](QPainter& painter, const QRectF& target) { drawPage(painter, *one, index, target); });
      EXPECT_TRUE(hasInk(single));
      EXPECT_TRUE(pageImage(pages, index) == single) << "page " << index + 1;
    }
  }
}

// Where a line of a text laid out on pages lies: its page (from 0), its
// height on the page and its characters.
struct LinePlace {
  int page;
  double y;
  QString text;
  bool operator==(const LinePlace&) const = default;
};
LinePlace linePlace(const QTextBlock& block, const QTextLine& line, int pagesBefore = 0) {
  const QTextDocument& paged = *block.document();
  const double y = paged.documentLayout()->blockBoundingRect(block).top() + line.y();
  const double height = paged.pageSize().height();
  const int page = int(y / height);
  return {pagesBefore + page, y - page * height, block.text().mid(line.textStart(), line.textLength())};
}

// A paragraph longer than a piece is cut where one of its lines begins a
// page: every line of it lies on the page, at the height and with the
// characters one layout gives it. (Qt shapes a paragraph in runs counted
// from its start, so a glyph may sit a fraction of a pixel apart.)
TEST(LongDocuments, AParagraphOfManyPiecesPaginatesAsOneLayout) {
  const QByteArray rtf = kHead + "\\qj\\fi720\\sb240 " + sentences(800 * 1024) + '}';
  const auto doc = read(rtf);
  const PagedDocument pages(*doc, kRtfDefaultPage);
  const auto one = read(rtf);
  applyPageGeometry(*one, kRtfDefaultPage, true);
  ASSERT_EQ(pages.pageCount(), one->pageCount());
  const QTextBlock block = one->firstBlock();
  int cuts = 0;
  for (int i = 0; i < block.layout()->lineCount(); ++i) {
    const QTextLine line = block.layout()->lineAt(i);
    const PagedDocument::Place place = pages.locate(0, line.textStart());
    cuts += place.offset == line.textStart();
    const QTextLine copied = place.block.layout()->lineForTextPosition(line.textStart() - place.offset);
    ASSERT_TRUE(linePlace(block, line) == linePlace(place.block, copied, place.pagesBefore)) << "line " << i + 1;
  }
  EXPECT_GE(cuts, 2) << "a paragraph of one piece";
}

// The view opens at once and lays the text out while the program waits for
// input; a text too long for one paginated layout shows as in the normal
// view, and its pages are counted, previewed and located all the same.
TEST(LongDocuments, TheControlOpensThemWithoutWaiting) {
  PageView view(repeated(kHead, "x\\page ", 40000));
  TXTextControl& control = view.control;
  control.document(); // reads the rest of the text at once
  EXPECT_EQ(control.sceneRect().topLeft(), QPointF(0, 0)) << "paginated: the pages have a grey band around them";
  EXPECT_EQ(control.CurrentPages(), 40000);

  QImage image(300, 400, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  control.setPrintDevice(&painter);
  control.setPrintZoom(25);
  control.PrintPage(40000);
  painter.end();
  EXPECT_TRUE(hasInk(image));

  control.setSelStart(control.document()->characterCount() - 1);
  EXPECT_EQ(view.bar.fieldText(0), QStringLiteral("Page 40000"));
}

// An edit makes the pages from its paragraph on anew, as they are asked
// for, and keeps those before it: a paragraph break taken away in the
// middle of 40,000 pages takes a page away, and the status bar follows a
// key typed at the end to the last page.
TEST(LongDocuments, AnEditPaginatesAnewFromItsParagraphOn) {
  PageView view(repeated(kHead, "x\\page ", 40000));
  TXTextControl& control = view.control;
  ASSERT_EQ(control.CurrentPages(), 40000);
  control.setSelStart(2 * 20000 + 1); // after the x of page 20,001
  testsupport::pressKey(&control, Qt::Key_Delete);
  EXPECT_EQ(control.CurrentPages(), 39999);

  control.setSelStart(control.document()->characterCount() - 1);
  testsupport::typeText(&control, QStringLiteral("y"));
  EXPECT_TRUE(testsupport::processEventsUntil([&] { return view.bar.fieldText(2) == QStringLiteral("Col 3"); }));
  EXPECT_EQ(view.bar.fieldText(0), QStringLiteral("Page 39999"));
}

// A view that does not paginate lays its text out on one page as tall as
// the text. Qt's own endless page ends some 8.4 million pixels down (2^23):
// a line laid out past that end was laid out for ever, as happened when the
// view showed a text of 30 MB a step at a time. Texts that reach past it:
// 6,300 paragraphs of 20,000 twips of space below, alone or with a page
// break before every hundredth (which the view does not show), or 2,900 of
// them with a page break and the rest loaded at their end once they show
// on Qt's endless page;
// 330 paragraphs of 10,000 tab characters, each some 27,000 pixels tall
// (six or seven tabs to a line, a tab stop every 80 pixels). The view
// shows them whole, normal and wrapping at the window, the last paragraph
// where the heights before it put it.
TEST(LongDocumentsDeathTest, AViewTallerThanAnEndlessPageOfQtIsLaidOut) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  constexpr int kSpaced = 6300;
  const double spacedTop = (kSpaced - 1) * twipsToLayout(20000);
  const double pastTheEndlessPage = 1 << 23;
  QByteArray pageBreaks;
  for (int i = 0; i < kSpaced; ++i) pageBreaks += i % 100 == 99 ? "\\page x\\par " : "x\\par ";
  struct Case {
    const char* name;
    QByteArray rtf;
    int scrollBars;
    double lastTop;     // the least the last paragraph's top can be
    QByteArray atTheEnd = {}; // loaded at the end once the text shows on Qt's endless page
  };
  const Case cases[] = {
      {"space below, normal view", repeated(kHead, "\\pard\\sa20000 x\\par ", kSpaced), txBothScrollBars, spacedTop},
      {"space below, wrapping at the window", repeated(kHead, "\\pard\\sa20000 x\\par ", kSpaced), txVertical,
       spacedTop},
      {"space below and page breaks", kHead + "\\pard\\sa20000 " + pageBreaks + "}", txBothScrollBars, spacedTop},
      {"a page break, more loaded at the end",
       kHead + "\\pard\\sa20000 x\\par\\page " + QByteArray("x\\par ").repeated(2900) + "}", txBothScrollBars,
       pastTheEndlessPage, repeated(kHead + "\\pard\\sa20000 ", "x\\par ", 3500)},
      {"tab characters", repeated(kHead, QByteArray(10000, '\t') + "\\par ", 330), txBothScrollBars,
       pastTheEndlessPage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(
        {
          // A layout that never ends ends the test; a whole one takes seconds,
          // tens of them on a loaded machine under the sanitizers.
          alarm(120);
          TXTextControl control;
          control.resize(800, 600);
          control.setScrollBars(c.scrollBars);
          control.show();
          control.LoadFromMemory(c.rtf, FormatRtf);
          const QTextDocument& shown = shownDocument(control);
          if (!c.atTheEnd.isEmpty()) {
            testsupport::processEventsUntil([&] { return wholeTextLaidOut(shown) && shown.pageSize().height() < 0; });
            control.setSelStart(shown.characterCount() - 1);
            control.LoadFromMemory(c.atTheEnd, FormatRtf, true);
          }
          for (int passes = 0; !wholeTextLaidOut(shown) && passes < 100000; ++passes) QCoreApplication::processEvents();
          const double last = shown.documentLayout()->blockBoundingRect(shown.lastBlock()).top();
          std::fprintf(stderr, "%s, the last paragraph %s\n", wholeTextLaidOut(shown) ? "laid out" : "not laid out",
                       last > c.lastTop ? "below the others" : "too high");
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "laid out, the last paragraph below the others");
  }
}

// A long commentary once froze the program while its page copy was made
// at once for the status bar. The bar now follows the caret a piece of the
// copy at a time, between answers to the user, and ends on the right page:
// 8,000 chapters of five short paragraphs, each chapter a page.
TEST(LongDocuments, TheStatusBarCountsPagesWhileTheProgramWaitsForInput) {
  PageView view(repeated(kHead, "Chapter\\par line\\par line\\par line\\par line\\page ", 8000));
  TXTextControl& control = view.control;
  const TXStatusBar& bar = view.bar;
  EXPECT_EQ(bar.fieldText(0), QStringLiteral("Page 1"));

  control.setSelStart(control.document()->characterCount() - 1);
  EXPECT_EQ(bar.fieldText(0), QStringLiteral("Page 1")) << "the control paginated the whole text at once";
  int passes = 0;
  for (; bar.fieldText(0) == QStringLiteral("Page 1") && passes < 1000; ++passes) QCoreApplication::processEvents();
  EXPECT_GT(passes, 1);
  EXPECT_EQ(bar.fieldText(0), QStringLiteral("Page 8000"));
  EXPECT_EQ(bar.fieldText(1), QStringLiteral("Line 5"));
  EXPECT_EQ(bar.fieldText(2), QStringLiteral("Col 5"));
  EXPECT_EQ(control.CurrentPages(), 8000);
}

// Some megabytes of RTF once froze the program while they were read. A
// long text is read a part at a time while the program waits for input,
// the view showing it as it comes in; whatever needs the whole text
// reads the rest at once. 12,000 chapters of five paragraphs, each a page,
// read in parts.
TEST(LongDocuments, AHugeCommentaryIsReadWhileTheProgramWaitsForInput) {
  const QByteArray chapters = repeated(kHead, "Chapter\\par line\\par line\\par line\\par line\\page ", 12000);
  {
    PageView view(chapters);
    const auto* item = qgraphicsitem_cast<QGraphicsTextItem*>(view.control.scene()->items().constFirst());
    ASSERT_TRUE(item);
    const QTextDocument* shown = item->document();
    EXPECT_GT(shown->blockCount(), 1);
    EXPECT_LT(shown->blockCount(), 5 * 12000) << "read at once";
    int passes = 0;
    for (; shown->blockCount() < 5 * 12000 && passes < 1000; ++passes) QCoreApplication::processEvents();
    EXPECT_GT(passes, 0);
    EXPECT_EQ(shown->blockCount(), 5 * 12000);
    EXPECT_EQ(view.control.CurrentPages(), 12000);
    EXPECT_EQ(view.control.SelStart(), 0);
    EXPECT_EQ(view.control.SelLength(), 0);
  }
  { PageView closed(chapters); } // a window closed while its text is read

  // A picture of more than a part before the text: the caret ends at the
  // start, though the text was read in where it stood.
  QByteArray pictured = chapters;
  pictured.insert(kHead.size(), "{\\pict\\pngblip " + QByteArray(600 * 1024, 'a') + "}");
  PageView asked(pictured);
  EXPECT_EQ(asked.control.Text().count(QStringLiteral("Chapter")), 12000);
  EXPECT_EQ(asked.control.SelStart(), 0);
  EXPECT_EQ(asked.control.SelLength(), 0);
  EXPECT_EQ(asked.bar.fieldText(0), QStringLiteral("Page 1"));
}

// 6,000 chapters of five paragraphs, each a page: a text read in parts.
QByteArray sixThousandChapters() {
  return repeated(kHead, "Chapter\\par line\\par line\\par line\\par line\\page ", 6000);
}

// Those chapters being read into a page view on the screen.
struct ChaptersBeingRead : PageView {
  ChaptersBeingRead() {
    control.show();
    control.LoadFromMemory(sixThousandChapters(), FormatRtf);
  }
};

// A long text once showed nothing until it was read whole. The view shows
// its first pages once the first part is read, the caret at their start,
// and lays out below them what each later part adds: a place scrolled to
// meanwhile stays as the rest comes in, and a key typed meanwhile goes in
// at the caret.
TEST(LongDocuments, TheFirstPagesShowWhileTheRestIsRead) {
  ChaptersBeingRead view;
  const QTextDocument& shown = shownDocument(view.control);
  ASSERT_LT(shown.blockCount(), 5 * 6000) << "read at once";
  EXPECT_GT(shown.firstBlock().layout()->lineCount(), 0) << "nothing shown before the whole text is read";
  EXPECT_EQ(shown.firstBlock().text(), QStringLiteral("Chapter"));

  QScrollBar* bar = view.control.verticalScrollBar();
  const int place = 20 * view.control.viewport()->height();
  bool scrolled = false;
  for (int passes = 0; shown.blockCount() < 5 * 6000 && passes < 1000; ++passes) {
    if (!scrolled && bar->maximum() > place) {
      bar->setValue(place);
      scrolled = true;
    }
    QCoreApplication::processEvents();
  }
  EXPECT_TRUE(scrolled) << "the view could not be scrolled while the text was read";
  for (int passes = 0; passes < 100; ++passes) QCoreApplication::processEvents();
  EXPECT_EQ(bar->value(), place);
  EXPECT_LT(view.control.sceneRect().top(), 0) << "not shown as pages, with a grey band around them";
  EXPECT_EQ(view.control.SelStart(), 0);
  EXPECT_EQ(view.control.CurrentPages(), 6000);

  PageView typed(sixThousandChapters());
  ASSERT_LT(shownDocument(typed.control).blockCount(), 5 * 6000) << "read at once";
  testsupport::typeText(&typed.control, QStringLiteral("X"));
  EXPECT_TRUE(typed.control.Text().startsWith(QStringLiteral("XChapter\nline")));
  EXPECT_EQ(typed.control.SelStart(), 1);
  EXPECT_EQ(typed.control.Text().count(QStringLiteral("Chapter")), 6000);
}

// Whatever needs the whole text while it is read (here its text) once laid
// out at once all the rest read for it, seconds of a long text. The rest
// is laid out in steps, as a text read whole is, the caret and the place
// scrolled to kept.
TEST(LongDocuments, TheRestReadAtOnceIsLaidOutInSteps) {
  ChaptersBeingRead view;
  const QTextDocument& shown = shownDocument(view.control);
  QScrollBar* bar = view.control.verticalScrollBar();
  const int place = 3 * view.control.viewport()->height();
  for (int passes = 0; bar->maximum() <= place && passes < 1000; ++passes) QCoreApplication::processEvents();
  ASSERT_LT(shown.blockCount(), 5 * 6000) << "read before the place could be scrolled to";
  bar->setValue(place);
  EXPECT_EQ(view.control.Text().count(QStringLiteral("Chapter")), 6000);
  EXPECT_EQ(shown.lastBlock().layout()->lineCount(), 0) << "the rest laid out at once";
  EXPECT_EQ(bar->value(), place);
  for (int passes = 0; !wholeTextLaidOut(shown) && passes < 10000; ++passes) QCoreApplication::processEvents();
  EXPECT_TRUE(wholeTextLaidOut(shown));
  EXPECT_EQ(bar->value(), place);
  EXPECT_EQ(view.control.SelStart(), 0);
  EXPECT_EQ(view.control.CurrentPages(), 6000);
}

// A paragraph longer than a piece of the paginated copy is paginated a part
// at a time, as any other text: one step lays out some hundred pages of
// it, never the whole paragraph (some megabytes of one paragraph once froze
// the program for seconds in one step). The status bar finds the caret in
// the last part on the page one layout gives.
TEST(LongDocuments, AParagraphLongerThanAPieceIsPaginatedInSteps) {
  const QByteArray rtf = kHead + sentences(3 * 1024 * 1024) + '}';
  const auto doc = read(rtf);
  ASSERT_EQ(doc->blockCount(), 1);
  const int end = doc->firstBlock().length() - 1;
  const PagedDocument pages(*doc, kRtfDefaultPage);
  EXPECT_TRUE(pages.paginateStep()) << "the paragraph paginated in one step";
  EXPECT_TRUE(pages.locates(0, 0));
  EXPECT_FALSE(pages.locates(0, end)) << "the paragraph paginated in one step";

  PageView view(kHead + sentences(800 * 1024) + '}');
  const auto one = read(kHead + sentences(800 * 1024) + '}');
  applyPageGeometry(*one, view.control.page(), true);
  const int pageCount = one->pageCount(); // lays the text out
  const QTextLayout* layout = one->firstBlock().layout();
  const double top = one->documentLayout()->blockBoundingRect(one->firstBlock()).top();
  const int last = one->firstBlock().length() - 1;
  const QTextLine line = layout->lineForTextPosition(last);
  int linesOnPage = 0;
  for (int i = line.lineNumber(); i >= 0 && int((top + layout->lineAt(i).y()) / one->pageSize().height()) == pageCount - 1;
       --i)
    ++linesOnPage;
  view.control.setSelStart(last);
  for (int passes = 0; view.bar.fieldText(0) == QStringLiteral("Page 1") && passes < 1000; ++passes)
    QCoreApplication::processEvents();
  EXPECT_EQ(view.bar.fieldText(0), QStringLiteral("Page %1").arg(pageCount));
  EXPECT_EQ(view.bar.fieldText(1), QStringLiteral("Line %1").arg(linesOnPage));
  EXPECT_EQ(view.bar.fieldText(2), QStringLiteral("Col %1").arg(last - line.textStart() + 1));
}

// A commentary of megabytes without a paragraph break once froze the
// program while the view laid the paragraph out whole, in one step (13.7 s
// for 30 MB), and again at every blink of the caret. The view lays such a
// paragraph out a part of some pages at a time, between answers to the
// user, as it lays out a text of many paragraphs; the text stays one
// paragraph.
TEST(LongDocuments, AParagraphOfMegabytesOpensInShortSteps) {
  const QByteArray text = sentences(3 * 1024 * 1024);
  PageView view;
  Opening opening(view.control);
  opening.run([&] { view.control.LoadFromMemory(kHead + text + '}', FormatRtf); });
  EXPECT_LE(opening.longestStep(), 100000) << "the paragraph laid out in one step";
  EXPECT_EQ(view.control.Text(), QString::fromLatin1(text));
}

// The parts of a paragraph show the lines one layout of the whole
// paragraph gives: each line begins at the same character, at the same
// height, on the screen's pages and in the normal view.
TEST(LongDocuments, APartedParagraphShowsTheLinesOfOneLayout) {
  const QByteArray rtf = kHead + "\\qj\\fi720\\sb240\\sa480 " + sentences(400 * 1024) + '}';
  for (const int mode : {ViewCenteredPage, ViewNormal}) {
    SCOPED_TRACE(mode);
    PageView view;
    view.control.setViewMode(mode);
    Opening(view.control).run([&] { view.control.LoadFromMemory(rtf, FormatRtf); });
    const QTextDocument& shown = shownDocument(view.control);
    EXPECT_GT(shown.blockCount(), 5);
    const auto one = read(rtf);
    applyPageGeometry(*one, view.control.page(), mode != ViewNormal);
    one->documentLayout()->blockBoundingRect(one->lastBlock());
    const QTextBlock whole = one->firstBlock();
    const double wholeTop = one->documentLayout()->blockBoundingRect(whole).top();
    for (int i = 0; i < whole.layout()->lineCount(); ++i) {
      const QTextLine line = whole.layout()->lineAt(i);
      const QTextBlock part = shown.findBlock(line.textStart());
      const QTextLine shownLine = part.layout()->lineForTextPosition(line.textStart() - part.position());
      ASSERT_EQ(part.position() + shownLine.textStart(), line.textStart()) << "line " << i + 1;
      ASSERT_EQ(shown.documentLayout()->blockBoundingRect(part).top() + shownLine.y(), wholeTop + line.y())
          << "line " << i + 1;
    }
  }
}

// A paragraph shown in parts is handed on as the one paragraph it is:
// saved as RTF and as plain text, copied and printed with its own text
// and lines, and found across the break between two parts at the
// positions of the text as read.
TEST(LongDocuments, APartedParagraphIsSavedCopiedFoundAndPrintedWhole) {
  const QByteArray text = sentences(400 * 1024);
  const QByteArray rtf = kHead + "\\fi720\\sa480 " + text + '}';
  PageView view;
  Opening(view.control).run([&] { view.control.LoadFromMemory(rtf, FormatRtf); });
  const QTextDocument& shown = shownDocument(view.control);
  ASSERT_GT(shown.blockCount(), 5);
  for (QTextBlock block = shown.begin(); block.isValid(); block = block.next())
    EXPECT_LE(block.length(), 128 * 1024 + 1) << "paragraph " << block.blockNumber();

  EXPECT_EQ(view.control.SaveToMemory(FormatText), text);
  const auto saved = read(view.control.SaveToMemory(FormatRtf));
  EXPECT_EQ(paragraphs(*saved), QStringList{QString::fromLatin1(text)});
  EXPECT_EQ(saved->firstBlock().blockFormat().textIndent(), read(rtf)->firstBlock().blockFormat().textIndent());

  view.control.setSelStart(0);
  view.control.setSelLength(int(text.size()));
  EXPECT_EQ(view.control.SelText(), QString::fromLatin1(text));
  QGuiApplication::clipboard()->clear();
  view.control.EditCommand(txCopy);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(text));

  // From the sentence the break ends in to the end of the next one.
  const int brk = shown.findBlockByNumber(3).position() - 1;
  const qsizetype from = text.lastIndexOf("sentence ", brk - 1);
  const qsizetype to = text.indexOf('.', text.indexOf("sentence ", brk)) + 1;
  const QString phrase = QString::fromLatin1(text.mid(from, to - from));
  ASSERT_TRUE(from >= 0 && from < brk && to > brk + 1) << phrase.toStdString();
  view.control.setSelStart(0);
  view.control.setSelLength(0);
  ASSERT_TRUE(view.control.Find(phrase.toUpper()));
  EXPECT_EQ(view.control.SelStart(), from);
  EXPECT_EQ(view.control.SelText(), phrase);

  const auto one = read(rtf);
  const PagedDocument printed(shown, view.control.page()), whole(*one, view.control.page());
  ASSERT_EQ(printed.pageCount(), whole.pageCount());
  for (int page = 0; page < whole.pageCount(); ++page)
    ASSERT_EQ(pageImage(printed, page), pageImage(whole, page)) << "page " << page + 1;
}

// The parts are the view's own: cutting them, or joining them for a new
// page, is no edit of the user's, and leaves the user's edits to undo
// (with Ctrl+Z: the document's own undo stack is off, see EditHistory.h).
TEST(LongDocuments, TheViewLaysTheTextOutAnewAndLeavesTheEditsToUndo) {
  for (const QByteArray& text : {QByteArray("A short commentary."), sentences(400 * 1024)}) {
    PageView view;
    Opening(view.control).run([&] { view.control.LoadFromMemory(kHead + text + '}', FormatRtf); });
    view.control.setSelStart(0);
    view.control.setSelLength(1);
    view.control.setForeColor(Qt::red);
    view.control.setViewMode(ViewNormal);
    for (int i = 0; i < 3; ++i) testsupport::pressKey(&view.control, Qt::Key_Z, Qt::ControlModifier);
    QTextDocument& document = *view.control.document();
    QTextCursor first(&document);
    first.setPosition(1);
    EXPECT_NE(first.charFormat().foreground().color(), QColor(Qt::red))
        << text.size() << " characters";
  }
}

// Lines that break at the window's width end nowhere a part could: the
// view that wraps at the window shows the paragraph whole, as it did, and
// cuts it again into parts on the page.
TEST(LongDocuments, AViewThatWrapsAtTheWindowShowsTheParagraphWhole) {
  const QByteArray text = sentences(400 * 1024);
  PageView view;
  Opening(view.control).run([&] { view.control.LoadFromMemory(kHead + text + '}', FormatRtf); });
  const QTextDocument& shown = shownDocument(view.control);
  ASSERT_GT(shown.blockCount(), 5);
  Opening(view.control).run([&] {
    view.control.setScrollBars(txVertical);
    view.control.setViewMode(ViewNormal);
  });
  EXPECT_EQ(shown.blockCount(), 1);
  EXPECT_EQ(view.control.Text(), QString::fromLatin1(text));
  Opening(view.control).run([&] { view.control.setScrollBars(txBothScrollBars); });
  EXPECT_GT(shown.blockCount(), 5);
  EXPECT_EQ(view.control.Text(), QString::fromLatin1(text));
}

// A paragraph of one format was held back by the reading until its end,
// and went into the view at once; it goes in a part of the reading at a
// time, a character that takes two halves whole in one of them.
TEST(LongDocuments, AParagraphOfOneFormatGoesInAsItIsRead) {
  const QByteArray text = sentences(3 * 1024 * 1024);
  const PageView view(kHead + QByteArray(text).replace(". ", ". \n") + '}'); // lines of RTF as written
  const QTextDocument& shown = shownDocument(view.control);
  EXPECT_GT(shown.characterCount(), 1) << "held back until the paragraph ends";
  EXPECT_LT(shown.characterCount(), text.size());

  // The part of the reading ends somewhere in the two halves of a face.
  const QString face = QString::fromUtf16(u"\U0001F600");
  for (int extra = 0; extra < 4; ++extra)
    for (int n = (512 * 1024 - int(kHead.size())) / 4 - 6; n < (512 * 1024 - int(kHead.size())) / 4 + 1; ++n) {
      const PageView halves(kHead + QByteArray("{a }").repeated(n) + QByteArray(extra, 'a') + "\\u-10179?\\u-8704?b}");
      const QString read = halves.control.Text();
      ASSERT_EQ(read.right(4), QString(extra > 0 ? u'a' : u' ') + face + u'b') << n << " " << extra;
      ASSERT_EQ(read, QStringLiteral("a ").repeated(n) + QString(extra, u'a') + face + u'b');
    }
}

// A word longer than a line breaks where the line is full, into lines no
// wider than the page's text; ordinary words break at blanks only.
TEST(LongDocuments, AWordLongerThanALineBreaksWhereTheLineIsFull) {
  const PageGeometry page{12240, 15840, 1440, 1440, 1440, 1440};
  const double width = twipsToLayout(page.width - 2 * 1440);
  const QByteArray words = sentences(4000);
  for (const QByteArray& text : {QByteArray("ab").repeated(2000), words}) {
    const auto document = read(kHead + text + '}');
    applyPageGeometry(*document, page, true);
    document->documentLayout()->blockBoundingRect(document->lastBlock());
    const QTextLayout* lines = document->firstBlock().layout();
    ASSERT_GT(lines->lineCount(), 2);
    for (int i = 0; i < lines->lineCount(); ++i) {
      const QTextLine line = lines->lineAt(i);
      EXPECT_LE(line.naturalTextWidth(), width) << "line " << i + 1;
      if (text == words && i > 0) {
        EXPECT_EQ(text[line.textStart() - 1], ' ') << "line " << i + 1;
      }
    }
  }
}

// While a long paragraph is being cut, the part of it not yet shown is in
// pieces too: Qt measures a caret's paragraph whole as it is set and at
// each blink, and a caret may go there (the end of the text, a word found
// there). Its pages are counted on the paragraph as it is.
TEST(LongDocuments, TheRestOfAParagraphBeingCutIsInPiecesToo) {
  const QByteArray text = sentences(3 * 1024 * 1024);
  const QByteArray rtf = kHead + QByteArray(text).replace(". ", ". \n") + '}';
  PageView view(rtf);
  ASSERT_EQ(view.control.Text(), QString::fromLatin1(text)); // read whole; its cut begins
  const QTextDocument& shown = shownDocument(view.control);
  ASSERT_FALSE(shown.lastBlock().isVisible()) << "cut at once";
  for (QTextBlock block = shown.begin(); block.isValid(); block = block.next())
    ASSERT_LE(block.length(), 160 * 1024 + 1) << "paragraph " << block.blockNumber();
  view.control.setSelStart(int(text.size()));
  EXPECT_EQ(view.control.SelStart(), text.size());
  const auto one = read(rtf);
  EXPECT_EQ(view.control.CurrentPages(), PagedDocument(*one, view.control.page()).pageCount());
  EXPECT_EQ(view.control.SaveToMemory(FormatText), text);
}

// A long paragraph without ordinary blanks (words joined by no-break
// spaces, one word of letters, Japanese, which breaks between its
// characters) once was not cut at all: Qt laid it out whole as it opened
// and again at every key typed into it, tens of seconds for a megabyte.
// It is cut where its lines end as well, between two characters: it
// opens in steps of some pages, a key lays out a part of it, its parts
// show the lines of one layout of the paragraph, and its text, found
// across a break between two parts, is the text as read.
TEST(LongDocuments, AParagraphWithoutBlanksIsCutWhereItsLinesEnd) {
  // Letters that never repeat a phrase, from a sequence of numbers.
  const auto scrambled = [](int count, char16_t first, int range) {
    QString text;
    quint32 state = 12345;
    for (int i = 0; i < count; ++i) {
      state = state * 1103515245u + 12345u;
      text += QChar(char16_t(first + (state >> 16) % range));
    }
    return text;
  };
  const auto rtfOf = [](const QString& text) {
    QByteArray body;
    for (const QChar c : text)
      body += c == QChar(0x00A0) ? QByteArray("\\~")
              : c.unicode() < 128 ? QByteArray(1, char(c.unicode()))
                                  : "\\u" + QByteArray::number(c.unicode()) + '?';
    return kHead + body + '}';
  };
  struct Case {
    const char* name;
    QString text;
  };
  const Case cases[] = {
      {"words joined by no-break spaces", QString::fromLatin1(sentences(200 * 1024)).replace(u' ', QChar(0x00A0))},
      {"one word of letters", scrambled(200 * 1024, u'a', 26)},
      {"Japanese without blanks", scrambled(150 * 1024, u'\u3041', 83)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray rtf = rtfOf(c.text);
    const QString asRead = read(rtf)->toPlainText();
    PageView view;
    view.control.show();
    Opening opening(view.control);
    opening.run([&] { view.control.LoadFromMemory(rtf, FormatRtf); });
    EXPECT_LE(opening.longestStep(), 100000) << "the paragraph laid out in one step";
    const QTextDocument& shown = shownDocument(view.control);
    ASSERT_GT(shown.blockCount(), 3);
    EXPECT_EQ(view.control.Text(), asRead);

    // The lines of the parts are those of the whole paragraph laid out on the page.
    const auto one = read(rtf);
    applyPageGeometry(*one, view.control.page(), true);
    one->documentLayout()->blockBoundingRect(one->lastBlock());
    const auto linesOf = [](const QTextDocument& document) {
      QList<std::pair<double, QString>> lines;
      for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const double top = document.documentLayout()->blockBoundingRect(block).top();
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
          const QTextLine line = block.layout()->lineAt(i);
          QString text = block.text().mid(line.textStart(), line.textLength());
          while (text.endsWith(u' ')) text.chop(1);
          lines.append({top + line.y(), text});
        }
      }
      return lines;
    };
    const auto shownLines = linesOf(shown), wholeLines = linesOf(*one);
    for (qsizetype i = 0; i < std::min(shownLines.size(), wholeLines.size()); ++i) {
      ASSERT_EQ(shownLines[i].second, wholeLines[i].second) << "line " << i + 1;
      ASSERT_EQ(shownLines[i].first, wholeLines[i].first) << "line " << i + 1;
    }
    ASSERT_EQ(shownLines.size(), wholeLines.size());

    // Where the third part begins in the text as read, and a phrase across that break.
    const QString raw = read(rtf)->toRawText();
    int partStart = 0;
    for (QTextBlock part = shown.begin(); part.blockNumber() < 2; part = part.next())
      partStart += part.text().size() +
                   (raw.mid(partStart + part.text().size(), part.next().text().size()) == part.next().text() ? 0 : 1);
    ASSERT_EQ(raw.mid(partStart, 20), shown.findBlockByNumber(2).text().left(20));
    const QString phrase = asRead.mid(partStart - 20, 40);
    view.control.setSelStart(partStart - 25);
    ASSERT_TRUE(view.control.Find(phrase));
    EXPECT_EQ(view.control.SelStart(), partStart - 20);
    EXPECT_EQ(view.control.SelLength(), 40);
    EXPECT_EQ(view.control.SelText(), raw.mid(partStart - 20, 40));

    // Two keys typed there edit and lay out a part of the paragraph.
    view.control.setSelStart(partStart + 100);
    testsupport::typeText(&view.control, QStringLiteral("xy"));
    EXPECT_EQ(view.control.Text(), QString(asRead).insert(partStart + 100, QStringLiteral("xy")));
    EXPECT_LT(shown.findBlock(shown.findBlockByNumber(2).position() + 100).length(), 100000);
  }
}

// Letters typed into a long paragraph while it is still being cut, or
// before the view lays it out anew, are undone by Ctrl+Z and done again by
// Ctrl+Shift+Z; the cutting and the joining of its parts are not: ten
// presses of Ctrl+Z leave the text as read (the history was once emptied
// by every cut and join).
TEST(LongDocuments, CtrlZUndoesTheUsersEditsNotTheCuttingOrJoining) {
  const QByteArray text = sentences(400 * 1024);
  const QString original = QString::fromLatin1(text);
  struct Case {
    const char* name;
    std::function<void(TXTextControl&)> beforeTyping, afterTyping;
  };
  const auto nothing = [](TXTextControl&) {};
  const auto openedWhole = [](TXTextControl& control) { Opening(control).run([] {}); };
  const Case cases[] = {
      {"typed while it is cut", nothing, openedWhole},
      {"typed, then Page Layout and Normal", openedWhole,
       [](TXTextControl& control) {
         control.setViewMode(ViewPageLayout);
         control.setViewMode(ViewNormal);
         Opening(control).run([] {});
       }},
      {"typed, then a view that wraps at the window and back", openedWhole,
       [](TXTextControl& control) {
         Opening(control).run([&] {
           control.setViewMode(ViewNormal);
           control.setScrollBars(txVertical);
         });
         Opening(control).run([&] { control.setScrollBars(txBothScrollBars); });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PageView view;
    view.control.show();
    view.control.LoadFromMemory(kHead + text + '}', FormatRtf);
    c.beforeTyping(view.control);
    const int at = 100000;
    view.control.setSelStart(at);
    testsupport::typeText(&view.control, QStringLiteral("abc"));
    ASSERT_EQ(view.control.Text(), QString(original).insert(at, QStringLiteral("abc")));
    c.afterTyping(view.control);
    for (int i = 0; i < 10; ++i) testsupport::pressKey(&view.control, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(view.control.Text(), original);
    testsupport::pressKey(&view.control, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(view.control.Text(), QString(original).insert(at, QStringLiteral("abc")));
  }
}

// Ctrl+Z puts back what the user removed, across the breaks between parts
// of a paragraph, whichever character they stand for, and Ctrl+Shift+Z
// removes it again. The megabyte of a paragraph put back at once is cut
// into parts again before the view lays it out.
TEST(LongDocuments, CtrlZPutsBackWhatWasRemovedAcrossParts) {
  const QByteArray words = sentences(400 * 1024);
  QByteArray unbroken;
  for (int i = 0; unbroken.size() < 100 * 1024; ++i) unbroken += QByteArray::number(i * 7919 % 10007);
  struct Case {
    const char* name;
    QByteArray text;
    std::function<void(TXTextControl&)> edit;
  };
  const Case cases[] = {
      {"a stretch across breaks for blanks", words,
       [](TXTextControl& control) {
         control.setSelStart(30000);
         control.setSelLength(70000);
         testsupport::pressKey(&control, Qt::Key_Delete);
       }},
      {"a stretch across breaks between digits", unbroken,
       [](TXTextControl& control) {
         control.setSelStart(3000);
         control.setSelLength(7000);
         testsupport::typeText(&control, QStringLiteral("x"));
       }},
      {"the whole paragraph", words,
       [](TXTextControl& control) {
         testsupport::pressKey(&control, Qt::Key_A, Qt::ControlModifier);
         testsupport::pressKey(&control, Qt::Key_Delete);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PageView view;
    view.control.show();
    Opening(view.control).run([&] { view.control.LoadFromMemory(kHead + c.text + '}', FormatRtf); });
    ASSERT_GT(shownDocument(view.control).blockCount(), 3);
    const QString original = view.control.Text();
    c.edit(view.control);
    const QString edited = view.control.Text();
    ASSERT_NE(edited, original);
    Opening undo(view.control);
    undo.run([&] { testsupport::pressKey(&view.control, Qt::Key_Z, Qt::ControlModifier); });
    EXPECT_EQ(view.control.Text(), original);
    EXPECT_LE(undo.longestStep(), 100000) << "the paragraph put back laid out in one step";
    testsupport::pressKey(&view.control, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(view.control.Text(), edited);
  }
}

namespace {

// A paragraph of 400 KB shown in parts, and the place of a break between
// two of them that stands for a blank: the text position of that blank.
struct PartedParagraph {
  PartedParagraph() {
    view.control.show();
    Opening(view.control).run([&] { view.control.LoadFromMemory(kHead + text + '}', FormatRtf); });
    const QTextDocument& shown = shownDocument(view.control);
    breakAt = shown.findBlockByNumber(3).position() - 1;
  }
  // Where the character at a position of the text shows in the control's
  // viewport (the middle of its left edge), once scrolled to the break.
  QPoint pointOf(int position) {
    const auto sceneOf = [&](int at) {
      const QTextDocument& shown = shownDocument(view.control);
      const QTextBlock block = shown.findBlock(at);
      const QTextLine line = block.layout()->lineForTextPosition(at - block.position());
      return shown.documentLayout()->blockBoundingRect(block).topLeft() +
             QPointF(line.cursorToX(at - block.position()) + 1, line.y() + line.height() / 2);
    };
    view.control.ensureVisible(QRectF(sceneOf(breakAt), QSizeF(1, 1)), 0, 100);
    return view.control.mapFromScene(sceneOf(position));
  }
  const QByteArray text = sentences(400 * 1024);
  PageView view;
  int breakAt = 0;
};

} // namespace

// The primary selection of an X display holds what the user selects, for
// a paste with the middle button into any program: the text as SelText()
// gives it, a break between two parts of a paragraph the blank it stands
// for (it once held a line break there: "99.\nsen" for "99. sen").
TEST(LongDocuments, ThePrimarySelectionHoldsTheSelectedTextJoined) {
  if (!QGuiApplication::clipboard()->supportsSelection()) GTEST_SKIP() << "no primary selection here";
  struct Case {
    const char* name;
    std::function<void(PartedParagraph&)> select;
  };
  const Case cases[] = {
      {"dragged across a break with the mouse",
       [](PartedParagraph& p) {
         const QPoint from = p.pointOf(p.breakAt - 3), to = p.pointOf(p.breakAt + 4);
         testsupport::sendMouse(p.view.control.viewport(), QEvent::MouseButtonPress, from, Qt::LeftButton);
         testsupport::sendMouse(p.view.control.viewport(), QEvent::MouseMove, to, Qt::LeftButton);
         testsupport::sendMouse(p.view.control.viewport(), QEvent::MouseButtonRelease, to, Qt::LeftButton);
       }},
      {"shift and arrows across a break",
       [](PartedParagraph& p) {
         p.view.control.setSelStart(p.breakAt - 3);
         for (int i = 0; i < 7; ++i) testsupport::pressKey(&p.view.control, Qt::Key_Right, Qt::ShiftModifier);
       }},
      {"all of it", [](PartedParagraph& p) { testsupport::pressKey(&p.view.control, Qt::Key_A, Qt::ControlModifier); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartedParagraph parted;
    QGuiApplication::clipboard()->clear(QClipboard::Selection);
    c.select(parted);
    ASSERT_GE(parted.view.control.SelLength(), 7);
    EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Selection), parted.view.control.SelText());
  }
}

// A selection dragged out of the control carries the text as SelText()
// gives it, joined across the breaks between parts. (On the offscreen
// platform a drag ends at once; on a display it waits for the mouse.)
TEST(LongDocuments, ADragCarriesTheSelectedTextJoined) {
  if (QGuiApplication::platformName() != QStringLiteral("offscreen")) GTEST_SKIP() << "a drag waits for the mouse";
  PartedParagraph parted;
  TXTextControl& control = parted.view.control;
  control.setSelStart(parted.breakAt - 3);
  control.setSelLength(7);
  ASSERT_EQ(control.SelText(), QString::fromLatin1(parted.text.mid(parted.breakAt - 3, 7)));
  ASSERT_TRUE(control.SelText().contains(u' '));
  const QPoint from = parted.pointOf(parted.breakAt - 2);
  QWidget* viewport = control.viewport();
  testsupport::sendMouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton);
  testsupport::sendMouse(viewport, QEvent::MouseMove, from + QPoint(0, 4 * QApplication::startDragDistance()),
                         Qt::LeftButton);
  const QDrag* drag = viewport->findChild<QDrag*>();
  ASSERT_TRUE(drag) << "no drag started";
  EXPECT_EQ(drag->mimeData()->text(), control.SelText());
  EXPECT_TRUE(drag->mimeData()->hasHtml());
  testsupport::sendMouse(viewport, QEvent::MouseButtonRelease, from, Qt::LeftButton);
}
