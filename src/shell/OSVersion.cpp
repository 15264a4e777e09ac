/*
 * Fills a version record from the kernel version and maps a record to a numeric code.
 * systemVersion leaves dwPlatformId at 0, so CurrentPlatform and CurrentOS both give 0 for the
 * running system; only a record passed to the second constructor reaches the other codes.
 */
#include "shell/OSVersion.h"

#include <QStringList>
#include <QSysInfo>

namespace shell {

OSVersionInfo systemVersion() {
  OSVersionInfo info;
  // Kernel text "6.5.0-14" gives major 6 and minor 5; a missing or non-numeric part gives 0.
  const QStringList parts = QSysInfo::kernelVersion().split(QLatin1Char('.'));
  info.dwMajorVersion = parts.size() > 0 ? parts.at(0).toUInt() : 0;
  info.dwMinorVersion = parts.size() > 1 ? parts.at(1).toUInt() : 0;
  return info;
}

} // namespace shell

clsOSVersion_CD::clsOSVersion_CD() : info_(shell::systemVersion()) {}

clsOSVersion_CD::clsOSVersion_CD(const shell::OSVersionInfo& info) : info_(info) {}

int16_t clsOSVersion_CD::LoWord(uint32_t value) { return int16_t(uint16_t(value & 0xFFFFu)); }

long clsOSVersion_CD::CurrentPlatform() const { return info_.dwPlatformId == 2 ? 1 : 0; }

long clsOSVersion_CD::CurrentOS() const {
  const uint32_t major = info_.dwMajorVersion, minor = info_.dwMinorVersion;
  if (info_.dwPlatformId == 1) {
    // The build is the signed low word, so a value with bit 15 set is negative and matches no
    // build range.
    const int build = LoWord(info_.dwBuildNumber);
    if (minor == 0 && build == 950) return 1;
    if (minor == 0 && build >= 951 && build <= 1079) return 2;
    if (minor >= 1 && minor <= 9) return 3;
    if (minor == 10 && build == 1998) return 4;
    if (minor == 10 && build >= 1999 && build <= 2182) return 5;
    if (minor == 10 && build >= 2183) return 6;
    if (minor == 90) return 7;
    return 0;
  }
  if (info_.dwPlatformId == 2) {
    if (major == 3) return 8;
    if (major == 4) return 9;
    if (major == 5 && minor == 0) return 10;
    if (major == 5 && minor == 1) return 11;
    if (major == 5 && minor == 2) return 12;
  }
  return 0;
}
