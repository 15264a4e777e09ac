// The frame's windows as a user arranges them: cascaded, tiled among 2 to 8
// windows and cascaded again, maximised and restored, minimised and lined
// up, opened while others are maximised, and a figure asked for again. The
// same tests run offscreen and, where the display tools are installed, on an
// X display with a window manager (see the README).

#include "UserPath.h"

#include "platform/controls/ComboBox.h"
#include "platform/controls/ListView.h"
#include "shell/MainWindow.h"
#include "support/LayoutFaults.h"
#include "support/TestSupport.h"
#include "windows/diagram/MainQORGUIFrm_CD.h"
#include "windows/diagram/frmChkTORVEs_CD.h"
#include "windows/search/SearchWindow.h"
#include "windows/search/frmCommentary_CD.h"

#include "platform/richtext/TXTextControl.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>

namespace apptest {
namespace {

class FrameArrangementPath : public UserPath {
protected:
  QMdiArea* area() const { return frame()->mdiArea; }
  QList<QMdiSubWindow*> windows() const { return area()->subWindowList(QMdiArea::CreationOrder); }

  // The first information reference of the volume "INFO".
  frmCommentary_CD* openInformationReference() {
    activate(search());
    frmSearch_CD* s = search();
    testsupport::clickButton(s->cmdClearAll);
    s->cmbVolumeNo->setCurrentText(QStringLiteral("INFO"));
    testsupport::clickButton(s->cmdSearch);
    settle();
    if (s->ListView1->ItemCount() == 0) return nullptr;
    testsupport::clickItem(s->ListView1, s->ListView1->Item(1));
    testsupport::clickButton(s->cmdView);
    settle();
    return activeAs<frmCommentary_CD>();
  }
  // The diagram window's smallest size, 10545 by 9210 twips.
  QSize diagramMinimum(const QWidget& window) const {
    return {int(std::lround(10545 * window.logicalDpiX() / 1440.0)), int(std::lround(9210 * window.logicalDpiY() / 1440.0))};
  }
  // The windows a user opens one after another beside the search window:
  // commentaries and diagram windows, seven in all.
  QWidget* openWindow(int index) {
    switch (index) {
    case 0: return openCommentary(QStringLiteral("C-Fe"), QStringLiteral("00304"));
    case 1: return openDiagram(QStringLiteral("Pb-Sn"), QStringLiteral("00302"));
    case 2: return openDiagram(QStringLiteral("Cu-Ni"), QStringLiteral("00301"));
    case 3: return openCommentary(QStringLiteral("Pb-Sn"), QStringLiteral("00302"));
    case 4: return openDiagram(QStringLiteral("Ag-Cu"), QStringLiteral("00303"));
    case 5: return openCommentary(QStringLiteral("Cu-Ni"), QStringLiteral("00301"));
    default: return openDiagram(QStringLiteral("Al-Cu"), QStringLiteral("00305"));
    }
  }
  void minimise(QWidget* form) {
    outer(form)->showMinimized();
    settle();
  }
  void scrollToTheEnd() {
    for (QScrollBar* bar : {area()->horizontalScrollBar(), area()->verticalScrollBar()}) bar->setValue(bar->maximum());
    settle();
  }
  // What lies outside the frame's view: the parts of the windows past its
  // edges, left, right, above and below.
  QRect outside() const {
    QRect all;
    for (QMdiSubWindow* sub : windows())
      if (sub->isVisible()) all |= sub->geometry();
    const QRect view = area()->viewport()->rect();
    return QRect(QPoint(std::min(0, all.left() - view.left()), std::min(0, all.top() - view.top())),
                 QPoint(std::max(0, all.right() - view.right()), std::max(0, all.bottom() - view.bottom())));
  }
  // The frame offers its scroll bars only to reach what lies outside its view.
  void expectScrollBarsOnlyForWhatLiesOutside(const std::string& when) {
    const QRect out = outside();
    EXPECT_EQ(area()->horizontalScrollBar()->isVisible(), out.left() < 0 || out.right() > 0) << when;
    EXPECT_EQ(area()->verticalScrollBar()->isVisible(), out.top() < 0 || out.bottom() > 0) << when;
  }
  // Every window, or its icon, whole in the frame's view, and nothing left
  // to scroll to.
  void expectEveryWindowInViewWithoutScrollBars(const std::string& when) {
    for (QMdiSubWindow* sub : windows())
      EXPECT_TRUE(area()->viewport()->rect().contains(sub->geometry())) << when << ", " << sub->windowTitle().toStdString();
    EXPECT_FALSE(area()->horizontalScrollBar()->isVisible()) << when;
    EXPECT_FALSE(area()->verticalScrollBar()->isVisible()) << when;
  }
  // Each window at a size it can be used at: the search and commentary
  // windows with every control readable and apart, a commentary with room
  // for five lines and text in view, a diagram window at its minimum or
  // more.
  void expectEveryWindowUsable(const std::string& when) {
    for (QMdiSubWindow* sub : windows()) {
      const std::string title = when + ", " + sub->windowTitle().toStdString();
      QWidget* form = sub->widget();
      if (qobject_cast<frmSearch_CD*>(form) || qobject_cast<frmCommentary_CD*>(form)) {
        EXPECT_EQ(testsupport::layoutFaults(*form), QStringList()) << title;
      }
      if (auto* commentary = qobject_cast<frmCommentary_CD*>(form)) {
        const richtext::TXTextControl* text = commentary->TXTextControl1;
        EXPECT_GE(text->viewport()->height(), 5 * text->fontMetrics().lineSpacing()) << title;
        EXPECT_TRUE(testsupport::showsText(*text->viewport())) << title << ": no text in view";
      }
      if (qobject_cast<MainQORGUIFrm_CD*>(form)) {
        EXPECT_GE(sub->width(), diagramMinimum(*form).width()) << title;
        EXPECT_GE(sub->height(), diagramMinimum(*form).height()) << title;
      }
    }
  }
  void expectNoWindowCoversAnother(const std::string& when) {
    for (int i = 0; i < windows().size(); ++i)
      for (int j = i + 1; j < windows().size(); ++j)
        EXPECT_FALSE(windows()[i]->geometry().intersects(windows()[j]->geometry()))
            << when << ": " << windows()[i]->windowTitle().toStdString() << " covers "
            << windows()[j]->windowTitle().toStdString();
  }
};

TEST_F(FrameArrangementPath, CascadeKeepsEachWindowsSize) {
  start();
  frmCommentary_CD* commentary = openCommentary(QStringLiteral("C-Fe"), QStringLiteral("00304"));
  MainQORGUIFrm_CD* diagram = openDiagram(QStringLiteral("Pb-Sn"), QStringLiteral("00302"));
  frmChkTORVEs_CD* check = openCheckWindow();
  ASSERT_TRUE(commentary && diagram && check);
  QMap<QMdiSubWindow*, QSize> before;
  for (QMdiSubWindow* sub : windows()) before[sub] = sub->size();

  activate(diagram); // the diagram window's Window menu, as the user found it
  chooseMenuItem({"&Window", "Cascade"});
  step(QStringLiteral("cascade"));
  for (QMdiSubWindow* sub : windows())
    EXPECT_EQ(sub->size(), before[sub]) << sub->windowTitle().toStdString() << ": a cascaded window keeps its size";
  const QList<QMdiSubWindow*> backToFront = area()->subWindowList(QMdiArea::StackingOrder);
  for (int i = 1; i < backToFront.size(); ++i) {
    EXPECT_GT(backToFront[i]->y(), backToFront[i - 1]->y()) << "each title bar below the one behind it";
    EXPECT_GT(backToFront[i]->x(), backToFront[i - 1]->x());
  }
  EXPECT_EQ(backToFront.last(), outer(diagram)) << "the active window stays in front";
  EXPECT_TRUE(area()->viewport()->rect().contains(outer(diagram)->geometry())) << "and whole";

  // Maximised and restored, a window comes back at the size it had.
  activate(commentary);
  const QRect cascaded = outer(commentary)->geometry();
  outer(commentary)->showMaximized();
  settle();
  outer(commentary)->showNormal();
  settle();
  EXPECT_EQ(outer(commentary)->geometry(), cascaded);
  EXPECT_TRUE(messagesShown().isEmpty());
}

// Six windows side by side: the diagram windows keep their minimum size,
// none covers another, and the frame scrolls to those past its edge.
TEST_F(FrameArrangementPath, TileVerticallyKeepsTheDiagramWindowsMinimum) {
  start();
  ASSERT_TRUE(openCommentary(QStringLiteral("C-Fe"), QStringLiteral("00304")));
  QList<MainQORGUIFrm_CD*> diagrams;
  const std::pair<const char*, const char*> figures[] = {
      {"Cu-Ni", "00301"}, {"Pb-Sn", "00302"}, {"Ag-Cu", "00303"}, {"Al-Cu", "00305"}};
  for (const auto& [system, figure] : figures) {
    diagrams << openDiagram(QString::fromLatin1(system), QString::fromLatin1(figure));
    ASSERT_TRUE(diagrams.last()) << figure;
  }
  ASSERT_EQ(windows().size(), 6);
  activate(search());
  chooseMenuItem({"&Window", "Tile Vertically"});
  step(QStringLiteral("tile-vertically"));

  const QSize minimum = diagramMinimum(*diagrams.first());
  for (MainQORGUIFrm_CD* diagram : diagrams) {
    EXPECT_GE(outer(diagram)->width(), minimum.width()) << diagram->windowTitle().toStdString();
    EXPECT_GE(outer(diagram)->height(), minimum.height()) << diagram->windowTitle().toStdString();
  }
  expectNoWindowCoversAnother("tiled vertically");
  // Scrolled to its right end, the frame shows the last window whole.
  QScrollBar* bar = area()->horizontalScrollBar();
  bar->setValue(bar->maximum());
  settle();
  const QRect last = windows().last()->geometry();
  EXPECT_TRUE(area()->viewport()->rect().contains(last)) << "the last window at " << last.x() << "," << last.y() << " "
                                                         << last.width() << "x" << last.height();
  step(QStringLiteral("tile-vertically-scrolled"));
  EXPECT_TRUE(messagesShown().isEmpty());
}

// Among 2 to 8 windows, tiled either way, every window keeps a size at which
// it can be used. Where the windows do not fit in the frame at that size,
// the bands go on past its edge in the order the windows were opened and
// the frame scrolls to them: scrolled to its end it shows the last whole.
// Where they fit, they share the frame and no scroll bar shows.
TEST_F(FrameArrangementPath, TilingLeavesEveryWindowUsable) {
  start();
  const struct {
    const char* item;
    const char* picture;
  } tilings[] = {{"Tile Horizontally", "tile-horizontally"}, {"Tile Vertically", "tile-vertically"}};
  for (int n = 2; n <= 8; ++n) {
    ASSERT_TRUE(openWindow(n - 2)) << n << " windows";
    ASSERT_EQ(windows().size(), n);
    for (const auto& tiling : tilings) {
      const std::string when = std::to_string(n) + " windows, " + tiling.item;
      activate(search());
      chooseMenuItem({"&Window", QString::fromLatin1(tiling.item)});
      if (n == 2 || n == 4 || n == 8) step(QStringLiteral("%1-%2-windows").arg(QString::fromLatin1(tiling.picture)).arg(n));
      expectEveryWindowUsable(when);
      expectNoWindowCoversAnother(when);
      expectScrollBarsOnlyForWhatLiesOutside(when);
      scrollToTheEnd();
      EXPECT_TRUE(area()->viewport()->rect().contains(windows().last()->geometry())) << when << ": the last window whole";
    }
  }
  EXPECT_TRUE(messagesShown().isEmpty());
}

// Tiled, then cascaded: each window comes back at the size it had before
// the tile (the search window no strip), after two tiles in a row as well;
// a window the user sized after the tile keeps the size the user gave it.
TEST_F(FrameArrangementPath, CascadeAfterATileGivesEachWindowItsOwnSizeBack) {
  start();
  frmCommentary_CD* commentary = openCommentary(QStringLiteral("C-Fe"), QStringLiteral("00304"));
  ASSERT_TRUE(commentary && openDiagram(QStringLiteral("Pb-Sn"), QStringLiteral("00302")));
  QMap<QMdiSubWindow*, QSize> own;
  for (QMdiSubWindow* sub : windows()) own[sub] = sub->size();
  activate(search());
  chooseMenuItem({"&Window", "Tile Horizontally"});
  chooseMenuItem({"&Window", "Tile Vertically"});
  chooseMenuItem({"&Window", "&Cascade"});
  step(QStringLiteral("cascade-after-tiles"));
  for (QMdiSubWindow* sub : windows())
    EXPECT_EQ(sub->size(), own[sub]) << sub->windowTitle().toStdString() << ": its own size back";
  expectEveryWindowUsable("cascaded after two tiles");

  chooseMenuItem({"&Window", "Tile Horizontally"});
  const QSize sized(600, 300);
  outer(commentary)->resize(sized);
  settle();
  activate(search());
  chooseMenuItem({"&Window", "&Cascade"});
  for (QMdiSubWindow* sub : windows())
    EXPECT_EQ(sub->size(), sub == outer(commentary) ? sized : own[sub]) << sub->windowTitle().toStdString();
  EXPECT_TRUE(messagesShown().isEmpty());
}

// After a tile past the frame's edge, scrolled to its end: a cascade brings
// every window into view and the scroll bars go; the windows minimised and
// their icons arranged, the icons lie in the frame's view and nothing is
// left to scroll to.
TEST_F(FrameArrangementPath, AfterATileTheFrameScrollsOnlyToWhatLiesOutside) {
  start();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(openWindow(i));
  activate(search());
  chooseMenuItem({"&Window", "Tile Vertically"});
  ASSERT_TRUE(area()->horizontalScrollBar()->isVisible()) << "four windows side by side pass the frame's edge";
  scrollToTheEnd();
  chooseMenuItem({"&Window", "&Cascade"});
  step(QStringLiteral("cascade-after-a-scrolled-tile"));
  expectEveryWindowInViewWithoutScrollBars("cascaded");

  chooseMenuItem({"&Window", "Tile Vertically"});
  scrollToTheEnd();
  for (QMdiSubWindow* sub : windows()) minimise(sub->widget());
  activate(search());
  chooseMenuItem({"&Window", "Arrange Icons"});
  step(QStringLiteral("icons-arranged-after-a-scrolled-tile"));
  expectEveryWindowInViewWithoutScrollBars("icons arranged");
  EXPECT_TRUE(messagesShown().isEmpty());
}

// Three of six windows minimised and their icons arranged: a tile either
// way leaves the row of icons free, at the bottom of what the frame
// scrolls over: below the last band where the bands pass the frame's
// bottom edge, else at the bottom of its view.
TEST_F(FrameArrangementPath, TilingLeavesTheIconsFree) {
  start();
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(openWindow(i));
  const QList<QMdiSubWindow*> minimised = windows().mid(1, 3);
  for (const char* tiling : {"Tile Horizontally", "Tile Vertically"}) {
    for (QMdiSubWindow* sub : minimised) minimise(sub->widget());
    activate(search());
    chooseMenuItem({"&Window", "Arrange Icons"});
    chooseMenuItem({"&Window", QString::fromLatin1(tiling)});
    step(QStringLiteral("icons-free-after-%1").arg(QString::fromLatin1(tiling).toLower().replace(' ', '-')));
    expectNoWindowCoversAnother(tiling);
    expectScrollBarsOnlyForWhatLiesOutside(tiling);
    QScrollBar* down = area()->verticalScrollBar();
    down->setValue(down->maximum());
    step(QStringLiteral("icons-free-after-%1-scrolled-down").arg(QString::fromLatin1(tiling).toLower().replace(' ', '-')));
    for (QMdiSubWindow* sub : minimised) {
      ASSERT_TRUE(sub->isMinimized());
      EXPECT_TRUE(area()->viewport()->rect().contains(sub->geometry())) << tiling << ": the icon in view";
    }
    for (QMdiSubWindow* sub : minimised) {
      sub->showNormal();
      settle();
    }
  }
  EXPECT_TRUE(messagesShown().isEmpty());
}

// While a child is maximised, a new one opens maximised too, filling the
// work area with its title on the frame's.
TEST_F(FrameArrangementPath, AWindowOpenedAmongMaximisedChildrenOpensMaximised) {
  start();
  MainQORGUIFrm_CD* diagram = openDiagram(QStringLiteral("Pb-Sn"), QStringLiteral("00302"));
  ASSERT_TRUE(diagram);
  outer(diagram)->showMaximized();
  settle();
  const auto expectMaximisedAndWhole = [this](QWidget* form, const char* what) {
    ASSERT_TRUE(form) << what;
    QMdiSubWindow* sub = outer(form);
    EXPECT_EQ(area()->currentSubWindow(), sub) << what;
    EXPECT_TRUE(sub->isMaximized()) << what;
    EXPECT_EQ(sub->geometry(), area()->viewport()->rect()) << what << ": it fills the work area";
  };
  expectMaximisedAndWhole(openCheckWindow(), "the check window");
  step(QStringLiteral("check-window-among-maximised"));
  expectMaximisedAndWhole(openInformationReference(), "an information reference");
  step(QStringLiteral("information-reference-among-maximised"));
  expectMaximisedAndWhole(openDiagram(QStringLiteral("Cu-Ni"), QStringLiteral("00301")), "a diagram window");

  // Restored, each comes back at a size it can be used at, not a sliver.
  outer(diagram)->showNormal();
  settle();
  for (QMdiSubWindow* sub : windows())
    EXPECT_GE(sub->widget()->height(), 200) << sub->windowTitle().toStdString();
  EXPECT_TRUE(messagesShown().isEmpty());
}

// A figure asked for again while the children are maximised comes forward
// in its normal state.
TEST_F(FrameArrangementPath, AFigureAskedForAgainComesForwardRestored) {
  start();
  MainQORGUIFrm_CD* first = openDiagram(QStringLiteral("Pb-Sn"), QStringLiteral("00302"));
  ASSERT_TRUE(first);
  const QSize normal = outer(first)->size();
  MainQORGUIFrm_CD* second = openDiagram(QStringLiteral("Cu-Ni"), QStringLiteral("00301"));
  ASSERT_TRUE(second);
  outer(second)->showMaximized();
  settle();
  EXPECT_EQ(openDiagram(QStringLiteral("Pb-Sn"), QStringLiteral("00302")), first) << "the open window, no second one";
  EXPECT_EQ(windows().size(), 3);
  EXPECT_FALSE(outer(first)->isMaximized());
  EXPECT_EQ(outer(first)->size(), normal);
  step(QStringLiteral("figure-asked-for-again"));
  EXPECT_TRUE(messagesShown().isEmpty());
}

// Every window's Window menu lists the open windows, as the frame's does;
// choosing one brings it forward.
TEST_F(FrameArrangementPath, EveryWindowMenuListsTheOpenWindows) {
  start();
  frmCommentary_CD* commentary = openCommentary(QStringLiteral("C-Fe"), QStringLiteral("00304"));
  MainQORGUIFrm_CD* diagram = openDiagram(QStringLiteral("Pb-Sn"), QStringLiteral("00302"));
  frmChkTORVEs_CD* check = openCheckWindow(); // shows the frame's own menus
  ASSERT_TRUE(commentary && diagram && check);
  const QList<QWidget*> forms{search(), commentary, diagram, check};
  for (QWidget* from : forms) {
    QWidget* to = forms[(forms.indexOf(from) + 1) % forms.size()];
    activate(from);
    const int number = int(windows().indexOf(outer(to))) + 1;
    chooseMenuItem({"&Window", QStringLiteral("&%1 %2").arg(number).arg(to->windowTitle())});
    EXPECT_EQ(active(), to) << "from the Window menu of " << from->windowTitle().toStdString();
  }
  EXPECT_TRUE(messagesShown().isEmpty());
}

} // namespace
} // namespace apptest
