#pragma once
// Pending events run from inside running code: a command that lets its
// windows paint (DoEvents, the wait for a database that another program
// holds). The command goes on afterwards with its windows, so none of them
// may go meanwhile: a window that is deleted as it closes (the frame's child
// windows, the frame itself) refuses a close asked for while events run
// inside a command, and the close is asked again once they have run, so
// that it takes effect after the command, back in the event loop.

#include <QEventLoop>

namespace vb {

class NestedEvents {
public:
  NestedEvents();
  ~NestedEvents();
  NestedEvents(const NestedEvents&) = delete;
  NestedEvents& operator=(const NestedEvents&) = delete;

  // Runs the pending events once, as QCoreApplication::processEvents does.
  void run(QEventLoop::ProcessEventsFlags flags) const;
};

} // namespace vb
