#pragma once
// The running system's version, classified as the program's drawing code
// expects: codes 1 to 7 for the Windows 95, 98 and Me family, 8 to 12 for
// the NT family, 0 for anything else (as on this platform).

#include <cstdint>

namespace shell {

// The version record of the running system.
struct OSVersionInfo {
  uint32_t dwOSVersionInfoSize = 148;
  uint32_t dwMajorVersion = 0;
  uint32_t dwMinorVersion = 0;
  uint32_t dwBuildNumber = 0;
  uint32_t dwPlatformId = 0; // 1 Windows 95 family, 2 NT family, 0 neither
};

// This platform is neither Windows family: platform identifier 0, with the
// kernel's major and minor version.
OSVersionInfo systemVersion();

} // namespace shell

class clsOSVersion_CD {
public:
  clsOSVersion_CD();                                      // the running system
  explicit clsOSVersion_CD(const shell::OSVersionInfo& info); // a given record

  // 1 for the NT family, 0 otherwise.
  long CurrentPlatform() const;
  // The OSVersionCode.
  long CurrentOS() const;

private:
  // The low 16 bits as a signed number.
  static int16_t LoWord(uint32_t value);
  shell::OSVersionInfo info_;
};
