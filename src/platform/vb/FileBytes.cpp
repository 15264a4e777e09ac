/*
 * Repeats the system's read and write calls until the whole length is done, making an interrupted
 * call again.
 */
#include "platform/vb/FileBytes.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace vb {

int writeAll(int fd, const char* data, qint64 length, off_t at, qint64* written) {
  qint64 done = 0;
  const auto result = [&](int error) {
    if (written) *written = done;
    return error;
  };
  while (done < length) {
    const ssize_t part = at < 0 ? ::write(fd, data + done, size_t(length - done))
                                : ::pwrite(fd, data + done, size_t(length - done), at + off_t(done));
    if (part < 0 && errno == EINTR) continue;
    // A write that takes no byte is reported as ENOSPC, so the loop cannot spin forever.
    if (part <= 0) return result(part < 0 ? errno : ENOSPC);
    done += part;
  }
  return result(0);
}

bool readAll(int fd, QByteArray& bytes) {
  bytes.clear();
  char part[65536];
  for (;;) {
    // pread at the count read so far reads from the file's start, whatever the descriptor's
    // current offset.
    const ssize_t read = ::pread(fd, part, sizeof part, off_t(bytes.size()));
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return false;
    if (read == 0) return true;
    bytes.append(part, read);
  }
}

QString causeOf(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

} // namespace vb
