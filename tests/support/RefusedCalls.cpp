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

// Where a word of a system call's argument lies in what the filter reads.
unsigned argumentWord(int argument, bool high) {
  const bool highFirst = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__;
  return offsetof(seccomp_data, args) + argument * sizeof(__u64) + (high != highFirst ? 4 : 0);
}

bool install(std::vector<sock_filter> program) {
  sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

const sock_filter kLoadCall = BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr));
const sock_filter kAllowed = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
// A process ended by the filter is killed with SIGSYS.
const sock_filter kKilled = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS);

sock_filter refusal(int error) {
  return BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (unsigned(error) & SECCOMP_RET_DATA));
}

// Has the system call `call` fail with `error` where the low word of its
// argument `argument` holds any of `bits`, or always where `bits` is 0.
bool refuse(int call, int argument, unsigned bits, int error) {
  std::vector<sock_filter> program{kLoadCall};
  if (bits == 0) {
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, unsigned(call), 0, 1));
  } else {
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, unsigned(call), 0, 3));
    program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, argumentWord(argument, false)));
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, bits, 0, 1));
  }
  program.push_back(refusal(error));
  program.push_back(kAllowed);
  return install(program);
}

// Has `action` answer ftruncate to `length` bytes (both words of it).
bool onCuttingFilesTo(long long length, const sock_filter& action) {
  const auto word = [&](bool high) { return unsigned(static_cast<unsigned long long>(length) >> (high ? 32 : 0)); };
  return install({kLoadCall, BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_ftruncate, 0, 5),
                  BPF_STMT(BPF_LD | BPF_W | BPF_ABS, argumentWord(1, false)),
                  BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, word(false), 0, 3),
                  BPF_STMT(BPF_LD | BPF_W | BPF_ABS, argumentWord(1, true)),
                  BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, word(true), 0, 1), action, kAllowed});
}

} // namespace

// The kernel's bit for an unnamed file in openat's flags, without
// O_DIRECTORY, which O_TMPFILE carries too and every opening of a folder has.
bool refuseUnnamedFiles() { return refuse(__NR_openat, 2, O_TMPFILE & ~O_DIRECTORY, EOPNOTSUPP); }

// linkat's flags: AT_SYMLINK_FOLLOW links what /proc/self/fd names.
bool refuseNamingUnnamedFiles() { return refuse(__NR_linkat, 4, AT_EMPTY_PATH | AT_SYMLINK_FOLLOW, ENOENT); }

bool failEveryClose() { return refuse(__NR_close, 0, 0, EIO); }

bool endAtRename() {
  return install({kLoadCall, BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_rename, 3, 0),
                  BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat, 2, 0),
                  BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 1, 0), kAllowed, kKilled});
}

bool failCuttingFilesTo(long long length) { return onCuttingFilesTo(length, refusal(EIO)); }

bool endCuttingFilesTo(long long length) { return onCuttingFilesTo(length, kKilled); }

} // namespace testsupport
