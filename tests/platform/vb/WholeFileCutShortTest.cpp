// Saves written over the file in its place that are cut short after they
// kept the copy of its older content: killed, or the power failing. The
// next save of the file writes that content back only over what the cut
// save left of the file, torn; a save that was whole stays, and so does
// what another program wrote since. Each case beside the same steps
// without the cut save, which show what the file must hold.

#include "InPlaceSaves.h"
#include "WholeFileTesting.h"

#include "platform/vb/WholeFile.h"
#include "support/FullDisk.h"
#include "support/RefusedCalls.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

namespace {

using vbtest::content;
using vbtest::Ended;
using vbtest::filesHolding;
using vbtest::filesIn;
using vbtest::kReadOnlyFolder;
using vbtest::namedCopy;
using vbtest::OlderFile;
using vbtest::saveInChild;

// Where the save before the next one stopped.
enum class Cut {
  None,          // it ended, its copy removed
  AfterSyncing,  // killed once the file was written whole and synced, before its copy went
  AsCutToLength, // killed as it cut the file to its length: the new content over the older one's start
};

// The next save: failing over the limit on file sizes, which leaves room
// for the older content but not for its own, or started and dropped.
enum class Next { Fails, Dropped };

// The save of `bytes` over `file`, as far as `cut` lets it go: whether it
// went that far.
bool saveCutShort(const OlderFile& file, const QByteArray& bytes, Cut cut) {
  const auto save = [&] { vb::writeWholeFile(file.path(), bytes); };
  switch (cut) {
  case Cut::None: return saveInChild([&] { return file.becomeSaver(); }, save) == QString();
  case Cut::AfterSyncing:
    return !saveInChild([&] { return file.becomeSaver() && testsupport::endRemovingAfterCuttingTo(bytes.size()); }, save);
  case Cut::AsCutToLength:
    return !saveInChild([&] { return file.becomeSaver() && testsupport::endCuttingFilesTo(bytes.size()); }, save);
  }
  return false;
}

// What a save fails with when it could not write the file at `path`.
QString couldNotWrite(const QString& path, const char* cause, const char* holds) {
  return QStringLiteral("Could not write the file \"%1\": %2. %3").arg(path, QLatin1String(cause), QLatin1String(holds));
}

constexpr char kAsItWas[] = "Any file of that name is left as it was.";

// A cache folder of the case's own, for the copies that a case leaves for
// the user not to meet another's.
class OwnCacheFolder {
public:
  OwnCacheFolder() : environment_("XDG_CACHE_HOME", QFile::encodeName(folder_.path())) {}

private:
  QTemporaryDir folder_;
  testsupport::ScopedEnvironment environment_;
};

} // namespace

// A save killed after the file holds its new content whole and synced,
// before the copy of the older content goes: that save is done, and the
// next one, failing or dropped, leaves its content.
// Killed as it cut the file to its length, it tore the file: the next save
// that fails gives the older content back and says so; one dropped writes
// nothing at all.
TEST(WholeFileCutShort, TheNextSaveUndoesOnlyWhatACutSaveTore) {
  const QByteArray older = content('o', 300), newer = content('n', 200), newest = content('w', 500);
  const QByteArray torn = newer + older.mid(newer.size());
  const struct {
    const char* name;
    Cut cut;
    Next next;
    QByteArray after;
    const char* holds; // for a save that fails
  } cases[] = {
      {"a save that ended, the next failing", Cut::None, Next::Fails, newer, kAsItWas},
      {"a save that ended, the next dropped", Cut::None, Next::Dropped, newer, nullptr},
      {"killed after syncing, the next failing", Cut::AfterSyncing, Next::Fails, newer, kAsItWas},
      {"killed after syncing, the next dropped", Cut::AfterSyncing, Next::Dropped, newer, nullptr},
      {"killed as it cut the file, the next failing", Cut::AsCutToLength, Next::Fails, older,
       "A save of it that was cut short had left it incomplete: it holds its older content again."},
      {"killed as it cut the file, the next dropped", Cut::AsCutToLength, Next::Dropped, torn, nullptr},
  };
  QTemporaryDir dir;
  vb::refuseWritesOverTheFileSizeLimit();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const OwnCacheFolder cache;
    OlderFile file(dir.path(), kReadOnlyFolder, older);
    ASSERT_TRUE(file.made());
    const QStringList before = filesIn(file.cacheFolder());
    ASSERT_TRUE(saveCutShort(file, newer, c.cut));
    ASSERT_EQ(testsupport::readFile(file.path()), c.cut == Cut::AsCutToLength ? torn : newer);
    ASSERT_EQ(filesHolding(file.cacheFolder(), older).size(), c.cut == Cut::None ? 0 : 1) << "the copy a kill leaves";

    const Ended next = saveInChild([&] { return file.becomeSaver(); }, [&] {
      if (c.next == Next::Dropped) {
        vb::WholeFile dropped(file.path());
        dropped.device().write(newest);
        return;
      }
      testsupport::FileSizeLimit limit(400 * 1024);
      vb::writeWholeFile(file.path(), newest);
    });
    EXPECT_EQ(next, c.holds ? couldNotWrite(file.path(), "File too large", c.holds) : QString());
    EXPECT_EQ(testsupport::readFile(file.path()), c.after);
    if (c.next == Next::Fails) {
      EXPECT_EQ(filesIn(file.cacheFolder()), before) << "the next save settles the copy";
    }
  }
}

// The power fails after a save in place has ended: the copy of the older
// content it removed does not come back, and the next save leaves the new
// content however it ends.
TEST(WholeFileCutShort, APowerCutAfterASaveInPlaceBringsNoCopyBack) {
  const QByteArray older = content('o', 300), newer = content('n', 200);
  testsupport::DiskImageFileSystem disk(testsupport::DiskImageFileSystem::Format::JournaledExt4);
  if (!disk.mounted()) GTEST_SKIP() << "a disk image cannot be mounted here";
  const QString cache = QDir(disk.path()).filePath(QStringLiteral("cache"));
  ASSERT_TRUE(QDir().mkpath(cache));
  const testsupport::ScopedEnvironment cacheOnTheDisk("XDG_CACHE_HOME", QFile::encodeName(cache));
  OlderFile file(disk.path(), kReadOnlyFolder, older);
  ASSERT_TRUE(file.made());
  ::sync(); // the older file and the cache folder are on the disk

  ASSERT_EQ(saveInChild([&] { return file.becomeSaver(); }, [&] { vb::writeWholeFile(file.path(), newer); }), QString());
  ASSERT_TRUE(disk.crash());
  EXPECT_EQ(testsupport::readFile(file.path()), newer);
  EXPECT_EQ(filesIn(cache), QStringList());

  vb::refuseWritesOverTheFileSizeLimit();
  const Ended next = saveInChild([&] { return file.becomeSaver(); }, [&] {
    testsupport::FileSizeLimit limit(older.size() + 1);
    vb::writeWholeFile(file.path(), content('w', 500));
  });
  EXPECT_EQ(next, couldNotWrite(file.path(), "File too large", kAsItWas));
  EXPECT_EQ(testsupport::readFile(file.path()), newer);
}

// A save killed once it kept its copy, then another program writes the
// file (as `cat >` does, or the user putting it right by hand): the next
// save never writes the copy over what that program wrote. Refused by a
// full disk or the limit on file sizes, or dropped, it leaves that
// program's content; where it ends, the file holds its own. The copy is
// kept and the message names it, once.
TEST(WholeFileCutShort, WhatAnotherProgramWroteSinceIsNotWrittenOver) {
  const QByteArray older = content('o', 100), newer = content('n', 60), newest = content('w', 300);
  const QByteArray others = "another program's content\n";
  enum class NextSave { RefusedByAFullDisk, RefusedByTheSizeLimit, Dropped, Ends };
  const struct {
    const char* name;
    NextSave next;
    const char* told; // the message without a copy to name
  } saves[] = {
      {"refused by a full disk", NextSave::RefusedByAFullDisk, "No space left on device"},
      {"refused by the limit on file sizes", NextSave::RefusedByTheSizeLimit, "File too large"},
      {"dropped", NextSave::Dropped, nullptr},
      {"ended", NextSave::Ends, nullptr},
  };
  vb::refuseWritesOverTheFileSizeLimit();
  for (const auto& s : saves) {
    for (const bool killedBefore : {false, true}) {
      SCOPED_TRACE(testing::Message() << s.name << (killedBefore ? ", after a killed save" : ", the control"));
      testsupport::SmallFileSystem disk;
      const OwnCacheFolder cache;
      QTemporaryDir dir;
      if (s.next == NextSave::RefusedByAFullDisk && !disk.mounted()) GTEST_SKIP() << "a tmpfs cannot be mounted here";
      OlderFile file(s.next == NextSave::RefusedByAFullDisk ? disk.path() : dir.path(), kReadOnlyFolder, older);
      ASSERT_TRUE(file.made());
      const auto becomeSaver = [&] { return file.becomeSaver(); };
      if (killedBefore) {
        ASSERT_EQ(saveInChild([&] { return becomeSaver() && testsupport::endCuttingFilesTo(newer.size()); },
                              [&] { vb::writeWholeFile(file.path(), newer); }),
                  std::nullopt);
        ASSERT_EQ(filesHolding(file.cacheFolder(), older).size(), 1) << "the copy the kill left";
      }
      testsupport::writeFile(file.path(), others);
      // The disk leaves room for the older content, not for the new.
      if (s.next == NextSave::RefusedByAFullDisk) vbtest::fillAllBut(disk.path(), 150 * 1024);

      const Ended next = saveInChild(becomeSaver, [&] {
        if (s.next == NextSave::Dropped) {
          vb::WholeFile dropped(file.path());
          dropped.device().write(newest);
          return;
        }
        std::optional<testsupport::FileSizeLimit> limit;
        if (s.next == NextSave::RefusedByTheSizeLimit) limit.emplace(50 * 1024);
        vb::writeWholeFile(file.path(), newest);
      });
      ASSERT_TRUE(next.has_value());
      EXPECT_EQ(testsupport::readFile(file.path()), s.next == NextSave::Ends ? newest : others);
      const QString told = s.told ? couldNotWrite(file.path(), s.told, kAsItWas)
                                  : s.next == NextSave::Ends && killedBefore
                                        ? QStringLiteral("The file \"%1\" was written.").arg(file.path())
                                        : QString();
      if (!killedBefore || s.next == NextSave::Dropped) {
        EXPECT_EQ(*next, told);
        continue;
      }
      EXPECT_TRUE(next->startsWith(told)) << next->toStdString();
      const QString copy = namedCopy(*next);
      EXPECT_EQ(testsupport::readFile(copy), older) << next->toStdString();
      EXPECT_EQ(saveInChild(becomeSaver, [&] { vb::writeWholeFile(file.path(), newer); }), QString())
          << "the copy is named once";
      EXPECT_EQ(testsupport::readFile(copy), older) << "the copy stays for the user";
    }
  }
}
