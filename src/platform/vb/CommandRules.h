#pragma once
// The rules by which a running command (Command.h) treats what comes while
// it runs: which windows take the user's input meanwhile, and what becomes
// of an event for any other.

class QEvent;
class QObject;
class QWindow;

namespace vb {

// What becomes of an event while a command runs, for an object that takes
// no input meanwhile.
enum class WhileRunning {
  Passes,  // delivered now: it starts no handler of the user's
  Kept,    // kept and delivered once the command has returned, in order
  Held,    // a timer's: not delivered now, it comes again by itself
  Refused, // answered no now: what asks waits for the answer
};

// The rule for an event to its receiver.
WhileRunning whileRunning(const QEvent& event, const QObject& receiver);

// Whether Qt's modality lets the user's input reach the object while the
// modal window is up: the object is in the modal window, in a window it
// holds, or in a pop-up.
bool letThrough(const QWindow& modal, const QObject& receiver);

} // namespace vb
