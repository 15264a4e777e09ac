#pragma once
// Typed registry values under a root and a key path, kept in the store's
// registry file. Strings and 32-bit numbers stay apart, as in the registry.

#include <QString>
#include <cstdint>

namespace reg {

enum Root : uint32_t {
  HKEY_CLASSES_ROOT = 0x80000000u,
  HKEY_CURRENT_USER = 0x80000001u,
  HKEY_LOCAL_MACHINE = 0x80000002u,
  HKEY_USERS = 0x80000003u,
};

enum ValueType : int { REG_NONE = 0, REG_SZ = 1, REG_DWORD = 4 };

// Status codes of the calls.
constexpr long ERROR_SUCCESS = 0;
constexpr long ERROR_FILE_NOT_FOUND = 2;
constexpr long ERROR_ACCESS_DENIED = 5;
constexpr long ERROR_INVALID_HANDLE = 6;

struct RegistryValue {
  int type = REG_NONE;
  QString text;       // REG_SZ
  int32_t number = 0; // REG_DWORD
};

bool keyExists(uint32_t root, const QString& subKey);
// Creates the key (and its parents) when missing.
long createKey(uint32_t root, const QString& subKey);
long queryValue(uint32_t root, const QString& subKey, const QString& name, RegistryValue& out);
long setValue(uint32_t root, const QString& subKey, const QString& name, const RegistryValue& value);
long deleteValue(uint32_t root, const QString& subKey, const QString& name);

} // namespace reg
