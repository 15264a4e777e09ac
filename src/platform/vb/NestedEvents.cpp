#include "platform/vb/NestedEvents.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace vb {
namespace {

int depth = 0;                      // NestedEvents alive, one inside another
QList<QPointer<QWidget>> postponed; // windows whose close waits

class CloseLater : public QObject {
public:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() != QEvent::Close || !receiver->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(receiver);
    if (!window->testAttribute(Qt::WA_DeleteOnClose)) return false;
    event->ignore();
    if (!postponed.contains(window)) postponed << window;
    return true;
  }
};

CloseLater closeLater;

} // namespace

NestedEvents::NestedEvents() {
  if (depth++ == 0 && QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(&closeLater);
}

NestedEvents::~NestedEvents() {
  if (--depth > 0) return;
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(&closeLater);
  // Asked again from the event queue: taken once the code that ran the
  // events has returned to the event loop, or refused again by the next
  // events it runs.
  for (const QPointer<QWidget>& window : std::exchange(postponed, {}))
    if (window) QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
}

void NestedEvents::run(QEventLoop::ProcessEventsFlags flags) const { QCoreApplication::processEvents(flags); }

} // namespace vb
