/*
 * Tests of TXTextControl through its numbered-property interface. The areas covered are page
 * geometry in twips, view modes and zoom, edit modes, loading and saving in several formats at a
 * file offset, find, printing and page preview, link fields, mouse events, and the status and
 * button bars the control drives. Documents are built from kHeader plus fixture bodies.
 * commentary() reproduces the bytes the commentary window hands over, and longDocument() spans
 * several pages. Rejected arguments are checked through testsupport::errorOf, which returns the
 * error code a call raises. Tests then often check that the property kept its earlier value.
 */
#include "RichTextTesting.h"

#include "platform/richtext/FindDialog.h"
#include "platform/richtext/LayoutUnits.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/TXButtonBar.h"
#include "platform/richtext/TXStatusBar.h"
#include "platform/richtext/TXTextControl.h"
#include "support/TestSupport.h"
#include "support/UserInput.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>
#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace richtext;
using namespace richtext::testing;

namespace {

// The header opens the document group and leaves it open. Every use appends a body and the closing
// braces itself.
const QByteArray kHeader = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033";

// A commentary as the commentary window hands it over: header, body,
// closing braces and a NUL.
QByteArray commentary() {
  // The trailing NUL byte is part of the input, so LoadFromMemory must accept a byte after the
  // final brace.
  return kHeader + ' ' + fixture(QStringLiteral("commentary-body-fonttbl.rtf")) + "}}}" + QByteArray(1, '\0');
}

// A document of several pages.
QByteArray longDocument() {
  QByteArray rtf = kHeader + "{\\fonttbl{\\f0 Times New Roman;}}";
  // \fs24 is 12-point text. 150 paragraphs fill several pages, and
  // PrintsAndSavesPdfWithTheSamePages relies on at least three.
  for (int n = 1; n <= 150; ++n)
    rtf += "\\pard\\fs24 Paragraph " + QByteArray::number(n) + " of the long commentary text.\\par\n";
  return rtf + "}";
}

// A fixed font and size make line breaks and pagination, and with them the page counts and pixel
// positions the tests check, the same on every run.
struct Control : TXTextControl {
  Control() {
    setFont(QFont(QStringLiteral("Times New Roman")));
    resize(900, 700);
  }
};

// The control's viewport point over a document position.
QPoint pointOf(const TXTextControl& control, int position) {
  const QTextBlock block = control.document()->findBlock(position);
  // The line holding the position is taken from the block's own layout. Block-relative offsets are
  // needed because cursorToX and lineForTextPosition count from the block's start.
  const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
  // +2 moves the point inside the character rather than onto its left edge, and the half line
  // height puts it on the line's middle, away from the neighbouring lines.
  const QPointF inBlock(line.cursorToX(position - block.position()) + 2, line.y() + line.height() / 2);
  // The block's top-left in the document layout plus the in-block offset gives the scene point,
  // which mapFromScene turns into viewport coordinates under the current zoom.
  const QPointF scene = control.document()->documentLayout()->blockBoundingRect(block).topLeft() + inBlock;
  return control.mapFromScene(scene);
}

void mouse(TXTextControl& control, QEvent::Type type, QPoint at, Qt::MouseButton button,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // As in Qt's own events, a release carries the buttons still held (none here), while a press or
  // move carries its button.
  const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, at, control.viewport()->mapToGlobal(at), button, buttons, modifiers);
  // Mouse input goes to the viewport, which receives the mouse events. sendEvent delivers it
  // before returning, so the test can check the effect at once.
  QApplication::sendEvent(control.viewport(), &event);
}

void click(TXTextControl& control, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  mouse(control, QEvent::MouseButtonPress, at, button);
  mouse(control, QEvent::MouseButtonRelease, at, button);
}

} // namespace

TEST(TXTextControl, StartsWithTheCommentaryPage) {
  Control control;
  // The default page in twips: 12240 by 15840 is 8.5 by 11 inches, and 2160 is 1.5 inches.
  const int page[] = {12240, 15840, 2160, 2160, 2160, 2160};
  const int values[] = {control.PageWidth(),   control.PageHeight(),  control.PageMarginL(),
                        control.PageMarginT(), control.PageMarginR(), control.PageMarginB()};
  // LoadSaveAttribute indices 0 to 5 follow the order width, height, left, top, right and bottom
  // margin, as the values array pairs them.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(values[i], page[i]);
    EXPECT_EQ(control.LoadSaveAttribute(i), page[i]);
  }
  EXPECT_EQ(control.ViewMode(), ViewNormal);
  EXPECT_EQ(control.ZoomFactor(), 100);
  EXPECT_EQ(control.CurrentPages(), 1);
  // Index 6 lies past the six attributes, and a zero width and a negative margin are rejected with
  // the same code.
  EXPECT_EQ(testsupport::errorOf([&] { control.LoadSaveAttribute(6); }), 380);
  EXPECT_EQ(testsupport::errorOf([&] { control.setPageWidth(0); }), 380);
  EXPECT_EQ(testsupport::errorOf([&] { control.setPageMarginL(-1); }), 380);
}

TEST(TXTextControl, LoadsTheAssembledCommentaryAndKeepsItsPage) {
  Control control;
  control.LoadFromMemory(commentary(), FormatRtf);
  EXPECT_EQ(paragraphs(*control.document()).value(0), QStringLiteral("Ag-Au (Silver-Gold)"));
  EXPECT_EQ(familyOf(formatOf(*control.document(), QStringLiteral("Ag-Au"))), QStringLiteral("Arial"));
  // The page the text names goes to LoadSaveAttribute, not to the control.
  control.LoadFromMemory(fixture(QStringLiteral("word.rtf")), FormatRtf);
  // word.rtf names a page of 11906 twips width with a 1134 bottom margin. Those land in
  // LoadSaveAttribute while PageWidth and PageMarginB keep 12240 and 2160.
  EXPECT_EQ(control.LoadSaveAttribute(txPageWidth), 11906);
  EXPECT_EQ(control.LoadSaveAttribute(txPageMarginB), 1134);
  EXPECT_EQ(control.PageWidth(), 12240);
  EXPECT_EQ(control.PageMarginB(), 2160);

  control.setText(QString());
  EXPECT_EQ(control.Text(), QString());
  // Text without a font table takes the control's font.
  control.LoadFromMemory(kHeader + " " + fixture(QStringLiteral("commentary-body-plain.rtf")), FormatRtf);
  // The plain body sets no family, so the resolved family comes from the document default, which
  // here is the Times New Roman set by Control.
  EXPECT_EQ(formatOf(*control.document(), QStringLiteral("Cu-Zn")).font().resolve(control.document()->defaultFont()).family(),
            QStringLiteral("Times New Roman"));
}

TEST(TXTextControl, LoadsFilesAndReportsWhatItCannotLoad) {
  Control control;
  // The second argument is the byte offset at which the document starts in the file.
  control.Load(testsupport::sourcePath(QStringLiteral("tests/data/rtf/disclaimer.rtf")), 0, FormatRtf);
  EXPECT_EQ(paragraphs(*control.document()).value(0), QStringLiteral("Disclaimer"));

  QTemporaryDir dir;
  const QString withRecord = dir.filePath(QStringLiteral("record.txm"));
  // Thirty filler bytes stand before the RTF. Offset 30 skips exactly them.
  testsupport::writeFile(withRecord, QByteArray(30, 'x') + "{\\rtf1 behind the record}");
  control.Load(withRecord, 30, FormatOwn);
  EXPECT_EQ(control.Text(), QStringLiteral("behind the record"));

  // A missing file and an unsupported load format each raise their own code. Neither touches the
  // text loaded before.
  EXPECT_EQ(testsupport::errorOf([&] { control.Load(dir.filePath(QStringLiteral("missing.rtf")), 0, FormatRtf); }), 53);
  EXPECT_EQ(testsupport::errorOf([&] { control.LoadFromMemory("x", FormatPdf); }), 380);
  EXPECT_EQ(control.Text(), QStringLiteral("behind the record"));

  // Loading into the selection replaces only the selection.
  control.setSelStart(7);
  control.setSelLength(3);
  control.LoadFromMemory("{\\rtf1 {\\b before}}", FormatRtf, true);
  EXPECT_EQ(control.Text(), QStringLiteral("behind before record"));
}

TEST(TXTextControl, TakesViewModesAndZoomsInTheirRange) {
  Control control;
  control.LoadFromMemory(longDocument(), FormatRtf);
  for (int mode : {0, 1, 2}) {
    control.setViewMode(mode);
    EXPECT_EQ(control.ViewMode(), mode);
  }
  // Page views show every page one below the other, once the layout that
  // runs while the program waits for input has reached the end.
  const double allPages = control.CurrentPages() * control.document()->pageSize().height();
  EXPECT_TRUE(testsupport::processEventsUntil([&] { return control.sceneRect().height() >= allPages; }));
  for (int zoom : {20, 150, 400}) {
    control.setZoomFactor(zoom);
    // Zoom is a percentage turned into the view's scale: 150 gives m11 = 1.5.
    EXPECT_DOUBLE_EQ(control.transform().m11(), zoom / 100.0);
  }
  // Modes run 0 to 2 and zoom 20 to 400. A rejected value leaves the last valid zoom, 400, in
  // place.
  for (int bad : {-1, 3}) EXPECT_EQ(testsupport::errorOf([&] { control.setViewMode(bad); }), 380) << bad;
  for (int bad : {19, 401}) EXPECT_EQ(testsupport::errorOf([&] { control.setZoomFactor(bad); }), 380) << bad;
  EXPECT_EQ(control.ZoomFactor(), 400);
  // The pagination does not depend on the view.
  const int pages = control.CurrentPages();
  control.setViewMode(ViewNormal);
  EXPECT_EQ(control.CurrentPages(), pages);
}

TEST(TXTextControl, ReadOnlyModesKeepTheText) {
  Control control;
  control.show();
  control.LoadFromMemory(QByteArray("{\\rtf1 Fixed text}"), FormatRtf);
  // The key goes to the control's scene, the path typed keys take in the control.
  auto type = [&] {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QCoreApplication::sendEvent(control.scene(), &press);
  };
  // Modes 1 and 2 must both ignore the key. Mode 0 takes the same key as an edit, which shows the
  // key does reach the text.
  for (int mode : {1, 2}) {
    control.setEditMode(mode);
    type();
    EXPECT_EQ(control.Text(), "Fixed text") << mode;
  }
  control.setEditMode(0);
  type();
  EXPECT_NE(control.Text(), "Fixed text"); // the same key edits in mode 0
  EXPECT_EQ(testsupport::errorOf([&] { control.setEditMode(3); }), 380);
  EXPECT_EQ(control.EditMode(), 0);
}

// The pixels of the focused control's view that are not white.
std::vector<QPoint> inkOfFocusedControl(TXTextControl& control) {
  // Show, activate and focus, then process events, so focus and painting have taken effect before
  // the grab. In an empty control any non-white pixel is caret or focus decoration.
  control.show();
  control.activateWindow();
  control.setFocus();
  QCoreApplication::processEvents();
  const QImage image = control.viewport()->grab().toImage();
  std::vector<QPoint> ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) ink.emplace_back(x, y);
  return ink;
}

// Focused, an empty control shows a caret while its text can be edited and
// nothing at all when it cannot: no caret and no dashed focus rectangle.
TEST(TXTextControl, OnlyEditableTextShowsACaret) {
  Control editable;
  const std::vector<QPoint> caret = inkOfFocusedControl(editable);
  ASSERT_FALSE(caret.empty());
  const auto [left, right] = std::minmax_element(caret.begin(), caret.end(),
                                                 [](QPoint a, QPoint b) { return a.x() < b.x(); });
  // The ink's horizontal extent stays within 2 pixels: one upright caret line. A focus rectangle
  // would span the width of the view.
  EXPECT_LE(right->x() - left->x(), 2); // one thin upright line, no rectangle
  for (int mode : {1, 2}) {
    Control readOnly;
    readOnly.setEditMode(mode);
    EXPECT_TRUE(inkOfFocusedControl(readOnly).empty()) << mode;
  }
}

// The normal view shows no page break: the paragraph after one follows the
// paragraph before it. Qt's endless page alone ignores page breaks, and a
// key there lays out only its own paragraph: a text with page breaks is
// laid out on it once its layout has shown that it fits, a text loaded
// with a page break as one that gets a page break pasted at the caret.
TEST(TXTextControl, TheNormalViewShowsNoPageBreak) {
  // Two paragraphs with a \page between them. Each run loads or pastes it, then checks that no gap
  // opens at the break.
  const QByteArray broken =
      kHeader + "{\\fonttbl{\\f0 Times New Roman;}}\\pard\\fs24 Before the break.\\par\\page After the break.\\par}";
  for (const bool pasted : {false, true}) {
    SCOPED_TRACE(pasted ? "pasted at the caret" : "loaded");
    Control control;
    control.show();
    if (pasted) {
      Control copied;
      copied.LoadFromMemory(broken, FormatRtf);
      // Length −1 selects the whole text, as SelectsFindsAndCopies shows.
      copied.setSelLength(-1);
      copied.EditCommand(txCopy);
      // The break is pasted into a long document, so it arrives by one key in text already laid
      // out, not by a fresh load.
      control.LoadFromMemory(longDocument(), FormatRtf);
      control.setSelStart(0);
      testsupport::pressKey(&control, Qt::Key_V, Qt::ControlModifier);
    } else {
      control.LoadFromMemory(broken, FormatRtf);
    }
    const QTextDocument& shown = *control.document();
    // A negative page height is Qt's endless page. The control may switch to it only once layout
    // has run, so the check polls events.
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return shown.pageSize().height() < 0; }))
        << "not on Qt's endless page";
    const QTextBlock after = shown.find(QStringLiteral("After the break")).block();
    ASSERT_TRUE(after.isValid());
    const QAbstractTextDocumentLayout& layout = *shown.documentLayout();
    // The block after the break must start within one unit of the bottom of the block before it. A
    // page break would leave the rest of a page between them.
    EXPECT_NEAR(layout.blockBoundingRect(after).top(), layout.blockBoundingRect(after.previous()).bottom(), 1);
  }
}

// Without the horizontal scroll bar the normal view breaks the lines at the
// control's width, and breaks them anew when the control is resized or zoomed.
TEST(TXTextControl, WithoutAHorizontalBarTheTextFitsTheWidth) {
  Control control;
  control.resize(400, 300);
  control.show();
  control.LoadFromMemory(longDocument(), FormatRtf);
  QCoreApplication::processEvents();
  // At 400 pixels the control is narrower than the 12240-twip page, so the default bars show the
  // horizontal one.
  EXPECT_TRUE(control.horizontalScrollBar()->isVisible()); // the page is wider than the control
  EXPECT_EQ(control.ScrollBars(), txBothScrollBars);

  control.setScrollBars(txVertical);
  // Three widths at 100 % and one at 150 %. Each must make the lines break anew.
  for (const auto& [width, zoom] : {std::pair{400, 100}, {300, 100}, {600, 100}, {400, 150}}) {
    control.resize(width, 300);
    control.setZoomFactor(zoom);
    QCoreApplication::processEvents();
    EXPECT_FALSE(control.horizontalScrollBar()->isVisible()) << width << " " << zoom;
    EXPECT_TRUE(control.verticalScrollBar()->isVisible()) << width << " " << zoom;
    // Layout width times zoom is the text's width in viewport pixels. At 150 % the layout must
    // shrink to about two-thirds of the viewport.
    const double textWidth = control.document()->documentLayout()->documentSize().width() * zoom / 100.0;
    EXPECT_LE(textWidth, control.viewport()->width()) << width << " " << zoom;
    // Lines must use the width, not merely fit it: less than 40 pixels may stay unused.
    EXPECT_GT(textWidth, control.viewport()->width() - 40) << width << " " << zoom; // and uses it
  }
  // The page views keep the page's width.
  control.setViewMode(ViewPageLayout);
  // Page views lay out at the page's own width, converted from twips by twipsToLayout.
  EXPECT_DOUBLE_EQ(control.document()->pageSize().width(), twipsToLayout(control.PageWidth()));
  // Values −1 and 4 are rejected, and the setting stays txVertical.
  for (int bad : {-1, 4}) EXPECT_EQ(testsupport::errorOf([&] { control.setScrollBars(bad); }), 380) << bad;
  EXPECT_EQ(control.ScrollBars(), txVertical);
}

TEST(TXTextControl, SelectsFindsAndCopies) {
  Control control;
  control.LoadFromMemory(commentary(), FormatRtf);
  const QString text = control.document()->toRawText();

  control.setMousePointer(txHourglass);
  control.setSelStart(0);
  control.setSelLength(-1);
  EXPECT_EQ(control.SelText(), text);
  control.setMousePointer(txDefaultPointer);
  control.setSelStart(100000);
  // A start beyond the text is clamped to the text's length.
  EXPECT_EQ(control.SelStart(), text.size());

  EXPECT_TRUE(control.Find(QStringLiteral("miscibility")));
  EXPECT_EQ(control.SelText(), QStringLiteral("miscibility"));
  const int first = control.SelStart();
  EXPECT_TRUE(control.Find(QStringLiteral("liquid")));
  // Find goes on from the current selection, wraps past the end and ignores case, so it comes back
  // to the first match.
  EXPECT_TRUE(control.Find(QStringLiteral("MISCIBILITY"))); // wraps round, any case
  EXPECT_EQ(control.SelStart(), first);
  // With the second argument true the differently cased text is no longer found.
  EXPECT_FALSE(control.Find(QStringLiteral("MISCIBILITY"), true));

  control.EditCommand(txCopy);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("miscibility"));

  control.EditCommand(txFindDialog);
  // The find dialog is created as a child of the control, which is how findChild reaches it.
  auto* dialog = control.findChild<FindDialog*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  dialog->findWhat()->setText(QStringLiteral("solidus"));
  dialog->findNext();
  EXPECT_EQ(control.SelText(), QStringLiteral("solidus"));
  dialog->findWhat()->setText(QStringLiteral("no such words"));
  dialog->findNext();
  // A failed search reports one message, which testsupport::messages() holds with its prompt.
  ASSERT_EQ(testsupport::messages().calls.size(), 1u);
  EXPECT_EQ(testsupport::messages().calls[0].prompt, QStringLiteral("The search text \"no such words\" was not found."));
  EXPECT_EQ(testsupport::errorOf([&] { control.EditCommand(3); }), 380);
}

TEST(TXTextControl, SavesEveryFormat) {
  Control control;
  control.LoadFromMemory(commentary(), FormatRtf);
  // In LoadSaveAttribute order: width 12240, height 15840, left 1000, top 1100, right 1200 and
  // bottom 1300 twips.
  const int attributes[] = {12240, 15840, 1000, 1100, 1200, 1300};
  for (int i = 0; i < 6; ++i) control.setLoadSaveAttribute(i, attributes[i]);
  const QString text = control.Text();
  QTemporaryDir dir;

  struct Case {
    int format;
    std::function<void(const QString& path, const QByteArray& bytes)> check;
  };
  const Case cases[] = {
      {FormatText, [&](auto&, auto& bytes) { EXPECT_EQ(QString::fromUtf8(bytes), text); }},
      {FormatRtf,
       [&](auto&, auto& bytes) {
         PageGeometry page;
         EXPECT_EQ(read(bytes, &page)->toPlainText(), text);
         EXPECT_EQ(page, (PageGeometry{12240, 15840, 1000, 1100, 1200, 1300}));
       }},
      {FormatWord, [&](auto&, auto& bytes) { EXPECT_EQ(read(bytes)->toPlainText(), text); }},
      {FormatOwn,
       [&](auto&, auto& bytes) {
         PageGeometry page;
         EXPECT_EQ(read(bytes, &page)->toPlainText(), text);
         // FormatOwn writes the control's own page, not the LoadSaveAttribute values set above.
         EXPECT_EQ(page, PageGeometry{}); // the control's own page
       }},
      {FormatHtml,
       [&](auto&, auto& bytes) {
         QTextDocument doc;
         doc.setHtml(QString::fromUtf8(bytes));
         EXPECT_EQ(doc.toPlainText(), text);
         EXPECT_TRUE(bytes.contains("font-weight:700"));
       }},
      {FormatXml,
       [&](auto&, auto& bytes) {
         QXmlStreamReader xml(bytes);
         QString content;
         while (!xml.atEnd())
           if (xml.readNext() == QXmlStreamReader::Characters) content += xml.text();
         EXPECT_FALSE(xml.hasError()) << qPrintable(xml.errorString());
         EXPECT_TRUE(content.contains(QStringLiteral("Ag-Au (Silver-Gold)")));
       }},
      {FormatCss,
       [&](auto&, auto& bytes) {
         // Twips divide by 20 to give points: 12240 is 612pt and 15840 is 792pt. CSS margins go
         // top, right, bottom, left: 1100, 1200, 1300 and 1000 give 55, 60, 65 and 50pt.
         EXPECT_TRUE(bytes.startsWith("@page { size: 612pt 792pt; margin: 55pt 60pt 65pt 50pt; }"));
         EXPECT_TRUE(bytes.contains("font-family: \"Arial\"; font-size: 14pt; font-weight: bold"));
       }},
      {FormatPdf,
       [&](auto& path, auto&) {
         EXPECT_EQ(pdfPages(path), 1);
         // The PDF page takes its size from the same attributes: 612 by 792 points.
         EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {path}).contains(QStringLiteral("612 x 792 pts")));
         EXPECT_TRUE(pdfText(path, 1).contains(QStringLiteral("Ag-Au (Silver-Gold)")));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    // The file name carries the format number, so every format writes a file of its own.
    const QString path = dir.filePath(QStringLiteral("saved%1").arg(c.format));
    control.Save(path, 0, c.format);
    c.check(path, testsupport::readFile(path));
  }

  const QString unknown = dir.filePath(QStringLiteral("unknown"));
  // Format 2 is rejected before any file is created.
  EXPECT_EQ(testsupport::errorOf([&] { control.Save(unknown, 0, 2); }), 380);
  EXPECT_FALSE(QFile::exists(unknown));
  EXPECT_EQ(testsupport::errorOf([&] { control.Save(dir.filePath(QStringLiteral("no/such/dir.rtf")), 0, FormatRtf); }),
            75);
}

TEST(TXTextControl, SavesFromAnOffsetKeepingTheBytesBefore) {
  Control control;
  control.LoadFromMemory("{\\rtf1 short}", FormatRtf);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("c.txm"));
  // The file already holds 5000 bytes.
  testsupport::writeFile(path, QByteArray(5000, 'x'));
  control.Save(path, 30, FormatOwn);
  const QByteArray bytes = testsupport::readFile(path);
  EXPECT_EQ(bytes.left(30), QByteArray(30, 'x'));
  EXPECT_TRUE(bytes.mid(30).startsWith("{\\rtf1"));
  // The file is cut after the document, so none of the old 5000 filler bytes remain after it.
  EXPECT_TRUE(bytes.endsWith("}\n")); // cut after the document
  EXPECT_EQ(read(bytes.mid(30))->toPlainText(), QStringLiteral("short"));

  // Only the selection.
  control.setSelStart(1);
  control.setSelLength(3);
  control.Save(path, 0, FormatText, true);
  EXPECT_EQ(testsupport::readFile(path), QByteArray("hor"));
}

// Printing and PDF draw from one layout: the same lines on the same pages.
TEST(TXTextControl, PrintsAndSavesPdfWithTheSamePages) {
  Control control;
  control.LoadFromMemory(longDocument(), FormatRtf);
  const int pages = control.CurrentPages();
  ASSERT_GE(pages, 3);

  QTemporaryDir dir;
  const QString saved = dir.filePath(QStringLiteral("saved.pdf"));
  control.Save(saved, 0, FormatPdf);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
  printer.setOutputFileName(printed);
  // PrintDoc takes the printer, a document title, the first and last page and a copy count. The
  // title is checked in the PDF's information below.
  control.PrintDoc(printer, QStringLiteral("Commentary For Fig. No. 00123"), 1, pages, 1);

  EXPECT_EQ(pdfPages(saved), pages);
  EXPECT_EQ(pdfPages(printed), pages);
  EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {printed}).contains(QStringLiteral("Commentary For Fig. No. 00123")));
  for (int page = 1; page <= pages; ++page) {
    const QString text = pdfText(saved, page);
    // Page by page, the printed text must equal the saved text, so both paginate alike.
    EXPECT_EQ(pdfText(printed, page), text) << page;
    EXPECT_TRUE(text.contains(QStringLiteral("Paragraph"))) << page;
  }
  EXPECT_TRUE(pdfText(saved, 1).startsWith(QStringLiteral("Paragraph 1 of")));
  EXPECT_TRUE(pdfText(saved, pages).contains(QStringLiteral("Paragraph 150 of")));
}

TEST(TXTextControl, PrintsAPageRangeWithCopies) {
  Control control;
  control.LoadFromMemory(longDocument(), FormatRtf);
  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString all = dir.filePath(QStringLiteral("all.pdf"));
  printer.setOutputFileName(all);
  // A last page of 999 is clamped to the document's page count.
  control.PrintDoc(printer, QStringLiteral("all"), 0, 999, 1); // clamped to the document
  EXPECT_EQ(pdfPages(all), control.CurrentPages());

  const QString range = dir.filePath(QStringLiteral("range.pdf"));
  printer.setOutputFileName(range);
  // Pages 2 to 3 in two copies give four sheets, collated as 2, 3, 2, 3, each compared with the
  // matching page of all.pdf.
  control.PrintDoc(printer, QStringLiteral("range"), 2, 3, 2);
  ASSERT_EQ(pdfPages(range), 4);
  const int order[] = {2, 3, 2, 3};
  for (int sheet = 1; sheet <= 4; ++sheet) EXPECT_EQ(pdfText(range, sheet), pdfText(all, order[sheet - 1])) << sheet;
}

TEST(TXTextControl, RendersAPageAtAZoomForThePreview) {
  Control control;
  control.LoadFromMemory(longDocument(), FormatRtf);
  // PrintPage without a print device raises a code of its own.
  EXPECT_EQ(testsupport::errorOf([&] { control.PrintPage(1); }), 91);

  // At 50 % the page is 408 by 528 pixels; its text lies inside the margins.
  QImage image(600, 700, QImage::Format_RGB32);
  // The device is set and cleared within each call, because the painter is destroyed when the
  // lambda returns.
  auto render = [&](int page) {
    image.fill(Qt::white);
    QPainter painter(&image);
    control.setPrintZoom(50);
    control.setPrintDevice(&painter);
    control.PrintPage(page);
    control.setPrintDevice(nullptr);
  };
  render(2);
  QRect inked;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) inked |= QRect(x, y, 1, 1);
  EXPECT_FALSE(inked.isEmpty());
  // 12240 twips over 408 pixels is 30 twips per pixel at this zoom, so the 2160-twip margins are
  // 72 pixels and the height 15840 is 528.
  EXPECT_GE(inked.left(), 72 - 1);
  EXPECT_GE(inked.top(), 72 - 1);
  EXPECT_LE(inked.right(), 408 - 72);
  EXPECT_LE(inked.bottom(), 528 - 72);

  // A page number past the last paints nothing, so the white fill stays.
  render(control.CurrentPages() + 1); // the page after the last is blank
  EXPECT_EQ(image.pixel(200, 200), qRgb(255, 255, 255));
  EXPECT_EQ(testsupport::errorOf([&] { control.setPrintZoom(0); }), 380);
}

// The disclaimer window walks the link fields and colours each one's text.
TEST(TXTextControl, WalksLinkFieldsLikeTheDisclaimer) {
  Control control;
  control.LoadFromMemory(fixture(QStringLiteral("disclaimer.rtf")), FormatRtf);
  control.setSelStart(5);
  const int remembered = control.SelStart();
  QStringList texts;
  // FieldNext from 0 yields the first field of the kind, and 0 ends the walk.
  for (int id = control.FieldNext(0, txLinkFields); id != 0; id = control.FieldNext(id, txLinkFields)) {
    control.setFieldCurrent(id);
    // FieldStart counts from one here. Starting one earlier and spanning End − Start + 1 selects
    // exactly the field's shown text.
    control.setSelStart(control.FieldStart() - 1);
    control.setSelLength(control.FieldEnd() - control.FieldStart() + 1);
    texts << control.SelText();
    control.setForeColor(QColor(0, 0, 255));
    control.setFontUnderline(1);
  }
  // The remembered caret is restored, as the disclaimer window does after colouring.
  control.setSelLength(0);
  control.setSelStart(remembered);
  EXPECT_EQ(texts, QStringList({QStringLiteral("info@example.org"), QStringLiteral("our web site"),
                                QStringLiteral("the terms below")}));
  EXPECT_EQ(control.SelStart(), 5);
  EXPECT_EQ(control.SelLength(), 0);
  for (const QString& link : texts) {
    const QTextCharFormat f = formatOf(*control.document(), link);
    EXPECT_EQ(f.foreground().color(), QColor(0, 0, 255)) << qPrintable(link);
    EXPECT_TRUE(f.fontUnderline()) << qPrintable(link);
  }
  EXPECT_FALSE(formatOf(*control.document(), QStringLiteral("Questions")).fontUnderline());
  // No field of kind 1 exists in this document.
  EXPECT_EQ(control.FieldNext(0, 1), 0);
  // Only ids 1 to 3 exist, so 4 is rejected.
  EXPECT_EQ(testsupport::errorOf([&] { control.setFieldCurrent(4); }), 380);
}

TEST(TXTextControl, ReportsClicksOnLinksAndTheMouseButtons) {
  Control control;
  control.show();
  control.LoadFromMemory(fixture(QStringLiteral("disclaimer.rtf")), FormatRtf);
  QList<std::pair<int, QString>> clicked;
  QList<std::tuple<int, int, QPoint>> downs;
  QObject::connect(&control, &TXTextControl::FieldLinkClicked,
                   [&](int id, const QString& target) { clicked.append({id, target}); });
  QObject::connect(&control, &TXTextControl::MouseDown,
                   [&](int button, int shift, const QPoint& at) { downs.append({button, shift, at}); });
  // The handler's pointer choice decides the cursor over a link. txLinkPointer shows as the
  // pointing hand.
  QObject::connect(&control, &TXTextControl::FieldSetCursor, [](int, int& pointer) { pointer = txLinkPointer; });

  const int link = control.document()->toPlainText().indexOf(QStringLiteral("our web site"));
  const QPoint overLink = pointOf(control, link + 3);
  mouse(control, QEvent::MouseMove, overLink, Qt::NoButton);
  EXPECT_EQ(control.viewport()->cursor().shape(), Qt::PointingHandCursor);
  click(control, overLink);
  ASSERT_EQ(clicked.size(), 1);
  // "our web site" is the second link field, so its id is 2.
  EXPECT_EQ(clicked[0], std::make_pair(2, QStringLiteral("http://www.example.org/")));

  const QPoint overText = pointOf(control, 3);
  mouse(control, QEvent::MouseMove, overText, Qt::NoButton);
  EXPECT_EQ(control.viewport()->cursor().shape(), Qt::IBeamCursor);
  click(control, overText);
  mouse(control, QEvent::MouseButtonPress, overLink, Qt::RightButton, Qt::ShiftModifier);
  mouse(control, QEvent::MouseButtonRelease, overLink, Qt::RightButton, Qt::ShiftModifier);
  // The shift right-click on the link is no link click. MouseDown still reports it, as button 2
  // with shift 1, after the two left presses.
  EXPECT_EQ(clicked.size(), 1);
  ASSERT_EQ(downs.size(), 3);
  EXPECT_EQ(downs[2], std::make_tuple(2, 1, overLink));

  // Dragging across a link selects its text and follows nothing.
  mouse(control, QEvent::MouseButtonPress, overLink, Qt::LeftButton);
  mouse(control, QEvent::MouseMove, pointOf(control, link + 8), Qt::LeftButton);
  mouse(control, QEvent::MouseButtonRelease, pointOf(control, link + 8), Qt::LeftButton);
  EXPECT_EQ(clicked.size(), 1);
}

TEST(TXTextControl, BarsFollowTheCaretAndFormatTheSelection) {
  Control control;
  TXStatusBar status;
  TXButtonBar buttons;
  control.setStatusBar(&status);
  control.setButtonBar(&buttons);
  QByteArray twoLines = kHeader;
  // Each \line splits a paragraph into two lines, so 80 paragraphs give 160 lines over several
  // pages.
  for (int n = 1; n <= 80; ++n) twoLines += "\\pard Paragraph " + QByteArray::number(n) + "\\line second line\\par\n";
  control.LoadFromMemory(twoLines + "}", FormatRtf);

  const int paragraph60 = control.document()->toPlainText().indexOf(QStringLiteral("Paragraph 60"));
  control.setSelStart(paragraph60 + 3);
  const QTextDocument& doc = *control.document();
  // The page as printed.
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("pages.pdf"));
  control.Save(pdf, 0, FormatPdf);
  // Page and line of "Paragraph 60" are read from the saved PDF. The line number counts from 1
  // among the page's non-empty text lines.
  int printedPage = 0, printedLine = 0;
  for (int page = 1; page <= control.CurrentPages() && printedPage == 0; ++page) {
    const QStringList lines = pdfText(pdf, page, true).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = 0; i < lines.size(); ++i)
      if (lines[i].contains(QStringLiteral("Paragraph 60"))) {
        printedPage = page;
        printedLine = i + 1;
      }
  }
  EXPECT_GT(printedPage, 1);
  EXPECT_GT(printedLine, 1);
  EXPECT_EQ(status.fieldText(0), QStringLiteral("Page %1").arg(printedPage));
  EXPECT_EQ(status.fieldText(1), QStringLiteral("Line %1").arg(printedLine));
  // The caret sits 3 characters into the paragraph, which is column 4.
  EXPECT_EQ(status.fieldText(2), QStringLiteral("Col 4"));

  control.setSelStart(paragraph60);
  // Twelve characters select "Paragraph 60", and only its paragraph takes the alignment.
  control.setSelLength(12);
  buttons.boldButton()->click();
  EXPECT_EQ(formatOf(doc, QStringLiteral("Paragraph 60")).fontWeight(), QFont::Bold);
  EXPECT_EQ(formatOf(doc, QStringLiteral("Paragraph 61")).fontWeight(), QFont::Normal);
  buttons.alignButton(1)->click();
  EXPECT_EQ(paragraphOf(doc, QStringLiteral("Paragraph 60")).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  // Moving the caret into the formatted text updates the buttons to show bold and centred.
  control.setSelStart(paragraph60 + 1);
  EXPECT_TRUE(buttons.boldButton()->isChecked());
  EXPECT_TRUE(buttons.alignButton(1)->isChecked());
}

// Each button of the bar, clicked, formats the selected words or their paragraph.
TEST(TXTextControl, EachButtonOfTheBarFormatsTheSelection) {
  Control control;
  TXButtonBar buttons;
  control.setButtonBar(&buttons);
  buttons.show();
  // The first paragraph starts centred and the second keeps the default left alignment.
  control.LoadFromMemory(kHeader + "\\pard\\qc Chosen words\\par\n\\pard Other words\\par\n}", FormatRtf);
  const QTextDocument& doc = *control.document();
  const auto font = [&] { return formatOf(doc, QStringLiteral("Chosen")); };
  const auto alignment = [&] { return paragraphOf(doc, QStringLiteral("Chosen")).alignment() & Qt::AlignHorizontal_Mask; };
  const struct {
    QToolButton* button;
    std::function<bool()> done;
  } cases[] = {
      {buttons.boldButton(), [&] { return font().fontWeight() == QFont::Bold; }},
      {buttons.italicButton(), [&] { return font().fontItalic(); }},
      {buttons.underlineButton(), [&] { return font().fontUnderline(); }},
      {buttons.alignButton(0), [&] { return alignment() == Qt::AlignLeft; }},
      {buttons.alignButton(2), [&] { return alignment() == Qt::AlignRight; }},
      {buttons.alignButton(3), [&] { return alignment() == Qt::AlignJustify; }},
      {buttons.alignButton(1), [&] { return alignment() == Qt::AlignHCenter; }},
  };
  // The centre case comes last, because the paragraph starts centred and done() must fail before
  // each click.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button->text().toStdString());
    control.setSelStart(0);
    // Six characters select "Chosen".
    control.setSelLength(6);
    EXPECT_FALSE(c.done());
    testsupport::clickButton(c.button);
    EXPECT_TRUE(c.done());
  }
  const QTextCharFormat other = formatOf(doc, QStringLiteral("Other"));
  EXPECT_FALSE(other.fontWeight() == QFont::Bold || other.fontItalic() || other.fontUnderline()) << "beyond the selection";
  EXPECT_EQ(paragraphOf(doc, QStringLiteral("Other")).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

// A bar formats the control it serves and no other: not one that has taken
// another bar in its place, nor one that has gone.
TEST(TXTextControl, TheButtonBarFormatsOnlyTheControlItServes) {
  TXButtonBar left, taken;
  auto control = std::make_unique<Control>();
  control->setButtonBar(&left);
  control->LoadFromMemory(kHeader + "\\pard Chosen words\\par\n}", FormatRtf);
  // Taking a second bar detaches the first, whose clicks must no longer reach this control.
  control->setButtonBar(&taken);
  control->setSelStart(0);
  control->setSelLength(6);
  const auto bold = [&] { return formatOf(*control->document(), QStringLiteral("Chosen")).fontWeight() == QFont::Bold; };
  left.boldButton()->click();
  EXPECT_FALSE(bold()) << "the bar left behind formats the control";
  taken.boldButton()->click();
  EXPECT_TRUE(bold());

  // With the control destroyed, the bar's click must touch nothing. showFormat still sets the
  // buttons from the format given: italic and right aligned.
  control.reset();
  taken.italicButton()->click();
  QTextCharFormat italic;
  italic.setFontItalic(true);
  taken.showFormat(italic, Qt::AlignRight);
  EXPECT_TRUE(taken.italicButton()->isChecked() && taken.alignButton(2)->isChecked()) << "the bar shows a format alone";
}
