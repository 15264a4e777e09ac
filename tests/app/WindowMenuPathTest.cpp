// The Window menus as a user uses them while windows come and go: a
// window's Window menu opened, then the window closed in each way a user
// closes it (its button, its close box, its File > Exit, after choosing
// another window from its menu, by a timer while the menu shows), then the
// Window menu of every window left opened and an entry chosen from it. The
// menus list exactly the windows open, the active one checked, and an entry
// chosen activates its window. Offscreen the input is sent to the widgets;
// on an X display (FrameOnAnXDisplay) the keys and clicks go through the
// server as a user's do.

#include "ScreenInput.h"
#include "UserPath.h"

#include "platform/controls/ListView.h"
#include "platform/surface/PictureBox.h"
#include "shell/MainWindow.h"
#include "support/TestSupport.h"
#include "windows/diagram/MainQORGUIFrm_CD.h"
#include "windows/diagram/frmChkTORVEs_CD.h"
#include "windows/search/SearchWindow.h"
#include "windows/search/frmCommentary_CD.h"

#include <QPushButton>
#include <QTest>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace apptest {
namespace {

class WindowMenuPath : public UserPath {
protected:
  // The search window, a commentary, a diagram window and the check window,
  // in that order.
  void openFourWindows() {
    start();
    opened = {search(), openCommentary(QStringLiteral("C-Fe"), QStringLiteral("00304")),
              openDiagram(QStringLiteral("Pb-Sn"), QStringLiteral("00302")), openCheckWindow()};
    for (const QPointer<QWidget>& form : opened) ASSERT_TRUE(form);
  }

  // The user's hands: on an X display real keys and clicks through the
  // server, offscreen the events the mouse and the keyboard send.
  static bool onScreen() { return canMakeScreenInput(); }

  // A menu of the frame's bar opened as a user opens it: with its access
  // key on the screen ("&Window": Alt+W), by a click on its title offscreen.
  QMenu* openMenu(const QString& title) {
    if (!onScreen()) return testsupport::openMenu(frame()->menuBar(), title);
    const QChar key = title.at(title.indexOf(u'&') + 1).toLower();
    makeScreenInputAndReadIt({QStringLiteral("key"), QStringLiteral("alt+") + key});
    testsupport::processEventsUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, 3000);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    EXPECT_TRUE(menu) << "Alt+" << QString(key).toStdString() << " opened no menu";
    return menu;
  }
  void closeMenu(QMenu* menu) {
    if (onScreen()) makeScreenInputAndReadIt({QStringLiteral("key"), QStringLiteral("Escape")});
    else testsupport::pressKey(menu, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(QApplication::activePopupWidget()) << "Escape left the menu open";
  }
  void choose(QMenu* menu, const QString& caption) {
    if (!onScreen()) {
      testsupport::chooseFromMenu(menu, {caption});
    } else {
      QAction* item = nullptr;
      for (QAction* a : menu->actions())
        if (a->text() == caption) item = a;
      ASSERT_TRUE(item) << "no item " << caption.toStdString();
      makeScreenInputAndReadIt(clickAt(menu->mapToGlobal(menu->actionGeometry(item).center())));
    }
    settle();
  }
  void click(QAbstractButton* button) {
    if (onScreen()) makeScreenInputAndReadIt(clickAt(middleOf(*button)));
    else testsupport::clickButton(button);
    settle();
  }
  // The close box in the title bar that the frame draws around a child window.
  void clickCloseBox(QWidget* form) {
    QMdiSubWindow* window = outer(form);
    const QPoint box = testsupport::closeBoxOf(*window);
    if (onScreen()) {
      makeScreenInputAndReadIt(clickAt(window->mapToGlobal(box)));
    } else {
      // Through the frame's window, as the window system sends it: the title
      // bar finds its button under the pointer as the pointer comes onto it.
      const QPoint at = window->mapTo(frame(), box);
      QTest::mouseMove(frame()->windowHandle(), at - QPoint(40, 0));
      QTest::mouseMove(frame()->windowHandle(), at);
      QTest::mouseClick(frame()->windowHandle(), Qt::LeftButton, {}, at);
    }
    settle();
  }

  // The windows listed at the end of a Window menu, the checked one marked.
  static QStringList listed(const QMenu& menu) {
    QStringList entries;
    for (QAction* a : menu.actions())
      if (a->isCheckable()) entries << a->text() + (a->isChecked() ? QStringLiteral(" *") : QString());
    return entries;
  }
  // What the Window menu of `active` lists: the windows still open, in
  // the order they were opened.
  QStringList expectedList(QWidget* active) const {
    QStringList entries;
    for (const QPointer<QWidget>& form : opened)
      if (form)
        entries << QStringLiteral("&%1 %2").arg(entries.size() + 1).arg(outer(form)->windowTitle()) +
                       (form == active ? QStringLiteral(" *") : QString());
    return entries;
  }
  QList<QWidget*> stillOpen() const {
    QList<QWidget*> forms;
    for (const QPointer<QWidget>& form : opened)
      if (form) forms << form;
    return forms;
  }

  // Each window left made active in turn, its Window menu opened: the
  // windows open listed, and the next one chosen from it, which becomes
  // the active window.
  void useEveryWindowMenu(const std::string& after) {
    const QList<QWidget*> forms = stillOpen();
    ASSERT_EQ(frame()->mdiArea->subWindowList().size(), forms.size()) << after;
    for (int i = 0; i < forms.size(); ++i) {
      SCOPED_TRACE(after + ", the Window menu of " + outer(forms[i])->windowTitle().toStdString());
      activate(forms[i]);
      QMenu* menu = openMenu(QStringLiteral("&Window"));
      ASSERT_TRUE(menu);
      EXPECT_EQ(listed(*menu), expectedList(forms[i]));
      QWidget* next = forms[(i + 1) % forms.size()];
      choose(menu, expectedList(nullptr).at(forms.indexOf(next)));
      EXPECT_EQ(active(), next);
    }
  }

  // A right click on a widget, as the user makes it.
  void rightClick(QWidget* widget, QPoint at) {
    if (onScreen()) makeScreenInputAndReadIt(clickAt(widget->mapToGlobal(at), 3));
    else testsupport::sendMouse(widget, QEvent::MouseButtonPress, at, Qt::RightButton);
    settle();
  }

  QList<QPointer<QWidget>> opened;
};

// How the window is closed after its Window menu was shown.
enum class Way { Button, CloseBox, FileExit, AnotherWindowChosenFirst };

struct Closing {
  const char* name;
  int window; // in the order opened: search, commentary, diagram, check window
  Way way;
};

void PrintTo(const Closing& closing, std::ostream* out) { *out << closing.name; }

class ClosingAWindow : public WindowMenuPath, public testing::WithParamInterface<Closing> {};

TEST_P(ClosingAWindow, LeavesEveryWindowMenuListingTheWindowsOpen) {
  const Closing& c = GetParam();
  openFourWindows();
  QWidget* form = opened[c.window];
  activate(form);
  QMenu* menu = openMenu(QStringLiteral("&Window"));
  ASSERT_TRUE(menu);
  EXPECT_EQ(listed(*menu), expectedList(form));
  step(QStringLiteral("window-menu"));
  switch (c.way) {
  case Way::Button:
    closeMenu(menu);
    if (auto* search = qobject_cast<frmSearch_CD*>(form)) click(search->cmdDone);
    else click(qobject_cast<frmChkTORVEs_CD*>(form)->cmdCancel);
    break;
  case Way::CloseBox:
    closeMenu(menu);
    clickCloseBox(form);
    break;
  case Way::FileExit:
    closeMenu(menu);
    if (QMenu* file = openMenu(QStringLiteral("&File")))
      choose(file, qobject_cast<frmCommentary_CD*>(form) ? QStringLiteral("E&xit") : QStringLiteral("Exit"));
    break;
  case Way::AnotherWindowChosenFirst: {
    // The one opened after it: it opens lower down, clear of its title bar.
    QWidget* other = opened[c.window + 1];
    choose(menu, expectedList(nullptr).at(c.window + 1));
    ASSERT_EQ(active(), other);
    clickCloseBox(form);
    break;
  }
  }
  step(QStringLiteral("closed"));
  ASSERT_FALSE(opened[c.window]) << "the window did not close";
  useEveryWindowMenu(c.name);
  step(QStringLiteral("menus-used"));
}

INSTANTIATE_TEST_SUITE_P(
    EachWindowEachWay, ClosingAWindow,
    testing::Values(Closing{"SearchByDone", 0, Way::Button}, Closing{"SearchByItsCloseBox", 0, Way::CloseBox},
                    Closing{"SearchAfterChoosingTheCommentary", 0, Way::AnotherWindowChosenFirst},
                    Closing{"CommentaryByItsCloseBox", 1, Way::CloseBox},
                    Closing{"CommentaryByFileExit", 1, Way::FileExit},
                    Closing{"CommentaryAfterChoosingTheDiagram", 1, Way::AnotherWindowChosenFirst},
                    Closing{"DiagramByItsCloseBox", 2, Way::CloseBox}, Closing{"DiagramByFileExit", 2, Way::FileExit},
                    Closing{"DiagramAfterChoosingTheCheckWindow", 2, Way::AnotherWindowChosenFirst},
                    Closing{"CheckWindowByCancel", 3, Way::Button},
                    Closing{"CheckWindowByItsCloseBox", 3, Way::CloseBox}),
    [](const testing::TestParamInfo<Closing>& info) { return std::string(info.param.name); });

// Every window closed in turn, each after its Window menu was shown, the
// search window last: the frame's own Window menu lists nothing and still
// arranges.
TEST_F(WindowMenuPath, TheFramesOwnMenuAfterItsLastChildHasClosed) {
  openFourWindows();
  for (int i = int(opened.size()) - 1; i >= 0; --i) {
    activate(opened[i]);
    if (QMenu* menu = openMenu(QStringLiteral("&Window"))) closeMenu(menu);
    clickCloseBox(opened[i]);
    ASSERT_FALSE(opened[i]);
  }
  EXPECT_TRUE(frame()->mdiArea->subWindowList().isEmpty());
  QMenu* menu = openMenu(QStringLiteral("&Window"));
  ASSERT_EQ(menu, frame()->mnuWindow);
  EXPECT_EQ(listed(*menu), QStringList());
  choose(menu, QStringLiteral("&Cascade"));
  // New Search brings the search window back, and its Window menu lists it.
  if (QMenu* file = openMenu(QStringLiteral("&File"))) choose(file, QStringLiteral("New &Search"));
  ASSERT_TRUE(search());
  opened = {search()};
  useEveryWindowMenu("after New Search");
}

// A window closed while its Window menu shows (a timer closes it): the
// menu goes with it, and the menus of the windows left list the rest.
TEST_F(WindowMenuPath, AWindowClosedWhileItsWindowMenuShows) {
  openFourWindows();
  for (int i : {2, 1}) { // the diagram window, then the commentary
    activate(opened[i]);
    QMenu* menu = openMenu(QStringLiteral("&Window"));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(menu->isVisible());
    QTimer::singleShot(200, outer(opened[i]), &QWidget::close); // while the menu shows
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return !opened[i]; }, 3000)) << "the timer did not close it";
    settle();
    useEveryWindowMenu("after a window closed under its menu");
  }
}

// A window closed while a pop-up menu of it shows (a timer closes it): the
// search window's list and the diagram window's canvas. The pop-up goes
// with its window; the windows left and their menus work on, and a new
// search window's list opens its pop-up again.
TEST_F(WindowMenuPath, AWindowClosedWhileItsPopUpMenuShows) {
  openFourWindows();
  frmSearch_CD* searchWindow = search();
  const auto listRow = [this] {
    controls::ListView* list = search()->ListView1;
    return list->visualItemRect(list->Item(1)).center();
  };
  const struct {
    const char* what;
    int window;
    std::function<void()> open;
  } popUps[] = {
      {"the diagram window's canvas", 2,
       [&] {
         auto* diagram = qobject_cast<MainQORGUIFrm_CD*>(opened[2].data());
         rightClick(diagram->picCanvas, diagram->picCanvas->rect().center());
       }},
      {"the search window's list", 0, [&] { rightClick(searchWindow->ListView1->viewport(), listRow()); }},
  };
  for (const auto& popUp : popUps) {
    SCOPED_TRACE(popUp.what);
    activate(opened[popUp.window]);
    popUp.open();
    ASSERT_TRUE(qobject_cast<QMenu*>(QApplication::activePopupWidget())) << "no pop-up menu";
    QTimer::singleShot(200, outer(opened[popUp.window]), &QWidget::close);
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return !opened[popUp.window]; }, 3000));
    settle();
    EXPECT_FALSE(QApplication::activePopupWidget());
    useEveryWindowMenu(std::string("after ") + popUp.what + " closed under its pop-up");
  }
  activate(opened[3]); // the check window, which shows the frame's own menus
  if (QMenu* file = openMenu(QStringLiteral("&File"))) choose(file, QStringLiteral("New &Search"));
  ASSERT_TRUE(search());
  chooseFigure(QStringLiteral("Pb-Sn"), QStringLiteral("00302"));
  rightClick(search()->ListView1->viewport(), listRow());
  QMenu* popUp = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_TRUE(popUp);
  closeMenu(popUp);
}

} // namespace
} // namespace apptest
