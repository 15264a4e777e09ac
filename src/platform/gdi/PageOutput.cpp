/*
 * Chooses what a print job paints on: the printer itself, or a PDF writer that fills a WholeFile
 * when the printer outputs PDF to a named file. device() builds the writer on first use, copying
 * the printer's settings. finish() drops the writer and commits the file only if something was
 * written to it.
 */
#include "platform/gdi/PageOutput.h"

#include <QPdfWriter>
#include <QPrinter>

namespace gdi {

PageOutput::PageOutput(QPrinter& printer) : printer_(printer) {}

PageOutput::~PageOutput() = default;

bool PageOutput::toFile() const {
  return printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty();
}

QPagedPaintDevice& PageOutput::device() {
  if (!toFile()) return printer_;
  if (!writer_) {
    file_ = std::make_unique<vb::WholeFile>(printer_.outputFileName());
    writer_ = std::make_unique<QPdfWriter>(&file_->device());
    writer_->setPdfVersion(printer_.pdfVersion());
    writer_->setTitle(printer_.docName());
    writer_->setCreator(printer_.creator());
    writer_->setResolution(printer_.resolution());
    writer_->setPageLayout(printer_.pageLayout());
  }
  return *writer_;
}

void PageOutput::finish() {
  writer_.reset();
  // The file is moved out first, so the member is empty even if commit raises.
  const std::unique_ptr<vb::WholeFile> file = std::move(file_);
  // No page printed, no file.
  if (file && file->touched()) file->commit();
}

} // namespace gdi
