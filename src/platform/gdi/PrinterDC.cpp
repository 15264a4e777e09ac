/*
 * Prints through a QPainter that begins lazily: the first request for the painter opens a
 * PageOutput and begins on its device. newPage, endDoc and abortDoc each draw the pending line run
 * first. The destructor finishes any open document and catches every exception, so none leaves it.
 */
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
    finishDocument();
  } catch (...) {
  }
}

QSize PrinterDC::pageSizePixels() const { return printer_->pageLayout().paintRectPixels(printer_->resolution()).size(); }

QPainter& PrinterDC::activePainter() {
  if (painter_.isActive()) return painter_;
  output_ = std::make_unique<PageOutput>(*printer_);
  if (!painter_.begin(&output_->device())) {
    // The output is dropped, so a later call starts a new one.
    output_.reset();
    vb::Raise(kPrinterError, QStringLiteral("Printer error"));
  }
  return painter_;
}

void PrinterDC::newPage() {
  flushLines();
  // Begins the document if needed, so output_ exists before its device is used.
  activePainter();
  if (!output_->device().newPage()) vb::Raise(kPrinterError, QStringLiteral("Printer error"));
}

void PrinterDC::endDoc() {
  flushLines();
  finishDocument();
}

void PrinterDC::finishDocument() {
  if (painter_.isActive()) painter_.end();
  if (const std::unique_ptr<PageOutput> output = std::move(output_)) output->finish();
}

void PrinterDC::abortDoc() {
  flushLines(); // nothing of this document may reach the next one
  if (!painter_.isActive()) return;
  // Only a printer job is aborted; output to a file is dropped by resetting output_ without
  // finish().
  if (!output_->toFile()) printer_->abort();
  painter_.end();
  output_.reset(); // a file printed to is not written
}

} // namespace gdi
