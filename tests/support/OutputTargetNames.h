#pragma once
// The name of an output target in a test's messages and traces, so that a
// failure tells on which target it happened.

#include "diagram/draw/OutputTarget.h"

#include <ostream>

namespace diagram {

inline std::ostream& operator<<(std::ostream& out, OutputTarget target) {
  switch (target) {
  case OutputTarget::Metafile: return out << "metafile";
  case OutputTarget::Screen: return out << "screen";
  case OutputTarget::Printer: return out << "printer";
  case OutputTarget::ScreenAlias: return out << "screen alias";
  }
  return out << "target " << int(target);
}

} // namespace diagram
