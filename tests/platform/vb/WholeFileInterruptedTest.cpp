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
#include <QIODevice>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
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
// shares its folders.
void killAWriterSaving(const QString& path) {
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(killedWhileSaving(path), testing::KilledBySignal(SIGKILL), "");
}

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
