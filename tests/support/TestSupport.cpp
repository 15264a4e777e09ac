/*
 * Helpers shared by the tests: the one message box recorder, file and folder access that fails
 * quietly, counting of ink pixels, paths into the source tree, event pumping with a deadline, and
 * an environment variable set for a scope.
 */
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QThread>
#include <QTimer>

namespace testsupport {

ui::RecordingMessageBoxService& messages() {
  // Made on first use and shared by main, which installs it, and by every test.
  static ui::RecordingMessageBoxService recorder;
  return recorder;
}

QStringList prompts() {
  QStringList shown;
  for (const auto& call : messages().calls) shown << call.prompt;
  return shown;
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads as empty, just like an empty file.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

QStringList folderEntries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QString errorLogText() { return QString::fromUtf8(readFile(appFolder() + QStringLiteral("/Log/ErrorLog.txt"))); }

void clearErrorLog() { QFile::remove(appFolder() + QStringLiteral("/Log/ErrorLog.txt")); }

int inkPixels(const QImage& picture) {
  int n = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) n += (picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
  return n;
}

QString sourcePath(const QString& relative) {
  return QStringLiteral(VEDUZ_SOURCE_DIR) + QLatin1Char('/') + relative;
}

bool processEventsUntil(const std::function<bool()>& done, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  // done is checked before the deadline, so a condition that is already met returns true at once.
  while (!done()) {
    if (clock.elapsed() > milliseconds) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}

void runALoopFor(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

ScopedEnvironment::ScopedEnvironment(const char* name, const QByteArray& value)
    : name_(name), previous_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name)) {
  if (value.isNull()) qunsetenv(name);
  else qputenv(name, value);
}

ScopedEnvironment::~ScopedEnvironment() {
  if (wasSet_) qputenv(name_, previous_);
  else qunsetenv(name_);
}

} // namespace testsupport
