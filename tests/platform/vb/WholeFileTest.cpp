#include "WholeFileTesting.h"

#include "platform/vb/WholeFile.h"
#include "support/FullDisk.h"
#include "support/TestSupport.h"
#include "support/UnreadPipe.h"
#include "support/UserRights.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>

using testsupport::folderEntries;
using vbtest::failureOf;
using vbtest::kNewer;
using vbtest::kOlder;

TEST(WholeFile, ReplacesTheFileOfItsNameOnlyWhenWhole) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("a.bin"));
  testsupport::writeFile(path, kOlder);

  // Written in parts, dropped before it is committed: the older file stays.
  {
    vb::WholeFile file(path);
    file.device().write(kNewer.left(100));
  }
  EXPECT_EQ(testsupport::readFile(path), kOlder);

  {
    vb::WholeFile file(path);
    file.device().write(kNewer.left(100));
    file.device().write(kNewer.mid(100));
    file.commit();
  }
  EXPECT_EQ(testsupport::readFile(path), kNewer);
  EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("a.bin")});
}

// Each place that refuses the bytes: the older file keeps its bytes, no
// other file stays behind, and the error names the file and the cause.
TEST(WholeFile, AFailedWriteLeavesTheOlderFileAndSaysWhichFileAndWhy) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("a.bin"));
  testsupport::writeFile(path, kOlder);
  vb::refuseWritesOverTheFileSizeLimit(); // as the program does at start
  {
    testsupport::FileSizeLimit limit(kNewer.size() / 2);
    ASSERT_TRUE(limit.active());
    const QString failure = failureOf([&] { vb::writeWholeFile(path, kNewer); });
    EXPECT_TRUE(failure.contains(path)) << failure.toStdString();
    EXPECT_TRUE(failure.contains(QLatin1String("File too large"))) << failure.toStdString();
    EXPECT_TRUE(failure.contains(QLatin1String("left as it was"))) << failure.toStdString();
  }
  EXPECT_EQ(testsupport::readFile(path), kOlder);
  EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("a.bin")});

  const struct {
    const char* name;
    QString path;
    const char* cause;
  } refused[] = {
      {"a folder of that name", dir.path(), "a folder of that name is there"},
      {"a folder that does not exist", dir.filePath(QStringLiteral("none/a.bin")), "No such file or directory"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    const QString failure = failureOf([&] { vb::writeWholeFile(c.path, kNewer); });
    EXPECT_TRUE(failure.contains(c.path)) << failure.toStdString();
    EXPECT_TRUE(failure.contains(QLatin1String(c.cause))) << failure.toStdString();
  }
  EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("a.bin")});
}

// A device is written directly, and stays the device.
TEST(WholeFile, ADeviceIsWrittenAsItIs) {
  EXPECT_EQ(failureOf([] { vb::writeWholeFile(QStringLiteral("/dev/null"), kNewer); }), QString());
  const QString full = testsupport::fullDevice();
  if (full.isEmpty()) GTEST_SKIP() << "no /dev/full here";
  const QString failure = failureOf([&] { vb::writeWholeFile(full, kNewer); });
  EXPECT_TRUE(failure.contains(full) && failure.contains(QLatin1String("No space left on device")))
      << failure.toStdString();
  EXPECT_TRUE(QFileInfo(full).exists() && !QFileInfo(full).isFile());
}

// A named pipe under the name is refused at once: writing to it would wait
// for a program to read it, for good when none comes.
TEST(WholeFile, ANamedPipeIsRefusedWithoutWaitingForAReader) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("out.rtf"));
  testsupport::UnreadPipe pipe(path);
  ASSERT_TRUE(pipe.made());
  const QString failure = failureOf([&] { vb::writeWholeFile(path, kNewer); });
  EXPECT_FALSE(pipe.waitedOn()) << "the writer waited for a reader";
  EXPECT_TRUE(failure.contains(path) && failure.contains(QLatin1String("named pipe"))) << failure.toStdString();
  EXPECT_FALSE(QFileInfo(path).isFile()) << "still the pipe";
}

// A file of one's own in a folder that takes no new file is written in its
// place, as long as the room for it is set aside before its first byte is
// written over: a file too large or a full disk leaves it as it was.
TEST(WholeFile, AFileInAFolderThatTakesNoNewFileIsWrittenInItsPlace) {
  QTemporaryDir dir;
  testsupport::SmallFileSystem disk;
  const auto readOnlyFolder = [](const QString& parent) {
    const QString folder = QDir(parent).filePath(QStringLiteral("read-only"));
    QDir().mkpath(folder);
    testsupport::writeFile(QDir(folder).filePath(QStringLiteral("a.bin")), kOlder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    return folder;
  };
  const QString folder = readOnlyFolder(dir.path());
  const QString path = QDir(folder).filePath(QStringLiteral("a.bin"));
  {
    testsupport::WithoutRootRights plainUser;
    ASSERT_TRUE(plainUser.held());
    EXPECT_EQ(failureOf([&] { vb::writeWholeFile(path, kNewer); }), QString());
    EXPECT_EQ(testsupport::readFile(path), kNewer);
    EXPECT_EQ(failureOf([&] { vb::writeWholeFile(path, kOlder); }), QString()) << "a shorter file";
    EXPECT_EQ(testsupport::readFile(path), kOlder);

    const QString newFile = QDir(folder).filePath(QStringLiteral("new.bin"));
    const QString refused = failureOf([&] { vb::writeWholeFile(newFile, kNewer); });
    EXPECT_TRUE(refused.contains(newFile) && refused.contains(QLatin1String("Permission denied"))) << refused.toStdString();
    {
      vb::refuseWritesOverTheFileSizeLimit();
      testsupport::FileSizeLimit limit(kNewer.size() / 2);
      const QString tooLarge = failureOf([&] { vb::writeWholeFile(path, kNewer); });
      EXPECT_TRUE(tooLarge.contains(path) && tooLarge.contains(QLatin1String("File too large"))) << tooLarge.toStdString();
    }
    EXPECT_EQ(testsupport::readFile(path), kOlder);
  }
  EXPECT_EQ(folderEntries(folder), QStringList{QStringLiteral("a.bin")});

  if (!disk.mounted()) GTEST_SKIP() << "a file system cannot be mounted here";
  const QString onDisk = QDir(readOnlyFolder(disk.path())).filePath(QStringLiteral("a.bin"));
  disk.fill();
  testsupport::WithoutRootRights plainUser;
  const QString full = failureOf([&] { vb::writeWholeFile(onDisk, kNewer); });
  EXPECT_TRUE(full.contains(onDisk) && full.contains(QLatin1String("No space left on device"))) << full.toStdString();
  EXPECT_EQ(testsupport::readFile(onDisk), kOlder);
}

// A name as long as the file system allows is written over as it was
// first written: the temporary file beside it takes a shorter name.
TEST(WholeFile, ANameAsLongAsTheFileSystemAllowsIsWrittenOver) {
  QTemporaryDir dir;
  const struct {
    const char* what;
    QString name;
  } cases[] = {
      {"249 bytes", QString(245, QLatin1Char('n')) + QStringLiteral(".rtf")},
      {"255 bytes", QString(251, QLatin1Char('n')) + QStringLiteral(".rtf")},
      {"255 bytes of two-byte letters", QString(125, QChar(0x00f6)) + QStringLiteral("n.rtf")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = dir.filePath(c.name);
    EXPECT_EQ(failureOf([&] { vb::writeWholeFile(path, kOlder); }), QString());
    EXPECT_EQ(failureOf([&] { vb::writeWholeFile(path, kNewer); }), QString());
    EXPECT_EQ(testsupport::readFile(path), kNewer);
    EXPECT_EQ(folderEntries(dir.path()), QStringList{c.name});
    QFile::remove(path);
  }
}

// The disk fills while the file is written, after its last byte, up to the
// last name its folder takes: the unnamed temporary file then gets no name
// to take the older file's place, and the file is written whole all the
// same, in its place.
TEST(WholeFile, ADiskThatFillsBeforeTheLastStepTakesTheFileAllTheSame) {
  testsupport::DiskImageFileSystem disk;
  if (!disk.mounted()) GTEST_SKIP() << "a disk image cannot be mounted here";
  const QString folder = QDir(disk.path()).filePath(QStringLiteral("files"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString path = QDir(folder).filePath(QStringLiteral("a.bin"));
  testsupport::writeFile(path, kOlder);
  QString failure;
  {
    vb::WholeFile file(path);
    file.device().write(kNewer);
    disk.fill(folder);
    failure = failureOf([&] { file.commit(); });
  }
  EXPECT_EQ(failure, QString());
  EXPECT_EQ(testsupport::readFile(path), kNewer);
}

// A path as long as the system takes (4,095 bytes) is written, over an
// older file and new, though the temporary file's name beside it makes a
// longer path: that name is reached from its folder. It is written whole
// and put in the older file's place, not written over it.
TEST(WholeFile, APathAsLongAsTheSystemTakesIsWrittenWhole) {
  QTemporaryDir dir;
  constexpr qsizetype kLongestPath = 4095;
  QString folder = dir.path();
  while (kLongestPath - folder.size() - 1 > 255) folder += QLatin1Char('/') + QString(200, QLatin1Char('f'));
  ASSERT_TRUE(QDir().mkpath(folder));
  const auto longestName = [&](char last) {
    return QString(kLongestPath - folder.size() - 1 - 5, QLatin1Char('n')) + QLatin1Char(last) + QStringLiteral(".rtf");
  };
  const QString older = longestName('o'), made = longestName('m');
  const QString path = QDir(folder).filePath(older);
  ASSERT_EQ(QFile::encodeName(path).size(), kLongestPath);
  testsupport::writeFile(path, kOlder);
  const auto inode = [&] {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_ino;
  };
  const ino_t before = inode();

  EXPECT_EQ(failureOf([&] { vb::writeWholeFile(path, kNewer); }), QString()) << "over the older file";
  EXPECT_EQ(testsupport::readFile(path), kNewer);
  EXPECT_NE(inode(), before) << "written over the older file";
  EXPECT_EQ(failureOf([&] { vb::writeWholeFile(QDir(folder).filePath(made), kNewer); }), QString()) << "a new file";
  EXPECT_EQ(folderEntries(folder), (QStringList{made, older}));
}

// Over the limit on file sizes the writer is told "File too large" and
// ends no program; a program the viewer starts afterwards (a PDF viewer, a
// browser) has the signal for it back at its default, as every other.
TEST(WholeFile, TheFileSizeLimitIsToldToTheWriterNotLeftToProgramsStartedLater) {
  QTemporaryDir dir;
  vb::refuseWritesOverTheFileSizeLimit();
  {
    testsupport::FileSizeLimit limit(kNewer.size() / 2);
    ASSERT_TRUE(limit.active());
    const QString failure = failureOf([&] { vb::writeWholeFile(dir.filePath(QStringLiteral("a.bin")), kNewer); });
    EXPECT_TRUE(failure.contains(QLatin1String("File too large"))) << failure.toStdString();
  }
  QProcess program;
  program.start(QStringLiteral("cat"), {QStringLiteral("/proc/self/status")});
  ASSERT_TRUE(program.waitForFinished(10000));
  const QString status = QString::fromLatin1(program.readAllStandardOutput());
  const QRegularExpressionMatch ignored =
      QRegularExpression(QStringLiteral("^SigIgn:\\s*([0-9a-f]+)$"), QRegularExpression::MultilineOption).match(status);
  ASSERT_TRUE(ignored.hasMatch()) << status.toStdString();
  const qulonglong mask = ignored.captured(1).toULongLong(nullptr, 16);
  EXPECT_EQ(mask & (1ull << (SIGXFSZ - 1)), 0u) << "SigIgn: " << ignored.captured(1).toStdString();
}
