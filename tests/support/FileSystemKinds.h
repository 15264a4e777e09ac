#pragma once
// The kinds of file system a test of saved files is tried on: the
// temporary folder's (whatever it is where the tests run), a tmpfs, and
// ext4, ext2 and btrfs on disk images. All but the first need the right to mount
// (see FullDisk.h); a kind that cannot be had here is listed as missing.

#include "support/FullDisk.h"

#include <QString>
#include <QTemporaryDir>
#include <vector>

namespace testsupport {

class FileSystemKinds {
public:
  struct Kind {
    const char* name;
    QString place;      // a folder on it
    bool there;         // whether it could be had here
    bool setsRoomAside; // whether it reserves room for a file (fallocate)
  };

  FileSystemKinds();
  FileSystemKinds(const FileSystemKinds&) = delete;
  FileSystemKinds& operator=(const FileSystemKinds&) = delete;

  const std::vector<Kind>& kinds() const { return kinds_; }
  // The kinds that could be had here.
  std::vector<Kind> there() const;
  // The names of the kinds not there, for the test's skip message.
  QString missing() const;

private:
  QTemporaryDir temporary_;
  SmallFileSystem tmpfs_;
  DiskImageFileSystem ext4_;
  DiskImageFileSystem ext2_{DiskImageFileSystem::Format::Ext2};
  DiskImageFileSystem btrfs_{DiskImageFileSystem::Format::Btrfs};
  std::vector<Kind> kinds_;
};

} // namespace testsupport
