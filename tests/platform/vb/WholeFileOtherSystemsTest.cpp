// Saves where the system answers otherwise than this machine does: an
// unnamed file that cannot be named (an older kernel without /proc), a close
// that fails (a network file system). Each runs in a child of the test,
// which the emulation cannot leave.

#include "WholeFileTesting.h"

#include "platform/vb/WholeFile.h"
#include "support/RefusedCalls.h"
#include "support/TestSupport.h"
#include "support/UserRights.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

using testsupport::folderEntries;
using vbtest::failureOf;
using vbtest::kNewer;
using vbtest::kOlder;

// Before Linux 6.10 a user without privileges links an unnamed file to a
// name only through /proc; where /proc is not mounted, the save is written
// under a hidden name from the start, as where no unnamed file is made, and
// saves over a file and a new one alike.
TEST(WholeFileOtherSystems, WhereAnUnnamedFileCannotBeNamedAHiddenOneIsWritten) {
  QTemporaryDir dir;
  const QString older = dir.filePath(QStringLiteral("doc.rtf")), made = dir.filePath(QStringLiteral("new.rtf"));
  testsupport::writeFile(older, kOlder);
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        if (!testsupport::refuseNamingUnnamedFiles()) {
          std::fprintf(stderr, "unnamed files are still named\n");
          std::_Exit(1);
        }
        const QString over = failureOf([&] { vb::writeWholeFile(older, kNewer); });
        const QString asNew = failureOf([&] { vb::writeWholeFile(made, kNewer); });
        std::fprintf(stderr, "over: %s; new: %s; left: %s\n", qPrintable(over), qPrintable(asNew),
                     qPrintable(folderEntries(dir.path()).join(QLatin1Char(' '))));
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), "over: ; new: ; left: doc.rtf new.rtf\n");
  EXPECT_EQ(testsupport::readFile(older), kNewer);
  EXPECT_EQ(testsupport::readFile(made), kNewer);
}

// The file is written and in its place when its close fails: the message
// says so, and what failed, instead of claiming the older file was kept.
TEST(WholeFileOtherSystems, ACloseThatFailsAfterTheFileIsWrittenIsToldAsSuch) {
  const struct {
    const char* name;
    bool folderTakesNewFiles; // else the file is written in its place
  } cases[] = {
      {"put in the older file's place", true},
      {"written in the older file's place", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.rtf"));
    testsupport::writeFile(path, kOlder);
    if (!c.folderTakesNewFiles) QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
          testsupport::WithoutRootRights plainUser;
          if (!plainUser.held() || !testsupport::failEveryClose()) {
            std::fprintf(stderr, "closes do not fail\n");
            std::_Exit(1);
          }
          std::fprintf(stderr, "failure: %s\n", qPrintable(failureOf([&] { vb::writeWholeFile(path, kNewer); })));
          std::_Exit(0);
        },
        testing::ExitedWithCode(0),
        "failure: The file \"[^\"]*/doc\\.rtf\" was written, but closing it failed: Input/output error\\.\n");
    EXPECT_EQ(testsupport::readFile(path), kNewer);
    EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("doc.rtf")});
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
}
