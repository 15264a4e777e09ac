#pragma once
// Driving modal windows in tests: an action that runs once a window of a
// kind shows up (inside the modal loop that shows it). After ten seconds
// without one the test fails and the modal window that waits is closed, so
// no test hangs. Deleting the returned watch cancels it.

#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <vector>

namespace testsupport {

QPointer<QTimer> whenShownImpl(const std::function<QWidget*()>& find, const std::function<void(QWidget*)>& action,
                               const char* what);

// W is found among the top-level windows (a dialog with a parent is one).
template <class W>
QPointer<QTimer> whenShown(std::function<void(W&)> action) {
  return whenShownImpl(
      []() -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* target = qobject_cast<W*>(w); target && target->isVisible()) return target;
        return nullptr;
      },
      [action](QWidget* w) { action(*static_cast<W*>(w)); }, W::staticMetaObject.className());
}

// While it lives, message boxes are the program's own Qt boxes, as on a
// user's desktop: each runs its modal loop, and events with it, until a
// timer inside that loop answers it, `answerAfter` after it shows, with the
// first button of its style (as the recorder does). The prompts are kept in
// the order shown.
class DesktopMessageBoxes : public ui::MessageBoxService {
public:
  explicit DesktopMessageBoxes(std::chrono::milliseconds answerAfter = {});
  ~DesktopMessageBoxes() override;
  DesktopMessageBoxes(const DesktopMessageBoxes&) = delete;
  DesktopMessageBoxes& operator=(const DesktopMessageBoxes&) = delete;
  int show(const QString& prompt, int style, const QString& caption) override;

  QStringList prompts;
  // Called with each prompt as its box is about to show, when set.
  std::function<void(const QString& prompt)> showing;

private:
  std::chrono::milliseconds answerAfter_;
  ui::QtMessageBoxService boxes_;
  ui::MessageBoxService* previous_;
};

// While it lives, the program's pointer shows as on a user's desktop (Qt's
// override cursor); the pointer service before it comes back as it goes,
// however the test ends.
class DesktopPointer {
public:
  DesktopPointer() : previous_(ui::setMousePointerService(&pointer_)) {}
  ~DesktopPointer() { ui::setMousePointerService(previous_); }
  DesktopPointer(const DesktopPointer&) = delete;
  DesktopPointer& operator=(const DesktopPointer&) = delete;

private:
  ui::QtMousePointerService pointer_;
  ui::MousePointerService* previous_;
};

// The pointer the user sees over a window: the program's pointer where it
// overrides every window's own, else the window's own.
Qt::CursorShape pointerOver(const QWidget& window);

// A command of a window: `queue` queues it as the user asks for it (a
// click, a menu item) and returns the window.
struct QueuedCommand {
  const char* what;
  std::function<QWidget*()> queue;
};

// For each command in turn: queues it, then the close of its window behind
// it (as a user's close waits behind a click in the window system's queue),
// and runs the events until the window has gone, with message boxes of the
// desktop. Each modal window that shows (a dialog, a message box) is closed
// with its close box a moment after it shows, from a timer inside its modal
// loop. Expects one modal window shown by the command, the window there and
// shown as long as it was, and the window gone after the command.
void expectEachClosesAfterItsCommand(const std::vector<QueuedCommand>& commands);

} // namespace testsupport
