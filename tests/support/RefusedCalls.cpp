#include "support/RefusedCalls.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <functional>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace testsupport {
namespace {

// Where a word of a system call's argument lies in what the filter reads.
unsigned argumentWord(int argument, bool high) {
  const bool highFirst = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__;
  return offsetof(seccomp_data, args) + argument * sizeof(__u64) + (high != highFirst ? 4 : 0);
}

// Installs the filter: -1 where it cannot be, else the descriptor of its
// listener where `flags` asks for one (0 where not).
int installFilter(std::vector<sock_filter> program, unsigned flags = 0) {
  sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return -1;
  return int(::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, flags, &filter));
}

bool install(std::vector<sock_filter> program) { return installFilter(std::move(program)) == 0; }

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

// Which call is the moment: told each watched call in turn, it keeps what
// it needs to know of the earlier ones.
using Moment = std::function<bool(const seccomp_data&)>;

// Passes every call of `calls` this thread makes to a thread of its own,
// made first so that its own calls are not passed, which sends `signal` to
// the process at the moment's call; each call is then made as it was asked.
// The signal goes to that thread, so that it stops (or ends) with the
// process before it lets the call go on; a call that a stop interrupts is
// made again, and is passed again.
bool signalAt(const std::vector<int>& calls, Moment moment, int signal) {
  int listener[2];
  if (::pipe(listener) != 0) return false;
  std::thread([listener, moment = std::move(moment), signal]() mutable {
    int fd = -1;
    if (::read(listener[0], &fd, sizeof fd) != sizeof fd) return;
    bool sent = false;
    for (;;) {
      seccomp_notif call{};
      if (::ioctl(fd, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0) {
        if (errno == EINTR || errno == ENOENT) continue;
        return;
      }
      if (!sent && moment(call.data)) {
        sent = true;
        ::syscall(SYS_tgkill, ::getpid(), ::gettid(), signal);
      }
      seccomp_notif_resp made{};
      made.id = call.id;
      made.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
      ::ioctl(fd, SECCOMP_IOCTL_NOTIF_SEND, &made);
    }
  }).detach();
  std::vector<sock_filter> program{kLoadCall};
  for (const int call : calls) {
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, unsigned(call), 0, 1));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
  }
  program.push_back(kAllowed);
  const int fd = installFilter(std::move(program), SECCOMP_FILTER_FLAG_NEW_LISTENER);
  return fd >= 0 && ::write(listener[1], &fd, sizeof fd) == sizeof fd;
}

bool cutsTo(const seccomp_data& call, long long length) {
  return call.nr == __NR_ftruncate && call.args[1] == static_cast<unsigned long long>(length);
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

bool endRemovingAfterCuttingTo(long long length) {
  return signalAt({__NR_ftruncate, __NR_unlink, __NR_unlinkat},
                  [length, cut = false](const seccomp_data& call) mutable {
                    if (call.nr != __NR_ftruncate) return cut;
                    cut = cut || cutsTo(call, length);
                    return false;
                  },
                  SIGKILL);
}

bool stopCuttingFilesTo(long long length) {
  return signalAt({__NR_ftruncate}, [length](const seccomp_data& call) { return cutsTo(call, length); }, SIGSTOP);
}

bool stopAtTheFirstSync() {
  return signalAt({__NR_fsync}, [](const seccomp_data&) { return true; }, SIGSTOP);
}

} // namespace testsupport
