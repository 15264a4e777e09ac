#pragma once
// The trap of the curve drawing: curves are drawn while a window paints,
// prints or exports, so a failure goes to the error log only and the
// drawing goes on.

#include "diagram/model/PenTrap.h"

namespace diagram {

// The site is made only when a procedure fails: the decoders and the spline
// run once for every point of every curve.
inline auto curveTrap(const char* procedure) {
  return [procedure] { return penTrap(QString::fromLatin1(procedure)).logOnly(); };
}

} // namespace diagram
