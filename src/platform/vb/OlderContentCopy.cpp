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

// The folder at `path`, made where asked, where it is a real folder of this
// user's (another user's folder under that name, in the temporary folder,
// is not used); it is made private. Open, or -1 with errno.
int openFolder(const QString& path, bool make) {
  const QByteArray name = QFile::encodeName(path);
  if (make) {
    QDir().mkpath(QFileInfo(path).path());
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) return -1;
  }
  const int folder = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return -1;
  struct stat info {};
  if (::fstat(folder, &info) != 0 || info.st_uid != ::geteuid() ||
      ((info.st_mode & 077) != 0 && ::fchmod(folder, 0700) != 0)) {
    ::close(folder);
    errno = EACCES;
    return -1;
  }
  return folder;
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

OlderContentCopy::OlderContentCopy(const QByteArray& path) : name_(copyName(path)) {}

OlderContentCopy::~OlderContentCopy() { let(); }

void OlderContentCopy::let() {
  if (fd_ >= 0) ::close(fd_);
  if (folder_ >= 0) ::close(folder_);
  fd_ = folder_ = -1;
}

bool OlderContentCopy::takeLeft() {
  for (const QString& folderPath : copyFolders()) {
    const int folder = openFolder(folderPath, false);
    if (folder < 0) continue;
    removeLeftTemporaryFiles(folder, name_, FolderOf::ProgramAlone);
    const int fd = ::openat(folder, name_.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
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

// Written under a temporary name of the copy's, marked and held as the
// writer's temporary files are, then linked under the copy's name, which a
// copy already there keeps. The folder is the program's own, so what a
// kill leaves, even before the mark, is taken by the next save.
int OlderContentCopy::keep(const QByteArray& older) {
  int error = EACCES;
  for (const QString& folderPath : copyFolders()) {
    const int folder = openFolder(folderPath, true);
    if (folder < 0) {
      error = errno;
      continue;
    }
    removeLeftTemporaryFiles(folder, name_, FolderOf::ProgramAlone);
    int fd = -1;
    const QByteArray temporary = underAFreeName(folder, name_, [&](const QByteArray& name) {
      fd = ::openat(folder, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      return fd < 0 ? -1 : 0;
    });
    if (fd >= 0) {
      claimTemporaryFile(fd, name_);
      error = writeAll(fd, older.constData(), older.size(), 0);
      if (!error && (::fsync(fd) != 0 || ::linkat(folder, temporary.constData(), folder, name_.constData(), 0) != 0))
        error = errno;
      ::unlinkat(folder, temporary.constData(), 0);
      if (!error) {
        unmarkTemporaryFile(fd);
        ::fsync(folder);
        folder_ = folder;
        fd_ = fd;
        folderPath_ = folderPath;
        return 0;
      }
      ::close(fd);
    } else {
      error = errno;
    }
    ::close(folder);
    if (error == EEXIST) return error;
  }
  return error;
}

bool OlderContentCopy::read(QByteArray& bytes) const { return readAll(fd_, bytes); }

QString OlderContentCopy::path() const { return QDir(folderPath_).filePath(QFile::decodeName(name_)); }

void OlderContentCopy::remove() {
  if (folder_ >= 0) ::unlinkat(folder_, name_.constData(), 0);
  let();
}

} // namespace vb
