#include "support/RefusedCalls.h"

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <vector>

namespace testsupport {
namespace {

// Has the system call `call` fail with `error` where the low word of its
// argument `argument` holds any of `bits`, or always where `bits` is 0.
bool refuse(int call, int argument, unsigned bits, int error) {
  const unsigned lowWord = offsetof(seccomp_data, args) + argument * sizeof(__u64)
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
                           + 4
#endif
      ;
  const sock_filter refusal = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (unsigned(error) & SECCOMP_RET_DATA));
  const sock_filter allowed = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
  std::vector<sock_filter> program{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
  if (bits == 0) {
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, unsigned(call), 0, 1));
  } else {
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, unsigned(call), 0, 3));
    program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, lowWord));
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, bits, 0, 1));
  }
  program.push_back(refusal);
  program.push_back(allowed);
  sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

} // namespace

// The kernel's bit for an unnamed file in openat's flags, without
// O_DIRECTORY, which O_TMPFILE carries too and every opening of a folder has.
bool refuseUnnamedFiles() { return refuse(__NR_openat, 2, O_TMPFILE & ~O_DIRECTORY, EOPNOTSUPP); }

// linkat's flags: AT_SYMLINK_FOLLOW links what /proc/self/fd names.
bool refuseNamingUnnamedFiles() { return refuse(__NR_linkat, 4, AT_EMPTY_PATH | AT_SYMLINK_FOLLOW, ENOENT); }

bool failEveryClose() { return refuse(__NR_close, 0, 0, EIO); }

} // namespace testsupport
