// Loaded with LD_PRELOAD into a program timed by the start-up benchmark.
// It plays the quickest user: the splash window's Go is pressed as soon as
// the splash is shown. When the first widget that inherits the class named by
// VEDUZ_PROBE_WINDOW starts to paint, it writes "shown" on standard output and
// ends the process at once, so that no shutdown is timed.

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <unistd.h>

namespace {

class StartUpProbe : public QObject {
public:
  explicit StartUpProbe(QByteArray windowClass) : windowClass_(std::move(windowClass)) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("frmSplashNew_CD")) {
      // Pressed from the splash's own event loop, once it runs.
      QTimer::singleShot(0, watched, [watched] {
        if (auto* go = watched->findChild<QPushButton*>(QStringLiteral("cmdGo"))) go->click();
      });
    } else if (event->type() == QEvent::Paint && watched->inherits(windowClass_.constData())) {
      static const char kShown[] = "shown\n";
      [[maybe_unused]] const auto written = ::write(STDOUT_FILENO, kShown, sizeof kShown - 1);
      std::_Exit(0);
    }
    return false;
  }

private:
  QByteArray windowClass_;
};

void installProbe() {
  const QByteArray windowClass = qgetenv("VEDUZ_PROBE_WINDOW");
  if (windowClass.isEmpty()) return;
  QCoreApplication::instance()->installEventFilter(new StartUpProbe(windowClass));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
