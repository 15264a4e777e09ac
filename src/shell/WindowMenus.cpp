/*
 * Builds the Window and Help menus into a menu bar from a table. Each created menu and action is
 * written back through the reference members of WindowMenu or HelpMenu, so the calling window ends
 * up holding them. Every item runs through the shared trap. The Window items find the frame each
 * time they run and do nothing when there is none.
 */
#include "shell/WindowMenus.h"

#include "platform/ui/ShowOnce.h"
#include "shell/AboutWindow.h"
#include "shell/DisclaimerWindow.h"
#include "shell/HtmlHelp.h"
#include "shell/MainWindow.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace shell {
namespace {

// The frame is looked up on every call, so an item chosen while no frame instance exists does
// nothing.
void arrange(int code) {
  if (frmMain_CD* frame = frmMain_CD::instance()) frame->Arrange(code);
}

} // namespace

void addWindowMenu(QMenuBar& bar, const WindowMenuTable& table, const MenuTrap& trap, const WindowMenu& m) {
  m.menu = addMenu(bar, table.menu);
  m.cascade = addMenuItem(*m.menu, table.cascade, trap, [] { arrange(vbCascade); });
  m.tileHorizontally = addMenuItem(*m.menu, table.tileHorizontally, trap, [] { arrange(vbTileHorizontal); });
  m.tileVertically = addMenuItem(*m.menu, table.tileVertically, trap, [] { arrange(vbTileVertical); });
  addMenuSeparator(*m.menu, table.separator);
  m.arrangeIcons = addMenuItem(*m.menu, table.arrangeIcons, trap, [] { arrange(vbArrangeIcons); });
  // The child list is rebuilt each time the menu is about to open. The lambda captures the menu
  // pointer by value, not the reference member it was assigned through.
  QObject::connect(m.menu, &QMenu::aboutToShow, m.menu, [menu = m.menu] {
    if (frmMain_CD* frame = frmMain_CD::instance()) frame->ListChildWindows(menu);
  });
}

void addHelpMenu(QMenuBar& bar, QWidget& owner, const HelpMenuTable& table, const MenuTrap& trap, const HelpMenu& m) {
  m.menu = addMenu(bar, table.menu);
  m.contents = addMenuItem(*m.menu, table.contents, trap, [] { File_CD::ShowHtmlHelp(1); });
  m.index = addMenuItem(*m.menu, table.index, trap, [] { File_CD::ShowHtmlHelp(2); });
  m.search = addMenuItem(*m.menu, table.search, trap, [] { File_CD::ShowHtmlHelp(3); });
  addMenuSeparator(*m.menu, table.separatorBeforeDisclaimer);
  // A QPointer to the owner is captured, so if the owner has been destroyed before the item is
  // chosen, the window opens with no parent instead of through a dangling pointer.
  m.disclaimer = addMenuItem(*m.menu, table.disclaimer, trap, [over = QPointer<QWidget>(&owner)] {
    ui::showOnce<frmTip_CD>(over ? over->window() : nullptr, [](frmTip_CD& disclaimer) { disclaimer.ShowModal(); });
  });
  addMenuSeparator(*m.menu, table.separatorBeforeAbout);
  // Same pattern as the disclaimer item: the about window opens over the owner's top-level window
  // while the owner still exists.
  m.about = addMenuItem(*m.menu, table.about, trap, [over = QPointer<QWidget>(&owner)] {
    ui::showOnce<frmAbout_CD>(over ? over->window() : nullptr, [](frmAbout_CD& about) { about.ShowModal(); });
  });
}

} // namespace shell
