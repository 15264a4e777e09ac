/*
 * Emulates registry keys and typed values in one INI file, opening it through QSettings in each
 * call. A root and a backslash-separated key path become a slash-separated group, and a ".key"
 * entry in that group marks the key as existing. Each value sits beside that entry, with its type
 * as a prefix. queryValue and deleteValue check the marker first, so a value is found only under a
 * key that createKey or setValue created. Each write syncs at once and reports the store's status
 * as a registry status code.
 */
#include "platform/registry/Registry.h"

#include "platform/registry/SettingsStore.h"

#include <QSettings>

namespace reg {
namespace {

// An entry written under every created key; keyExists tests only this entry, so a key with no
// values still exists.
const QString keyMarker = QStringLiteral(".key");

// Any other number gives an empty name, which createKey and setValue report as
// ERROR_INVALID_HANDLE and the other calls as not found.
QString rootName(uint32_t root) {
  switch (root) {
  case HKEY_CLASSES_ROOT: return QStringLiteral("HKEY_CLASSES_ROOT");
  case HKEY_CURRENT_USER: return QStringLiteral("HKEY_CURRENT_USER");
  case HKEY_LOCAL_MACHINE: return QStringLiteral("HKEY_LOCAL_MACHINE");
  case HKEY_USERS: return QStringLiteral("HKEY_USERS");
  default: return QString();
  }
}

// "Software\Zentrik\QORCDRom" under a root becomes the group path
// "HKEY_LOCAL_MACHINE/Software/Zentrik/QORCDRom".
QString groupOf(uint32_t root, const QString& subKey) {
  QString path = subKey;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (path.startsWith(QLatin1Char('/'))) path.remove(0, 1);
  while (path.endsWith(QLatin1Char('/'))) path.chop(1);
  // Leading and trailing separators are dropped, so "\A\" and "A" name the same group; an empty
  // path is the root's own group.
  return path.isEmpty() ? rootName(root) : rootName(root) + QLatin1Char('/') + path;
}

QString valueKey(uint32_t root, const QString& subKey, const QString& name) {
  // An empty value name maps to "@", so it still gets an entry of its own inside the key's group.
  return groupOf(root, subKey) + QLatin1Char('/') + (name.isEmpty() ? QStringLiteral("@") : name);
}

// Any QSettings error, whether of access or of format, is reported as ERROR_ACCESS_DENIED.
long statusOf(const QSettings& store) {
  return store.status() == QSettings::NoError ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

} // namespace

bool keyExists(uint32_t root, const QString& subKey) {
  if (rootName(root).isEmpty()) return false;
  QSettings store(registryFile(), QSettings::IniFormat);
  return store.contains(groupOf(root, subKey) + QLatin1Char('/') + keyMarker);
}

long createKey(uint32_t root, const QString& subKey) {
  if (rootName(root).isEmpty()) return ERROR_INVALID_HANDLE;
  QSettings store(registryFile(), QSettings::IniFormat);
  store.setValue(groupOf(root, subKey) + QLatin1Char('/') + keyMarker, 1);
  // sync writes the file now, so statusOf reports the outcome of this write.
  store.sync();
  return statusOf(store);
}

long queryValue(uint32_t root, const QString& subKey, const QString& name, RegistryValue& out) {
  // Reset first, so a failed query leaves no type or value in out.
  out = RegistryValue();
  if (!keyExists(root, subKey)) return ERROR_FILE_NOT_FOUND;
  QSettings store(registryFile(), QSettings::IniFormat);
  const QVariant stored = store.value(valueKey(root, subKey, name));
  if (!stored.isValid()) return ERROR_FILE_NOT_FOUND;
  // Stored as "sz:<text>" or "dword:<number>" so the two kinds never mix.
  const QString raw = stored.toString();
  if (raw.startsWith(QLatin1String("dword:"))) {
    out.type = REG_DWORD;
    // mid(6) skips "dword:"; the number is parsed wide and then cut to 32 bits, so
    // "dword:4294967295" gives -1.
    out.number = int32_t(raw.mid(6).toLongLong());
  } else if (raw.startsWith(QLatin1String("sz:"))) {
    out.type = REG_SZ;
    out.text = raw.mid(3);
  } else {
    // An entry with neither prefix is treated as no value.
    return ERROR_FILE_NOT_FOUND;
  }
  return ERROR_SUCCESS;
}

long setValue(uint32_t root, const QString& subKey, const QString& name, const RegistryValue& value) {
  if (rootName(root).isEmpty()) return ERROR_INVALID_HANDLE;
  QSettings store(registryFile(), QSettings::IniFormat);
  // Writing the marker too means setValue creates the key when it is missing.
  store.setValue(groupOf(root, subKey) + QLatin1Char('/') + keyMarker, 1);
  // Any type other than REG_DWORD, REG_NONE included, is stored as a string.
  const QString raw = value.type == REG_DWORD ? QStringLiteral("dword:") + QString::number(value.number)
                                              : QStringLiteral("sz:") + value.text;
  store.setValue(valueKey(root, subKey, name), raw);
  store.sync();
  return statusOf(store);
}

long deleteValue(uint32_t root, const QString& subKey, const QString& name) {
  // Not found when either the key or the value is missing.
  if (!keyExists(root, subKey)) return ERROR_FILE_NOT_FOUND;
  QSettings store(registryFile(), QSettings::IniFormat);
  if (!store.contains(valueKey(root, subKey, name))) return ERROR_FILE_NOT_FOUND;
  store.remove(valueKey(root, subKey, name));
  store.sync();
  return statusOf(store);
}

} // namespace reg
