/*
 * Copies the settings of a printer chosen in the Qt printer dialog onto a new high-resolution
 * QPrinter and installs it, wrapped in a PrinterObject, as the application's printer.
 */
#include "platform/surface/PrinterChoice.h"

#include "platform/surface/PrinterObject.h"

#include <QPrinter>

namespace surface {

void usePrinterChosen(const QPrinter& chosen) {
  // The chosen printer is only read; the one installed is a new QPrinter.
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(chosen.outputFormat());
  // Only native output names a printer; other formats go to the output file name.
  if (chosen.outputFormat() == QPrinter::NativeFormat) printer->setPrinterName(chosen.printerName());
  printer->setOutputFileName(chosen.outputFileName());
  printer->setPageLayout(chosen.pageLayout());
  printer->setCopyCount(chosen.copyCount());
  printer->setColorMode(chosen.colorMode());
  printer->setResolution(chosen.resolution());
  setPrinter(std::make_unique<PrinterObject>(std::move(printer)));
}

bool PrinterChoosingDialogService::show(ui::DialogKind kind, ui::CommonDialogProperties& dialog) {
  // Only a confirmed printer dialog replaces Printer(); the answer is passed back unchanged.
  const bool confirmed = QtCommonDialogService::show(kind, dialog);
  if (confirmed && kind == ui::DialogKind::Printer) usePrinterChosen(ui::printerDevice());
  return confirmed;
}

} // namespace surface
