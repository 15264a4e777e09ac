#pragma once
// A dialog closed on a desktop stays drawn over the windows under it until
// the window system has uncovered its area and they have painted it again,
// which they do as the program waits for input; a native dialog's own loop
// ends before that. The work that follows a dialog at once (a save after
// Save As, a printout after the printer dialog) would keep the closed
// dialog on the screen until it ends.

namespace controls {

// Lets the windows paint the area a dialog just closed covered: the pending
// events run, but no input, until one of the program's windows is shown
// anew, a moment at most. No window goes meanwhile (vb::Command).
void repaintUnderClosedDialog();

} // namespace controls
