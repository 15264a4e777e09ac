#include "platform/vb/TemporaryNames.h"

#include <QByteArrayList>
#include <QRandomGenerator>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace vb {
namespace {

constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int kEndingLength = 6;
constexpr char kForm[] = ".QORCDRom-save-";
// The mark: an attribute whose value is the name of the file it is for.
constexpr char kMark[] = "user.QORCDRom.save-of";

// A dot, the name cut short enough for the rest (at a whole letter), the
// form's own part: what every temporary name of `name` begins with.
QByteArray hiddenStart(int folder, const QByteArray& name) {
  const long longest = ::fpathconf(folder, _PC_NAME_MAX);
  const qsizetype room = (longest > 0 ? longest : 255) - 1 - qsizetype(sizeof kForm - 1) - kEndingLength;
  qsizetype keep = std::min(name.size(), room);
  while (keep > 0 && keep < name.size() && (uchar(name[keep]) & 0xC0) == 0x80) --keep;
  return '.' + name.left(keep) + kForm;
}

bool isTemporaryName(const QByteArray& entry, const QByteArray& start) {
  return entry.size() == start.size() + kEndingLength && entry.startsWith(start) &&
         std::all_of(entry.end() - kEndingLength, entry.end(),
                     [](char c) { return c != '\0' && std::strchr(kLetters, c) != nullptr; });
}

// Whether the file open as `fd` bears the mark of a save of `name`.
bool markedFor(int fd, const QByteArray& name) {
  QByteArray value(name.size() + 1, '\0');
  const ssize_t size = ::fgetxattr(fd, kMark, value.data(), size_t(value.size()));
  return size == name.size() && value.left(size) == name;
}

// Removes the file `entry` in `folder` where it is a regular file of this
// user's, marked for `name` where the folder is not the program's own, that
// no writer holds. It is opened without following a link or waiting on a
// device, and removed only if it is still the file looked at.
void removeIfLeft(int folder, const QByteArray& entry, const QByteArray& name, FolderOf whose) {
  struct stat named {};
  if (::fstatat(folder, entry.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode) ||
      named.st_uid != ::geteuid())
    return;
  const int fd = ::openat(folder, entry.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened {};
  if (::fstat(fd, &opened) == 0 && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino &&
      (whose == FolderOf::ProgramAlone || markedFor(fd, name)) && ::flock(fd, LOCK_SH | LOCK_NB) == 0)
    ::unlinkat(folder, entry.constData(), 0);
  ::close(fd);
}

} // namespace

QByteArray temporaryName(int folder, const QByteArray& name) {
  QByteArray ending;
  for (int i = 0; i < kEndingLength; ++i)
    ending += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
  return hiddenStart(folder, name) + ending;
}

// The lock first: a save of the same name that meets the file in between
// finds it held, not marked and free.
void claimTemporaryFile(int fd, const QByteArray& name) {
  ::flock(fd, LOCK_EX | LOCK_NB);
  ::fsetxattr(fd, kMark, name.constData(), size_t(name.size()), 0);
}

void unmarkTemporaryFile(int fd) { ::fremovexattr(fd, kMark); }

void removeLeftTemporaryFiles(int folder, const QByteArray& name, FolderOf whose) {
  const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* entries = ::fdopendir(listing);
  if (!entries) {
    ::close(listing);
    return;
  }
  const QByteArray start = hiddenStart(folder, name);
  QByteArrayList left;
  while (const dirent* entry = ::readdir(entries)) {
    const QByteArray entryName(entry->d_name);
    if (isTemporaryName(entryName, start)) left << entryName;
  }
  ::closedir(entries);
  for (const QByteArray& file : left) removeIfLeft(folder, file, name, whose);
}

} // namespace vb
