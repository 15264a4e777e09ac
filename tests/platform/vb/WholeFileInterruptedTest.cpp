// Saves that do not reach their end: the writer killed in the middle, the
// power failing right after the save. The file of that name is whole, the
// older or the newer one, and nothing of the save stays in its folder.

#include "WholeFileTesting.h"

#include "platform/vb/WholeFile.h"
#include "support/FileSystemKinds.h"
#include "support/FullDisk.h"
#include "support/RefusedCalls.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testsupport::folderEntries;
using vbtest::kNewer;
using vbtest::kOlder;

const QStringList kOnlyTheFile{QStringLiteral("doc.rtf")};

// Starts saving the file at `path` and is killed after 20,000 bytes.
[[noreturn]] void killedWhileSaving(const QString& path) {
  vb::WholeFile file(path);
  file.device().write(QByteArray(20000, 'k'));
  std::raise(SIGKILL);
  std::_Exit(1);
}

// A writer killed in the middle of a save, in a child of the test that
// shares its folders; on a file system that makes unnamed files or, as
// another would, not.
void killAWriterSaving(const QString& path, bool unnamedFiles = true) {
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        if (!unnamedFiles && !testsupport::refuseUnnamedFiles()) std::_Exit(1);
        killedWhileSaving(path);
      },
      testing::KilledBySignal(SIGKILL), "");
}

// A save under way in another process, where no unnamed file is made: its
// hidden temporary file is in the folder until the save is told to finish.
class SaveUnderWay {
public:
  explicit SaveUnderWay(const QString& path) {
    if (::pipe(toSaver_) != 0 || ::pipe(fromSaver_) != 0) return;
    saver_ = ::fork();
    if (saver_ == 0) {
      char go = 0;
      if (!testsupport::refuseUnnamedFiles()) std::_Exit(1);
      vb::WholeFile file(path);
      file.device().write(kNewer);
      if (::write(fromSaver_[1], "w", 1) != 1 || ::read(toSaver_[0], &go, 1) != 1) std::_Exit(1);
      const QByteArray failure = vbtest::failureOf([&] { file.commit(); }).toUtf8();
      std::_Exit(::write(fromSaver_[1], failure.constData(), size_t(failure.size())) == failure.size() ? 0 : 1);
    }
    char written = 0;
    started_ = saver_ > 0 && ::read(fromSaver_[0], &written, 1) == 1;
  }
  ~SaveUnderWay() {
    if (saver_ <= 0) return;
    for (int fd : {toSaver_[0], toSaver_[1], fromSaver_[0], fromSaver_[1]}) ::close(fd);
    ::waitpid(saver_, nullptr, 0);
  }
  SaveUnderWay(const SaveUnderWay&) = delete;
  SaveUnderWay& operator=(const SaveUnderWay&) = delete;

  // Whether the save has written its bytes and waits.
  bool started() const { return started_; }
  // Commits the save: how it failed, empty when it did not.
  QString finish() {
    ::close(fromSaver_[1]);
    fromSaver_[1] = -1;
    if (::write(toSaver_[1], "c", 1) != 1) return QStringLiteral("not told to finish");
    QByteArray failure;
    char part[256];
    for (ssize_t read; (read = ::read(fromSaver_[0], part, sizeof part)) > 0;) failure.append(part, read);
    return QString::fromUtf8(failure);
  }

private:
  int toSaver_[2] = {-1, -1}, fromSaver_[2] = {-1, -1};
  pid_t saver_ = -1;
  bool started_ = false;
};

// The names a folder listing shows (hidden ones are not).
QStringList shownEntries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// On each kind of file system the temporary file has no name until the
// save commits: writers killed mid-save leave the older file and nothing
// else, and the next save finds the folder as it was.
TEST(WholeFileInterrupted, AWriterKilledMidSaveLeavesNothingBehind) {
  const testsupport::FileSystemKinds fileSystems;
  for (const auto& f : fileSystems.kinds()) {
    if (!f.there) continue;
    SCOPED_TRACE(f.name);
    const QString folder = QDir(f.place).filePath(QStringLiteral("files"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("doc.rtf"));
    testsupport::writeFile(path, kOlder);
    for (int writer = 0; writer < 3; ++writer) killAWriterSaving(path);
    EXPECT_EQ(testsupport::readFile(path), kOlder);
    EXPECT_EQ(folderEntries(folder), kOnlyTheFile);

    EXPECT_EQ(vbtest::failureOf([&] { vb::writeWholeFile(path, kNewer); }), QString());
    EXPECT_EQ(testsupport::readFile(path), kNewer);
    EXPECT_EQ(folderEntries(folder), kOnlyTheFile);
  }
  if (!fileSystems.missing().isEmpty()) GTEST_SKIP() << "cannot be mounted here: " << fileSystems.missing().toStdString();
}

// Where the file system makes no unnamed file, the temporary file has a
// name that a folder listing hides; it goes however the save ends, unless
// the writer is killed, and then the listing still shows the file alone.
TEST(WholeFileInterrupted, WithoutUnnamedFilesTheTemporaryFileIsHidden) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("doc.rtf"));
  testsupport::writeFile(path, kOlder);
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        if (!testsupport::refuseUnnamedFiles()) {
          std::fprintf(stderr, "unnamed files are still made\n");
          std::_Exit(1);
        }
        {
          vb::WholeFile dropped(path);
          dropped.device().write(kNewer);
        }
        QString refused;
        {
          vb::refuseWritesOverTheFileSizeLimit();
          testsupport::FileSizeLimit limit(kNewer.size() / 2);
          refused = vbtest::failureOf([&] { vb::writeWholeFile(path, kNewer); });
        }
        const QString failure = vbtest::failureOf([&] { vb::writeWholeFile(path, kNewer); });
        std::fprintf(stderr, "saved: %s; refused: %s; left: %s\n", qPrintable(failure), qPrintable(refused),
                     qPrintable(folderEntries(dir.path()).join(QLatin1Char(' '))));
        killedWhileSaving(path);
      },
      testing::KilledBySignal(SIGKILL), "saved: ; refused: .*File too large.*; left: doc.rtf\n");
  EXPECT_EQ(testsupport::readFile(path), kNewer);
  EXPECT_EQ(shownEntries(dir.path()), kOnlyTheFile);
}

// The next save of the same name removes the hidden files that killed
// saves left, whether the file system made unnamed files or not, and
// nothing else: not a name of another form or of another file's save, not
// what is not a regular file or is another user's, not the file of a save
// still under way.
TEST(WholeFileInterrupted, TheNextSaveRemovesWhatKilledSavesOfItsNameLeft) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("doc.rtf"));
  testsupport::writeFile(path, kOlder);
  for (int writer = 0; writer < 3; ++writer) killAWriterSaving(path, false);
  const QStringList killed = folderEntries(dir.path()).filter(QRegularExpression(QStringLiteral("^\\.doc\\.rtf\\.")));
  ASSERT_EQ(killed.size(), 3) << "where no unnamed file is made, each killed save leaves its hidden file";

  const auto make = [&](const char* name) {
    const QString made = dir.filePath(QLatin1String(name));
    testsupport::writeFile(made, kOlder);
    return QFile::encodeName(made);
  };
  // A save killed after naming its unnamed file, before it took the place
  // of the older file, leaves the same.
  make(".doc.rtf.Xy12Z9");
  QStringList kept{QStringLiteral("doc.rtf")};
  for (const char* name : {".doc.rtf.Xy12Z", ".doc.rtf.Xy12Z90", ".doc.rtf.Xy-2Z9", "doc.rtf.Xy12Z9", ".doc.rtf.bak.Xy12Z9",
                           ".doc.rtx.Xy12Z9", ".Doc.rtf.Xy12Z9"}) {
    make(name);
    kept << QLatin1String(name);
  }
  ASSERT_EQ(::symlink("doc.rtf", QFile::encodeName(dir.filePath(QStringLiteral(".doc.rtf.link01"))).constData()), 0);
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral(".doc.rtf.fold01")));
  kept << QStringLiteral(".doc.rtf.link01") << QStringLiteral(".doc.rtf.fold01");
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(make(".doc.rtf.user01").constData(), 12345, 12345), 0);
    kept << QStringLiteral(".doc.rtf.user01");
  }

  kept.sort();
  const auto sorted = [](QStringList names) {
    names.sort();
    return names;
  };
  const QStringList before = folderEntries(dir.path());
  SaveUnderWay underWay(path);
  ASSERT_TRUE(underWay.started());
  QStringList underWayFile = folderEntries(dir.path());
  for (const QString& name : before) underWayFile.removeOne(name);
  ASSERT_EQ(underWayFile.size(), 1) << "the hidden file of the save under way";

  EXPECT_EQ(vbtest::failureOf([&] { vb::writeWholeFile(path, kNewer); }), QString());
  EXPECT_EQ(sorted(folderEntries(dir.path())), sorted(kept + underWayFile));

  EXPECT_EQ(underWay.finish(), QString());
  EXPECT_EQ(sorted(folderEntries(dir.path())), kept);
  EXPECT_EQ(testsupport::readFile(path), kNewer);
}

// The power fails right after the save: the disk holds the new file, not
// the older one, and nothing else.
TEST(WholeFileInterrupted, APowerCutRightAfterTheSaveKeepsTheNewFile) {
  testsupport::DiskImageFileSystem disk(testsupport::DiskImageFileSystem::Format::JournaledExt4);
  if (!disk.mounted()) GTEST_SKIP() << "a disk image cannot be mounted here";
  const QString folder = QDir(disk.path()).filePath(QStringLiteral("files"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString path = QDir(folder).filePath(QStringLiteral("doc.rtf"));
  testsupport::writeFile(path, kOlder);
  ::sync(); // the older file is on the disk

  vb::writeWholeFile(path, kNewer);
  ASSERT_TRUE(disk.crash());
  EXPECT_EQ(testsupport::readFile(path), kNewer);
  EXPECT_EQ(folderEntries(folder), kOnlyTheFile);
}
