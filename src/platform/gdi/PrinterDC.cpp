#include "platform/gdi/PrinterDC.h"

#include "platform/vb/VbError.h"

#include <QFile>

namespace gdi {

namespace {
constexpr int kPrinterError = 482;
}

PrinterDC::PrinterDC(std::unique_ptr<QPrinter> printer)
    : PainterDC(StockObject::NullBrush, TRANSPARENT, true), printer_(std::move(printer)) {}

PrinterDC::~PrinterDC() {
  try {
    flushLines();
  } catch (...) {
  }
  finishDocument();
}

QSize PrinterDC::pageSizePixels() const { return printer_->pageLayout().paintRectPixels(printer_->resolution()).size(); }

QPainter& PrinterDC::activePainter() {
  if (!painter_.isActive() && !painter_.begin(printer_.get()))
    vb::Raise(kPrinterError, QStringLiteral("Printer error"));
  return painter_;
}

void PrinterDC::newPage() {
  flushLines();
  activePainter();
  if (!printer_->newPage()) vb::Raise(kPrinterError, QStringLiteral("Printer error"));
}

void PrinterDC::endDoc() {
  flushLines();
  finishDocument();
}

void PrinterDC::finishDocument() {
  if (painter_.isActive()) painter_.end();
}

void PrinterDC::abortDoc() {
  flushLines(); // nothing of this document may reach the next one
  if (!painter_.isActive()) return;
  // A print engine that cannot abort finishes its file, which goes then.
  const bool aborted = printer_->abort();
  painter_.end();
  if (!aborted && !printer_->outputFileName().isEmpty()) QFile::remove(printer_->outputFileName());
}

} // namespace gdi
