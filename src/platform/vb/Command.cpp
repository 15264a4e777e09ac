#include "platform/vb/Command.h"

#include "platform/vb/CommandRules.h"
#include "platform/vb/KeptInput.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDropEvent>
#include <QMouseEvent>
#include <QThread>
#include <QWidget>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace vb {
namespace {

Command* innermost = nullptr;
int runningEvents = 0; // calls of runEvents running

// How deep in loops that run events the code now running is: the event
// loops running, and the calls of runEvents.
int eventDepth() { return QThread::currentThread()->loopLevel() + runningEvents; }

QWindow* modalWindow() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::modalWindow() : nullptr;
}

// What a command keeps for after it, in the order it came: a close or an
// input event, for the object it was meant for, and for the modal window
// it came under when that window let it through.
struct Kept {
  QPointer<QObject> receiver;
  std::optional<KeptInput> input; // none: a close
  QPointer<QWindow> modal;        // none: for after the commands
};

} // namespace

// Keeps, while commands run, the closes and the input that are not for a
// modal window shown by the innermost command; hands them back, in order,
// as the commands that keep them return. Holds the work deferred for after
// the commands.
class CommandKeeper : public QObject {
public:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    const WhileRunning rule = whileRunning(*event, *receiver);
    if (rule == WhileRunning::Passes || takesInput(*receiver)) return false;
    switch (rule) {
    case WhileRunning::Refused:
      if (auto* drop = dynamic_cast<QDropEvent*>(event)) drop->setDropAction(Qt::IgnoreAction);
      event->ignore();
      return true;
    case WhileRunning::Held: return true;
    default: break;
    }
    if (event->type() == QEvent::Close) {
      event->ignore();
      keep(receiver, std::nullopt);
      return true;
    }
    // A press comes back after the pointer has come to its place: a modal
    // window shown meanwhile made the pointer leave the window, which finds
    // what lies under it by its moves (a title bar's buttons do).
    if (event->type() == QEvent::MouseButtonPress) keep(receiver, KeptInput::moveTo(*static_cast<QMouseEvent*>(event)));
    keep(receiver, KeptInput(*event));
    return true;
  }

  // Hands back what no command running now keeps: all, once the outermost
  // has returned; what came for a modal window that the command now
  // innermost shows, once a command inside it has returned. A close closes
  // at once (the window is deleted once the code that ran the command has
  // returned to its loop); input goes back to the event queue, made as it
  // comes out of it, and what came after it follows it there. Then the
  // deferred work, once the outermost has returned.
  void handBack() {
    bool queued = false;
    std::vector<Kept> still;
    for (Kept& k : std::exchange(kept_, {})) {
      if (!k.receiver) continue;
      if (innermost && !(k.modal && k.modal == shownModal() && takesInput(*k.receiver))) {
        still.push_back(std::move(k));
        continue;
      }
      if (k.input) {
        QMetaObject::invokeMethod(
            k.receiver,
            [receiver = k.receiver.data(), input = *std::move(k.input)] {
              if (const std::unique_ptr<QEvent> event = input.make()) QCoreApplication::sendEvent(receiver, event.get());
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
    if (innermost) return;
    for (const QPointer<DeferredWork>& work : std::exchange(deferred_, {}))
      if (work)
        QMetaObject::invokeMethod(
            work, [work] { if (std::exchange(work->asked_, false)) work->ask(); }, Qt::QueuedConnection);
  }

  void defer(DeferredWork* work) { deferred_.emplace_back(work); }

private:
  void keep(QObject* receiver, std::optional<KeptInput> input) {
    if (!input)
      for (const Kept& k : kept_)
        if (!k.input && k.receiver == receiver) return; // already asked to close
    QWindow* modal = modalWindow();
    kept_.push_back({receiver, std::move(input), modal && letThrough(*modal, *receiver) ? modal : nullptr});
  }

  // The modal window up that the innermost command has shown, if any.
  static QWindow* shownModal() {
    QWindow* modal = innermost ? modalWindow() : nullptr;
    return modal && modal != innermost->modalAtStart_ ? modal : nullptr;
  }

  // Whether the object takes the user's input now: while a modal window
  // that the innermost command has shown is up, what Qt lets its input
  // reach.
  static bool takesInput(const QObject& receiver) {
    QWindow* modal = shownModal();
    return modal && letThrough(*modal, receiver);
  }

  std::vector<Kept> kept_;
  std::vector<QPointer<DeferredWork>> deferred_;
};

namespace {
CommandKeeper keeper;
}

Command::Command() : outer_(innermost), eventDepthAtStart_(eventDepth()), modalAtStart_(modalWindow()) {
  innermost = this;
  if (!outer_ && QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(&keeper);
}

Command::~Command() {
  innermost = outer_;
  if (!outer_ && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(&keeper);
  keeper.handBack();
}

void Command::runEvents(QEventLoop::ProcessEventsFlags flags) {
  const Command running;
  ++runningEvents;
  QCoreApplication::processEvents(flags);
  --runningEvents;
}

DeferredWork::DeferredWork(QObject* owner, std::function<void()> work) : QObject(owner), work_(std::move(work)) {}

// Asked from deeper than the innermost command started, it is asked by an
// event that a loop inside the command runs, not by the command's code.
void DeferredWork::ask() {
  if (innermost && eventDepth() > innermost->eventDepthAtStart_) {
    if (!std::exchange(asked_, true)) keeper.defer(this);
    return;
  }
  asked_ = false;
  work_();
}

} // namespace vb
