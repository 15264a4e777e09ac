#include "platform/ui/MousePointer.h"

#include <QApplication>
#include <QCursor>
#include <QVariant>
#include <QWidget>

namespace ui {
namespace {

class KeepOnly : public MousePointerService {
public:
  void apply(int) override {}
};

KeepOnly keepOnly;
MousePointerService* current = &keepOnly;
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

} // namespace

void setControlMousePointer(QWidget& control, int pointer) {
  control.setProperty(kPointerProperty, pointer);
  if (pointer == vbDefault) control.unsetCursor();
  else control.setCursor(shapeOf(pointer));
}

int controlMousePointer(const QWidget& control) { return control.property(kPointerProperty).toInt(); }

void setScreenMousePointer(int pointer) {
  pointerValue = pointer;
  current->apply(pointer);
}

int screenMousePointer() { return pointerValue; }

BusyPointer::BusyPointer() : previous_(pointerValue) {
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

QtMousePointerService::~QtMousePointerService() {
  if (overriding_ && QApplication::instance()) QApplication::restoreOverrideCursor();
}

void QtMousePointerService::apply(int pointer) {
  if (pointer == vbDefault) {
    if (overriding_) QApplication::restoreOverrideCursor();
    overriding_ = false;
    return;
  }
  const QCursor cursor(shapeOf(pointer));
  if (overriding_) {
    QApplication::changeOverrideCursor(cursor);
  } else {
    QApplication::setOverrideCursor(cursor);
    overriding_ = true;
  }
}

} // namespace ui
