/*
 * Holds the application folder override and the help file as process-wide strings. Path prefers
 * the override, otherwise the executable's folder, and file joins a name onto that folder.
 */
#include "platform/vb/App.h"

#include <QCoreApplication>
#include <QDir>

namespace vb::App {
namespace {
QString overridePath;
QString helpFile;
}

QString Path() {
  QString path = overridePath.isEmpty() ? QCoreApplication::applicationDirPath() : overridePath;
  while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
  return path;
}

void setPath(const QString& folder) { overridePath = folder; }

QString Title() {
  const QString name = QCoreApplication::applicationName();
  return name.isEmpty() ? QStringLiteral("QORCDRom") : name;
}

QString file(const QString& name) { return Path() + QLatin1Char('/') + name; }

QString HelpFile() { return helpFile; }
void setHelpFile(const QString& path) { helpFile = path; }

} // namespace vb::App
