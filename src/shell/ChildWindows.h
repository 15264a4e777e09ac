#pragma once
// What every child window of the frame shares: the window around it that
// the user moves and sizes, the smallest size it may take, and how an open
// window is found again and brought forward.

#include <QSize>

class QWidget;

namespace shell {

// A child window that keeps a minimum size of its own (it snaps back when
// made smaller); the frame arranges it no smaller.
class KeepsMinimumSize {
public:
  // The smallest size of the window around it, title bar and borders included.
  virtual QSize minimumOuterSize() const = 0;

protected:
  ~KeepsMinimumSize() = default;
};

// The frame's sub-window that holds `form`, or `form` itself when it stands
// on its own (a test, or no frame).
QWidget* outerWindow(QWidget* form);

// The smallest size the window around `form` may take: the form's own
// minimum where it keeps one, and room for its title bar and borders.
QSize minimumOuterSize(QWidget* form);

// The size of the window around `form` while the form itself is `inner`:
// with the title bar and borders of the frame's sub-window, where it has one.
QSize outerSizeFor(const QWidget& form, const QSize& inner);

// A window made smaller than its minimum, neither minimised nor maximised,
// is set back to it: its height first, then its width. Whether it was.
bool keepMinimumSize(QWidget* form);

// Makes `form` the frame's active child window (raised, its menus on the
// frame's bar); a window on its own is raised and activated.
void activate(QWidget* form);

// An open window asked for again: restored to its normal size (from
// minimised or maximised), made the active window and given the focus.
void bringForward(QWidget* form);

} // namespace shell
