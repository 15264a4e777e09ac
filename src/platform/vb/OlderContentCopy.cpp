#include "platform/vb/OlderContentCopy.h"

#include "platform/vb/FileBytes.h"
#include "platform/vb/TemporaryNames.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {
namespace {

// Where copies are kept, in the order they are tried.
QStringList copyFolders() {
  QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
  if (!QDir::isAbsolutePath(cache)) {
    const QString home = qEnvironmentVariable("HOME");
    cache = QDir::isAbsolutePath(home) ? home + QStringLiteral("/.cache") : QString();
  }
  QStringList folders;
  if (!cache.isEmpty()) folders << cache + QStringLiteral("/QORCDRom/older-contents");
  folders << QDir::tempPath() + QStringLiteral("/QORCDRom-older-contents-%1").arg(::geteuid());
  return folders;
}

// Why the folder at `path` could not be opened as one: what stands in its
// place, or the system's cause.
QString whyNotOpened(const QByteArray& path, int error) {
  struct stat there {};
  if (error != ENOTDIR || ::lstat(path.constData(), &there) != 0) return causeOf(error);
  return S_ISLNK(there.st_mode) ? QStringLiteral("it is a link, not a folder") : QStringLiteral("it is not a folder");
}

// The folder at `path`, made where asked, where it is a real folder of this
// user's: another user's folder under that name (in the temporary folder
// anyone may make one) is not used, even by root, who may change any
// folder's permissions, and a link is not followed. It is made private.
// Open, or -1 with `why` saying why not.
int openFolder(const QString& path, bool make, QString& why) {
  const QByteArray name = QFile::encodeName(path);
  if (make) {
    QDir().mkpath(QFileInfo(path).path());
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
      why = causeOf(errno);
      return -1;
    }
  }
  const int folder = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) {
    why = whyNotOpened(name, errno);
    return -1;
  }
  struct stat info {};
  if (::fstat(folder, &info) != 0 || info.st_uid != ::geteuid()) {
    why = QStringLiteral("it is another user's folder");
  } else if ((info.st_mode & 077) != 0 && ::fchmod(folder, 0700) != 0) {
    why = causeOf(errno);
  } else {
    return folder;
  }
  ::close(folder);
  return -1;
}

// Writes `bytes` to a new file in `folder` under a temporary name of the
// copy `name`, marked and held as the writer's temporary files are, and
// puts them on the disk: the open file, or -1 with errno saying why not;
// `temporary` is its name.
int writeTemporary(int folder, const QByteArray& name, const QByteArray& bytes, QByteArray& temporary) {
  int fd = -1;
  temporary = underAFreeName(folder, name, [&](const QByteArray& fresh) {
    fd = ::openat(folder, fresh.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    return fd < 0 ? -1 : 0;
  });
  if (fd < 0) return -1;
  claimTemporaryFile(fd, name);
  int error = writeAll(fd, bytes.constData(), bytes.size(), 0);
  if (!error && ::fsync(fd) != 0) error = errno;
  if (!error) return fd;
  ::unlinkat(folder, temporary.constData(), 0);
  ::close(fd);
  errno = error;
  return -1;
}

// The copy's name: a digest of where the file is and which file it is (its
// device, number and birth, so that another file that comes to have its
// name has another copy), then the file's name, for the reader.
QByteArray copyName(const QByteArray& path) {
  char whole[PATH_MAX];
  const QByteArray where = ::realpath(path.constData(), whole) ? QByteArray(whole) : path;
  QCryptographicHash digest(QCryptographicHash::Sha256);
  digest.addData(where);
  struct statx file {};
  if (::statx(AT_FDCWD, path.constData(), AT_STATX_SYNC_AS_STAT, STATX_INO | STATX_BTIME, &file) == 0) {
    for (const qulonglong part : {qulonglong(file.stx_dev_major), qulonglong(file.stx_dev_minor), qulonglong(file.stx_ino),
                                  (file.stx_mask & STATX_BTIME) ? qulonglong(file.stx_btime.tv_sec) : 0ull,
                                  (file.stx_mask & STATX_BTIME) ? qulonglong(file.stx_btime.tv_nsec) : 0ull})
      digest.addData(QByteArray::number(part) + ' ');
  }
  const QByteArray named = where.mid(where.lastIndexOf('/') + 1);
  qsizetype keep = std::min<qsizetype>(named.size(), 100);
  while (keep > 0 && keep < named.size() && (uchar(named[keep]) & 0xC0) == 0x80) --keep; // at a whole letter
  return digest.result().toHex().left(16) + '-' + named.left(keep);
}

} // namespace

OlderContentCopy::OlderContentCopy(const QByteArray& path) : name_(copyName(path)), saving_(name_ + ".saving") {}

OlderContentCopy::~OlderContentCopy() { let(); }

void OlderContentCopy::let() {
  for (const int fd : {fd_, savingFd_, folder_}) {
    if (fd >= 0) ::close(fd);
  }
  fd_ = savingFd_ = folder_ = -1;
}

// What a save cut short as it removed its copy left beside it, where no
// save under way holds it.
void OlderContentCopy::removeLoneSaving(int folder) const {
  const int fd = ::openat(folder, saving_.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlinkat(folder, saving_.constData(), 0);
  ::close(fd);
}

bool OlderContentCopy::takeLeft() {
  for (const QString& folderPath : copyFolders()) {
    QString unused;
    const int folder = openFolder(folderPath, false, unused);
    if (folder < 0) continue;
    removeLeftTemporaryFiles(folder, name_, FolderOf::ProgramAlone);
    const int fd = ::openat(folder, name_.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) removeLoneSaving(folder);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      folder_ = folder;
      fd_ = fd;
      folderPath_ = folderPath;
      return true;
    }
    if (fd >= 0) ::close(fd);
    ::close(folder);
  }
  return false;
}

// In each folder in turn, where it can be used.
QString OlderContentCopy::keep(const QByteArray& older, const QByteArray& newer) {
  QStringList refused;
  for (const QString& folderPath : copyFolders()) {
    QString why;
    const int folder = openFolder(folderPath, true, why);
    if (folder >= 0) {
      const int error = keepIn(folder, older, newer);
      if (!error) {
        folder_ = folder;
        folderPath_ = folderPath;
        return QString();
      }
      ::close(folder);
      if (error == EEXIST) return QStringLiteral("another save of it is writing it in its place and keeps one");
      why = causeOf(error);
    }
    refused << QStringLiteral("\"%1\": %2").arg(QDir::toNativeSeparators(folderPath), why);
  }
  return refused.join(QStringLiteral("; "));
}

// Each is written under a temporary name of the copy's, then the copy is
// linked under its name, which a copy already there keeps, and the content
// beside it is renamed over any that a save cut short left; both stay held
// while the save runs. The copy comes first: a copy with nothing beside it
// was cut short before it wrote the file. The folder is the program's own,
// so what a kill leaves, even before the mark, is taken by the next save.
// 0, or the error number.
int OlderContentCopy::keepIn(int folder, const QByteArray& older, const QByteArray& newer) {
  removeLeftTemporaryFiles(folder, name_, FolderOf::ProgramAlone);
  QByteArray temporary;
  const int fd = writeTemporary(folder, name_, older, temporary);
  if (fd < 0) return errno;
  int error = ::linkat(folder, temporary.constData(), folder, name_.constData(), 0) == 0 ? 0 : errno;
  ::unlinkat(folder, temporary.constData(), 0);
  if (error) {
    ::close(fd);
    return error;
  }
  const int written = writeTemporary(folder, name_, newer, temporary);
  if (written < 0 || ::renameat(folder, temporary.constData(), folder, saving_.constData()) != 0) {
    error = errno;
    if (written >= 0) ::unlinkat(folder, temporary.constData(), 0);
    ::unlinkat(folder, name_.constData(), 0);
  }
  if (error) {
    if (written >= 0) ::close(written);
    ::close(fd);
    return error;
  }
  unmarkTemporaryFile(fd);
  ::fsync(folder);
  fd_ = fd;
  savingFd_ = written;
  return 0;
}

bool OlderContentCopy::read(QByteArray& older) const { return readAll(fd_, older); }

bool OlderContentCopy::readNewer(QByteArray& newer) const {
  const int fd = ::openat(folder_, saving_.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool read = readAll(fd, newer);
  const int error = errno;
  ::close(fd);
  errno = error;
  return read;
}

QString OlderContentCopy::path() const { return QDir(folderPath_).filePath(QFile::decodeName(name_)); }

void OlderContentCopy::remove() {
  if (folder_ >= 0) {
    ::unlinkat(folder_, name_.constData(), 0);
    ::unlinkat(folder_, saving_.constData(), 0);
    ::fsync(folder_);
  }
  let();
}

// Its name with "-kept" and a number after the digest, so that the file's
// own name, and its type, end it still.
QString OlderContentCopy::setAside() {
  const qsizetype digest = name_.indexOf('-');
  for (int number = 1; number <= 100; ++number) {
    const QByteArray kept = name_.left(digest) + "-kept" + QByteArray::number(number) + name_.mid(digest);
    if (::linkat(folder_, name_.constData(), folder_, kept.constData(), 0) == 0) {
      const QString keptPath = QDir(folderPath_).filePath(QFile::decodeName(kept));
      remove();
      return keptPath;
    }
    if (errno != EEXIST) break;
  }
  const QString where = path();
  let();
  return where;
}

} // namespace vb
