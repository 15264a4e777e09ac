/*
 * Changes this thread's Linux capabilities through raw capget and capset calls, and a process's
 * user, group and supplementary groups. WithoutRootRights clears three file-permission rights from
 * the effective set and restores the saved effective set when destroyed; becomeUser keeps
 * capabilities through setuid with PR_SET_KEEPCAPS and then sets only the folder-search right.
 */
#include "support/UserRights.h"

#include <grp.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <vector>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {
namespace {

// The rights that pass over the permissions of files and folders.
constexpr unsigned kFileRights = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

bool capabilities(__user_cap_data_struct (&data)[2], bool set) {
  // Version 3 spans two data structs, 64 capabilities; pid 0 means the calling thread. These
  // rights lie in data[0], the low 32.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return ::syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

// The user's ids and groups; root's privileges kept (to be set anew) or not.
bool switchUser(uid_t uid, gid_t gid, std::initializer_list<gid_t> groups, bool keepPrivileges) {
  const std::vector<gid_t> list(groups);
  // Groups and gid are set before uid, since once the uid is not root they can no longer change;
  // geteuid confirms the switch.
  return ::prctl(PR_SET_KEEPCAPS, keepPrivileges ? 1 : 0) == 0 && ::setgroups(list.size(), list.data()) == 0 &&
         ::setgid(gid) == 0 && ::setuid(uid) == 0 && ::geteuid() == uid;
}

} // namespace

WithoutRootRights::WithoutRootRights() {
  __user_cap_data_struct data[2]{};
  if (!capabilities(data, false)) return;
  previousEffective_ = data[0].effective;
  // None of the rights effective, as for a plain user: the thread is already held and nothing
  // needs restoring.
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

bool becomeUnprivilegedUser(uid_t uid, gid_t gid, std::initializer_list<gid_t> groups) {
  return switchUser(uid, gid, groups, false);
}

bool becomeUser(uid_t uid, gid_t gid, std::initializer_list<gid_t> groups) {
  if (!switchUser(uid, gid, groups, true)) return false;
  __user_cap_data_struct data[2]{};
  // setuid cleared the effective set while keepcaps kept the permitted one; both are now narrowed
  // to the one right.
  data[0].effective = data[0].permitted = 1u << CAP_DAC_READ_SEARCH;
  return capabilities(data, true);
}

} // namespace testsupport
