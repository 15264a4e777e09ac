/*
 * Tests for the frame window frmMain_CD, its child windows in the QMdiArea, and the Help menu
 * built by shell::addHelpMenu. The fixture registers a fake search-window provider before each
 * test, builds and shows the frame only when a test asks, and adds children through ShowChild.
 * Tests that need an empty area clear the provider before showFrame. TearDown deletes the frame
 * before it unregisters the provider, because the fake is a fixture member.
 */
#include "ShellTestSupport.h"
#include "shell/MainWindow.h"
#include "shell/SearchWindowProvider.h"
#include "shell/WindowMenus.h"
#include "shell/WindowPlacement.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Stands in for the search window of the higher layer and counts the
// windows it made.
struct FakeSearchWindows : shell::SearchWindowProvider {
  // Counts calls to createSearchWindow, so a test can tell a reused search window from a new one.
  int made = 0;
  QWidget* createSearchWindow() override {
    ++made;
    auto* window = new QWidget;
    // The tests match this title exactly, trailing space included.
    window->setWindowTitle(QStringLiteral("Commentaries and Diagrams Search "));
    return window;
  }
};

struct MainWindowTest : testing::Test {
  FakeSearchWindows searchWindows;
  // Set only by showFrame; tests that never call it leave it null, which TearDown's delete
  // accepts.
  frmMain_CD* frame = nullptr;
  void SetUp() override { shell::registerSearchWindow(&searchWindows); }
  void TearDown() override {
    delete frame;
    shell::registerSearchWindow(nullptr);
    shelltest::settle();
  }
  void showFrame() {
    frame = new frmMain_CD;
    frame->Show();
  }
  // The test expects ShowChild to wrap the widget in a sub-window, so the widget's parentWidget()
  // is that QMdiSubWindow.
  QWidget* child(const QString& title, QSize size = {200, 150}) {
    auto* w = new QWidget;
    w->setWindowTitle(title);
    w->resize(size);
    frame->ShowChild(w);
    return w;
  }
  // Texts of the frame's top-level menu bar actions, in order, to compare the bar as different
  // children become active.
  QStringList barTitles() const {
    QStringList titles;
    for (QAction* a : frame->menuBar()->actions()) titles << a->text();
    return titles;
  }
};

} // namespace

TEST_F(MainWindowTest, NewSearchKeepsOneSearchWindow) {
  showFrame();
  EXPECT_EQ(frame->windowTitle(), "Veduz Diagrams CD ROM Application");
  EXPECT_EQ(searchWindows.made, 1); // the frame's load shows it
  QWidget* other = child(QStringLiteral("Diagram(s) For Fig. No. 00101"), {320, 240});
  EXPECT_EQ(frame->ActiveForm(), other);
  EXPECT_EQ(other->size(), QSize(320, 240)); // a child keeps its design size
  // A second New Search, while the search window exists, brings that window forward instead of
  // asking the provider again: made stays 1 and the area holds the search window plus the child,
  // 2.
  frame->mnuNewSearch->trigger();
  frame->mnuNewSearch->trigger();
  EXPECT_EQ(searchWindows.made, 1);
  EXPECT_EQ(frame->mdiArea->subWindowList().size(), 2);
  ASSERT_NE(frame->ActiveForm(), nullptr);
  EXPECT_EQ(frame->ActiveForm()->windowTitle(), "Commentaries and Diagrams Search ");

  // A minimised search window comes back; a closed one is made anew.
  frame->mdiArea->activeSubWindow()->showMinimized();
  frame->mnuNewSearch->trigger();
  EXPECT_FALSE(frame->mdiArea->activeSubWindow()->isMinimized());
  frame->mdiArea->activeSubWindow()->close();
  shelltest::settle();
  // Once the close has been processed the search window is gone, so New Search asks the provider:
  // made becomes 2, and the count stays 2, the child plus the new search window.
  frame->mnuNewSearch->trigger();
  EXPECT_EQ(searchWindows.made, 2);
  EXPECT_EQ(frame->mdiArea->subWindowList().size(), 2);
}

// The test screen is narrower than the frame's design size: the frame opens
// maximised, on the screen, not past its edges.
TEST_F(MainWindowTest, TheFrameOpensWithinTheScreen) {
  showFrame();
  const QRect available = frame->screen()->availableGeometry();
  // Guards the premise: on a screen 1024 or wider, the maximised start would not be exercised.
  ASSERT_LT(available.width(), 1024);
  EXPECT_TRUE(frame->isMaximized());
  EXPECT_TRUE(available.contains(frame->frameGeometry()));
  frame->showNormal(); // and restored, it still fits
  // The restored client geometry is widened by decorationsOf's estimate of title bar and borders,
  // so the check covers the whole window.
  EXPECT_TRUE(available.contains(frame->geometry().marginsAdded(shell::decorationsOf(*frame))));
  frame->showMaximized();
  EXPECT_TRUE(shelltest::saveScreenshot(*frame, QStringLiteral("frame")));
}

TEST_F(MainWindowTest, WithoutASearchWindowNewSearchShowsNothing) {
  shell::registerSearchWindow(nullptr);
  showFrame();
  frame->mnuNewSearch->trigger();
  EXPECT_TRUE(frame->mdiArea->subWindowList().isEmpty());
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(MainWindowTest, ArrangeCodesPlaceTheChildWindows) {
  shell::registerSearchWindow(nullptr);
  showFrame();
  for (int i = 1; i <= 3; ++i) child(QStringLiteral("Child %1").arg(i));
  const QRect area = frame->mdiArea->viewport()->rect();
  // Creation order keeps windows[0..2] fixed whatever Arrange does to the stacking order.
  const QList<QMdiSubWindow*> windows = frame->mdiArea->subWindowList(QMdiArea::CreationOrder);

  frame->Arrange(vbTileHorizontal); // bands one above the other
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(windows[i]->geometry().left(), area.left());
    EXPECT_EQ(windows[i]->width(), area.width());
    // Three bands share the viewport height; with 601 pixels, for example, each is 200 or 201
    // high, hence the tolerance of 1.
    EXPECT_NEAR(windows[i]->height(), area.height() / 3, 1);
  }
  EXPECT_LT(windows[0]->y(), windows[1]->y());
  EXPECT_LT(windows[1]->y(), windows[2]->y());

  frame->Arrange(vbTileVertical); // side by side
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(windows[i]->y(), area.top());
    EXPECT_EQ(windows[i]->height(), area.height());
  }
  EXPECT_LT(windows[0]->x(), windows[1]->x());
  EXPECT_LT(windows[1]->x(), windows[2]->x());

  frame->Arrange(vbCascade);
  EXPECT_LT(windows[0]->x(), windows[1]->x());
  EXPECT_LT(windows[0]->y(), windows[1]->y());

  // Two minimised icons, one moved away first, show that vbArrangeIcons lines them up again from
  // the bottom-left corner, each next to the one before.
  windows[0]->showMinimized();
  windows[1]->showMinimized();
  windows[0]->move(300, 10);
  frame->Arrange(vbArrangeIcons); // a row from the bottom left
  EXPECT_EQ(windows[0]->geometry().bottomLeft(), QPoint(area.left(), area.bottom()));
  // right() is the last pixel column, so the next icon starts one past it.
  EXPECT_EQ(windows[1]->x(), windows[0]->geometry().right() + 1);
  EXPECT_EQ(windows[1]->y(), windows[0]->y());
}

TEST_F(MainWindowTest, ActiveChildShowsItsOwnMenus) {
  shell::registerSearchWindow(nullptr);
  showFrame();
  const QStringList own{"&File", "&Tools", "&Window", "&Help"};
  EXPECT_EQ(barTitles(), own);
  QWidget* withMenus = new QWidget;
  auto* childBar = new QMenuBar(withMenus);
  childBar->addMenu(QStringLiteral("&File"));
  childBar->addMenu(QStringLiteral("Search List"));
  frame->ShowChild(withMenus);
  // While a child that carries its own QMenuBar is active, the frame's bar shows that child's
  // menus instead of its own.
  EXPECT_EQ(barTitles(), (QStringList{"&File", "Search List"}));
  child(QStringLiteral("plain"));
  EXPECT_EQ(barTitles(), own);
  frame->mdiArea->closeAllSubWindows();
  shelltest::settle();
  EXPECT_EQ(barTitles(), own);
}

TEST_F(MainWindowTest, WindowMenuListsTheChildWindows) {
  showFrame();
  child(QStringLiteral("Commentary For Fig. No. 00101"));
  // Emitting aboutToShow makes the Window menu rebuild its list of children, as it would when
  // opened.
  emit frame->mnuWindow->aboutToShow();
  QStringList listed;
  for (QAction* a : frame->mnuWindow->actions())
    if (a->isCheckable()) listed << a->text() + (a->isChecked() ? QStringLiteral(" *") : QString());
  EXPECT_EQ(listed, (QStringList{"&1 Commentaries and Diagrams Search ", "&2 Commentary For Fig. No. 00101 *"}));
}

TEST_F(MainWindowTest, ANewChildWindowOpensWholeInsideTheFrame) {
  shell::registerSearchWindow(nullptr);
  showFrame();
  const QRect area = frame->mdiArea->viewport()->rect();
  QWidget* first = child(QStringLiteral("First"), {300, 200});
  QWidget* second = child(QStringLiteral("Second"), {300, 200});
  EXPECT_EQ(first->parentWidget()->pos(), QPoint(0, 0));
  EXPECT_EQ(second->parentWidget()->pos(), QPoint(24, 24)) << "cascaded below the first";
  // A child only 10 by 40 smaller than the viewport would stick out once cascaded 24 pixels down;
  // it is expected to be moved back within the area.
  QWidget* wide = child(QStringLiteral("Wide"), area.size() - QSize(10, 40));
  EXPECT_TRUE(area.contains(wide->parentWidget()->geometry())) << "moved back inside";
}

// The disclaimer and the about window open over the window whose Help menu
// shows them, as its children: should that window go while one shows, the
// shown one goes with it and nothing is left to delete twice.
TEST(HelpMenu, AWindowShownOverAWindowThatGoesGoesWithIt) {
  // Object names and captions for addHelpMenu; the bare strings are separators.
  constexpr shell::HelpMenuTable table{{"mnuHelp", "&Help"},  {"mnuContents", "&Contents..."},
                                       {"mnuIndex", "&Index..."}, {"mnuhlpSearch", "&Search..."},
                                       "mnuSeparate",           {"mnuDisclaimer", "Disclaimer"},
                                       "mnuSplit3",             {"mnuAbout", "&About"}};
  for (const bool disclaimer : {true, false}) {
    SCOPED_TRACE(disclaimer ? "the disclaimer" : "the about window");
    auto* owner = new QWidget;
    QMenu* help = nullptr;
    QAction *contents = nullptr, *index = nullptr, *search = nullptr, *tip = nullptr, *about = nullptr;
    // The actions come back through the references in the last argument; the lambda builds the
    // trap site that each handler reports errors under.
    shell::addHelpMenu(*new QMenuBar(owner), *owner, table,
                       [](const QString& procedure) { return vb::TrapSite::member(QStringLiteral("test"), procedure); },
                       {help, contents, index, search, tip, about});
    owner->show();
    QPointer<QWidget> shown;
    bool appeared = false;
    // When a modal widget appears, the deletion of owner is queued, so it runs inside the modal
    // loop that shows the dialog.
    auto watch = testsupport::whenShownImpl(
        [] { return QApplication::activeModalWidget(); },
        [&](QWidget* window) {
          shown = window;
          appeared = true;
          QTimer::singleShot(0, owner, [owner] { delete owner; });
        },
        "a dialog over the window");
    (disclaimer ? tip : about)->trigger();
    EXPECT_TRUE(appeared);
    // QPointer goes null when the dialog is destroyed, which shows it was a child of owner.
    EXPECT_TRUE(shown.isNull()) << "it went with its window";
    shelltest::settle();
  }
}
