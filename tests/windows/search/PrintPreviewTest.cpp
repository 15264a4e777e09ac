// The print preview of a commentary of several pages, driven as a user
// drives it: paging, one and two pages, zooming by buttons, clicks and
// scroll bars, and printing from it.

#include "CommentaryTesting.h"

#include "platform/controls/ScrollBar.h"
#include "platform/richtext/TXTextControl.h"
#include "support/FullDisk.h"
#include "support/ModalWindows.h"
#include "support/PdfPrinter.h"
#include "support/TestSupport.h"
#include "windows/search/frmPrintPreview_CD.h"

#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

using namespace commentarytest;
using testsupport::pdfPages;
using testsupport::pdfText;
using testsupport::whenShown;

namespace {

// Twips to the pixels of the test screen (96 dots per inch).
int px(double twips) { return int(std::lround(twips / 15)); }

void releaseOn(QWidget* target, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent up(QEvent::MouseButtonRelease, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton,
                 Qt::NoButton, modifiers);
  QApplication::sendEvent(target, &up);
}

// Dark pixels of a picture: the page's text drawn on it.
int inkOf(QWidget* picture) {
  const QImage image = picture->grab().toImage();
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 192;
  return ink;
}

class PrintPreview : public CommentaryWindows {
protected:
  // Opens the preview of the window's text and runs `test` on it while it shows.
  void preview(frmCommentary_CD* w, std::function<void(frmPrintPreview_CD&)> test) {
    bool ran = false;
    whenShown<frmPrintPreview_CD>([&](frmPrintPreview_CD& p) {
      test(p);
      ran = true;
      testsupport::clickButton(p.btnClose);
    });
    w->mnuFile_PrintPreview->trigger();
    EXPECT_TRUE(ran);
  }
};

} // namespace

TEST_F(PrintPreview, PagesZoomAndScrollOfALongCommentary) {
  openLongCommentaryDatabase(90);
  frmCommentary_CD* w = openCommentary(kLongCommentaryId, QStringLiteral("00999"));
  richtext::TXTextControl& text = *w->TXTextControl1;
  const int pages = text.CurrentPages();
  ASSERT_GE(pages, 4);
  const int printZoom = text.PrintZoom();

  preview(w, [&](frmPrintPreview_CD& p) {
    EXPECT_TRUE(p.isModal());
    EXPECT_EQ(p.lblPage->text(), QStringLiteral("Page 1 of %1").arg(pages));
    EXPECT_FALSE(p.btnPrevious->isEnabled());
    EXPECT_TRUE(p.btnNext->isEnabled());
    EXPECT_TRUE(p.btnPages->isEnabled());
    EXPECT_TRUE(p.btnZoomIn->isEnabled());
    EXPECT_FALSE(p.btnZoomOut->isEnabled());
    EXPECT_FALSE(p.picPage2->isVisible());
    EXPECT_FALSE(p.scrollV->isVisible());

    // A view of 9000 by 6000 twips: the page fitted at 36 per cent.
    p.resize(px(9000), px(6000 + 480));
    settle();
    EXPECT_EQ(p.picPage1->geometry(), QRect(px(2297.5), px(100), px(4405), px(5700)));
    EXPECT_GT(inkOf(p.picPage1), 1000);
    EXPECT_EQ(text.PrintZoom(), 36);

    // Two pages side by side, then one page further.
    testsupport::clickButton(p.btnPages);
    EXPECT_EQ(p.btnPages->text(), QStringLiteral("One Page"));
    EXPECT_TRUE(p.picPage2->isVisible());
    EXPECT_EQ(p.picPage1->geometry(), QRect(px(100), px(217.5), px(4300), px(5565)));
    EXPECT_EQ(p.picPage2->geometry(), QRect(px(4500), px(217.5), px(4300), px(5565)));
    EXPECT_GT(inkOf(p.picPage2), 1000);
    p.resize(px(9996), px(7020));
    settle();
    saveScreenshot(p, QStringLiteral("commentary_preview_two_pages"));
    testsupport::clickButton(p.btnNext);
    EXPECT_EQ(p.lblPage->text(), QStringLiteral("Page 2 of %1").arg(pages));
    EXPECT_TRUE(p.btnPrevious->isEnabled());
    for (int page = 2; page < pages; ++page) testsupport::clickButton(p.btnNext);
    EXPECT_FALSE(p.btnNext->isEnabled());
    EXPECT_EQ(inkOf(p.picPage2), 0); // nothing after the last page
    while (p.btnPrevious->isEnabled()) testsupport::clickButton(p.btnPrevious);
    testsupport::clickButton(p.btnPages);
    EXPECT_EQ(p.btnPages->text(), QStringLiteral("Two Pages"));
    EXPECT_FALSE(p.picPage2->isVisible());

    // Zoom in to three quarters and to full size; the scroll bars pan.
    p.resize(px(9000), px(6000 + 480));
    testsupport::clickButton(p.btnZoomIn);
    EXPECT_EQ(p.layout().zoomMode(), 1);
    EXPECT_FALSE(p.btnPages->isEnabled());
    EXPECT_TRUE(p.scrollV->isVisible());
    EXPECT_EQ(p.picPage1->size(), QSize(px(9180), px(11880)));
    p.picPage1->grab();
    EXPECT_EQ(text.PrintZoom(), 75);
    testsupport::clickButton(p.btnZoomIn);
    EXPECT_FALSE(p.btnZoomIn->isEnabled());
    EXPECT_EQ(p.picPage1->size(), QSize(px(12240), px(15840)));
    EXPECT_EQ(p.scrollV->Max(), 10040);
    EXPECT_EQ(p.scrollH->Max(), 3440);
    p.picPage1->grab();
    EXPECT_EQ(text.PrintZoom(), 100);
    p.scrollV->SetValue(2008);
    EXPECT_EQ(p.picPage1->y(), px(100 - 2008));
    // A plain click at full size does nothing; with Shift it zooms out.
    releaseOn(p.picPage1, QPoint(20, 20));
    EXPECT_EQ(p.layout().zoomMode(), 2);
    releaseOn(p.picPage1, QPoint(20, 20), Qt::ShiftModifier);
    EXPECT_EQ(p.layout().zoomMode(), 1);
    testsupport::clickButton(p.btnZoomOut);
    EXPECT_EQ(p.layout().zoomMode(), 0);
    EXPECT_FALSE(p.scrollV->isVisible());
    // A click on the fitted page zooms in about the clicked point.
    releaseOn(p.picPage1, QPoint(p.picPage1->width() / 2, p.picPage1->height() / 2));
    EXPECT_EQ(p.layout().zoomMode(), 1);
    EXPECT_GT(p.scrollV->Value(), 0);
  });
  EXPECT_EQ(text.PrintZoom(), printZoom); // put back on closing
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(PrintPreview, OnePageDocument) {
  frmCommentary_CD* w = openCommentary(1001, QStringLiteral("00101"));
  ASSERT_EQ(w->TXTextControl1->CurrentPages(), 1);
  preview(w, [&](frmPrintPreview_CD& p) {
    EXPECT_EQ(p.lblPage->text(), QStringLiteral("Page 1 of 1"));
    EXPECT_FALSE(p.btnPages->isEnabled());
    EXPECT_FALSE(p.btnNext->isEnabled());
    EXPECT_FALSE(p.btnPrevious->isEnabled());
  });
}

TEST_F(PrintPreview, PrintsARangeWithCopiesOnSheetsOfTheirOwn) {
  openLongCommentaryDatabase(60);
  frmCommentary_CD* w = openCommentary(kLongCommentaryId, QStringLiteral("00999"));
  richtext::TXTextControl& text = *w->TXTextControl1;
  const int pages = text.CurrentPages();
  QTemporaryDir dir;
  const QString saved = dir.filePath(QStringLiteral("saved.pdf"));
  text.Save(saved, 0, richtext::FormatPdf);
  const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
  const QString cancelled = dir.filePath(QStringLiteral("cancelled.pdf"));

  preview(w, [&](frmPrintPreview_CD& p) {
    printIntoPdf(cancelled);
    testsupport::clickButton(p.btnPrint); // the dialog cancelled: nothing printed, nothing said
    EXPECT_FALSE(QFile::exists(cancelled));
    ASSERT_EQ(dialogs.calls.size(), 1u);
    expectPagesPrinterDialog(dialogs.calls[0], pages);

    printIntoPdf(printed);
    dialogs.answers.push_back({true, QString(), 0, 2, 2, 3});
    testsupport::clickButton(p.btnPrint);
  });
  ASSERT_EQ(pdfPages(printed), 4);
  const int order[] = {2, 3, 2, 3};
  for (int sheet = 1; sheet <= 4; ++sheet)
    EXPECT_EQ(pdfText(printed, sheet), pdfText(saved, order[sheet - 1])) << sheet;
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

// A printer that cannot be written to is told as File, Print tells it:
// its description alone, without an icon, under the program's title.
TEST_F(PrintPreview, APrinterThatCannotBeWrittenIsToldAsFilePrintTellsIt) {
  frmCommentary_CD* w = openCommentary(1001, QStringLiteral("00101"));
  QTemporaryDir dir;
  const QString unwritable = dir.filePath(QStringLiteral("no/such/folder/printed.pdf"));
  printIntoPdf(unwritable);
  dialogs.answers.push_back({});
  w->mnuFile_Print->trigger();
  ASSERT_EQ(testsupport::messages().calls.size(), 1u);
  const ui::RecordingMessageBoxService::Call told = testsupport::messages().calls[0];
  testsupport::messages().clear();

  preview(w, [&](frmPrintPreview_CD& p) {
    printIntoPdf(unwritable);
    dialogs.answers.push_back({});
    p.btnPrint->click();
  });
  ASSERT_EQ(testsupport::messages().calls.size(), 1u);
  const ui::RecordingMessageBoxService::Call& shown = testsupport::messages().calls[0];
  EXPECT_EQ(shown.prompt, told.prompt);
  EXPECT_EQ(shown.style, told.style);
  EXPECT_EQ(shown.caption, told.caption);
  EXPECT_FALSE(QFile::exists(unwritable));
}

// The text control draws a printout's pages on the printout's painter and
// keeps no word of it once the printout has ended: not while a failure of
// it is told, nor after.
TEST_F(PrintPreview, TheControlKeepsNoPainterOnceAPrintoutHasEnded) {
  const QString full = testsupport::fullDevice(); // takes the pages, then refuses their bytes
  if (full.isEmpty()) GTEST_SKIP() << "no device that is always full";
  frmCommentary_CD* w = openCommentary(1001, QStringLiteral("00101"));
  std::vector<const QPainter*> heldWhileTold;
  preview(w, [&](frmPrintPreview_CD& p) {
    testsupport::DesktopMessageBoxes boxes(std::chrono::milliseconds(50));
    boxes.showing = [&](const QString&) { heldWhileTold.push_back(w->TXTextControl1->PrintDevice()); };
    printIntoPdf(full);
    dialogs.answers.push_back({});
    p.btnPrint->click();
  });
  EXPECT_EQ(heldWhileTold, std::vector<const QPainter*>{nullptr});
  EXPECT_EQ(w->TXTextControl1->PrintDevice(), nullptr);
}
