#pragma once
// The error trap of the diagram object: the short message text, the
// "Veduz CD-Rom" caption, and log entries under "userPen_CD.".

#include "platform/vb/Trap.h"

namespace diagram {

inline vb::TrapSite penTrap(const QString& procedure) {
  return vb::TrapSite::member(QStringLiteral("userPen_CD"), procedure).shortForm();
}

} // namespace diagram
