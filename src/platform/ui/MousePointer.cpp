/*
 * Keeps the screen pointer as one stored value and hands each change to the installed service; the
 * fallback service only keeps the value. A control's own pointer is stored as a dynamic property
 * and set as that widget's cursor. The Qt service shows the pointer as a single application
 * override cursor. It watches every window's show and hide events and counts the visible modal
 * windows, so that a modal window opened after the pointer was set shows the normal pointer.
 */
#include "platform/ui/MousePointer.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace ui {
namespace {

class KeepOnly : public MousePointerService {
public:
  void apply(int) override {}
};

KeepOnly keepOnly;
MousePointerService* current = &keepOnly;
// Read back by screenMousePointer and by BusyPointer, whichever service is installed.
int pointerValue = vbDefault;

Qt::CursorShape shapeOf(int pointer) {
  switch (pointer) {
  case vbCrosshair: return Qt::CrossCursor;
  case vbIbeam: return Qt::IBeamCursor;
  case vbHourglass: return Qt::WaitCursor;
  case vbArrowHourglass: return Qt::BusyCursor;
  default: return Qt::ArrowCursor;
  }
}

constexpr char kPointerProperty[] = "MousePointer";

int openModalWindows() {
  int open = 0;
  // Each window adds 1 only when it is both visible and modal.
  for (const QWidget* window : QApplication::topLevelWidgets()) open += window->isVisible() && window->isModal();
  return open;
}

} // namespace

void setControlMousePointer(QWidget& control, int pointer) {
  control.setProperty(kPointerProperty, pointer);
  // Removing the widget's own cursor lets the parent's cursor show.
  if (pointer == vbDefault) control.unsetCursor();
  else control.setCursor(shapeOf(pointer));
}

// A control that was never given a pointer has no property, and an invalid variant converts to 0,
// which is vbDefault.
int controlMousePointer(const QWidget& control) { return control.property(kPointerProperty).toInt(); }

void setScreenMousePointer(int pointer) {
  pointerValue = pointer;
  current->apply(pointer);
}

int screenMousePointer() { return pointerValue; }

BusyPointer::BusyPointer() : previous_(pointerValue) {
  // Only the object that changed the pointer restores it, so an inner BusyPointer ending cannot
  // clear an outer one's hourglass.
  if (previous_ != vbHourglass) setScreenMousePointer(vbHourglass);
}

BusyPointer::~BusyPointer() {
  if (previous_ != vbHourglass) setScreenMousePointer(previous_);
}

MousePointerService* setMousePointerService(MousePointerService* service) {
  MousePointerService* previous = current;
  current = service ? service : &keepOnly;
  return previous;
}

QtMousePointerService::QtMousePointerService() { QApplication::instance()->installEventFilter(this); }

QtMousePointerService::~QtMousePointerService() {
  // Removes only the override this service pushed, and only while the application still exists.
  if (overriding_ && QApplication::instance()) QApplication::restoreOverrideCursor();
}

void QtMousePointerService::apply(int pointer) {
  pointer_ = pointer;
  modalWhenSet_ = openModalWindows();
  showPointer();
}

// A window is visible as its show event comes, and no longer as its hide
// event comes.
bool QtMousePointerService::eventFilter(QObject* watched, QEvent* event) {
  if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isWindow())
    showPointer();
  return false;
}

void QtMousePointerService::showPointer() {
  const int open = openModalWindows();
  // A modal window opened since the pointer was set waits for the user; one
  // open when it was set and closed since leaves it set among those left.
  modalWhenSet_ = std::min(modalWhenSet_, open);
  // Pointer set with no modal window open gives modalWhenSet_ 0. When a message box opens, 1 > 0
  // and the normal pointer shows. When it closes, the count is 0 again and the set pointer
  // returns.
  const int pointer = open > modalWhenSet_ ? int(vbDefault) : pointer_;
  if (pointer == vbDefault) {
    if (overriding_) QApplication::restoreOverrideCursor();
    overriding_ = false;
    return;
  }
  const QCursor cursor(shapeOf(pointer));
  // Exactly one override is kept on Qt's stack; later changes replace it instead of pushing
  // another, so one restore removes it.
  if (!overriding_) {
    QApplication::setOverrideCursor(cursor);
    overriding_ = true;
  } else if (const QCursor* shown = QApplication::overrideCursor(); shown && shown->shape() != cursor.shape()) {
    QApplication::changeOverrideCursor(cursor);
  }
}

} // namespace ui
