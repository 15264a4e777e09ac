#include "support/UserRights.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {
namespace {

// The rights that pass over the permissions of files and folders.
constexpr unsigned kFileRights = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

bool capabilities(__user_cap_data_struct (&data)[2], bool set) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return ::syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

} // namespace

WithoutRootRights::WithoutRootRights() {
  __user_cap_data_struct data[2]{};
  if (!capabilities(data, false)) return;
  previousEffective_ = data[0].effective;
  if ((data[0].effective & kFileRights) == 0) {
    held_ = true;
    return;
  }
  data[0].effective &= ~kFileRights;
  dropped_ = held_ = capabilities(data, true);
}

WithoutRootRights::~WithoutRootRights() {
  if (!dropped_) return;
  __user_cap_data_struct data[2]{};
  if (!capabilities(data, false)) return;
  data[0].effective = previousEffective_;
  capabilities(data, true);
}

} // namespace testsupport
