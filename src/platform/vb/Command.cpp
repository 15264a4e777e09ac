#include "platform/vb/Command.h"

#include "platform/vb/KeptInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace vb {
namespace {

Command* innermost = nullptr;

QWidget* shownModal() {
  return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::activeModalWidget() : nullptr;
}

// What a command keeps for after it, in the order it came: a close or an
// input event, for the object it was meant for.
struct Kept {
  QPointer<QObject> receiver;
  std::optional<KeptInput> input; // none: a close
};

bool isInput(QEvent::Type type) {
  switch (type) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
  case QEvent::MouseMove:
  case QEvent::KeyPress:
  case QEvent::KeyRelease:
  case QEvent::Shortcut:
  case QEvent::Wheel:
  case QEvent::ContextMenu: return true;
  default: return false;
  }
}

} // namespace

// Keeps, while commands run, the closes and the input that are not for a
// modal window shown by the innermost command; hands them back, in order,
// as the commands that keep them return.
class CommandKeeper : public QObject {
public:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Close) {
      auto* window = receiver->isWidgetType() ? static_cast<QWidget*>(receiver) : nullptr;
      if (!window || !window->testAttribute(Qt::WA_DeleteOnClose) || ofShownModal(window)) return false;
      event->ignore();
      keep(receiver, std::nullopt);
      return true;
    }
    // A key that clicks a button (its shortcut, the default button's
    // Return) clicks it from the button's timer: left waiting, the timer
    // comes again.
    if (type == QEvent::Timer) return qobject_cast<QAbstractButton*>(receiver) && !ofShownModal(receiver);
    // Input comes from the window system to a window, which hands it on to
    // its widget; posted input may come to the widget itself.
    if (!isInput(type) || ofShownModal(receiver)) return false;
    // A press comes back after the pointer has come to its place: a modal
    // window shown meanwhile made the pointer leave the window, which finds
    // what lies under it by its moves (a title bar's buttons do).
    if (type == QEvent::MouseButtonPress) keep(receiver, KeptInput::moveTo(*static_cast<QMouseEvent*>(event)));
    keep(receiver, KeptInput(*event));
    return true;
  }

  // Hands back what no command running now keeps: all, once the outermost
  // has returned; what is for a modal window that the command now innermost
  // shows, once a command inside it has returned. A close closes at once
  // (the window is deleted once the code that ran the command has returned
  // to its loop); input goes back to the event queue, made as it comes out
  // of it, and what came after it follows it there.
  void handBack() {
    bool queued = false;
    std::vector<Kept> still;
    for (Kept& k : std::exchange(kept_, {})) {
      if (!k.receiver) continue;
      if (innermost && !ofShownModal(k.receiver)) {
        still.push_back(std::move(k));
        continue;
      }
      if (k.input) {
        QMetaObject::invokeMethod(
            k.receiver,
            [receiver = k.receiver.data(), input = *std::move(k.input)] {
              const std::unique_ptr<QEvent> event = input.make();
              QCoreApplication::sendEvent(receiver, event.get());
            },
            Qt::QueuedConnection);
        queued = true;
        continue;
      }
      auto* window = static_cast<QWidget*>(k.receiver.data()); // a close is kept for widgets only
      if (queued) QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
      else window->close();
    }
    kept_.insert(kept_.begin(), std::make_move_iterator(still.begin()), std::make_move_iterator(still.end()));
  }

private:
  void keep(QObject* receiver, std::optional<KeptInput> input) {
    if (!input)
      for (const Kept& k : kept_)
        if (!k.input && k.receiver == receiver) return; // already asked to close
    kept_.push_back({receiver, std::move(input)});
  }

  static QWidget* widgetOf(const QWindow* window) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->windowHandle() == window) return w;
    return nullptr;
  }

  // Whether the object (a widget, or the window of one) belongs to a modal
  // window that the innermost command has shown (or to a pop-up of one).
  static bool ofShownModal(QObject* object) {
    QWidget* modal = shownModal();
    if (!modal || modal == innermost->modalAtStart_) return false;
    if (object->isWindowType()) object = widgetOf(static_cast<QWindow*>(object));
    for (QObject* o = object; o; o = o->parent())
      if (o == modal) return true;
    return false;
  }

  std::vector<Kept> kept_;
};

namespace {
CommandKeeper keeper;
}

Command::Command() : outer_(innermost), modalAtStart_(shownModal()) {
  innermost = this;
  if (!outer_ && QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(&keeper);
}

Command::~Command() {
  innermost = outer_;
  if (!outer_ && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(&keeper);
  keeper.handBack();
}

void Command::runEvents() {
  const Command running;
  QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
}

} // namespace vb
