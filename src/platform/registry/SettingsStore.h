#pragma once
// Where the program keeps what the original kept in the registry and in the
// per-user application settings: two INI files in one folder of the user's
// configuration (a desktop user cannot write a system-wide store, so the
// per-machine values live here too). Tests point the folder elsewhere.

#include <QString>

namespace reg {

// The folder of both files; created on first write.
QString location();
// An empty folder restores the default (~/.config/Zentrik/QORCDRom).
void setLocation(const QString& folder);

QString registryFile(); // registry values
QString settingsFile(); // application settings

} // namespace reg
