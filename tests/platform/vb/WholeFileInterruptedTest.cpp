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
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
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

// A writer killed as its file, written whole and named, is about to take
// the older file's place.
void killAWriterAsItTakesThePlace(const QString& path) {
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        if (!testsupport::endAtRename()) std::_Exit(1);
        vb::writeWholeFile(path, kNewer);
        std::_Exit(1);
      },
      testing::KilledBySignal(SIGSYS), "");
}

// The older file doc.rtf in `folder`, made for it.
QString olderFileIn(const QString& folder) {
  QDir().mkpath(folder);
  const QString path = QDir(folder).filePath(QStringLiteral("doc.rtf"));
  testsupport::writeFile(path, kOlder);
  return path;
}

// The names in the folder that are not in `before`.
QStringList madeSince(const QString& folder, const QStringList& before) {
  QStringList made = folderEntries(folder);
  for (const QString& name : before) made.removeOne(name);
  return made;
}

// Whether files in the folder take extended attributes of the user.* kind.
bool takesUserAttributes(const QString& folder) {
  const QString probe = QDir(folder).filePath(QStringLiteral("attribute probe"));
  testsupport::writeFile(probe, kOlder);
  const bool takes = ::setxattr(QFile::encodeName(probe).constData(), "user.probe", "1", 1, 0) == 0;
  QFile::remove(probe);
  return takes;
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
  for (const auto& f : fileSystems.there()) {
    SCOPED_TRACE(f.name);
    const QString folder = QDir(f.place).filePath(QStringLiteral("files"));
    const QString path = olderFileIn(folder);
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
  // A save killed after naming its unnamed file, before it took the place
  // of the older file (it removes what earlier ones left, so it comes first).
  killAWriterAsItTakesThePlace(path);
  for (int writer = 0; writer < 3; ++writer) killAWriterSaving(path, false);
  const QStringList killed = madeSince(dir.path(), {QStringLiteral("doc.rtf")});
  ASSERT_EQ(killed.size(), 4) << "each killed save leaves its hidden file";

  // Names near those the killed saves left, of files that are not theirs.
  const QString left = killed.first();
  const auto otherEnding = [&](const QString& name, QChar last) { return name.left(name.size() - 1) + last; };
  const QString another = otherEnding(left, left.back() == QLatin1Char('a') ? QLatin1Char('b') : QLatin1Char('a'));
  QStringList kept{QStringLiteral("doc.rtf")};
  for (const QString& name : {left.chopped(1), left + QLatin1Char('0'), otherEnding(left, QLatin1Char('-')), left.mid(1),
                              QString(left).replace(QStringLiteral("doc.rtf"), QStringLiteral("doc.rtx")),
                              QString(left).replace(QStringLiteral("doc.rtf"), QStringLiteral("Doc.rtf"))}) {
    testsupport::writeFile(dir.filePath(name), kOlder);
    kept << name;
  }
  ASSERT_EQ(::symlink(QFile::encodeName(left).constData(), QFile::encodeName(dir.filePath(another)).constData()), 0);
  const QString folder = otherEnding(left, left.back() == QLatin1Char('9') ? QLatin1Char('8') : QLatin1Char('9'));
  ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
  kept << another << folder;
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(QFile::encodeName(dir.filePath(killed.last())).constData(), 12345, 12345), 0);
    kept << killed.last();
  }

  kept.sort();
  const auto sorted = [](QStringList names) {
    names.sort();
    return names;
  };
  const QStringList before = folderEntries(dir.path());
  SaveUnderWay underWay(path);
  ASSERT_TRUE(underWay.started());
  const QStringList underWayFile = madeSince(dir.path(), before);
  ASSERT_EQ(underWayFile.size(), 1) << "the hidden file of the save under way";

  EXPECT_EQ(vbtest::failureOf([&] { vb::writeWholeFile(path, kNewer); }), QString());
  EXPECT_EQ(sorted(folderEntries(dir.path())), sorted(kept + underWayFile));

  EXPECT_EQ(underWay.finish(), QString());
  EXPECT_EQ(sorted(folderEntries(dir.path())), kept);
  EXPECT_EQ(testsupport::readFile(path), kNewer);
}

// Files of the user's whose names look like what a killed save leaves
// stay, beside the real leftovers the next save removes: a backup, names
// other programs make with six random letters (mktemp, rsync), a file
// another program is still writing (without a lock), a second name of a
// file, a name of the very form a save gives its temporary file. On each
// kind of file system; where one takes no mark on a file (no user.*
// attributes), the leftovers may stay, the user's files stay all the same.
TEST(WholeFileInterrupted, TheNextSaveRemovesOnlyWhatKilledSavesLeft) {
  const testsupport::FileSystemKinds fileSystems;
  for (const auto& f : fileSystems.there()) {
    SCOPED_TRACE(f.name);
    const QString folder = QDir(f.place).filePath(QStringLiteral("files"));
    const QString path = olderFileIn(folder);
    const QString notes = QDir(folder).filePath(QStringLiteral("notes.txt"));
    testsupport::writeFile(notes, "notes");
    const QStringList before = folderEntries(folder);
    // (The save that reaches the rename removes what earlier ones left.)
    killAWriterAsItTakesThePlace(path);
    killAWriterSaving(path, false);
    const QStringList leftovers = madeSince(folder, before);
    ASSERT_EQ(leftovers.size(), 2) << "each killed save leaves its hidden file";

    // The user's files: each holds its own name as its content.
    QString ofTheForm = leftovers.first();
    ofTheForm.back() = ofTheForm.back() == QLatin1Char('a') ? QLatin1Char('b') : QLatin1Char('a');
    const QStringList users{QStringLiteral(".doc.rtf.backup"), QStringLiteral(".doc.rtf.a1B2c3"),
                            QStringLiteral(".doc.rtf.v2copy"), ofTheForm};
    for (const QString& name : users) testsupport::writeFile(QDir(folder).filePath(name), name.toUtf8());
    const QString secondName = QDir(folder).filePath(QStringLiteral(".doc.rtf.Xy12Z9"));
    ASSERT_EQ(::link(QFile::encodeName(notes).constData(), QFile::encodeName(secondName).constData()), 0);
    QFile beingWritten(QDir(folder).filePath(QStringLiteral(".doc.rtf.openrw")));
    ASSERT_TRUE(beingWritten.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    ASSERT_EQ(beingWritten.write("first part, "), 12);

    EXPECT_EQ(vbtest::failureOf([&] { vb::writeWholeFile(path, kNewer); }), QString());
    ASSERT_EQ(beingWritten.write("second part"), 11);
    beingWritten.close();
    EXPECT_EQ(testsupport::readFile(path), kNewer);
    for (const QString& name : users) EXPECT_EQ(testsupport::readFile(QDir(folder).filePath(name)), name.toUtf8()) << name.toStdString();
    EXPECT_EQ(testsupport::readFile(beingWritten.fileName()), "first part, second part");
    EXPECT_EQ(testsupport::readFile(secondName), "notes");
    EXPECT_EQ(QFileInfo(notes).size(), 5);
    struct stat notesInfo {};
    EXPECT_EQ(::stat(QFile::encodeName(notes).constData(), &notesInfo), 0);
    EXPECT_EQ(notesInfo.st_nlink, 2u) << "both names of the notes stay";

    QStringList kept = before + users + QStringList{QStringLiteral(".doc.rtf.Xy12Z9"), QStringLiteral(".doc.rtf.openrw")};
    if (!takesUserAttributes(folder)) kept += leftovers;
    kept.sort();
    EXPECT_EQ(folderEntries(folder), kept);
  }
  if (!fileSystems.missing().isEmpty()) GTEST_SKIP() << "cannot be mounted here: " << fileSystems.missing().toStdString();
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
