#pragma once
// The items of every window's menus, built by one helper: each item is
// named as its control, and its command runs as a command
// (platform/vb/Command.h) inside the trap of its procedure, so that a
// failure is shown and logged as that window reports it and never reaches
// the event loop.

#include "platform/vb/Trap.h"

#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace shell {

// A menu or an item: its name and its caption ("&" marks the access key).
// A command reports a failure as its procedure, the name and "_Click"
// unless it names one of its own; a shortcut is in the portable text form
// ("Ctrl+S").
struct MenuItem {
  const char* name;
  const char* caption;
  const char* procedure = nullptr;
  const char* shortcut = nullptr;
};

// The trap of a window's menu command, by the command's procedure name.
using MenuTrap = std::function<vb::TrapSite(const QString& procedure)>;

// Appends the item to `menu`; choosing it runs `command` in the trap of its
// procedure. An item without a command (the command of another window) is
// shown unavailable.
QAction* addMenuItem(QMenu& menu, const MenuItem& item, const MenuTrap& trap, std::function<void()> command);

// Appends a separator named `name`.
QAction* addMenuSeparator(QMenu& menu, const char* name);

// Appends a menu to the bar, named and captioned as `item` says.
QMenu* addMenu(QMenuBar& bar, const MenuItem& item);

} // namespace shell
