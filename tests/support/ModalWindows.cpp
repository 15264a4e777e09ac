#include "support/ModalWindows.h"

#include <QDialog>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <memory>

namespace testsupport {

QPointer<QTimer> whenShownImpl(const std::function<QWidget*()>& find, const std::function<void(QWidget*)>& action,
                               const char* what) {
  auto* timer = new QTimer;
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  const std::string name = what;
  QObject::connect(timer, &QTimer::timeout, [timer, clock, find, action, name] {
    if (QWidget* window = find()) {
      timer->stop();
      timer->deleteLater();
      action(window);
      return;
    }
    if (clock->elapsed() > 10000) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << name << " was never shown";
      if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->done(QDialog::Rejected);
    }
  });
  timer->start(5);
  return timer;
}

} // namespace testsupport
