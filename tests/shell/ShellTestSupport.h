#pragma once
// Driving the program's windows in tests: actions that run once a window of
// a kind shows up (inside the modal loop that shows it), and the recorders
// the shell tests share.

#include "platform/ui/ShellLauncher.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QString>
#include <QWidget>
#include <functional>

namespace shelltest {

// Runs `action` from the event loop as soon as a visible window of type W
// exists. After ten seconds without one the test fails and the modal
// window that waits is closed, so no test hangs. Deleting the returned
// watch cancels it.
QPointer<QTimer> whenShownImpl(const std::function<QWidget*()>& find, const std::function<void(QWidget*)>& action,
                               const char* what);

template <class W>
QPointer<QTimer> whenShown(std::function<void(W&)> action) {
  return whenShownImpl(
      [] () -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* target = qobject_cast<W*>(w); target && target->isVisible()) return target;
        return nullptr;
      },
      [action](QWidget* w) { action(*static_cast<W*>(w)); }, W::staticMetaObject.className());
}

// Runs pending events, deferred deletions included.
void settle();

ui::RecordingShellService& shell();

// A copy of a runtime file the build places beside the viewer (the help
// file, the disclaimer) in the test's application folder; its path there.
QString installAppFile(const QString& name);
void removeAppFile(const QString& name);

// Leaves a picture of the window in the build folder (tests/shell-windows/
// `name`.png), to be looked at; false when it could not be written.
bool saveScreenshot(QWidget& window, const QString& name);

} // namespace shelltest
