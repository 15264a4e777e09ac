#include "platform/vb/WholeFile.h"
#include "support/FullDisk.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QByteArray kOlder = "older";
const QByteArray kNewer(64 * 1024, 'n');

QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The description of the error a call raises, empty when it raises none.
template <class Call>
QString failureOf(Call&& call) {
  try {
    call();
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.number(), 75);
    return e.description();
  }
  return QString();
}

} // namespace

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
  EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("a.bin")});
}

// Each place that refuses the bytes: the older file keeps its bytes, no
// other file stays behind, and the error names the file and the cause.
TEST(WholeFile, AFailedWriteLeavesTheOlderFileAndSaysWhichFileAndWhy) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("a.bin"));
  testsupport::writeFile(path, kOlder);
  {
    testsupport::FileSizeLimit limit(kNewer.size() / 2);
    ASSERT_TRUE(limit.active());
    const QString failure = failureOf([&] { vb::writeWholeFile(path, kNewer); });
    EXPECT_TRUE(failure.contains(path)) << failure.toStdString();
    EXPECT_TRUE(failure.contains(QLatin1String("File too large"))) << failure.toStdString();
    EXPECT_TRUE(failure.contains(QLatin1String("left as it was"))) << failure.toStdString();
  }
  EXPECT_EQ(testsupport::readFile(path), kOlder);
  EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("a.bin")});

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
  EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("a.bin")});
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
