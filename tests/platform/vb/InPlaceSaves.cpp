/*
 * Supplies the tests that make a save write over a file in its place. OlderFile lays out the older
 * file and sets the permissions of its folder for one of the two InPlace ways. saveInChild forks a
 * child that becomes the saver and runs the save, while the parent may kill or pause it. filesIn,
 * filesHolding and namedCopy then find the copies of older content that the save kept. A pipe
 * carries one start byte, then the failure text, from the child to the parent. fillAllBut leaves
 * only a chosen amount of room on the disk.
 */
#include "InPlaceSaves.h"

#include "WholeFileTesting.h"

#include "support/FullDisk.h"
#include "support/TestSupport.h"
#include "support/UserRights.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vbtest {

// Each kilobyte starts with the digit of its index mod 10, and the rest is the letter. For
// content('a', 12), bytes 0 and 10240 are '0' and bytes 1024 and 11264 are '1', so a half-written
// file shows which kilobytes came from which content.
QByteArray content(char letter, qsizetype kilobytes) {
  QByteArray bytes(kilobytes * 1024, letter);
  for (qsizetype at = 0; at < bytes.size(); at += 1024) bytes[at] = char('0' + (at / 1024) % 10);
  return bytes;
}

OlderFile::OlderFile(const QString& place, const InPlace& way, const QByteArray& older) : way_(way) {
  // The counter gives each OlderFile its own folder under the same place: in-place-1, in-place-2,
  // and so on.
  static int number = 0;
  folder_ = QDir(place).filePath(QStringLiteral("in-place-%1").arg(++number));
  path_ = QDir(folder_).filePath(QStringLiteral("doc.rtf"));
  QDir().mkpath(folder_);
  testsupport::writeFile(path_, older);
  const QByteArray folder = QFile::encodeName(folder_), file = QFile::encodeName(path_);
  // The file goes to kOwner in group kShared with mode 0666, so the saver may write it. The folder
  // becomes sticky and world-writable (01777), so the saver may make files there but may not
  // replace kOwner's file. The cache folder belongs to kSaver. made_ is true only if every step
  // succeeded.
  if (way.sticky) {
    made_ = ::chown(file.constData(), kOwner, kShared) == 0 && ::chmod(file.constData(), 0666) == 0 &&
            ::chmod(folder.constData(), 01777) == 0 && QDir().mkpath(cache_.path()) &&
            ::chown(QFile::encodeName(cache_.path()).constData(), kSaver, kShared) == 0;
  } else {
    // Mode 0555 lets no new file be made in the folder.
    made_ = ::chmod(folder.constData(), 0555) == 0;
  }
}

// Gives write permission back to the folder, which the read-only way took away.
OlderFile::~OlderFile() { ::chmod(QFile::encodeName(folder_).constData(), 0755); }

bool OlderFile::becomeSaver() const {
  // In the read-only way the child keeps its own user and only drops root rights, so the 0555
  // folder binds it. The object is allocated and never freed, so it is not destroyed before the
  // child ends.
  if (!way_.sticky) return (new testsupport::WithoutRootRights)->held();
  ::setenv("XDG_CACHE_HOME", QFile::encodeName(cache_.path()).constData(), 1);
  return testsupport::becomeUser(kSaver, kShared, {kShared});
}

QString OlderFile::cacheFolder() const {
  // In the sticky way the copies go to the cache made for kSaver; otherwise they go to this
  // process's XDG_CACHE_HOME.
  return way_.sticky ? cache_.path() : qEnvironmentVariable("XDG_CACHE_HOME");
}

namespace {

// Puts what the file system at `place` holds on its disk, which gives it
// back the room of files removed.
void syncDisk(const QString& place) {
  // The folder is opened only to have a descriptor that syncfs can take.
  const int fd = ::open(QFile::encodeName(place).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ::syncfs(fd);
  ::close(fd);
}

} // namespace

// The spare file holds back `leave` bytes while fillRoom takes the rest. Removing it and syncing
// gives that room back, so roughly `leave` bytes stay free.
void fillAllBut(const QString& place, qint64 leave) {
  const QString spare = QDir(place).filePath(QStringLiteral("spare"));
  if (leave > 0) testsupport::writeFile(spare, QByteArray(leave, 's'));
  syncDisk(place);
  testsupport::fillRoom(place);
  QFile::remove(spare);
  syncDisk(place);
}

Meanwhile killAfter(std::chrono::microseconds after) {
  // SIGKILL cannot be caught, so the save stops wherever it is once `after` has passed.
  return [after](pid_t child) {
    std::this_thread::sleep_for(after);
    ::kill(child, SIGKILL);
  };
}

Meanwhile whileStopped(const std::function<void()>& action) {
  return [action](pid_t child) {
    int status = 0;
    // With WUNTRACED, waitpid reports a stop as well as an exit, and anything but a stop counts as
    // a failure.
    if (::waitpid(child, &status, WUNTRACED) != child || !WIFSTOPPED(status)) {
      ADD_FAILURE() << "the saver did not stop";
      return;
    }
    action();
    ::kill(child, SIGCONT);
  };
}

Ended saveInChild(const std::function<bool()>& prepare, const std::function<void()>& save, const Meanwhile& meanwhile) {
  int channel[2];
  if (::pipe(channel) != 0) return QStringLiteral("no pipe");
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    // Exit status 2 means the child could not become the saver. _Exit skips atexit handlers and
    // static destructors in the forked child.
    if (!prepare()) std::_Exit(2);
    // The start byte tells the parent that the save is about to begin, so `meanwhile` does not act
    // before it.
    if (::write(channel[1], "s", 1) != 1) std::_Exit(2);
    const QByteArray failure = failureOf(save).toUtf8();
    // The child exits 0 only when the whole failure text reached the pipe; empty text means the
    // save succeeded.
    std::_Exit(::write(channel[1], failure.constData(), size_t(failure.size())) == failure.size() ? 0 : 2);
  }
  ::close(channel[1]);
  char started = 0;
  // `meanwhile` runs only when the start byte arrived. If the fork failed, child is -1 and nothing
  // is read or waited for.
  if (child > 0 && ::read(channel[0], &started, 1) == 1 && meanwhile) meanwhile(child);
  QByteArray told;
  char part[512];
  // Reading ends at end of file, which comes once the child's write end closes as it exits or is
  // killed.
  for (ssize_t read; (read = ::read(channel[0], part, sizeof part)) > 0;) told.append(part, read);
  ::close(channel[0]);
  int status = 0;
  if (child > 0) ::waitpid(child, &status, 0);
  // A child ended by any signal gives nullopt. After a failed fork, status stays 0, so the next
  // check reports that the saver did not run.
  if (WIFSIGNALED(status)) return std::nullopt;
  if (started != 's' || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return QStringLiteral("the saver did not run");
  return QString::fromUtf8(told);
}

QStringList filesIn(const QString& folder) {
  QStringList all;
  // Hidden files are included and the list is sorted, so tests can compare it with a fixed list.
  QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (files.hasNext()) all << files.next();
  all.sort();
  return all;
}

QStringList filesHolding(const QString& folder, const QByteArray& bytes) {
  QStringList found;
  for (const QString& file : filesIn(folder))
    if (testsupport::readFile(file) == bytes) found << file;
  return found;
}

QString namedCopy(const QString& failure) {
  // captured(1) is empty when the message names no copy.
  return QRegularExpression(QStringLiteral("kept in \"([^\"]+)\"")).match(failure).captured(1);
}

} // namespace vbtest
