// The printer chosen in the printer dialog is the one the printer object prints on.

#include "platform/surface/PrinterChoice.h"
#include "platform/surface/PrinterObject.h"
#include "support/PdfPrinter.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QPrinter>
#include <gtest/gtest.h>

// Gives the chosen QPrinter two settings that differ from the defaults, so Orientation and Copies
// can only pass if the printer object reads that choice.
TEST(PrinterChoice, ThePrinterObjectPrintsOnTheChosenPrinter) {
  const QString pdf = testsupport::appFolder() + QStringLiteral("/chosen.pdf");
  QPrinter chosen(QPrinter::HighResolution);
  chosen.setOutputFormat(QPrinter::PdfFormat);
  chosen.setOutputFileName(pdf);
  chosen.setPageOrientation(QPageLayout::Landscape);
  chosen.setCopyCount(2);
  surface::usePrinterChosen(chosen);

  surface::PrinterObject* printer = surface::Printer();
  ASSERT_NE(printer, nullptr);
  EXPECT_EQ(printer->Orientation(), surface::vbPRORLandscape);
  EXPECT_EQ(printer->Copies(), 2);
  printer->Print(QStringLiteral("Printed where the user chose"));
  printer->EndDoc();
  // pdftotext with "-" writes the extracted text to standard output.
  EXPECT_TRUE(testsupport::runProgram(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                  .contains(QStringLiteral("Printed where the user chose")));
  // Removes the application printer so later tests start without one.
  surface::setPrinter(nullptr);
}
