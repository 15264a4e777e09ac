#pragma once
// A user's input as the windows receive it: mouse clicks on buttons, rows,
// nodes and points, typed text and keys, and menu items chosen with the
// mouse from a menu bar or a pop-up menu. Each sends the events that the
// mouse or the keyboard sends to the widget under them, so the window's own
// event handling decides what happens; a control the user could not use
// (hidden or disabled) fails the test instead.

#include <QEvent>
#include <QPoint>
#include <QPointF>
#include <QStringList>

class QAbstractButton;
class QLineEdit;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
namespace surface {
class PictureBox;
}

namespace testsupport {

// Runs what is pending: posted events, paints, deferred deletions.
void settle();

void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The pixel of a picture box under a point of its scale (the canvas's world).
QPoint pixelOf(const surface::PictureBox& box, QPointF at);

// A press and a release of the left button at a point of the widget.
void click(QWidget* target, QPoint at);
// A click in the middle of a button the user can see and use.
void clickButton(QAbstractButton* button);
// A click in the middle of the button queued as the window system queues
// it, for the button's window: taken when the program next reads its
// events.
void queueClick(QAbstractButton* button);
// The middle of the close box in the title bar of a child window of a
// frame (which Qt draws, not the window manager), in the child window's
// coordinates.
QPoint closeBoxOf(const QMdiSubWindow& window);
// A click, and a double click, on a row of a list or a node of a tree.
void clickItem(QTreeWidget* view, QTreeWidgetItem* item);
void doubleClickItem(QTreeWidget* view, QTreeWidgetItem* item);

// A key pressed and released.
void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Each character typed as a key.
void typeText(QWidget* target, const QString& text);
// Everything in the box selected with Ctrl+A, then `text` typed over it.
void retype(QLineEdit* box, const QString& text);

// Opens the menu of the bar by a click on its title ("&Window"); the menu
// that shows, or nullptr (the failure recorded).
QMenu* openMenu(QMenuBar* bar, const QString& title);
// Chooses an item by its captions as stored ("&File", "Save &As..."): the
// menu of the bar opened by a click on its title, each submenu by a click
// on its item, and the item clicked.
void chooseMenuItem(QMenuBar* bar, const QStringList& path);
// The same in a pop-up menu that is showing.
void chooseFromMenu(QMenu* menu, const QStringList& path);

} // namespace testsupport
