#include "platform/gdi/PrinterDC.h"

#include "platform/vb/VbError.h"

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
  if (painter_.isActive()) painter_.end();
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
  if (painter_.isActive()) painter_.end();
}

} // namespace gdi
