#include "support/TestSupport.h"

#include <QFile>

namespace testsupport {

ui::RecordingMessageBoxService& messages() {
  static ui::RecordingMessageBoxService recorder;
  return recorder;
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

QString errorLogText() { return QString::fromUtf8(readFile(appFolder() + QStringLiteral("/Log/ErrorLog.txt"))); }

void clearErrorLog() { QFile::remove(appFolder() + QStringLiteral("/Log/ErrorLog.txt")); }

QString sourcePath(const QString& relative) {
  return QStringLiteral(VEDUZ_SOURCE_DIR) + QLatin1Char('/') + relative;
}

} // namespace testsupport
