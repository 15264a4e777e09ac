#include "platform/vb/Program.h"

#include "platform/vb/Command.h"

#include <cstdio>
#include <cstdlib>

namespace vb {
namespace {
EndHandler endHandler = nullptr;
}

void DoEvents() { Command::runEvents(); }

void End() {
  if (endHandler) endHandler();
  // Every file the program writes is closed after each write, so nothing is
  // lost by skipping the destructors.
  std::fflush(nullptr);
  std::_Exit(0);
}

void setEndHandler(EndHandler handler) { endHandler = handler; }

} // namespace vb
