/*
 * Fakes a user's input by building Qt mouse and key events and sending them straight to the widget
 * with sendEvent, so the widget's own handlers run before the call returns; queueClick instead
 * queues its events for the window handle. The button and menu helpers first check with GoogleTest
 * that the control is visible and enabled, then report it through recordTouch, then click.
 * Choosing from menus walks the path one caption at a time: openMenu clicks the bar's title, and
 * chooseFromMenu opens each submenu by hovering and pressing, waits for it to show, and recurses
 * on the rest of the path.
 */
#include "support/UserInput.h"

#include "platform/surface/PictureBox.h"
#include "support/TestSupport.h"
#include "support/TouchedControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTreeWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace testsupport {
namespace {

// Lists the captions for a failure message, skipping separators, e.g. "&Open | &Save".
QString captionsOf(const QList<QAction*>& actions) {
  QStringList captions;
  for (const QAction* a : actions)
    if (!a->isSeparator()) captions << a->text();
  return captions.join(QStringLiteral(" | "));
}

// Compares with the stored text, ampersands included, and returns the first match.
QAction* actionCalled(const QList<QAction*>& actions, const QString& caption) {
  for (QAction* a : actions)
    if (!a->isSeparator() && a->text() == caption) return a;
  return nullptr;
}

// The action the user can reach: listed, visible and enabled.
QAction* usableAction(const QList<QAction*>& actions, const QString& caption) {
  QAction* action = actionCalled(actions, caption);
  // EXPECT rather than ASSERT, since GoogleTest's ASSERT can only return from a void function; the
  // failure is recorded and nullptr returned instead.
  EXPECT_TRUE(action) << "no item \"" << caption.toStdString() << "\" among " << captionsOf(actions).toStdString();
  if (!action) return nullptr;
  EXPECT_TRUE(action->isVisible() && action->isEnabled()) << "\"" << caption.toStdString() << "\" cannot be chosen";
  return action->isVisible() && action->isEnabled() ? action : nullptr;
}

} // namespace

// sendPostedEvents with DeferredDelete runs pending deleteLater deletions; three rounds let events
// posted or deletions asked for in one round be handled in the next.
void settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }
}

void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  // The buttons held after the event: none on a release or a plain move, otherwise the pressed
  // button (a press of Left holds Left).
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || (type == QEvent::MouseMove && button == Qt::NoButton)
                                    ? Qt::NoButton
                                    : Qt::MouseButtons(button);
  // The global point comes from mapToGlobal, so handlers that read the global position agree with
  // the local one.
  QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, modifiers);
  QApplication::sendEvent(target, &event);
}

// Truncates toward zero: a pixel position of 12.7, 3.2 gives 12, 3.
QPoint pixelOf(const surface::PictureBox& box, QPointF at) {
  const QPointF pixel = box.toPixels(at);
  return QPoint(int(pixel.x()), int(pixel.y()));
}

void click(QWidget* target, QPoint at) {
  sendMouse(target, QEvent::MouseButtonPress, at, Qt::LeftButton);
  sendMouse(target, QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

void clickButton(QAbstractButton* button) {
  ASSERT_TRUE(button);
  ASSERT_TRUE(button->isVisible()) << "hidden: " << button->text().toStdString();
  ASSERT_TRUE(button->isEnabled()) << "disabled: " << button->text().toStdString();
  // An icon-only button has no text, so its tool tip serves as caption; it is recorded before the
  // click, while the button and its parent are surely still there.
  recordTouch(button->parentWidget(), button->objectName(), button->text().isEmpty() ? button->toolTip() : button->text());
  click(button, button->rect().center());
}

void queueClick(QAbstractButton* button) {
  QWidget* window = button->window();
  // The events go to the QWindow rather than to the widget, so the window must have a native
  // handle; ASSERT returns early when it does not.
  ASSERT_TRUE(window->windowHandle()) << "a window on the screen";
  const QPointer<QWindow> handle = window->windowHandle();
  // The point is in window coordinates, as a window-system event carries it; the window then finds
  // the button under it.
  const QPointF at = button->mapTo(window, QRectF(button->rect()).center());
  const QPointF global = window->mapToGlobal(at);
  // Made as it is taken, as the window system makes its events: Qt makes
  // each mouse event share its point with the mouse, so an event made
  // earlier would take the place of whatever event is made meanwhile.
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
    QMetaObject::invokeMethod(
        handle,
        [handle, type, at, global] {
          QMouseEvent event(type, at, global, Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
          QCoreApplication::sendEvent(handle, &event);
        },
        Qt::QueuedConnection);
}

// Builds the same title-bar style option the sub-window paints with, over a bar at the window's
// top that is PM_TitleBarHeight tall, and asks the style where the close button lies; the rect
// starts at 0,0, so the centre is in the window's coordinates.
QPoint closeBoxOf(const QMdiSubWindow& window) {
  QStyleOptionTitleBar bar;
  bar.initFrom(&window);
  bar.titleBarFlags = window.windowFlags();
  bar.titleBarState = int(window.windowState());
  bar.subControls = QStyle::SC_All;
  bar.rect = QRect(0, 0, window.width(), window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, &window));
  return window.style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarCloseButton, &window).center();
}

void clickItem(QTreeWidget* view, QTreeWidgetItem* item) {
  ASSERT_TRUE(item);
  // Scrolling first keeps the item's rect inside the viewport; the click goes to the viewport
  // because item views take their mouse events there.
  view->scrollToItem(item);
  click(view->viewport(), view->visualItemRect(item).center());
}

void doubleClickItem(QTreeWidget* view, QTreeWidgetItem* item) {
  ASSERT_TRUE(item);
  view->scrollToItem(item);
  const QPoint at = view->visualItemRect(item).center();
  // As the mouse sends it: press, release, the double click, release.
  for (const QEvent::Type type :
       {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
    sendMouse(view->viewport(), type, at, Qt::LeftButton);
}

void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers) {
  QString text;
  // Text only for printable ASCII keys without Ctrl, whose key codes equal their characters (Key_A
  // is 0x41, "A"); with Ctrl the key is a shortcut, so Ctrl+A selects instead of inserting.
  if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde && !(modifiers & Qt::ControlModifier)) text = QChar(key);
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
}

void typeText(QWidget* target, const QString& text) {
  for (const QChar c : text) {
    // Qt's letter keys use the uppercase code: 'a' becomes Key_A with text "a" and no Shift, 'B'
    // becomes Key_B with Shift; other characters use their own code, '1' giving Key_1.
    const int key = c.isLetter() ? c.toUpper().unicode() : c.unicode();
    QKeyEvent press(QEvent::KeyPress, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &release);
  }
}

void retype(QLineEdit* box, const QString& text) {
  pressKey(box, Qt::Key_A, Qt::ControlModifier);
  // Typed text replaces the selection, but empty text types nothing, so Delete clears it.
  if (text.isEmpty()) pressKey(box, Qt::Key_Delete);
  typeText(box, text);
  // Fails when a validator or input mask kept the box from taking the text exactly.
  EXPECT_EQ(box->text(), text);
}

QMenu* openMenu(QMenuBar* bar, const QString& title) {
  QAction* action = usableAction(bar->actions(), title);
  EXPECT_TRUE(action && action->menu());
  if (!action || !action->menu()) return nullptr;
  QMenu* menu = action->menu();
  recordTouch(menu->parentWidget(), menu->objectName(), action->text());
  // The bar's own click handling shows the menu, which must be visible when the click returns.
  click(bar, bar->actionGeometry(action).center());
  EXPECT_TRUE(menu->isVisible()) << "the menu " << title.toStdString() << " did not open";
  return menu->isVisible() ? menu : nullptr;
}

void chooseMenuItem(QMenuBar* bar, const QStringList& path) {
  // The path needs at least the title and one item: chooseFromMenu fails on an empty remainder.
  ASSERT_FALSE(path.isEmpty());
  QMenu* menu = openMenu(bar, path.first());
  ASSERT_TRUE(menu);
  chooseFromMenu(menu, path.mid(1));
}

void chooseFromMenu(QMenu* menu, const QStringList& path) {
  ASSERT_FALSE(path.isEmpty());
  ASSERT_TRUE(menu->isVisible());
  QAction* item = usableAction(menu->actions(), path.first());
  ASSERT_TRUE(item);
  // A submenu's touch takes the submenu's object name, a plain item's its own.
  if (QMenu* submenu = item->menu()) recordTouch(menu, submenu->objectName(), item->text());
  else recordTouch(menu, item->objectName(), item->text());
  const QPoint at = menu->actionGeometry(item).center();
  if (QMenu* submenu = item->menu()) {
    // A submenu opens a moment after its item is pressed.
    sendMouse(menu, QEvent::MouseMove, at, Qt::NoButton);
    sendMouse(menu, QEvent::MouseButtonPress, at, Qt::LeftButton);
    ASSERT_TRUE(processEventsUntil([submenu] { return submenu->isVisible(); }, 2000))
        << "the submenu " << path.first().toStdString() << " did not open";
    chooseFromMenu(submenu, path.mid(1));
    return;
  }
  // Hovering first makes the item active, so the release of the click triggers it.
  sendMouse(menu, QEvent::MouseMove, at, Qt::NoButton);
  click(menu, at);
}

} // namespace testsupport
