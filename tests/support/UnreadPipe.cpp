#include "support/UnreadPipe.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

UnreadPipe::UnreadPipe(const QString& path, std::chrono::milliseconds patience) : path_(path), patience_(patience) {
  made_ = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
  if (made_) reader_ = std::thread([this] { read(); });
}

UnreadPipe::~UnreadPipe() {
  stop_ = true;
  if (reader_.joinable()) reader_.join();
}

// Once patience has run out, the reader holds the pipe open and drains it
// until the test ends: a writer that waited in its open goes on, and one
// that writes is read to the end (it is never cut off mid-write).
void UnreadPipe::read() {
  const auto step = std::chrono::milliseconds(10);
  for (auto waited = std::chrono::milliseconds(0); waited < patience_; waited += step) {
    if (stop_) return;
    std::this_thread::sleep_for(step);
  }
  const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return;
  char buffer[4096];
  while (!stop_) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // Bytes, or none yet from a writer that has the pipe open.
    if (n > 0 || (n < 0 && errno == EAGAIN)) waitedOn_ = true;
    if (n <= 0) std::this_thread::sleep_for(step);
  }
  ::close(fd);
}

} // namespace testsupport
