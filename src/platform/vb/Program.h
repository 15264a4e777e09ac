#pragma once
// The running program: letting pending window messages run (DoEvents runs
// the event loop once, as a command: platform/vb/Command.h), and ending the
// program at once (no further events, no unload handlers).

namespace vb {

// Lets pending window messages run and returns: the windows paint; the
// user's input and the timers wait for after the running command.
void DoEvents();

// Ends the program at once. Never returns.
[[noreturn]] void End();

// What End does; tests install one that reports and ends the process their
// own way. nullptr restores the default (the process ends with code 0).
using EndHandler = void (*)();
void setEndHandler(EndHandler handler);

} // namespace vb
