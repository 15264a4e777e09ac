#pragma once
// The screen's hourglass pointer around long operations.

namespace Module_Main_CD {

void StartHourglass(); // the hourglass
void EndHourglass();   // the default pointer

} // namespace Module_Main_CD
