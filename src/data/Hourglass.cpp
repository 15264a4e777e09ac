/*
 * Switches the screen-wide pointer to the hourglass and back. Calls do not nest.
 */
#include "data/Hourglass.h"

#include "platform/ui/MousePointer.h"

namespace Module_Main_CD {

void StartHourglass() { ui::setScreenMousePointer(ui::vbHourglass); }
void EndHourglass() { ui::setScreenMousePointer(ui::vbDefault); }

} // namespace Module_Main_CD
