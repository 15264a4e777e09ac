#include "platform/controls/CommonDialog.h"

#include "platform/controls/ClosedDialog.h"
#include "platform/vb/VbError.h"

namespace controls {
namespace {
// What follows a dialog chosen (a save, a printout) begins once the
// dialog is gone from the screen.
void show(ui::DialogKind kind, CommonDialog& dialog) {
  dialog.ShownOnScreen = false;
  const bool chosen = ui::showCommonDialog(kind, dialog);
  if (chosen && dialog.ShownOnScreen) repaintUnderClosedDialog();
  if (!chosen && dialog.CancelError) vb::Raise(vb::err::CancelError);
}
} // namespace

void CommonDialog::ShowSave() { show(ui::DialogKind::Save, *this); }
void CommonDialog::ShowOpen() { show(ui::DialogKind::Open, *this); }
void CommonDialog::ShowPrinter() { show(ui::DialogKind::Printer, *this); }

} // namespace controls
