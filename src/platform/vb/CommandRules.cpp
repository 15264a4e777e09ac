#include "platform/vb/CommandRules.h"

#include <QAbstractEventDispatcher>
#include <QDropEvent>
#include <QTouchEvent>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>

namespace vb {
namespace {

// The window of the object: the object itself, a widget's window, or the
// window of the widget it belongs to (a widget's action, a view's scene).
const QWindow* windowOf(const QObject* object) {
  for (; object; object = object->parent()) {
    if (object->isWindowType()) return static_cast<const QWindow*>(object);
    if (object->isWidgetType()) return static_cast<const QWidget*>(object)->window()->windowHandle();
  }
  return nullptr;
}

// A widget's timer carries on input the widget took before: a button
// clicked by its key or repeating while it is held, a scroll bar or a spin
// box stepping while held, a list scrolling after the pointer. One due at
// once is work the widget has put off to the loop's next turn (an item
// view's layout): it starts no handler, and, held, it would come again at
// once and keep the loop from ever waiting. Looked up at each event: Qt
// tells of no timer's end and gives a freed id to the next timer at once,
// so no record of a timer can be trusted beyond its event, and the lookup
// costs under a microsecond at 50 timers (bench/CommandTimerBench.cpp).
bool carriesOnInput(const QTimerEvent& timer, const QObject& receiver) {
  if (!receiver.isWidgetType()) return false;
  auto& object = const_cast<QObject&>(receiver);
  for (const QAbstractEventDispatcher::TimerInfo& t : QAbstractEventDispatcher::instance(object.thread())->registeredTimers(&object))
    if (t.timerId == timer.timerId()) return t.interval > 0;
  return false;
}

} // namespace

WhileRunning whileRunning(const QEvent& event, const QObject& receiver) {
  switch (event.type()) {
  // A window deleted as it closes would go from under the command.
  case QEvent::Close:
    return receiver.isWidgetType() && static_cast<const QWidget&>(receiver).testAttribute(Qt::WA_DeleteOnClose)
               ? WhileRunning::Kept
               : WhileRunning::Passes;
  case QEvent::Timer:
    return carriesOnInput(static_cast<const QTimerEvent&>(event), receiver) ? WhileRunning::Held : WhileRunning::Passes;
  // A question Qt asks before it makes a key's input, and needs answered
  // at once: whether the widget with the keyboard takes the key itself
  // before it is tried as a shortcut. The key then comes, and is kept.
  case QEvent::ShortcutOverride: return WhileRunning::Passes;
  // The user's input that Qt brings on as events of other kinds: keys as
  // the shortcut they are for its action, keys as an input method's text
  // (a dead key and a letter, a compose sequence, an input method's
  // choice), and the pointer leaving what it entered.
  case QEvent::Shortcut:
  case QEvent::InputMethod:
  case QEvent::Leave: return WhileRunning::Kept;
  default: break;
  }
  // A drag waits for its target's answer at each move and at the drop, so
  // it cannot wait for the command: the widget under it refuses it. (Its
  // window hands each step on to that widget.)
  if (dynamic_cast<const QDropEvent*>(&event))
    return receiver.isWidgetType() ? WhileRunning::Refused : WhileRunning::Passes;
  // A touch kept could not come back as it came: the screen's own record
  // of each finger moves on with the next touch. Refused, it is made the
  // mouse's input that it stands for, and that is kept.
  if (dynamic_cast<const QTouchEvent*>(&event)) return WhileRunning::Refused;
  // Every other kind of the user's input Qt makes as an input event: keys,
  // the mouse and the wheel, tablets, gestures, the pointer coming and
  // hovering, a context menu asked for.
  return event.isInputEvent() ? WhileRunning::Kept : WhileRunning::Passes;
}

// Qt blocks the user's input to every window but the modal window up, the
// windows it holds (its children, and the windows shown for it: its
// message box, its dialog) and pop-ups (a completer's list, a combo box's
// list, a menu, a tool tip), which it never blocks.
bool letThrough(const QWindow& modal, const QObject& receiver) {
  const QWindow* window = windowOf(&receiver);
  if (!window) return false;
  if (window == &modal || modal.isAncestorOf(window)) return true;
  return window->type() == Qt::Popup || window->type() == Qt::ToolTip;
}

} // namespace vb
