#pragma once
// A command of the user running: an event handler from its start to its
// return. A command may run the event loop inside it (DoEvents, the wait
// for a database that another program holds, a message box or a dialog it
// shows), and goes on afterwards with its windows as it left them. So,
// whatever loop runs the events, while a command runs:
//  - a window that is deleted as it closes does not close: the close is
//    kept and carried out once no command runs, never dropped;
//  - no other command starts: every event of the user's input that may
//    start a handler is kept for after it (and so is a widget's timer that
//    carries on input taken before), never dropped, not even by a modal
//    window shown meanwhile; a drag is refused (CommandRules.h);
//  - the work that another event asks of a window meanwhile (the layout
//    and redraw after a resize) waits for after it, and is done once
//    (DeferredWork).
// Only a modal window that the command shows takes its input, and closes
// as it is asked, with all that Qt lets take input while it is up: the
// windows it opens and the pop-ups. A command started inside another (a
// handler calling another, a command of a modal window the first one
// shows) joins it.

#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <functional>
#include <type_traits>
#include <utility>

namespace vb {

class Command {
public:
  Command();
  ~Command();
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;

  // Runs the pending events once from inside running code, as a command
  // lets them run: the windows paint; the user's input is kept for after
  // the command, and the timers wait unless the flags let them run.
  static void runEvents(QEventLoop::ProcessEventsFlags flags = QEventLoop::X11ExcludeTimers);

private:
  friend class CommandKeeper;
  friend class DeferredWork;
  Command* outer_;
  int eventDepthAtStart_; // of the loops running events as it started
  // The modal window up as the command started, held weakly: a window
  // made later at the address of one gone is another window.
  QPointer<QWindow> modalAtStart_;
};

// Work that an event other than the user's asks of a window (the layout
// and redraw after a resize): done at once, or, asked for while a command
// lets events run (its wait, DoEvents, a message box or a dialog it
// shows), once after the commands have returned, however often it was
// asked meanwhile: the command goes on afterwards reading and drawing into
// what it had set up, and the work would redo that under it. Asked by a
// command's own code, it is that command's work, done at once, as the code
// goes on with what the work sets up: so too for a command that runs inside
// another's loop (a button's handler in a dialog the other shows). It goes
// with its owner.
class DeferredWork : public QObject {
public:
  DeferredWork(QObject* owner, std::function<void()> work);
  void ask();

private:
  friend class CommandKeeper;
  std::function<void()> work_;
  bool asked_ = false;
};

// Connects the event handler `handler` to the signal, as `connect` does
// with a receiver: each call of it holds a Command from its start to its
// return.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection connectCommand(Sender* sender, Signal signal, const QObject* receiver, Handler handler) {
  return QObject::connect(sender, signal, receiver,
                          [handler = std::move(handler)]<class... Args>(Args&&... args)
                            requires std::is_invocable_v<const Handler&, Args...>
                          {
                            const Command command;
                            handler(std::forward<Args>(args)...);
                          });
}

} // namespace vb
