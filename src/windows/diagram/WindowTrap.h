#pragma once
// The error traps of the diagram window: the standard message and log
// entry under "MainQORGUIFrm_CD.", captioned "Veduz-CDRom" in the window's
// event handlers and view procedures, "Veduz CD-Rom" elsewhere.

#include "platform/vb/Trap.h"

namespace diagramwindow {

inline vb::TrapSite windowTrap(const QString& procedure) {
  return vb::TrapSite::member(QStringLiteral("MainQORGUIFrm_CD"), procedure).withCaption(QStringLiteral("Veduz-CDRom"));
}

inline vb::TrapSite windowTrapCD(const QString& procedure) {
  return vb::TrapSite::member(QStringLiteral("MainQORGUIFrm_CD"), procedure);
}

} // namespace diagramwindow
