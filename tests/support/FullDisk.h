#pragma once
// Places where a file cannot be written whole, for the tests of what the
// program keeps when a write fails: a limit on the size of the files this
// process writes, the device that is always full, and small file systems
// filled to the brim.

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace testsupport {

// While it lives, no file of this process grows past `bytes`, as `ulimit -f`
// sets it. A write past the limit ends the process with SIGXFSZ, unless the
// process ignores that signal as the program does
// (vb::refuseWritesOverTheFileSizeLimit); then it fails with "File too
// large". Works without any privilege.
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

// A file system of 2 MB on a disk image (ext4, blocks of 1 KB) mounted
// through a loop device on a temporary folder: unlike on a tmpfs, the names
// in a folder take room on it, so that a name added to a full disk fails
// as the bytes of a file do. Needs the right to mount, a loop device and
// mkfs.ext4, so it is missing where the tests run without them; unmounted
// when it ends.
class DiskImageFileSystem {
public:
  DiskImageFileSystem();
  ~DiskImageFileSystem();
  DiskImageFileSystem(const DiskImageFileSystem&) = delete;
  DiskImageFileSystem& operator=(const DiskImageFileSystem&) = delete;
  bool mounted() const { return mounted_; }
  QString path() const { return dir_.filePath(QStringLiteral("disk")); }
  // Takes up the room left for bytes, then the room left for names in
  // `folder`: the next byte written, or the next name made there, fails
  // with "No space left on device".
  void fill(const QString& folder);

private:
  QTemporaryDir dir_; // the image and the folder it is mounted on
  bool mounted_ = false;
};

} // namespace testsupport
