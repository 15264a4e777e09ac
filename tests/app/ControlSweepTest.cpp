// The commands every window shares, chosen from each window's own menus as
// the table lists them: help, about, disclaimer, arranging the child
// windows, a new search; the list of open windows in a Window menu; and the
// search window's element picker. Each must show its effect.

#include "ControlTable.h"
#include "UserPath.h"

#include "platform/controls/ListView.h"
#include "shell/AboutWindow.h"
#include "shell/DisclaimerWindow.h"
#include "shell/HelpWindow.h"
#include "shell/MainWindow.h"
#include "support/TestSupport.h"
#include "windows/diagram/MainQORGUIFrm_CD.h"
#include "windows/diagram/frmChkTORVEs_CD.h"
#include "windows/search/ElementPicker.h"
#include "windows/search/SearchWindow.h"
#include "windows/search/frmCommentary_CD.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

namespace apptest {
namespace {

shell::HelpWindow* helpWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* help = qobject_cast<shell::HelpWindow*>(w); help && help->isVisible()) return help;
  return nullptr;
}

class ControlSweep : public UserPath {
protected:
  // The captions from the frame's bar down to the row's item, found in the
  // menus the bar shows.
  QStringList menuPathTo(const Control& row) const {
    for (QAction* title : frame()->menuBar()->actions()) {
      QStringList path{title->text()};
      if (title->menu() && find(title->menu(), row, path)) return path;
    }
    return {};
  }
  static bool find(QMenu* menu, const Control& row, QStringList& path) {
    for (QAction* action : menu->actions()) {
      if (action->objectName() == QLatin1String(row.name) && action->text() == QString::fromUtf8(row.caption)) {
        path << action->text();
        return true;
      }
      if (action->menu()) {
        path << action->text();
        if (find(action->menu(), row, path)) return true;
        path.removeLast();
      }
    }
    return false;
  }
  QList<QMdiSubWindow*> children() const { return frame()->mdiArea->subWindowList(QMdiArea::CreationOrder); }

  // Chooses the row's item and checks what the user sees of it.
  void chooseAndCheck(const Control& row, QWidget* form) {
    SCOPED_TRACE(std::string(row.window) + " " + row.name + " \"" + row.caption + '"');
    const QStringList path = menuPathTo(row);
    ASSERT_FALSE(path.isEmpty()) << "not on the frame's bar";
    int shown = 0;
    QPointer<QTimer> watch;
    if (row.effect == Effect::About)
      watch = whenShown<frmAbout_CD>([&](frmAbout_CD& about) {
        ++shown;
        if (!aboutChecked) expectControlsAsTabled(about, "frmAbout_CD"), step(QStringLiteral("about"));
        aboutChecked = true;
        testsupport::clickButton(about.cmdOK);
      });
    if (row.effect == Effect::Disclaimer)
      watch = whenShown<frmTip_CD>([&](frmTip_CD& tip) {
        ++shown;
        testsupport::clickButton(tip.cmdOK);
      });
    if (row.effect == Effect::ArrangeIcons) {
      // One window minimised and moved away, to be lined up.
      outer(search())->showMinimized();
      outer(search())->move(200, 100);
      activate(form);
    }
    if (row.effect == Effect::NewSearch) outer(search())->showNormal(), activate(form);
    chooseMenuItem(path);
    delete watch;

    const QRect area = frame()->mdiArea->viewport()->rect();
    switch (row.effect) {
    case Effect::HelpContents:
    case Effect::HelpIndex: {
      shell::HelpWindow* help = helpWindow();
      ASSERT_NE(help, nullptr) << "no help window";
      if (!helpChecked) expectControlsAsTabled(*help, "HelpWindow"), step(QStringLiteral("help-window"));
      helpChecked = true;
      EXPECT_EQ(help->currentView(),
                row.effect == Effect::HelpContents ? shell::HelpWindow::View::Contents : shell::HelpWindow::View::Index);
      help->close();
      settle();
      break;
    }
    case Effect::About:
    case Effect::Disclaimer: EXPECT_EQ(shown, 1); break;
    case Effect::Cascade: {
      // Each window a step right of and below another.
      QList<QPoint> corners;
      for (QMdiSubWindow* sub : children()) corners << sub->pos();
      std::sort(corners.begin(), corners.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); });
      for (int i = 1; i < corners.size(); ++i) {
        EXPECT_GT(corners[i].x(), corners[i - 1].x());
        EXPECT_GT(corners[i].y(), corners[i - 1].y());
      }
      break;
    }
    case Effect::TileHorizontally:
    case Effect::TileVertically: {
      // Bands across the frame, in the order the windows were opened, each
      // beginning where the one before ends (a window keeps its minimum
      // size, and the frame scrolls to bands past its edge).
      const bool horizontal = row.effect == Effect::TileHorizontally;
      const QList<QMdiSubWindow*> windows = children();
      QPoint next(0, 0);
      for (QMdiSubWindow* window : windows) {
        EXPECT_EQ(window->geometry().topLeft(), next);
        if (horizontal) {
          EXPECT_EQ(window->width(), area.width());
          next.ry() += window->height();
        } else {
          EXPECT_EQ(window->height(), area.height());
          next.rx() += window->width();
        }
      }
      break;
    }
    case Effect::ArrangeIcons:
      EXPECT_EQ(outer(search())->geometry().bottomLeft(), area.bottomLeft()) << "the icon lined up at the bottom";
      outer(search())->showNormal();
      break;
    case Effect::NewSearch: EXPECT_EQ(active(), search()); break;
    case Effect::None: break;
    }
    settle();
  }
  void sweep(QWidget* form, const char* windowClass) {
    const std::vector<const Control*> rows = sweepRows(windowClass);
    ASSERT_FALSE(rows.empty());
    for (const Control* row : rows) {
      activate(form);
      chooseAndCheck(*row, form);
    }
  }

  bool aboutChecked = false, helpChecked = false;
};

TEST_F(ControlSweep, TheCommandsEveryWindowSharesShowTheirEffect) {
  start();
  // The element picker fills the system box.
  auto picker = whenShown<frmPeriodicTable_CD>([this](frmPeriodicTable_CD& dialog) {
    expectControlsAsTabled(dialog, "frmPeriodicTable_CD");
    testsupport::clickButton(dialog.elementCom(82));
    testsupport::clickButton(dialog.elementCom(50));
    step(QStringLiteral("element-picker"));
    testsupport::clickButton(dialog.cmdDone);
  });
  testsupport::clickButton(search()->cmdPtable);
  settle();
  EXPECT_EQ(search()->txtChemSystem->text(), "Pb-Sn");

  // A diagram window and a commentary window beside the search window.
  testsupport::clickButton(search()->cmdSearch);
  settle();
  ASSERT_EQ(search()->ListView1->ItemCount(), 1);
  testsupport::clickItem(search()->ListView1, search()->ListView1->Item(1));
  testsupport::clickButton(search()->cmdDiagram);
  settle();
  auto* diagram = activeAs<MainQORGUIFrm_CD>();
  ASSERT_NE(diagram, nullptr);
  activate(search());
  testsupport::clickButton(search()->cmdView);
  settle();
  auto* commentary = activeAs<frmCommentary_CD>();
  ASSERT_NE(commentary, nullptr);

  sweep(search(), "frmSearch_CD");
  sweep(diagram, "MainQORGUIFrm_CD");
  sweep(commentary, "frmCommentary_CD");
  // A window without menus of its own leaves the frame's on the bar.
  activate(search());
  chooseMenuItem({"&File", "Check Diagram &Files..."});
  auto* check = activeAs<frmChkTORVEs_CD>();
  ASSERT_NE(check, nullptr);
  sweep(check, "frmMain_CD");
  step(QStringLiteral("swept"));

  // The Window menu lists the open windows; choosing one brings it forward.
  activate(commentary);
  chooseMenuItem({"&Window", QStringLiteral("&2 ") + diagram->windowTitle()});
  EXPECT_EQ(active(), diagram);
  EXPECT_TRUE(messagesShown().isEmpty());
}

} // namespace
} // namespace apptest
