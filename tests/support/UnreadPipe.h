#pragma once
// A named pipe that no program reads from, for the tests of a writer that
// must not wait for a reader. Writing to such a pipe waits for a reader for
// good; so after a while a reader of the test's own opens the pipe and takes
// whatever comes, and the test learns that a writer waited instead of
// hanging.

#include <QString>
#include <atomic>
#include <chrono>
#include <thread>

namespace testsupport {

class UnreadPipe {
public:
  // Makes the pipe at `path`; the test's reader comes after `patience`.
  explicit UnreadPipe(const QString& path, std::chrono::milliseconds patience = std::chrono::seconds(2));
  ~UnreadPipe();
  UnreadPipe(const UnreadPipe&) = delete;
  UnreadPipe& operator=(const UnreadPipe&) = delete;

  bool made() const { return made_; }
  // Whether a writer opened the pipe (it waited until the test's reader came).
  bool waitedOn() const { return waitedOn_; }

private:
  void read();

  QString path_;
  std::chrono::milliseconds patience_;
  bool made_ = false;
  std::atomic<bool> stop_{false};
  std::atomic<bool> waitedOn_{false};
  std::thread reader_;
};

} // namespace testsupport
