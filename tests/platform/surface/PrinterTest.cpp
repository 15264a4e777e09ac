/*
 * Prints into PDF files and reads them back with the pdfinfo and pdftotext programs. Each test
 * makes a printer on a file in the application folder and draws or prints through its calls. It
 * then ends or kills the document, and checks the page count, page size and extracted text. The
 * last test installs the application-wide printer and removes it again.
 */
#include "platform/gdi/Gdi.h"
#include "platform/surface/PrinterObject.h"
#include "support/PdfPrinter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinterInfo>
#include <QRegularExpression>

using namespace surface;
using testsupport::errorOf;
using testsupport::pdfPrinter;
using testsupport::runProgram;

namespace {

QString pathOf(const QString& name) { return testsupport::appFolder() + QLatin1Char('/') + name; }

// Reads the "Pages: N" line of pdfinfo's report; a missing file or a report without that line
// gives 0, which fails every test that expects pages.
int pageCount(const QString& pdf) {
  const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(runProgram(QStringLiteral("pdfinfo"), {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

TEST(Printer, PrintsPagesThatAReaderFindsTheTextOf) {
  const QString pdf = pathOf(QStringLiteral("page.pdf"));
  auto printer = pdfPrinter(pdf);
  EXPECT_EQ(gdi::GetDeviceCaps(printer->hDC(), gdi::LOGPIXELSY), 600);
  EXPECT_EQ(printer->ScaleMode(), vbTwips);
  // A twip is 1/1440 inch, so a paint rectangle 8 inches wide gives a ScaleWidth of 11520; the
  // 8-twip tolerance is about three pixels at 600 per inch, where a pixel is 2.4 twips.
  EXPECT_NEAR(printer->ScaleWidth(), printer->printer().pageLayout().paintRect(QPageLayout::Inch).width() * 1440, 8) << "whole printer pixels";

  printer->Scale(0, 0, 10000, 13000); // the diagram printout's scale
  printer->PSet(0, 0, 0xFFFFFF);
  printer->setDrawWidth(4);
  printer->Line(1000, 12000, 9000, 12000);
  printer->setFontName(QStringLiteral("Times New Roman"));
  printer->setFontSize(10);
  printer->setCurrentX(1000);
  printer->setCurrentY(12100);
  printer->Print(QStringLiteral(" .5"));
  // Angled text as the rotated-text class writes it: a font with an escapement on the printer's context.
  const gdi::HFONT turned = gdi::CreateFontA(83, 0, 900, 900, 400, 0, 0, 0, 0, 0, 0, 0, 0, QStringLiteral("Arial Narrow"));
  // SelectObject returns the font it replaced; selecting that one back before DeleteObject keeps
  // the deleted font out of the context. The escapement of 900 is in tenths of a degree, so 90
  // degrees.
  const gdi::HGDIOBJ old = gdi::SelectObject(printer->hDC(), turned);
  // The count 11 is the length of "Temperature".
  gdi::TextOutA(printer->hDC(), 300, 3000, QStringLiteral("Temperature"), 11);
  gdi::SelectObject(printer->hDC(), old);
  gdi::DeleteObject(turned);
  printer->NewPage();
  printer->Print(QStringLiteral("second page"));
  printer->EndDoc();

  EXPECT_EQ(pageCount(pdf), 2);
  const QString text = runProgram(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  EXPECT_TRUE(text.contains(QStringLiteral(".5"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Temperature"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("second page"))) << text.toStdString();
}

TEST(Printer, LongTextBreaksIntoPagesInTheOrientationAsked) {
  const QString pdf = pathOf(QStringLiteral("list.pdf"));
  auto printer = pdfPrinter(pdf);
  printer->setOrientation(vbPRORLandscape);
  EXPECT_EQ(printer->Orientation(), vbPRORLandscape);
  EXPECT_GT(printer->ScaleWidth(), printer->ScaleHeight());
  printer->setFontName(QStringLiteral("Courier"));
  QStringList rows;
  for (int i = 1; i <= 120; ++i) rows << QStringLiteral("row %1").arg(i);
  printer->Print(QString());
  // The 120 lines, joined with CR LF, are expected to need at least two landscape pages.
  printer->Print(rows.join(QStringLiteral("\r\n")));
  printer->EndDoc();

  EXPECT_GE(pageCount(pdf), 2);
  const QString info = runProgram(QStringLiteral("pdfinfo"), {pdf});
  const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
  ASSERT_TRUE(size.hasMatch());
  // pdfinfo writes "Page size: W x H" with the width first, so landscape pages have the larger
  // first number.
  EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble());
  const QString text = runProgram(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  // The newline keeps "row 1" from matching inside "row 10" or "row 120".
  EXPECT_TRUE(text.contains(QStringLiteral("row 1\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("row 120")));

  // errorOf gives the error number the call raised; an orientation of 3 and zero copies are both
  // refused with 380.
  EXPECT_EQ(errorOf([&] { printer->setOrientation(3); }), 380);
  EXPECT_EQ(errorOf([&] { printer->setCopies(0); }), 380);
  printer->setCopies(2);
  EXPECT_EQ(printer->Copies(), 2);
}

TEST(Printer, TextPlacedBelowThePageIsCutOffNotPaged) {
  const QString pdf = pathOf(QStringLiteral("below.pdf"));
  auto printer = pdfPrinter(pdf);
  printer->Scale(0, 0, 10000, 13000);
  // Each y lies past the scale's height of 13000, up to about seven times it; the single page
  // counted below shows none of them started a page.
  for (const double y : {14000.0, 20000.0, 90000.0}) {
    printer->setCurrentX(5000);
    printer->setCurrentY(y);
    printer->Print(QStringLiteral("far"));
  }
  printer->setCurrentX(1000);
  printer->setCurrentY(1000);
  printer->Print(QStringLiteral("on the page"));
  printer->EndDoc();

  EXPECT_EQ(pageCount(pdf), 1);
  EXPECT_TRUE(runProgram(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains(QStringLiteral("on the page")));
}

// A file that cannot be printed into is named with the cause (error 75),
// not taken for a printer that cannot print.
TEST(Printer, NothingPrintedWritesNothingAndAnUnwritableFileIsNamed) {
  const QString pdf = pathOf(QStringLiteral("empty.pdf"));
  auto printer = pdfPrinter(pdf);
  printer->EndDoc();
  EXPECT_FALSE(QFile::exists(pdf));

  const QString unwritable = pathOf(QStringLiteral("no such folder/x.pdf"));
  // Making the printer on a path inside a missing folder succeeds; the error comes only with the
  // first Print.
  auto broken = pdfPrinter(unwritable);
  try {
    broken->Print(QStringLiteral("x"));
    ADD_FAILURE() << "printed into a folder that does not exist";
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.number(), 75);
    EXPECT_TRUE(e.description().contains(unwritable)) << e.description().toStdString();
  }
}

TEST(Printer, AKilledDocumentLeavesNothingAndTheNextOneStartsAfresh) {
  const QString pdf = pathOf(QStringLiteral("killed.pdf"));
  auto printer = pdfPrinter(pdf);
  printer->Print(QStringLiteral("dropped"));
  printer->Line(0, 0, 1000, 1000);
  // KillDoc drops the text and the line already drawn, and no file is written; the next Print
  // starts a new document on the same printer.
  printer->KillDoc();
  EXPECT_FALSE(QFile::exists(pdf));

  printer->Print(QStringLiteral("kept"));
  printer->EndDoc();
  EXPECT_EQ(pageCount(pdf), 1);
  const QString text = runProgram(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  EXPECT_TRUE(text.contains(QStringLiteral("kept")));
  EXPECT_FALSE(text.contains(QStringLiteral("dropped")));
}

TEST(Printer, TheApplicationPrinterIsTheOneInstalled) {
  setPrinter(nullptr);
  EXPECT_EQ(Printer(), nullptr);
  setPrinter(pdfPrinter(pathOf(QStringLiteral("app.pdf"))));
  ASSERT_NE(Printer(), nullptr);
  EXPECT_EQ(Printer()->ScaleMode(), vbTwips);
  setPrinter(nullptr);

  // Without a printer queue the program prints into a PDF file.
  installDefaultPrinter(pathOf(QStringLiteral("default.pdf")));
  ASSERT_NE(Printer(), nullptr);
  // The PDF file is checked only where the system has no default printer queue; with one, only a
  // printer being there is required.
  if (QPrinterInfo::defaultPrinter().isNull()) {
    EXPECT_EQ(Printer()->printer().outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(Printer()->printer().outputFileName(), pathOf(QStringLiteral("default.pdf")));
  }
  setPrinter(nullptr);
}
