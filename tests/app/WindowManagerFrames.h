#pragma once
// The frames that the window manager draws around the program's top-level
// windows on an X display, as the X server has them: what a user's click on
// a title bar meets. Qt's own record of a frame can lag behind the manager
// (a widget keeps the first frame it was told of), so a click aimed by it
// may miss; these ask the server.

#include <QPoint>
#include <QRect>

class QWidget;

namespace apptest {

// The title bar over a top-level window, on the screen: the window's place
// there and the manager's word on its frame (_NET_FRAME_EXTENTS). Waits,
// the program taking its events meanwhile, until the manager has framed
// the window and the frame is what the pointer meets at the bar's right
// end, where the close box is; an empty rectangle (the failure recorded)
// when that does not come.
QRect titleBarOf(const QWidget& window);

// The middle of the close box at the right end of a title bar.
QPoint closeBoxOn(QRect titleBar);

// Waits, the program taking its events meanwhile, until each window of the
// program on the screen is where the program takes it to be: framed by the
// manager (unless it asks for no manager, as a pop-up does) and at the place
// the server has it, so that a point of a widget mapped to the screen is
// where the pointer meets that widget. A failure is recorded for a window
// that does not come to rest.
void waitForTheWindowsInPlace();

} // namespace apptest
