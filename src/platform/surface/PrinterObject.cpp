/*
 * A Surface over a PrinterDC: its page size in pixels and its resolution come from the QPrinter,
 * and Orientation, Copies and DeviceName read and set that printer. NewPage, EndDoc and KillDoc
 * pass to the device context and move the current position back to the top left. The application's
 * printer object is held in a function-local static that setPrinter replaces, and
 * installDefaultPrinter fills it with the system's default printer or a PDF printer.
 */
#include "platform/surface/PrinterObject.h"

#include "platform/vb/VbError.h"

#include <QPageLayout>
#include <QPrinterInfo>

namespace surface {
namespace {

std::unique_ptr<PrinterObject>& applicationPrinter() {
  // Made at the first call; replacing it destroys the printer object it held.
  static std::unique_ptr<PrinterObject> printer;
  return printer;
}

} // namespace

PrinterObject::PrinterObject(std::unique_ptr<QPrinter> printer)
    : Surface(std::make_unique<gdi::PrinterDC>(std::move(printer))) {
  initialiseFont();
}

const gdi::PrinterDC& PrinterObject::printerDC() const {
  return static_cast<const gdi::PrinterDC&>(const_cast<PrinterObject*>(this)->dc());
}

QSize PrinterObject::devicePixels() const { return printerDC().pageSizePixels(); }
// One resolution serves both axes.
double PrinterObject::dpiX() const { return printerDC().printer().resolution(); }
double PrinterObject::dpiY() const { return printerDC().printer().resolution(); }

int PrinterObject::Orientation() const {
  return printerDC().printer().pageLayout().orientation() == QPageLayout::Landscape ? vbPRORLandscape : vbPRORPortrait;
}

void PrinterObject::setOrientation(int orientation) {
  // Only 1 and 2 are taken; any other value raises the invalid property value error.
  if (orientation != vbPRORPortrait && orientation != vbPRORLandscape) vb::Raise(kInvalidPropertyValue);
  printer().setPageOrientation(orientation == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int PrinterObject::Copies() const { return printerDC().printer().copyCount(); }

void PrinterObject::setCopies(int copies) {
  // Zero or fewer copies raise the invalid property value error.
  if (copies < 1) vb::Raise(kInvalidPropertyValue);
  printer().setCopyCount(copies);
}

QString PrinterObject::DeviceName() const { return printerDC().printer().printerName(); }

void PrinterObject::NewPage() {
  log(QStringLiteral("NewPage"), {});
  printerDC().newPage();
  setPositionPixels({0, 0});
}

void PrinterObject::EndDoc() {
  log(QStringLiteral("EndDoc"), {});
  printerDC().endDoc();
  setPositionPixels({0, 0});
}

void PrinterObject::KillDoc() {
  log(QStringLiteral("KillDoc"), {});
  printerDC().abortDoc();
  setPositionPixels({0, 0});
}

void PrinterObject::roomForLine(double heightPixels) {
  // Only a line that starts on the page and runs past its foot starts the
  // next page, as lines printed one after another do. Text placed below the
  // page (a marker at a far point) is cut off there: a page each would
  // scatter the rest of a drawing over blank sheets.
  const QPointF at = positionPixels();
  const double foot = devicePixels().height();
  if (at.y() > 0 && at.y() <= foot && at.y() + heightPixels > foot) {
    printerDC().newPage();
    // The line keeps its x on the new page.
    setPositionPixels({at.x(), 0});
  }
}

PrinterObject* Printer() { return applicationPrinter().get(); }

void setPrinter(std::unique_ptr<PrinterObject> printer) { applicationPrinter() = std::move(printer); }

void installDefaultPrinter(const QString& pdfFile) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  // A null printer info means the system has no default printer.
  if (!info.isNull()) {
    setPrinter(std::make_unique<PrinterObject>(std::make_unique<QPrinter>(info, QPrinter::HighResolution)));
    return;
  }
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // Without a system printer, output goes to the PDF file given.
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(pdfFile);
  setPrinter(std::make_unique<PrinterObject>(std::move(printer)));
}

} // namespace surface
