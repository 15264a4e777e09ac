#pragma once
// The error trap of the search window's procedures: the standard message
// and a log entry naming the window.

#include "platform/vb/Trap.h"

namespace search {

inline vb::TrapSite windowTrap(const char* procedure) {
  return vb::TrapSite::member(QStringLiteral("frmSearch_CD"), QString::fromLatin1(procedure));
}

} // namespace search
