#pragma once
// Places where a file cannot be written whole, for the tests of what the
// program keeps when a write fails: a limit on the size of the files this
// process writes, the device that is always full, and a small file system
// filled to the brim.

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace testsupport {

// While it lives, no file of this process grows past `bytes`: a write past
// the limit fails with "File too large" (the signal that would end the
// process is ignored meanwhile). Works without any privilege.
class FileSizeLimit {
public:
  explicit FileSizeLimit(long long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool active() const { return active_; }

private:
  bool active_ = false;
  long long previousSoft_ = 0;
  void (*previousHandler_)(int) = nullptr;
};

// "/dev/full" when it is there as the device that refuses every write
// with "No space left on device"; empty otherwise.
QString fullDevice();

// A file system of a few hundred kilobytes mounted on a temporary folder
// (a tmpfs; needs the right to mount, so it is missing where the tests run
// without it), unmounted when it ends. fill() takes up the room left, so
// that the next write fails with "No space left on device".
class SmallFileSystem {
public:
  SmallFileSystem();
  ~SmallFileSystem();
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  bool mounted() const { return mounted_; }
  QString path() const { return dir_.path(); }
  void fill();

private:
  QTemporaryDir dir_;
  bool mounted_ = false;
};

} // namespace testsupport
