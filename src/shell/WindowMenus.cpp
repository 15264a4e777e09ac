#include "shell/WindowMenus.h"

#include "shell/AboutWindow.h"
#include "shell/DisclaimerWindow.h"
#include "shell/HtmlHelp.h"
#include "shell/MainWindow.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace shell {
namespace {

QMenu* addMenu(QMenuBar& bar, const MenuItem& item) {
  QMenu* menu = bar.addMenu(QString::fromUtf8(item.caption));
  menu->setObjectName(QString::fromLatin1(item.name));
  return menu;
}

// An item whose command's failure is reported under its procedure; none
// reaches the event loop.
QAction* addItem(QMenu& menu, const MenuItem& item, const MenuTrap& trap, std::function<void()> command) {
  QAction* action = menu.addAction(QString::fromUtf8(item.caption));
  action->setObjectName(QString::fromLatin1(item.name));
  const QString procedure = item.procedure ? QString::fromLatin1(item.procedure)
                                           : QString::fromLatin1(item.name) + QStringLiteral("_Click");
  QObject::connect(action, &QAction::triggered, &menu,
                   [site = trap(procedure), command = std::move(command)] { vb::trap(site, command); });
  return action;
}

void addSeparator(QMenu& menu, const char* name) { menu.addSeparator()->setObjectName(QString::fromLatin1(name)); }

void arrange(int code) {
  if (frmMain_CD* frame = frmMain_CD::instance()) frame->Arrange(code);
}

} // namespace

void addWindowMenu(QMenuBar& bar, const WindowMenuTable& table, const MenuTrap& trap, const WindowMenu& m) {
  m.menu = addMenu(bar, table.menu);
  m.cascade = addItem(*m.menu, table.cascade, trap, [] { arrange(vbCascade); });
  m.tileHorizontally = addItem(*m.menu, table.tileHorizontally, trap, [] { arrange(vbTileHorizontal); });
  m.tileVertically = addItem(*m.menu, table.tileVertically, trap, [] { arrange(vbTileVertical); });
  addSeparator(*m.menu, table.separator);
  m.arrangeIcons = addItem(*m.menu, table.arrangeIcons, trap, [] { arrange(vbArrangeIcons); });
  QObject::connect(m.menu, &QMenu::aboutToShow, m.menu, [menu = m.menu] {
    if (frmMain_CD* frame = frmMain_CD::instance()) frame->ListChildWindows(menu);
  });
}

void addHelpMenu(QMenuBar& bar, QWidget& owner, const HelpMenuTable& table, const MenuTrap& trap, const HelpMenu& m) {
  m.menu = addMenu(bar, table.menu);
  m.contents = addItem(*m.menu, table.contents, trap, [] { File_CD::ShowHtmlHelp(1); });
  m.index = addItem(*m.menu, table.index, trap, [] { File_CD::ShowHtmlHelp(2); });
  m.search = addItem(*m.menu, table.search, trap, [] { File_CD::ShowHtmlHelp(3); });
  addSeparator(*m.menu, table.separatorBeforeDisclaimer);
  m.disclaimer = addItem(*m.menu, table.disclaimer, trap, [over = QPointer<QWidget>(&owner)] {
    frmTip_CD disclaimer(over ? over->window() : nullptr);
    disclaimer.ShowModal();
  });
  addSeparator(*m.menu, table.separatorBeforeAbout);
  m.about = addItem(*m.menu, table.about, trap, [over = QPointer<QWidget>(&owner)] {
    frmAbout_CD about(over ? over->window() : nullptr);
    about.ShowModal();
  });
}

} // namespace shell
