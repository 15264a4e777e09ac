#pragma once
// The trap of the procedures that save or print through a common dialog:
// Cancel in the dialog ends the action quietly; any other error shows its
// description alone, without an icon, under the application's title, and
// is not logged.

#include "platform/ui/MessageBox.h"
#include "platform/vb/Trap.h"

namespace File_CD {

// False when the body failed (cancelled included).
template <class Body>
bool trapFileAction(Body&& body) {
  try {
    body();
    return true;
  } catch (...) {
    const vb::VbError e = vb::currentError();
    if (e.number() != vb::err::CancelError) ui::MsgBox(e.description(), ui::vbOKOnly);
    return false;
  }
}

} // namespace File_CD
