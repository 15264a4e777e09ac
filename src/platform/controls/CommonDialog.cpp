#include "platform/controls/CommonDialog.h"

#include "platform/vb/VbError.h"

namespace controls {
namespace {
void show(ui::DialogKind kind, CommonDialog& dialog) {
  if (!ui::showCommonDialog(kind, dialog) && dialog.CancelError) vb::Raise(vb::err::CancelError);
}
} // namespace

void CommonDialog::ShowSave() { show(ui::DialogKind::Save, *this); }
void CommonDialog::ShowOpen() { show(ui::DialogKind::Open, *this); }
void CommonDialog::ShowPrinter() { show(ui::DialogKind::Printer, *this); }

} // namespace controls
