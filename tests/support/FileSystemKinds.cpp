/*
 * Lists the file systems a saved-file test can run on, each with a folder on it, whether it could
 * be had here and whether fallocate reserves room on it. there() keeps the available entries, and
 * missing() joins the names of the rest with commas.
 */
#include "support/FileSystemKinds.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <fcntl.h>
#include <unistd.h>

namespace testsupport {
namespace {

bool setsRoomAside(const QString& folder) {
  const QByteArray probe = QFile::encodeName(QDir(folder).filePath(QStringLiteral(".room-aside")));
  // O_EXCL makes the probe a new file, never one that is already there; it is removed again after
  // the try.
  const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // Asks for 4096 bytes without changing the file's size; success counts as reserving room.
  const bool sets = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, 4096) == 0;
  ::close(fd);
  ::unlink(probe.constData());
  return sets;
}

} // namespace

FileSystemKinds::FileSystemKinds() {
  kinds_ = {{"the temporary folder", temporary_.path(), temporary_.isValid(), false},
            {"tmpfs", tmpfs_.path(), tmpfs_.mounted(), false},
            {"ext4", ext4_.path(), ext4_.mounted(), false},
            {"ext2", ext2_.path(), ext2_.mounted(), false},
            {"btrfs", btrfs_.path(), btrfs_.mounted(), false}};
  for (Kind& kind : kinds_) kind.setsRoomAside = kind.there && setsRoomAside(kind.place);
}

std::vector<FileSystemKinds::Kind> FileSystemKinds::there() const {
  std::vector<Kind> found;
  for (const Kind& kind : kinds_)
    if (kind.there) found.push_back(kind);
  return found;
}

QString FileSystemKinds::missing() const {
  QStringList names;
  for (const Kind& kind : kinds_)
    if (!kind.there) names << QLatin1String(kind.name);
  return names.join(QStringLiteral(", "));
}

} // namespace testsupport
