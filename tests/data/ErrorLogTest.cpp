/*
 * Checks the error log kept in the Log subfolder of the application folder: direct entries from
 * DumptoErrorFile, entries written when a trapped error is reported, and the single message shown
 * when the log cannot be written. The fixture points vb::App at a fresh temporary folder before
 * each test and restores the shared test application folder afterwards, so every test starts with
 * no Log folder. Entries in the file are separated by CRLF.
 */
#include "data/ErrorLog.h"
#include "platform/vb/App.h"
#include "platform/vb/Trap.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Module_Main_CD;

namespace {
// Each test logs into a fresh application folder of its own.
struct ErrorLogTest : testing::Test {
  QTemporaryDir folder;
  void SetUp() override { vb::App::setPath(folder.path()); }
  void TearDown() override { vb::App::setPath(testsupport::appFolder()); }
  QString logFile() const { return folder.path() + QStringLiteral("/Log/ErrorLog.txt"); }
};
} // namespace

TEST_F(ErrorLogTest, FirstEntryCreatesFolderAndFileAndEntriesAppend) {
  ASSERT_FALSE(QDir(folder.path() + QStringLiteral("/Log")).exists());
  DumptoErrorFile(QStringLiteral("first"));
  // Raise passes an empty description; the logged text shows the description filled in from the
  // number.
  vb::trap(vb::TrapSite::module(QStringLiteral("DB_GetLookup")), [] { vb::Raise(6, QString(), QStringLiteral("QORCDRom")); });
  const QString text = QString::fromLatin1(testsupport::readFile(logFile()));
  // Each entry opens with a line "--<text> <text>--".
  const QRegularExpression entry(QStringLiteral("^--[^\\r\\n]+ [^\\r\\n]+--\\r\\n"));
  const QStringList entries = text.split(QStringLiteral("--\r\n"));
  ASSERT_TRUE(entry.match(text).hasMatch()) << qPrintable(text);
  EXPECT_TRUE(text.contains(QStringLiteral("--\r\nfirst\r\n--")));
  EXPECT_TRUE(text.endsWith(QStringLiteral(
      "--\r\nerror in DB_GetLookup() \r\nerr No.: 6\r\nerr Source: QORCDRom\r\nerr Description: Overflow\r\n")));
  // Exactly two entry header lines: the direct entry and the trapped error.
  EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("(^|\\r\\n)--[^\\r\\n]+--\\r\\n"))), 2);
}

TEST_F(ErrorLogTest, EmptyDescriptionKeepsItsLine) {
  // A log-only site writes its entry even when the description is empty.
  vb::reportTrap(vb::TrapSite::module(QStringLiteral("p")).logOnly(), vb::VbError(5, QStringLiteral("")));
  EXPECT_TRUE(QString::fromLatin1(testsupport::readFile(logFile())).endsWith("\r\nerr Description: \r\n"));
}

TEST_F(ErrorLogTest, UnwritableLogSaysSoAndNothingMore) {
  // A file where the folder should be: the folder cannot be created.
  testsupport::writeFile(folder.path() + QStringLiteral("/Log"), "in the way");
  DumptoErrorFile(QStringLiteral("lost"));
  // Only the failure of DumptoErrorFile's own trap is shown; the lost entry is not shown as well.
  ASSERT_EQ(testsupport::messages().calls.size(), 1u);
  EXPECT_TRUE(testsupport::messages().calls[0].prompt.startsWith("error in DumptoErrorFile() \r\nerr No.: "));
  EXPECT_EQ(testsupport::messages().calls[0].style, 0);
  EXPECT_EQ(testsupport::messages().calls[0].caption, "QORCDRom");
}
