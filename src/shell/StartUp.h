#pragma once
// The start-up: the entry procedure and the sequence of the wait window, the
// splash window, the frame window and the disclaimer.

namespace File_CD {
// The entry procedure: runs Main in its own trap.
void main();
} // namespace File_CD

namespace Module_Main_CD {
// Shows the wait window and the splash window (which opens the database),
// then the frame window, then the disclaimer as "ShowDisclaimer" says.
void Main();
} // namespace Module_Main_CD
