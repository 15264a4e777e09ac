/*
 * Reads, writes and removes string settings in an INI file, each keyed as appName/section/key.
 * Every call opens the store anew.
 */
#include "platform/registry/AppSettings.h"

#include "platform/registry/SettingsStore.h"

#include <QSettings>

namespace reg {
namespace {
QString keyPath(const QString& appName, const QString& section, const QString& key) {
  return appName + QLatin1Char('/') + section + QLatin1Char('/') + key;
}
} // namespace

QString GetSetting(const QString& appName, const QString& section, const QString& key, const QString& defaultValue) {
  QSettings store(settingsFile(), QSettings::IniFormat);
  const QVariant value = store.value(keyPath(appName, section, key));
  // A key never saved yields the default; a saved empty string is returned as empty.
  return value.isValid() ? value.toString() : defaultValue;
}

void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value) {
  QSettings store(settingsFile(), QSettings::IniFormat);
  store.setValue(keyPath(appName, section, key), value);
}

void DeleteSetting(const QString& appName, const QString& section, const QString& key) {
  QSettings store(settingsFile(), QSettings::IniFormat);
  store.remove(keyPath(appName, section, key));
}

} // namespace reg
