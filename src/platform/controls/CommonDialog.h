#pragma once
// The common-dialog control: the properties of ui::CommonDialogProperties
// and the Show methods. With CancelError set, Cancel raises error 32755
// ("Cancel was selected."); without it, Cancel returns quietly and the
// properties stay as they were.

#include "platform/ui/CommonDialog.h"

namespace controls {

class CommonDialog : public ui::CommonDialogProperties {
public:
  void ShowSave();
  void ShowOpen();
  void ShowPrinter();
};

} // namespace controls
