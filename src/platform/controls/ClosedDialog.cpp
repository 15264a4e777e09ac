#include "platform/controls/ClosedDialog.h"

#include "platform/vb/Command.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace controls {
namespace {

// What the window system takes to uncover a window at most, in
// milliseconds: a compositing desktop uncovers none, having kept each.
constexpr int kMoment = 200;

class Uncovered : public QObject {
public:
  Uncovered() { QCoreApplication::instance()->installEventFilter(this); }
  ~Uncovered() override { QCoreApplication::instance()->removeEventFilter(this); }
  bool seen() const { return seen_; }

protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() == QEvent::Expose && receiver->isWindowType()) seen_ = true;
    return false;
  }

private:
  bool seen_ = false;
};

} // namespace

void repaintUnderClosedDialog() {
  if (!QCoreApplication::instance()) return;
  // Runs as a command: no window closes and no input is taken meanwhile.
  const Uncovered uncovered;
  QTimer moment;
  moment.setSingleShot(true);
  moment.start(kMoment);
  while (moment.isActive() && !uncovered.seen())
    vb::Command::runEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace controls
