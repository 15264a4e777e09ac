#pragma once
// Choosing a printer in the printer dialog makes it the printer that the
// printer object prints on, as choosing one made it the default printer.

#include "platform/ui/CommonDialog.h"

class QPrinter;

namespace surface {

// Installs as Printer() a printer object on the chosen printer: its name
// or output file, page layout, copies, colour mode and resolution.
void usePrinterChosen(const QPrinter& chosen);

// The Qt dialogs; a confirmed printer dialog installs its printer.
class PrinterChoosingDialogService : public ui::QtCommonDialogService {
public:
  bool show(ui::DialogKind kind, ui::CommonDialogProperties& dialog) override;
};

} // namespace surface
