#pragma once
// A device context on a printer: the first drawing call starts the document
// (and its first page), NewPage moves to the next page, EndDoc finishes the
// document and sends it, KillDoc drops it. Coordinates are device pixels of the printer's
// printable area. A printer that cannot start a document raises error 482.
// A printer that prints into a file writes it whole or not at all
// (PageOutput): a file that cannot be started or written raises error 75.

#include "platform/gdi/PageOutput.h"
#include "platform/gdi/PainterDC.h"

#include <QPrinter>
#include <memory>

namespace gdi {

class PrinterDC : public PainterDC {
public:
  explicit PrinterDC(std::unique_ptr<QPrinter> printer);
  ~PrinterDC() override;

  QPrinter& printer() { return *printer_; }
  const QPrinter& printer() const { return *printer_; }
  bool printing() const { return painter_.isActive(); }

  QSize pageSizePixels() const; // the printable area
  void newPage();
  void endDoc();
  // Ends the document without sending it: the printer drops the job, and a
  // file being printed to is not written.
  void abortDoc();

protected:
  QPainter& activePainter() override;
  int logicalDpiX() const override { return printer_->resolution(); }
  int logicalDpiY() const override { return printer_->resolution(); }

private:
  void finishDocument();

  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<PageOutput> output_; // while a document is printed
  QPainter painter_;
};

} // namespace gdi
