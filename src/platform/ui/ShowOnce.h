#pragma once
// A modal window made for one showing over a window of the program, as its
// child (it opens over it and goes with it): made on the heap and deleted
// after the showing, not kept on the caller's stack, so that a parent that
// goes while it shows, taking its children with it, leaves nothing to be
// deleted twice. `show` gets the window and shows it (its loop runs the
// events); it does not touch the window after the showing, which may have
// gone with its parent.

#include <QPointer>
#include <QWidget>

namespace ui {

template <class Window, class Show>
void showOnce(QWidget* parent, Show&& show) {
  const QPointer<Window> window = new Window(parent);
  show(*window);
  delete window.data();
}

} // namespace ui
