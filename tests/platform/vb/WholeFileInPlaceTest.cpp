// Saves written over the older file in its place, as the writer does where
// the file cannot be replaced, that do not reach their end: the disk full
// before the first byte or filling in the middle, on a copy-on-write file
// system (btrfs) where setting the room aside does not hold it for bytes
// written over others; a disk that fails in the middle; the saver killed at
// any moment. The file then holds its older content, or the message (or,
// after a kill, the next save) names where that content is kept whole.

#include "InPlaceSaves.h"
#include "WholeFileTesting.h"

#include "platform/vb/WholeFile.h"
#include "support/FileSystemKinds.h"
#include "support/FullDisk.h"
#include "support/RefusedCalls.h"
#include "support/TestSupport.h"
#include "support/UserRights.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using vbtest::content;
using vbtest::Ended;
using vbtest::failureOf;
using vbtest::fillAllBut;
using vbtest::filesHolding;
using vbtest::filesIn;
using vbtest::kReadOnlyFolder;
using vbtest::kStickyFolder;
using vbtest::namedCopy;
using vbtest::OlderFile;
using vbtest::saveInChild;

// What a failed save in place tells must be so: where it says the file is
// as it was, or holds its older content again, it does; where it says the
// file is incomplete, it names a copy of the older content, whole.
void expectTheMessageTellsWhatTheFileHolds(const QString& failure, const QString& path, const QByteArray& older) {
  const QString copy = namedCopy(failure);
  if (failure.contains(QLatin1String("incomplete"))) {
    ASSERT_FALSE(copy.isEmpty()) << "an incomplete file with no copy named: " << failure.toStdString();
    EXPECT_EQ(testsupport::readFile(copy), older) << "the copy named holds the older content";
    QFile::remove(copy); // as its user would, once it is back in its place
  } else {
    EXPECT_TRUE(failure.contains(QLatin1String("left as it was")) || failure.contains(QLatin1String("older content")))
        << failure.toStdString();
    EXPECT_EQ(testsupport::readFile(path), older) << failure.toStdString();
  }
}

// Another program writing to the disk until it is stopped: whatever room
// comes free, it takes.
class DiskFiller {
public:
  explicit DiskFiller(const QString& folder) {
    const QByteArray file = QFile::encodeName(QDir(folder).filePath(QStringLiteral("other program's file")));
    filler_ = ::fork();
    if (filler_ != 0) return;
    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const QByteArray block(4096, 'f');
    for (;;) {
      if (::write(fd, block.constData(), size_t(block.size())) <= 0) (void)::write(fd, "f", 1);
    }
  }
  ~DiskFiller() {
    if (filler_ <= 0) return;
    ::kill(filler_, SIGKILL);
    ::waitpid(filler_, nullptr, 0);
  }
  DiskFiller(const DiskFiller&) = delete;
  DiskFiller& operator=(const DiskFiller&) = delete;

private:
  pid_t filler_ = -1;
};

} // namespace

// On btrfs a byte written over another takes new room: with the disk full
// before the save, nothing of the older file is written over and the
// message says it is as it was; with room for a part of it, or another
// program filling the disk meanwhile, the save stops in the middle, and
// the file holds its older content again or the message names the copy of
// it that the save kept (in the user's cache folder).
TEST(WholeFileInPlace, ADiskThatFillsLeavesTheOlderContentOrNamesItsCopy) {
  const QByteArray older = content('o', 600), newer = content('n', 600);
  const struct {
    const char* name;
    qint64 left;
    bool otherProgramFilling;
  } disks[] = {
      {"full before the save", 0, false},
      {"256 KB left", 256 * 1024, false},
      {"256 KB left and another program filling it", 256 * 1024, true},
  };
  for (const auto& d : disks) {
    SCOPED_TRACE(d.name);
    testsupport::DiskImageFileSystem disk(testsupport::DiskImageFileSystem::Format::Btrfs);
    if (!disk.mounted()) GTEST_SKIP() << "a btrfs disk image cannot be mounted here (needs root, a loop device and mkfs.btrfs)";
    OlderFile file(disk.path(), kReadOnlyFolder, older);
    ASSERT_TRUE(file.made());
    fillAllBut(disk.path(), d.left);
    std::unique_ptr<DiskFiller> otherProgram;
    if (d.otherProgramFilling) otherProgram = std::make_unique<DiskFiller>(disk.path());
    const Ended ended = saveInChild([&] { return file.becomeSaver(); }, [&] { vb::writeWholeFile(file.path(), newer); });
    otherProgram.reset();
    ASSERT_TRUE(ended.has_value());
    EXPECT_TRUE(ended->contains(QLatin1String("No space left on device"))) << ended->toStdString();
    expectTheMessageTellsWhatTheFileHolds(*ended, file.path(), older);
    if (d.left == 0) {
      EXPECT_EQ(*ended, QStringLiteral("Could not write the file \"%1\": No space left on device. Any file of that name "
                                       "is left as it was.")
                            .arg(file.path()));
    }
    EXPECT_EQ(testsupport::folderEntries(file.folder()), QStringList{QStringLiteral("doc.rtf")});
  }
}

// A disk that fails in the middle of the save (here as the file is cut to
// its new length, after its bytes went over the older ones): the older
// content is written back, and cut to its length where it is the shorter,
// and the message says the file holds it.
TEST(WholeFileInPlace, ADiskThatFailsInTheMiddleHasTheOlderContentWrittenBack) {
  const struct {
    const char* name;
    QByteArray older, newer;
  } contents[] = {
      {"an older content longer than the new", content('o', 300), content('n', 200)},
      {"an older content shorter than the new", content('o', 200), content('n', 300)},
  };
  const testsupport::FileSystemKinds fileSystems;
  for (const auto& f : fileSystems.there()) {
    if (!f.setsRoomAside) continue;
    for (const auto& c : contents) {
      SCOPED_TRACE(testing::Message() << f.name << ", " << c.name);
      OlderFile file(f.place, kReadOnlyFolder, c.older);
      ASSERT_TRUE(file.made());
      const QStringList before = filesIn(file.cacheFolder());
      const Ended ended = saveInChild([&] { return file.becomeSaver() && testsupport::failCuttingFilesTo(c.newer.size()); },
                                      [&] { vb::writeWholeFile(file.path(), c.newer); });
      ASSERT_TRUE(ended.has_value());
      EXPECT_TRUE(ended->contains(QLatin1String("Input/output error"))) << ended->toStdString();
      EXPECT_FALSE(ended->contains(QLatin1String("incomplete"))) << ended->toStdString();
      EXPECT_TRUE(ended->contains(QLatin1String("older content"))) << ended->toStdString();
      EXPECT_EQ(testsupport::readFile(file.path()), c.older);
      EXPECT_EQ(filesIn(file.cacheFolder()), before) << "no copy stays once it is written back";
      QFile::remove(file.path()); // its room for the next
    }
  }
  if (!fileSystems.missing().isEmpty()) GTEST_SKIP() << "cannot be mounted here: " << fileSystems.missing().toStdString();
}

// A saver killed at random moments of saves in place, on each kind of file
// system: after each kill the file is whole (older or newer), or the copy
// of its older content is kept in the cache folder. The next save of it
// (here one that fails) gives the file that content back where the kill
// tore it, and leaves it where it is whole, and its message says which.
TEST(WholeFileInPlace, TheNextSaveUndoesASaveKilledAtAnyMomentOnlyWhereItTore) {
  const QByteArray older = content('o', 300), newer = content('n', 200), newest = content('w', 400);
  const testsupport::FileSystemKinds fileSystems;
  vb::refuseWritesOverTheFileSizeLimit();
  std::random_device seeds;
  const unsigned seed = seeds();
  std::mt19937 random(seed);
  SCOPED_TRACE(testing::Message() << "random moments from seed " << seed);
  for (const auto& f : fileSystems.there()) {
    if (!f.setsRoomAside) continue;
    SCOPED_TRACE(f.name);
    OlderFile file(f.place, kReadOnlyFolder, older);
    ASSERT_TRUE(file.made());
    const auto save = [&] { vb::writeWholeFile(file.path(), newer); };
    const auto prepare = [&] { return file.becomeSaver(); };
    // How long a whole save takes here, to kill the saver within it.
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(saveInChild(prepare, save), QString());
    const QStringList before = filesIn(file.cacheFolder());
    const qint64 whole = std::max<qint64>(clock.nsecsElapsed() / 1000, 1000);
    int landed = 0, torn = 0, copies = 0;
    for (int kill = 0; kill < 20; ++kill) {
      testsupport::writeFile(file.path(), older);
      const auto moment = std::chrono::microseconds(std::uniform_int_distribution<qint64>(0, whole)(random));
      if (saveInChild(prepare, save, vbtest::killAfter(moment)).has_value()) continue; // ended before the kill
      ++landed;
      const QByteArray left = testsupport::readFile(file.path());
      const bool kept = !filesHolding(file.cacheFolder(), older).isEmpty();
      const bool leftWhole = left == older || left == newer;
      torn += !leftWhole;
      copies += kept;
      if (!leftWhole) {
        EXPECT_TRUE(kept) << "killed after " << moment.count() << " µs: torn, no copy";
      }
      QString told;
      {
        testsupport::WithoutRootRights plainUser;
        testsupport::FileSizeLimit limit(older.size() + 1);
        told = failureOf([&] { vb::writeWholeFile(file.path(), newest); });
      }
      EXPECT_EQ(testsupport::readFile(file.path()), leftWhole ? left : older) << "killed after " << moment.count() << " µs";
      EXPECT_TRUE(told.endsWith(leftWhole ? QLatin1String("left as it was.") : QLatin1String("holds its older content again.")))
          << told.toStdString();
      EXPECT_EQ(filesIn(file.cacheFolder()), before) << "the next save settles the copy";
      EXPECT_EQ(testsupport::folderEntries(file.folder()), QStringList{QStringLiteral("doc.rtf")});
    }
    EXPECT_GT(landed, 0) << "every save ended before its kill";
    std::printf("%s: a whole save %lld µs; of 20 kills, %d came within the save, %d left the file torn, %d left a copy\n",
                f.name, static_cast<long long>(whole), landed, torn, copies);
  }
  if (!fileSystems.missing().isEmpty()) GTEST_SKIP() << "cannot be mounted here: " << fileSystems.missing().toStdString();
}

// A saver killed after its bytes went over the older ones: the copy of the
// older content stays in the cache folder, or where the cache folder cannot
// be written, in the temporary folder. The next save gives it back; where
// it cannot (here a limit on file sizes below the older file's), its
// message names the copy, and the save after that one takes it.
TEST(WholeFileInPlace, AKilledSavesCopyIsGivenBackOrNamedByTheNextSave) {
  const QByteArray older = content('o', 300), newer = content('n', 200);
  QTemporaryDir dir;
  const struct {
    const char* name;
    const vbtest::InPlace& way;
    bool cacheWritable;
  } cases[] = {
      {"in the cache folder", kReadOnlyFolder, true},
      {"in the temporary folder", kReadOnlyFolder, false},
      {"in the cache folder of another user's saver", kStickyFolder, true},
  };
  QStringList skipped;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.way.sticky && ::geteuid() != 0) {
      skipped << QLatin1String(c.way.name);
      continue;
    }
    OlderFile file(dir.path(), c.way, older);
    ASSERT_TRUE(file.made());
    QTemporaryDir readOnlyCache;
    ASSERT_TRUE(QFile::setPermissions(readOnlyCache.path(), QFile::ReadOwner | QFile::ExeOwner));
    std::optional<testsupport::ScopedEnvironment> cache;
    if (!c.cacheWritable) cache.emplace("XDG_CACHE_HOME", QFile::encodeName(readOnlyCache.path()));
    const QString copies = c.cacheWritable ? file.cacheFolder() : QDir::tempPath();
    const QStringList before = filesIn(copies);

    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
          if (!file.becomeSaver() || !testsupport::endCuttingFilesTo(newer.size())) std::_Exit(1);
          vb::writeWholeFile(file.path(), newer);
          std::_Exit(1);
        },
        testing::KilledBySignal(SIGSYS), "");
    ASSERT_NE(testsupport::readFile(file.path()), older) << "the kill came after bytes went over the older ones";
    const QStringList kept = filesHolding(copies, older);
    ASSERT_EQ(kept.size(), 1) << "the copy of the older content";
    // Beside it, a copy's temporary file that a kill left before the save
    // could mark it: the folder is the program's own, so it goes as well.
    const QFileInfo copy(kept.first());
    const QString unmarked = copy.dir().filePath(QLatin1Char('.') + copy.fileName() + QStringLiteral(".QORCDRom-save-k1LLed"));
    testsupport::writeFile(unmarked, older.left(10));
    ASSERT_EQ(::chown(QFile::encodeName(unmarked).constData(), copy.ownerId(), copy.groupId()), 0);

    vb::refuseWritesOverTheFileSizeLimit();
    const Ended refused = saveInChild(
        [&] { return file.becomeSaver(); },
        [&] {
          testsupport::FileSizeLimit limit(older.size() / 2);
          vb::writeWholeFile(file.path(), newer);
        });
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(namedCopy(*refused), kept.first()) << refused->toStdString();
    EXPECT_EQ(testsupport::readFile(kept.first()), older);

    EXPECT_EQ(saveInChild([&] { return file.becomeSaver(); }, [&] { vb::writeWholeFile(file.path(), newer); }), QString());
    EXPECT_EQ(testsupport::readFile(file.path()), newer);
    EXPECT_EQ(filesIn(copies), before) << "the copy is gone";
    EXPECT_EQ(testsupport::folderEntries(file.folder()), QStringList{QStringLiteral("doc.rtf")});
  }
  if (!skipped.isEmpty()) GTEST_SKIP() << "needs root to give the file away: " << skipped.join(QStringLiteral(", ")).toStdString();
}

// Two saves of one file in its place at once, the first held as it writes
// its copy of the older content, or later, as it cuts the file to its new
// length. The second does not take what the first holds: while the first
// still writes its copy (under a temporary name) the second saves, once it
// has the copy it refuses, writing nothing and saying why. The first ends
// as it would alone. (The copies go to the cache folder alone: the
// temporary folder has a file where its folder for them would be.)
TEST(WholeFileInPlace, ASaveUnderWayKeepsItsCopyFromAnotherSave) {
  const QByteArray older = content('o', 300), newer = content('n', 200), another = content('a', 250);
  const struct {
    const char* name;
    bool (*stop)(long long newerLength);
    QByteArray meanwhile; // what the file holds as the first is held
    bool secondRefused;
  } moments[] = {
      {"as it writes its copy", [](long long) { return testsupport::stopAtTheFirstSync(); }, older, false},
      {"as it cuts the file", [](long long length) { return testsupport::stopCuttingFilesTo(length); },
       newer + older.mid(newer.size()), true},
  };
  QTemporaryDir dir, temporary;
  testsupport::writeFile(QDir(temporary.path()).filePath(QStringLiteral("QORCDRom-older-contents-%1").arg(::geteuid())),
                         "a file");
  const testsupport::ScopedEnvironment noCopiesThere("TMPDIR", QFile::encodeName(temporary.path()));
  for (const auto& m : moments) {
    SCOPED_TRACE(m.name);
    OlderFile file(dir.path(), kReadOnlyFolder, older);
    ASSERT_TRUE(file.made());
    const QStringList before = filesIn(file.cacheFolder());
    QByteArray meanwhile, afterSecond;
    Ended second;
    const Ended first = saveInChild([&] { return file.becomeSaver() && m.stop(newer.size()); },
                                    [&] { vb::writeWholeFile(file.path(), newer); },
                                    vbtest::whileStopped([&] {
                                      meanwhile = testsupport::readFile(file.path());
                                      second = saveInChild([&] { return file.becomeSaver(); },
                                                           [&] { vb::writeWholeFile(file.path(), another); });
                                      afterSecond = testsupport::readFile(file.path());
                                    }));
    EXPECT_EQ(first, QString());
    EXPECT_EQ(meanwhile, m.meanwhile);
    EXPECT_EQ(second, m.secondRefused ? QStringLiteral("Could not write the file \"%1\": Permission denied (its folder takes "
                                                       "no new file), and no copy of its older content could be kept to "
                                                       "write it in its place: another save of it is writing it in its "
                                                       "place and keeps one. Any file of that name is left as it was.")
                                            .arg(file.path())
                                      : QString());
    EXPECT_EQ(afterSecond, m.secondRefused ? m.meanwhile : another);
    EXPECT_EQ(testsupport::readFile(file.path()), newer);
    EXPECT_EQ(filesIn(file.cacheFolder()), before);
  }
}

// Where no copy of the older content can be kept, the save in its place is
// refused, and its message names each folder it tried and why it could not
// be used, for the user to put right: the cache folder (here a file stands
// where its parent folder would be), then the temporary folder's own
// (another user's folder of its name, a link or a file in its place, a
// full or read-only disk under it). Nothing is written into another user's
// folder or through a link, by root with all its rights no more than by
// another user.
TEST(WholeFileInPlace, WhereNoCopyCanBeKeptTheMessageNamesEachFolderAndWhy) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to save as root and as another user, and to mount";
  enum class Trouble { AnotherUsersFolder, ALink, AFile, AFullDisk, AReadOnlyDisk };
  const struct {
    const char* name;
    Trouble trouble;
    const char* why;
  } troubles[] = {
      {"another user's folder", Trouble::AnotherUsersFolder, "it is another user's folder"},
      {"a link to a folder of the saver's", Trouble::ALink, "it is a link, not a folder"},
      {"a file", Trouble::AFile, "it is not a folder"},
      {"a full disk", Trouble::AFullDisk, "No space left on device"},
      {"a read-only disk", Trouble::AReadOnlyDisk, "Read-only file system"},
  };
  const QByteArray older = content('o', 20), newer = content('n', 30);
  for (const auto& t : troubles) {
    for (const bool byRoot : {true, false}) {
      SCOPED_TRACE(testing::Message() << t.name << (byRoot ? ", root saving" : ", another user saving"));
      const uid_t saver = byRoot ? 0 : vbtest::kSaver;
      QTemporaryDir dir;
      // Root writes a file in its place where its folder has no room for
      // another name, another user another user's file in a sticky folder.
      std::optional<testsupport::DiskImageFileSystem> names;
      std::optional<OlderFile> file;
      QString path;
      if (byRoot) {
        names.emplace();
        if (!names->mounted()) GTEST_SKIP() << "a disk image cannot be mounted here";
        const QString folder = QDir(names->path()).filePath(QStringLiteral("files"));
        QDir().mkpath(folder);
        path = QDir(folder).filePath(QStringLiteral("doc.rtf"));
        testsupport::writeFile(path, older);
      } else {
        file.emplace(dir.path(), kStickyFolder, older);
        ASSERT_TRUE(file->made());
        path = file->path();
      }

      testsupport::SmallFileSystem disk;
      const bool onDisk = t.trouble == Trouble::AFullDisk || t.trouble == Trouble::AReadOnlyDisk;
      if (onDisk && !disk.mounted()) GTEST_SKIP() << "a tmpfs cannot be mounted here";
      // The temporary folder, open to all as /tmp is.
      const QString temporary = onDisk ? disk.path() : dir.filePath(QStringLiteral("tmp"));
      QDir().mkpath(temporary);
      ASSERT_EQ(::chmod(QFile::encodeName(temporary).constData(), 01777), 0);
      const QString copies = QDir(temporary).filePath(QStringLiteral("QORCDRom-older-contents-%1").arg(saver));
      const QString elsewhere = dir.filePath(QStringLiteral("the saver's folder"));
      QDir().mkpath(elsewhere);
      ASSERT_EQ(::chown(QFile::encodeName(elsewhere).constData(), saver, vbtest::kShared), 0);
      switch (t.trouble) {
      case Trouble::AnotherUsersFolder:
        QDir().mkpath(copies);
        ASSERT_EQ(::chown(QFile::encodeName(copies).constData(), vbtest::kOwner, vbtest::kShared), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(copies).constData(), 0777), 0);
        break;
      case Trouble::ALink: ASSERT_TRUE(QFile::link(elsewhere, copies)); break;
      case Trouble::AFile: testsupport::writeFile(copies, "a file"); break;
      case Trouble::AFullDisk: disk.fill(); break;
      case Trouble::AReadOnlyDisk:
        ASSERT_EQ(::mount(nullptr, QFile::encodeName(disk.path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
        break;
      }
      const QString cacheHome = dir.filePath(QStringLiteral("cache"));
      QDir().mkpath(cacheHome);
      testsupport::writeFile(QDir(cacheHome).filePath(QStringLiteral("QORCDRom")), "a file");
      const testsupport::ScopedEnvironment cacheEnvironment("XDG_CACHE_HOME", QFile::encodeName(cacheHome));
      const testsupport::ScopedEnvironment temporaryEnvironment("TMPDIR", QFile::encodeName(temporary));

      QString told;
      if (byRoot) {
        vb::WholeFile save(path);
        save.device().write(newer);
        names->fill(QFileInfo(path).path());
        told = failureOf([&] { save.commit(); });
      } else {
        const Ended ended = saveInChild(
            [&] { return file->becomeSaver() && ::setenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome).constData(), 1) == 0; },
            [&] { vb::writeWholeFile(path, newer); });
        ASSERT_TRUE(ended.has_value());
        told = *ended;
      }
      EXPECT_EQ(testsupport::readFile(path), older);
      const QString cacheFolder = QDir(cacheHome).filePath(QStringLiteral("QORCDRom/older-contents"));
      EXPECT_TRUE(told.startsWith(QStringLiteral("Could not write the file \"%1\": ").arg(path))) << told.toStdString();
      EXPECT_TRUE(told.endsWith(QStringLiteral("and no copy of its older content could be kept to write it in its place: "
                                               "\"%1\": Not a directory; \"%2\": %3. Any file of that name is left as it was.")
                                    .arg(cacheFolder, copies, QLatin1String(t.why))))
          << told.toStdString();
      EXPECT_EQ(testsupport::folderEntries(elsewhere), QStringList()) << "nothing through the link";
      if (t.trouble == Trouble::AnotherUsersFolder) {
        EXPECT_EQ(testsupport::folderEntries(copies), QStringList());
        EXPECT_EQ(vbtest::ownerOf(copies), (vbtest::Owner{vbtest::kOwner, vbtest::kShared, 0777})) << "as it was";
      }
      if (t.trouble == Trouble::AFile) {
        EXPECT_EQ(testsupport::readFile(copies), "a file");
      }
    }
  }
}
