#pragma once
// What every child window of the frame shares: the window around it that
// the user moves and sizes, and how an open window is found again and
// brought forward.

class QWidget;

namespace shell {

// The frame's sub-window that holds `form`, or `form` itself when it stands
// on its own (a test, or no frame).
QWidget* outerWindow(QWidget* form);

// Makes `form` the frame's active child window (raised, its menus on the
// frame's bar); a window on its own is raised and activated.
void activate(QWidget* form);

// An open window asked for again: restored to its normal size (from
// minimised or maximised), made the active window and given the focus.
void bringForward(QWidget* form);

} // namespace shell
