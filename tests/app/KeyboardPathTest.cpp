// A search walked with the keyboard alone: every key goes where the focus
// is, through the program's shortcuts as a keyboard's keys do. The system
// typed and searched with Return, a figure chosen with the arrow keys, its
// commentary and its diagrams opened with Tab and Space, the way back to
// the search window through the commentary window's File menu; both
// windows name the figure the list shows chosen.

#include "UserPath.h"

#include "platform/controls/ListView.h"
#include "shell/MainWindow.h"
#include "support/TestSupport.h"
#include "windows/diagram/MainQORGUIFrm_CD.h"
#include "windows/search/SearchWindow.h"
#include "windows/search/frmCommentary_CD.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace apptest {
namespace {

class KeyboardPath : public UserPath {
protected:
  // What the keyboard reaches: an open menu, else the focus. When a window
  // of the program closes (the wait window of a search), a desktop's window
  // manager gives the keyboard back to the program's main window; offscreen
  // there is none, so that is done here.
  QWidget* keyboardTarget() {
    settle();
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (!QApplication::activeWindow() && frame()) {
      frame()->activateWindow();
      testsupport::processEventsUntil([] { return QApplication::activeWindow() != nullptr; }, 2000);
    }
    return QApplication::focusWidget();
  }
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = keyboardTarget();
    ASSERT_NE(target, nullptr) << "no widget has the keyboard";
    QTest::keyClick(target, key, modifiers);
    settle();
  }
  void type(const QString& text) {
    QWidget* target = keyboardTarget();
    ASSERT_NE(target, nullptr);
    QTest::keyClicks(target, text);
    settle();
  }
  // Tab until the control has the focus, at most once round the window.
  void tabTo(QWidget* control) {
    for (int presses = 0; presses < 60 && keyboardTarget() != control; ++presses) key(Qt::Key_Tab);
    ASSERT_EQ(keyboardTarget(), control) << control->objectName().toStdString() << " never had the focus";
  }
  // A button pressed with the keyboard: Tab to it, then Space.
  void press(QPushButton* button) {
    tabTo(button);
    key(Qt::Key_Space);
  }
};

TEST_F(KeyboardPath, ASearchWalkedWithTheKeyboardAlone) {
  start();
  frmSearch_CD* s = search();
  tabTo(s->txtChemSystem);
  type(QStringLiteral("Zn"));
  key(Qt::Key_Return);
  // The Zn systems of the catalogue, in the order of their commentaries.
  ASSERT_EQ(s->ListView1->ItemCount(), 3);
  EXPECT_EQ(keyboardTarget(), s->ListView1) << "the list has the keyboard after the search";

  key(Qt::Key_Down);
  key(Qt::Key_Down);
  const controls::ListItem* chosen = s->ListView1->SelectedItem();
  ASSERT_NE(chosen, nullptr);
  const QString figure = chosen->SubItems(1);
  const QString volume = chosen->Text();
  EXPECT_EQ(figure, "00316");
  ASSERT_GT(s->ListView2->ItemCount(), 0);
  for (int i = 1; i <= s->ListView2->ItemCount(); ++i)
    EXPECT_EQ(s->ListView2->Item(i)->SubItems(2), figure) << "the diagram list is the chosen figure's";
  step(QStringLiteral("keyboard-chosen"));

  press(s->cmdView);
  auto* commentary = activeAs<frmCommentary_CD>();
  ASSERT_NE(commentary, nullptr) << "View Commentary opened no commentary";
  EXPECT_EQ(commentary->windowTitle(), QStringLiteral("Commentary For Fig. No. ") + figure);
  EXPECT_EQ(commentary->CurVolumeNo, volume);
  step(QStringLiteral("keyboard-commentary"));

  key(Qt::Key_F, Qt::AltModifier); // the commentary window's File menu
  key(Qt::Key_N);                  // New Search: the search window comes forward
  ASSERT_EQ(active(), s);
  press(s->cmdDiagram);
  auto* diagram = activeAs<MainQORGUIFrm_CD>();
  ASSERT_NE(diagram, nullptr) << "Diagram opened no diagram window";
  EXPECT_EQ(diagram->windowTitle(), QStringLiteral("Diagram(s) For Fig. No. ") + figure);
  EXPECT_EQ(diagram->FigNum, figure);
  EXPECT_EQ(diagram->VolNum, volume);
  step(QStringLiteral("keyboard-diagram"));
  EXPECT_TRUE(messagesShown().isEmpty()) << messagesShown().join(" | ").toStdString();
}

} // namespace
} // namespace apptest
