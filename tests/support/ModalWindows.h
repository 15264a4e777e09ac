#pragma once
// Driving modal windows in tests: an action that runs once a window of a
// kind shows up (inside the modal loop that shows it). After ten seconds
// without one the test fails and the modal window that waits is closed, so
// no test hangs. Deleting the returned watch cancels it.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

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

} // namespace testsupport
