// A save over a file of another user, by a user the system lets write it:
// the file keeps its owner, group and permissions as far as the system
// lets the saver give them, and a folder that refuses to have the file
// replaced (a sticky folder such as the temporary folder) has it written
// in its place. Needs root, to give the files away and to save as other
// users.

#include "WholeFileTesting.h"

#include "platform/vb/WholeFile.h"
#include "support/TestSupport.h"
#include "support/UserRights.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using vbtest::kNewer;
using vbtest::kOlder;
using vbtest::kOwner;
using vbtest::kSaver;
using vbtest::kShared;
using vbtest::Owner;
using vbtest::ownerOf;

constexpr gid_t kSaversGroup = 34567;

void give(const QString& path, const Owner& owner) {
  const QByteArray name = QFile::encodeName(path);
  ASSERT_EQ(::chown(name.constData(), owner.user, owner.group), 0);
  ASSERT_EQ(::chmod(name.constData(), owner.permissions), 0);
}

} // namespace

TEST(WholeFileOwner, ASaveOverAnotherUsersFileKeepsWhatTheSystemAllows) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files away";
  const struct {
    const char* name;
    Owner folder;
    Owner file;
    uid_t saver; // root, or kSaver in kSaversGroup and kShared
    Owner after;
  } cases[] = {
      {"root over another user's file", {0, 0, 0755}, {kOwner, kShared, 0640}, 0, {kOwner, kShared, 0640}},
      // No user may give a file to another: the group is kept.
      {"a member of the group over a shared group file", {0, kShared, 0775}, {kOwner, kShared, 0664}, kSaver,
       {kSaver, kShared, 0664}},
      // The folder refuses to have the file replaced, not to have it written.
      {"another user's writable file in a sticky folder", {0, 0, 01777}, {kOwner, kShared, 0666}, kSaver,
       {kOwner, kShared, 0666}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.rtf"));
    testsupport::writeFile(path, kOlder);
    give(dir.path(), c.folder);
    give(path, c.file);
    // The saver's own cache folder, where a save in place keeps the older content.
    QTemporaryDir cache;
    give(cache.path(), {c.saver, kSaversGroup, 0700});
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
          ::setenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()).constData(), 1);
          if (c.saver != 0 && !testsupport::becomeUser(c.saver, kSaversGroup, {kShared})) {
            std::fprintf(stderr, "could not become the saver\n");
            std::_Exit(1);
          }
          std::fprintf(stderr, "failure: %s.\n", qPrintable(vbtest::failureOf([&] { vb::writeWholeFile(path, kNewer); })));
          std::_Exit(0);
        },
        testing::ExitedWithCode(0), "failure: \\.\n");
    EXPECT_EQ(testsupport::readFile(path), kNewer);
    EXPECT_EQ(ownerOf(path), c.after);
    EXPECT_EQ(testsupport::folderEntries(dir.path()), QStringList{QStringLiteral("doc.rtf")});
  }
}
