#include "platform/vb/WholeFile.h"

#include "platform/vb/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <csignal>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {
namespace {

QString causeOf(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The file a name stands for: a symbolic link is followed to the file it
// names, which is written (the link stays a link).
QString followLinks(const QString& path) {
  QFileInfo file(path);
  for (int depth = 0; depth < 128 && file.isSymLink(); ++depth) file.setFile(file.symLinkTarget());
  return file.isSymLink() ? path : file.filePath();
}

// Writes all the bytes, a part at a time as the system takes them; the
// error number, or 0.
int writeAll(int fd, const char* data, qint64 length, off_t at = -1) {
  for (qint64 done = 0; done < length;) {
    const ssize_t written = at < 0 ? ::write(fd, data + done, size_t(length - done))
                                   : ::pwrite(fd, data + done, size_t(length - done), at + off_t(done));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : ENOSPC;
    done += written;
  }
  return 0;
}

// A name for the temporary file beside `name` that the file system takes:
// the name cut short enough for its random ending (at a whole letter).
QByteArray temporaryName(const QByteArray& folder, const QByteArray& name) {
  const long longest = ::pathconf(folder.constData(), _PC_NAME_MAX);
  const qsizetype room = (longest > 0 ? longest : 255) - 7;
  qsizetype keep = std::min(name.size(), room);
  while (keep > 0 && keep < name.size() && (uchar(name[keep]) & 0xC0) == 0x80) --keep;
  static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  QByteArray ending(".");
  for (int i = 0; i < 6; ++i) ending += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
  return name.left(keep) + ending;
}

} // namespace

// Passes every write on to the file, whole: a write the system takes only
// in part is continued, a write it refuses keeps its cause.
class WholeFile::Device : public QIODevice {
public:
  explicit Device(const QString& path) : path_(path) {
    if (path.isEmpty()) fail(QStringLiteral("no file name was given"));
    target_ = QFile::encodeName(followLinks(path));
    struct stat info {};
    if (::stat(target_.constData(), &info) != 0) {
      if (errno != ENOENT) fail(causeOf(errno));
      startBeside(-1);
    } else if (S_ISDIR(info.st_mode)) {
      fail(QStringLiteral("a folder of that name is there"));
    } else if (S_ISREG(info.st_mode)) {
      if (::faccessat(AT_FDCWD, target_.constData(), W_OK, AT_EACCESS) != 0) fail(causeOf(errno));
      startBeside(int(info.st_mode & 07777));
    } else {
      openDevice(info);
    }
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  }

  ~Device() override {
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.isEmpty()) ::unlink(temporary_.constData());
  }

  bool touched() const { return touched_; }

  void commit() {
    if (!cause_.isEmpty()) fail(cause_);
    switch (way_) {
    case Way::Device: closeFile(); break;
    case Way::Beside:
      if (::fsync(fd_) != 0) fail(causeOf(errno));
      closeFile();
      if (::rename(temporary_.constData(), target_.constData()) != 0) fail(causeOf(errno));
      temporary_.clear();
      break;
    case Way::InPlace: writeInPlace(); break;
    }
    close();
  }

protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 length) override {
    touched_ = true;
    if (!cause_.isEmpty()) return -1;
    if (way_ == Way::InPlace) {
      content_.append(data, length);
      return length;
    }
    if (const int error = writeAll(fd_, data, length)) {
      cause_ = causeOf(error);
      return -1;
    }
    return length;
  }

private:
  // Device: a device in the file system's place, written directly.
  // Beside: a temporary file beside the file, put in its place at the end.
  // InPlace: the content kept until the end, then written over the file.
  enum class Way { Device, Beside, InPlace };

  [[noreturn]] void fail(const QString& cause,
                         const QString& outcome = QStringLiteral("Any file of that name is left as it was.")) const {
    Raise(err::PathFileAccessError, QStringLiteral("Could not write the file \"%1\": %2. %3")
                                        .arg(QDir::toNativeSeparators(path_), cause, outcome));
  }

  // A device is opened without waiting (a port waits for its line); a pipe
  // or a socket is refused, as writing to it waits for whoever reads it.
  void openDevice(const struct stat& info) {
    if (S_ISFIFO(info.st_mode)) fail(QStringLiteral("it is a named pipe, not a file"));
    if (S_ISSOCK(info.st_mode)) fail(QStringLiteral("it is a socket, not a file"));
    way_ = Way::Device;
    fd_ = ::open(target_.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) fail(causeOf(errno));
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags != -1) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
  }

  // The temporary file beside the file, with the file's permissions (`mode`,
  // -1 for a new file). A folder that takes no new file leaves the file of
  // its own to be written in its place.
  void startBeside(int mode) {
    way_ = Way::Beside;
    const QFileInfo target(QFile::decodeName(target_));
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    const QByteArray name = QFile::encodeName(target.fileName());
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
      const QByteArray temporary = folder + '/' + temporaryName(folder, name);
      fd_ = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0) temporary_ = temporary;
      else if (errno != EEXIST) break;
    }
    if (fd_ >= 0) {
      if (mode >= 0) ::fchmod(fd_, mode_t(mode));
      return;
    }
    const int error = errno;
    if (mode >= 0 && (error == EACCES || error == EPERM || error == ENAMETOOLONG)) {
      way_ = Way::InPlace;
      besideRefused_ = causeOf(error);
      return;
    }
    fail(causeOf(error));
  }

  // Writes the content over the file. The room for it is set aside first,
  // so that a full disk or a limit on file sizes refuses it before any byte
  // of the older file is written over; a file system that cannot set room
  // aside is not written in place at all.
  void writeInPlace() {
    fd_ = ::open(target_.constData(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0) fail(causeOf(errno));
    const qint64 size = content_.size();
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && rlim_t(size) > limit.rlim_cur)
      fail(causeOf(EFBIG));
    if (size > 0 && ::fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, off_t(size)) != 0) {
      if (errno != EOPNOTSUPP && errno != ENOSYS) fail(causeOf(errno));
      fail(QStringLiteral("%1 in its folder, and its file system cannot set aside the room to write it in its place")
               .arg(besideRefused_));
    }
    const QString incomplete = QStringLiteral("It was being written in its place (its folder takes no new file) "
                                              "and is incomplete now.");
    if (const int error = writeAll(fd_, content_.constData(), size, 0)) fail(causeOf(error), incomplete);
    if (::ftruncate(fd_, off_t(size)) != 0 || ::fsync(fd_) != 0) fail(causeOf(errno), incomplete);
    closeFile();
  }

  void closeFile() {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail(causeOf(errno));
  }

  QString path_;
  QByteArray target_;    // the file written, links followed
  Way way_ = Way::Beside;
  int fd_ = -1;
  QByteArray temporary_; // the temporary file while it is there
  QByteArray content_;   // written in place: the content until the end
  QString besideRefused_;
  QString cause_;
  bool touched_ = false;
};

WholeFile::WholeFile(const QString& path) : device_(std::make_unique<Device>(path)) {}

// A file not committed is dropped with its temporary file.
WholeFile::~WholeFile() = default;

QIODevice& WholeFile::device() { return *device_; }

bool WholeFile::touched() const { return device_->touched(); }

void WholeFile::commit() { device_->commit(); }

void writeWholeFile(const QString& path, QByteArrayView bytes) {
  WholeFile file(path);
  file.device().write(bytes.data(), bytes.size());
  file.commit();
}

void refuseWritesOverTheFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

} // namespace vb
