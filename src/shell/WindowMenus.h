#pragma once
// The Window and Help menus that the frame and each child window carry,
// built by one helper from each window's table of item names and captions.
// A Window menu arranges the frame's child windows and, as it opens, lists
// them; a Help menu opens the help file at its contents or its index and
// shows the disclaimer and the about window.

#include "shell/MenuItems.h"

class QWidget;

namespace shell {

struct WindowMenuTable {
  MenuItem menu, cascade, tileHorizontally, tileVertically;
  const char* separator; // the name of the separator before Arrange Icons
  MenuItem arrangeIcons;
};

struct HelpMenuTable {
  MenuItem menu, contents, index, search;
  const char* separatorBeforeDisclaimer;
  MenuItem disclaimer;
  const char* separatorBeforeAbout;
  MenuItem about;
};

// The window's members that hold the menu and its items.
struct WindowMenu {
  QMenu*& menu;
  QAction*& cascade;
  QAction*& tileHorizontally;
  QAction*& tileVertically;
  QAction*& arrangeIcons;
};

struct HelpMenu {
  QMenu*& menu;
  QAction*& contents;
  QAction*& index;
  QAction*& search;
  QAction*& disclaimer;
  QAction*& about;
};

// Appends the menus to `bar` and sets the window's members to them. The
// disclaimer and the about window open over `owner`'s window.
void addWindowMenu(QMenuBar& bar, const WindowMenuTable& table, const MenuTrap& trap, const WindowMenu& members);
void addHelpMenu(QMenuBar& bar, QWidget& owner, const HelpMenuTable& table, const MenuTrap& trap,
                 const HelpMenu& members);

} // namespace shell
