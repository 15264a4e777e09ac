/*
 * Makes writes fail on purpose: a soft limit on file size, the always-full device, a 512 KB tmpfs,
 * and small disk images formatted and loop-mounted with the system's mkfs and mount tools. Each
 * mounting type remembers whether it got mounted, and its destructor unmounts only then. fillRoom
 * writes a filler file until the disk refuses. The disk image also runs out of names, and it can
 * be shut down as in a power cut and mounted again.
 */
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <fcntl.h>
#include <linux/types.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

// Only the soft limit moves. A value above the hard limit makes setrlimit fail, and active_ then
// stays false, so nothing is restored.
FileSizeLimit::FileSizeLimit(long long bytes) {
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0) return;
  previousSoft_ = static_cast<long long>(limit.rlim_cur);
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  active_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit{};
  if (active_ && getrlimit(RLIMIT_FSIZE, &limit) == 0) {
    limit.rlim_cur = static_cast<rlim_t>(previousSoft_);
    setrlimit(RLIMIT_FSIZE, &limit);
  }
}

QString fullDevice() {
  struct stat info {};
  if (stat("/dev/full", &info) != 0 || !S_ISCHR(info.st_mode)) return QString();
  return QStringLiteral("/dev/full");
}

SmallFileSystem::SmallFileSystem() {
  if (!dir_.isValid()) return;
  // Needs the right to mount; without it mounted_ stays false and the folder is an ordinary
  // temporary one.
  mounted_ = mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                   "size=512k,mode=0700") == 0;
}

SmallFileSystem::~SmallFileSystem() {
  if (mounted_) umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

void fillRoom(const QString& folder) {
  QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
  // Unbuffered, each write goes to the file at once, so the loops stop at the first write that is
  // refused.
  if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return;
  const QByteArray block(4096, 'f');
  while (filler.write(block) > 0) {
  }
  // The last pages of the room go byte by byte.
  while (filler.write("f", 1) > 0) {
  }
}

namespace {

bool run(const QString& program, const QStringList& arguments) {
  QString found = QStandardPaths::findExecutable(program);
  // Tools such as mkfs may lie outside an ordinary user's PATH, so the sbin folders are searched
  // too.
  if (found.isEmpty()) found = QStandardPaths::findExecutable(program, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
  if (found.isEmpty()) return false;
  QProcess process;
  process.start(found, arguments);
  // Counts as success only for a normal exit with code 0 within 30 seconds.
  return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

void SmallFileSystem::fill() { fillRoom(dir_.path()); }

DiskImageFileSystem::DiskImageFileSystem(Format format) {
  if (!dir_.isValid() || !QDir().mkpath(path())) return;
  QFile file(image());
  const qint64 megabytes = format == Format::Btrfs ? 16 : format == Format::JournaledExt4 ? 8 : 2;
  if (!file.open(QIODevice::WriteOnly) || !file.resize(megabytes * 1024 * 1024)) return;
  file.close();
  if (format == Format::Btrfs) {
    // Data and metadata share their room, as on a disk this small they must.
    mounted_ = run(QStringLiteral("mkfs.btrfs"), {QStringLiteral("-q"), QStringLiteral("--mixed"), image()}) && mountImage();
    return;
  }
  QStringList options{QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-b"), QStringLiteral("1024")};
  // Every format but the journaled one gets only 256 inodes, so names run out soon after bytes.
  if (format != Format::JournaledExt4) options << QStringLiteral("-N") << QStringLiteral("256");
  if (format == Format::Ext4) options << QStringLiteral("-O") << QStringLiteral("^has_journal");
  const QString mkfs = format == Format::Ext2 ? QStringLiteral("mkfs.ext2") : QStringLiteral("mkfs.ext4");
  mounted_ = run(mkfs, options << image()) && mountImage();
}

DiskImageFileSystem::~DiskImageFileSystem() {
  if (mounted_) umount2(QFile::encodeName(path()).constData(), MNT_DETACH);
}

bool DiskImageFileSystem::mountImage() {
  return run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), image(), path()});
}

bool DiskImageFileSystem::crash() {
  if (!mounted_) return false;
  // The shutdown that file-system test suites use to stand for a power cut:
  // the journal is not flushed, nothing more reaches the disk.
  constexpr unsigned long kShutdown = _IOR('X', 125, __u32);
  constexpr __u32 kWithoutFlushingTheJournal = 2;
  const int folder = ::open(QFile::encodeName(path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return false;
  __u32 how = kWithoutFlushingTheJournal;
  const bool stopped = ::ioctl(folder, kShutdown, &how) == 0;
  ::close(folder);
  // A plain unmount, not a detached one, so a busy file system makes this return false with
  // mounted_ left as it was.
  if (umount2(QFile::encodeName(path()).constData(), 0) != 0) return false;
  mounted_ = mountImage();
  return stopped && mounted_;
}

void DiskImageFileSystem::fill(const QString& folder) {
  fillRoom(path());
  // Makes empty files named 0, 1, 2 and on until one cannot be made, which uses up the names left.
  for (int i = 0; i < 100000; ++i) {
    QFile name(QDir(folder).filePath(QString::number(i)));
    if (!name.open(QIODevice::WriteOnly)) return;
  }
}

} // namespace testsupport
