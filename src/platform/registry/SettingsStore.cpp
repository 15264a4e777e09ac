/*
 * Resolves the folder that holds both INI files: a folder set through setLocation, or else a fixed
 * subfolder of the user's generic configuration location.
 */
#include "platform/registry/SettingsStore.h"

#include <QStandardPaths>

namespace reg {
namespace {
QString overrideFolder;
}

QString location() {
  // An empty override falls through to the default.
  if (!overrideFolder.isEmpty()) return overrideFolder;
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Zentrik/QORCDRom");
}

void setLocation(const QString& folder) { overrideFolder = folder; }

QString registryFile() { return location() + QStringLiteral("/registry.ini"); }
QString settingsFile() { return location() + QStringLiteral("/settings.ini"); }

} // namespace reg
