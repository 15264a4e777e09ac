/*
 * Helps tests deal with modal windows. A polling timer acts on a window once it shows, and a
 * message-box service records prompts and clicks an answer after a delay. A check confirms that a
 * window asked to close stays until its command's modal window is done. The message-box service
 * installs itself when it is made and puts back the previous service when it ends.
 */
#include "support/ModalWindows.h"

#include "support/TestSupport.h"

#include <QCursor>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace testsupport {

QPointer<QTimer> whenShownImpl(const std::function<QWidget*()>& find, const std::function<void(QWidget*)>& action,
                               const char* what) {
  // The timer has no parent; it deletes itself when it finds the window or gives up, and the
  // returned QPointer then goes null.
  auto* timer = new QTimer;
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  // Copied into the lambda, since `what` need not outlive this call.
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
      // Rejects whatever modal dialog is up, so a test waiting on it does not hang.
      if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->done(QDialog::Rejected);
    }
  });
  timer->start(5);
  return timer;
}

DesktopMessageBoxes::DesktopMessageBoxes(std::chrono::milliseconds answerAfter)
    : answerAfter_(answerAfter), previous_(ui::setMessageBoxService(this)) {}

DesktopMessageBoxes::~DesktopMessageBoxes() { ui::setMessageBoxService(previous_); }

int DesktopMessageBoxes::show(const QString& prompt, int style, const QString& caption) {
  prompts << prompt;
  if (showing) showing(prompt);
  // After answerAfter_, clicks the first of Ok, Abort, Yes and Retry that the box has.
  const QPointer<QTimer> answer = whenShown<QMessageBox>([this](QMessageBox& box) {
    QTimer::singleShot(answerAfter_, &box, [&box] {
      for (QMessageBox::StandardButton first : {QMessageBox::Ok, QMessageBox::Abort, QMessageBox::Yes, QMessageBox::Retry})
        if (QAbstractButton* button = box.button(first)) return button->click();
    });
  });
  const int answered = boxes_.show(prompt, style, caption);
  delete answer.data(); // a box closed by other means leaves no answer behind
  return answered;
}

void expectEachClosesAfterItsCommand(const std::vector<QueuedCommand>& commands) {
  // Each box is closed below before it answers.
  DesktopMessageBoxes boxes(std::chrono::seconds(10));
  for (const QueuedCommand& command : commands) {
    SCOPED_TRACE(command.what);
    const QPointer<QWidget> window(command.queue());
    // The close is only posted; the watch below checks that the window stays visible while a modal
    // window is up.
    QMetaObject::invokeMethod(window, "close", Qt::QueuedConnection);
    int modalWindows = 0;
    bool stayed = true;
    QPointer<QWidget> modal;
    QElapsedTimer shownFor;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      QWidget* showing = QApplication::activeModalWidget();
      if (!showing) return;
      stayed = stayed && window && window->isVisible();
      if (showing != modal) {
        modal = showing;
        shownFor.start();
        ++modalWindows;
      } else if (shownFor.hasExpired(200)) {
        showing->close();
      }
    });
    watch.start(5);
    const bool closed = processEventsUntil([&] { return window.isNull(); }, 5000);
    EXPECT_EQ(modalWindows, 1) << "the command showed its modal window";
    EXPECT_TRUE(stayed) << "the window stayed while its command ran";
    EXPECT_TRUE(closed) << "the window closed after its command";
  }
}

Qt::CursorShape pointerOver(const QWidget& window) {
  const QCursor* program = QApplication::overrideCursor();
  // A cursor the program has overridden takes priority over the window's own cursor.
  return program ? program->shape() : window.cursor().shape();
}

} // namespace testsupport
