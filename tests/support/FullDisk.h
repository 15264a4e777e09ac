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
// process handles that signal as the program does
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

// Takes up the room left for bytes on the disk of `folder`, with a file
// "filler" in it.
void fillRoom(const QString& folder);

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

// A file system on a disk image mounted through a loop device on a
// temporary folder, unmounted when it ends. Needs the right to mount, a loop
// device and the format's mkfs, so it is missing where the tests run without
// them.
//
// Ext4 (the default): 2 MB, blocks of 1 KB, no journal; unlike on a tmpfs,
// the names in a folder take room on it, so that a name added to a full
// disk fails as the bytes of a file do. Ext2: the same size in the older
// format. JournaledExt4: 8 MB with a journal, as a desktop's disk is, for
// crash(). Btrfs: 16 MB (its least), copy-on-write: a byte written over
// another takes new room, which fallocate does not set aside.
class DiskImageFileSystem {
public:
  enum class Format { Ext4, Ext2, JournaledExt4, Btrfs };
  explicit DiskImageFileSystem(Format format = Format::Ext4);
  ~DiskImageFileSystem();
  DiskImageFileSystem(const DiskImageFileSystem&) = delete;
  DiskImageFileSystem& operator=(const DiskImageFileSystem&) = delete;
  bool mounted() const { return mounted_; }
  QString path() const { return dir_.filePath(QStringLiteral("disk")); }
  // Takes up the room left for bytes, then the room left for names in
  // `folder`: the next byte written, or the next name made there, fails
  // with "No space left on device".
  void fill(const QString& folder);
  // The power fails: the file system stops at once, and what it has not yet
  // put on the disk is lost (a journal keeps only what was committed); then
  // the disk is mounted again. Whether both happened.
  bool crash();

private:
  QString image() const { return dir_.filePath(QStringLiteral("disk.img")); }
  bool mountImage();

  QTemporaryDir dir_; // the image and the folder it is mounted on
  bool mounted_ = false;
};

} // namespace testsupport
