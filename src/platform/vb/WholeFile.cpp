#include "platform/vb/WholeFile.h"

#include "platform/vb/CutSave.h"
#include "platform/vb/ExtendedAttributes.h"
#include "platform/vb/FileBytes.h"
#include "platform/vb/OlderContentCopy.h"
#include "platform/vb/TemporaryNames.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vb {
namespace {

// The file a name stands for: a symbolic link is followed to the file it
// names, which is written (the link stays a link).
QString followLinks(const QString& path) {
  QFileInfo file(path);
  for (int depth = 0; depth < 128 && file.isSymLink(); ++depth) file.setFile(file.symLinkTarget());
  return file.isSymLink() ? path : file.filePath();
}

} // namespace

// Passes every write on to the file, whole: a write the system takes only
// in part is continued, a write it refuses keeps its cause.
class WholeFile::Device : public QIODevice {
public:
  explicit Device(const QString& path) : path_(path) {
    if (path.isEmpty()) fail(QStringLiteral("no file name was given"));
    target_ = QFile::encodeName(followLinks(path));
    if (::stat(target_.constData(), &older_) != 0) {
      if (errno != ENOENT) fail(causeOf(errno));
      startBeside();
    } else if (S_ISDIR(older_.st_mode)) {
      fail(QStringLiteral("a folder of that name is there"));
    } else if (S_ISREG(older_.st_mode)) {
      if (::faccessat(AT_FDCWD, target_.constData(), W_OK, AT_EACCESS) != 0) fail(causeOf(errno));
      replaces_ = true;
      startBeside();
    } else {
      openDevice();
    }
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  }

  ~Device() override {
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.isEmpty()) ::unlinkat(folder_, temporary_.constData(), 0);
    if (folder_ >= 0) ::close(folder_);
  }

  bool touched() const { return touched_; }

  // What a save of the file cut short left is settled first, whatever
  // becomes of this one.
  void commit() {
    if (replaces_) settleWhatACutSaveLeft();
    if (!cause_.isEmpty()) fail(cause_);
    switch (way_) {
    case Way::Device: closeFile(); break;
    case Way::Beside: putInPlace(); break;
    case Way::InPlace: writeInPlace(); break;
    }
    close();
    if (!keptCopy_.isEmpty()) raiseWritten(QStringLiteral("."));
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

  // The message says what the file holds: by default what it held when the
  // save was committed, and a copy of its older content kept for the user.
  [[noreturn]] void fail(const QString& cause, const QString& outcome = QString()) const {
    const QString holds = outcome.isEmpty() ? holds_ : outcome;
    Raise(err::PathFileAccessError, QStringLiteral("Could not write the file \"%1\": %2. %3")
                                            .arg(QDir::toNativeSeparators(path_), cause, holds) + keptCopy_);
  }

  // The file is written and in its place; `what` is still to be told.
  [[noreturn]] void raiseWritten(const QString& what) const {
    Raise(err::PathFileAccessError,
          QStringLiteral("The file \"%1\" was written%2").arg(QDir::toNativeSeparators(path_), what) + keptCopy_);
  }

  // A device is opened without waiting (a port waits for its line); a pipe
  // or a socket is refused, as writing to it waits for whoever reads it.
  void openDevice() {
    if (S_ISFIFO(older_.st_mode)) fail(QStringLiteral("it is a named pipe, not a file"));
    if (S_ISSOCK(older_.st_mode)) fail(QStringLiteral("it is a socket, not a file"));
    way_ = Way::Device;
    fd_ = ::open(target_.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) fail(causeOf(errno));
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags != -1) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
  }

  // The temporary file beside the file: unnamed where the file system
  // makes such a file and it can be named at the end, so that nothing of it
  // is seen, or is left after a crash, until it takes the file's place; else
  // under a hidden name. It is reached from its folder by its name alone, as
  // the path to it may be longer than the system takes. A folder that takes
  // no new file leaves a file of its own to be written in its place.
  void startBeside() {
    way_ = Way::Beside;
    const QFileInfo target(QFile::decodeName(target_));
    name_ = QFile::encodeName(target.fileName());
    folder_ = ::open(QFile::encodeName(target.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) fail(causeOf(errno));
    // Private to its writer until it has the older file's owner and permissions.
    const mode_t mode = replaces_ ? 0600 : 0666;
    fd_ = ::openat(folder_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    if (fd_ >= 0 && !canBeNamed()) {
      ::close(fd_);
      fd_ = -1;
      errno = EOPNOTSUPP;
    }
    if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR)) {
      temporary_ = underAFreeName(folder_, name_, [&](const QByteArray& name) {
        fd_ = ::openat(folder_, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        return fd_ < 0 ? -1 : 0;
      });
    }
    if (fd_ >= 0) {
      claimTemporaryFile(fd_, name_);
      return;
    }
    const int error = errno;
    if (replaces_ && (error == EACCES || error == EPERM || error == ENAMETOOLONG)) {
      way_ = Way::InPlace;
      besideRefused_ = causeOf(error);
      inPlaceBecause_ = QStringLiteral("its folder takes no new file");
      return;
    }
    ::close(std::exchange(folder_, -1)); // no destructor runs for a writer that was not started
    fail(causeOf(error));
  }

  // Links the unnamed file as `name` in the folder: through /proc, which
  // names the open file, or where /proc is missing the file itself, which
  // Linux before 6.10 allows to privileged users alone. 0, or -1 with errno.
  int linkTemporary(const char* name) const {
    const QByteArray open = "/proc/self/fd/" + QByteArray::number(fd_);
    if (::linkat(AT_FDCWD, open.constData(), folder_, name, AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno != ENOENT) return -1;
    return ::linkat(fd_, "", folder_, name, AT_EMPTY_PATH);
  }

  // Whether the unnamed file can take a name at the end: where a link
  // works, linking it as "." is refused as a name that is taken.
  bool canBeNamed() const { return linkTemporary(".") != 0 && errno == EEXIST; }

  // The older file's owner and group, as far as the system lets this user
  // give them (root gives both, a member of the file's group the group),
  // its access list and extended attributes, then its permissions, which a
  // change of owner may have cleared (an attribute is given first: writing
  // one needs a permission the older file's may not give). 0, or the error
  // that kept an attribute from the temporary file.
  int takeOwnerAndAttributes() {
    if (::fchown(fd_, older_.st_uid, older_.st_gid) != 0) ::fchown(fd_, uid_t(-1), older_.st_gid);
    if (const int error = giveExtendedAttributes(target_.constData(), fd_)) return error;
    ::fchmod(fd_, older_.st_mode & 07777);
    return 0;
  }

  // The written file takes the place of the file of its name, whole, with
  // the older file's owner and attributes. What can fail or take time comes
  // before the temporary file is named, so that a writer killed meanwhile
  // leaves as little as it can; what earlier killed saves of this name left
  // goes first. The mark comes off once the file is in its place: a writer
  // killed before leaves its file marked, for the next save to remove.
  // Where the folder lets the file be written but not replaced, the content
  // is written over it instead: a sticky folder (as the temporary folder
  // is) holding another user's file, a disk too full for one more name in
  // the folder (an unnamed file is named only now), an attribute the
  // temporary file cannot be given.
  void putInPlace() {
    removeLeftTemporaryFiles(folder_, name_);
    if (replaces_) {
      if (const int error = takeOwnerAndAttributes()) {
        writeOverInstead(error, QStringLiteral("its attributes cannot be given to another file"));
        return;
      }
    }
    if (::fsync(fd_) != 0) fail(causeOf(errno));
    if (temporary_.isEmpty() && !nameTemporary()) {
      const int error = errno;
      if (!replaces_ || (error != ENOSPC && error != EDQUOT)) fail(causeOf(error));
      writeOverInstead(error, QStringLiteral("its folder has no room for another name"));
      return;
    }
    if (::renameat(folder_, temporary_.constData(), folder_, name_.constData()) != 0) {
      const int error = errno;
      if (!replaces_ || error != EPERM) fail(causeOf(error));
      writeOverInstead(error, QStringLiteral("its folder does not let it be replaced"));
      return;
    }
    temporary_.clear();
    unmarkTemporaryFile(fd_);
    syncFolder();
    closeWritten();
  }

  // The unnamed file takes a hidden name beside the file, for the rename
  // to put in the file's place (a link cannot replace a file). Whether it
  // has a name; errno says why not.
  bool nameTemporary() {
    temporary_ = underAFreeName(folder_, name_, [&](const QByteArray& name) { return linkTemporary(name.constData()); });
    return !temporary_.isEmpty();
  }

  // The temporary file's content written over the file instead; the
  // temporary file goes first, freeing its room for it.
  void writeOverInstead(int refused, const QString& because) {
    content_ = readBack();
    if (!temporary_.isEmpty()) ::unlinkat(folder_, temporary_.constData(), 0);
    temporary_.clear();
    closeFile();
    besideRefused_ = causeOf(refused);
    inPlaceBecause_ = because;
    writeInPlace();
  }

  // The bytes written to the temporary file.
  QByteArray readBack() const {
    QByteArray bytes;
    if (!vb::readAll(fd_, bytes)) fail(causeOf(errno));
    return bytes;
  }

  // Until the folder is on the disk, a crash could bring the older file
  // back. The file has taken its place by now: a folder that cannot be
  // synced (some file systems cannot) is left to the system to write.
  void syncFolder() const {
    const int folder = ::openat(folder_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
  }

  // Writes the content over the file. The room for it is set aside first,
  // so that a limit on file sizes, or a full disk, refuses it before any
  // byte of the older file is written over; a file system that cannot set
  // room aside is not written in place at all. A copy of the older content
  // is kept meanwhile (a file that cannot be read, or a copy that cannot be
  // made, is not written in place): a copy-on-write file system takes new
  // room for every byte written over another, which setting room aside
  // does not hold, and a disk may fail or the saver be killed in the middle.
  void writeInPlace() {
    fd_ = ::open(target_.constData(), O_RDWR | O_CLOEXEC);
    if (fd_ < 0 && errno != EACCES) fail(causeOf(errno));
    const qint64 size = content_.size();
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && rlim_t(size) > limit.rlim_cur)
      fail(causeOf(EFBIG));
    if (fd_ >= 0 && size > 0 && ::fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, off_t(size)) != 0) {
      if (errno != EOPNOTSUPP && errno != ENOSYS) fail(causeOf(errno));
      fail(QStringLiteral("%1 (%2), and its file system cannot set aside the room to write it in its place")
               .arg(besideRefused_, inPlaceBecause_));
    }
    QByteArray older;
    OlderContentCopy copy(target_);
    const QString notKept = fd_ < 0                     ? causeOf(EACCES)
                            : !vb::readAll(fd_, older) ? causeOf(errno)
                                                       : copy.keep(older, content_);
    if (!notKept.isEmpty()) {
      fail(QStringLiteral("%1 (%2), and no copy of its older content could be kept to write it in its place: %3")
               .arg(besideRefused_, inPlaceBecause_, notKept));
    }
    qint64 written = 0;
    int error = writeAll(fd_, content_.constData(), size, 0, &written);
    qint64 changed = written;
    if (!error) {
      changed = std::max(size, qint64(older.size())); // cutting it to its new length changes the rest
      if (::ftruncate(fd_, off_t(size)) != 0 || ::fsync(fd_) != 0) error = errno;
    }
    if (error) giveBackTheOlderContent(error, older, changed, copy);
    copy.remove();
    closeWritten();
  }

  // The write over the file failed after `changed` bytes: the older content
  // goes back over them, and the message says what the file holds; where
  // it cannot go back, the message names its copy, which stays.
  [[noreturn]] void giveBackTheOlderContent(int error, const QByteArray& older, qint64 changed, OlderContentCopy& copy) {
    if (changed == 0) {
      copy.remove();
      fail(causeOf(error));
    }
    if (const int backError = writeBack(fd_, older, changed)) {
      fail(causeOf(error), QStringLiteral("It was being written in its place (%1) and is incomplete now; its older "
                                          "content could not be written back (%2) and is kept in \"%3\".")
                               .arg(inPlaceBecause_, causeOf(backError), QDir::toNativeSeparators(copy.path())));
    }
    copy.remove();
    fail(causeOf(error), QStringLiteral("It was being written in its place (%1) and holds its older content again.")
                             .arg(inPlaceBecause_));
  }

  // A save of this file cut short while it wrote the file in its place
  // left a copy of its older content: where the file is torn, it gets that
  // content back, and a message says it holds it; where the file was
  // changed since, the copy is kept for the user, and every message names
  // it; where it cannot be told, the save goes no further.
  void settleWhatACutSaveLeft() {
    const CutSave left = vb::settleWhatACutSaveLeft(target_);
    switch (left.left) {
    case CutSave::Left::Nothing:
    case CutSave::Left::Whole: break;
    case CutSave::Left::GivenBack:
      holds_ = QStringLiteral("A save of it that was cut short had left it incomplete: it holds its older content again.");
      break;
    case CutSave::Left::SetAside:
      keptCopy_ = QStringLiteral(" The content it had before a save of it that was cut short is kept in \"%1\", not "
                                 "written back: the file was changed after that save.")
                      .arg(QDir::toNativeSeparators(left.copy));
      break;
    case CutSave::Left::Unsettled:
      fail(causeOf(left.error), QStringLiteral("A save of it that was cut short while writing it in its place may have "
                                               "left it incomplete; its older content is kept in \"%1\".")
                                    .arg(QDir::toNativeSeparators(left.copy)));
    }
  }

  void closeFile() {
    if (::close(std::exchange(fd_, -1)) != 0) fail(causeOf(errno));
  }

  // The file is written and in its place: a close that fails now (a network
  // file system may report a failed write only then) has not kept the
  // older file, and the message says what is so.
  void closeWritten() {
    if (::close(std::exchange(fd_, -1)) != 0)
      raiseWritten(QStringLiteral(", but closing it failed: %1.").arg(causeOf(errno)));
  }

  QString path_;
  QByteArray target_; // the file written, links followed
  struct stat older_ {}; // the file of that name, where there is one
  int folder_ = -1;   // the target's folder, held open while written beside it
  QByteArray name_;   // the target's name in it
  Way way_ = Way::Beside;
  bool replaces_ = false; // a file of that name is there
  int fd_ = -1;
  QByteArray temporary_; // the temporary file's name in the folder while it has one
  QByteArray content_;   // written in place: the content until the end
  QString besideRefused_, inPlaceBecause_;
  QString holds_ = QStringLiteral("Any file of that name is left as it was.");
  QString keptCopy_; // a sentence naming the copy a cut save left, set aside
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

// A handler that does nothing, not the signal ignored: an ignored signal
// stays ignored in every program the viewer starts, a handled one is back
// at its default there.
void refuseWritesOverTheFileSizeLimit() {
  struct sigaction action {};
  action.sa_handler = [](int) {};
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGXFSZ, &action, nullptr);
}

} // namespace vb
