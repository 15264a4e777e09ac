/*
 * Builds menu actions from MenuItem records: each action takes the item's name as its object name,
 * and a given command is connected through vb::connectCommand to run inside the trap that MenuTrap
 * returns for the item's procedure.
 */
#include "shell/MenuItems.h"

#include "platform/vb/Command.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace shell {

QAction* addMenuItem(QMenu& menu, const MenuItem& item, const MenuTrap& trap, std::function<void()> command) {
  QAction* action = menu.addAction(QString::fromUtf8(item.caption));
  action->setObjectName(QString::fromLatin1(item.name));
  if (item.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
  // Without a command the item is shown but disabled and never connected.
  if (!command) {
    action->setEnabled(false);
    return action;
  }
  // An item with no procedure of its own reports as its name plus "_Click": "mnuExit" gives
  // "mnuExit_Click".
  const QString procedure = item.procedure ? QString::fromLatin1(item.procedure)
                                           : QString::fromLatin1(item.name) + QStringLiteral("_Click");
  vb::connectCommand(action, &QAction::triggered, action,
                     [site = trap(procedure), command = std::move(command)] { vb::trap(site, command); });
  return action;
}

QAction* addMenuSeparator(QMenu& menu, const char* name) {
  QAction* separator = menu.addSeparator();
  separator->setObjectName(QString::fromLatin1(name));
  return separator;
}

QMenu* addMenu(QMenuBar& bar, const MenuItem& item) {
  QMenu* menu = bar.addMenu(QString::fromUtf8(item.caption));
  menu->setObjectName(QString::fromLatin1(item.name));
  return menu;
}

} // namespace shell
