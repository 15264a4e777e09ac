// A save over a file that has an access list (a POSIX ACL, as setfacl
// gives) and extended attributes: who may read and write the file is the
// same after the save, and it keeps every attribute the saver may read and
// give. On each kind of file system; needs root, to give the file away and
// to save and read it as other users.

#include "WholeFileTesting.h"

#include "platform/vb/WholeFile.h"
#include "support/FileSystemKinds.h"
#include "support/TestSupport.h"
#include "support/UserRights.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using vbtest::kNewer;
using vbtest::kOlder;
using vbtest::Owner;
using vbtest::ownerOf;

constexpr uid_t kOwner = 12345, kNamed = 12346, kWriter = 12347, kMember = 12348, kStranger = 12349;
constexpr gid_t kShared = 23456, kOwnGroup = 34567;

const char* const kAccessList = "system.posix_acl_access";

// An access list in the form the kernel takes as the attribute
// system.posix_acl_access or system.posix_acl_default (a version, then tag,
// permissions and id of each entry, little-endian), as setfacl sets it.
struct Entry {
  quint16 tag, permissions;
  quint32 id;
};
constexpr quint16 kUserObject = 0x01, kUser = 0x02, kGroupObject = 0x04, kMask = 0x10, kOther = 0x20;
constexpr quint32 kNoId = 0xffffffff;

QByteArray accessList(std::initializer_list<Entry> entries) {
  QByteArray bytes(4, '\0');
  qToLittleEndian<quint32>(2, bytes.data());
  for (const Entry& e : entries) {
    char entry[8];
    qToLittleEndian<quint16>(e.tag, entry);
    qToLittleEndian<quint16>(e.permissions, entry + 2);
    qToLittleEndian<quint32>(e.id, entry + 4);
    bytes.append(entry, sizeof entry);
  }
  return bytes;
}

// The file's: user::rw- user:12346:rw- user:12347:-w- group::r-- mask::rw- other::---
const QByteArray kFileList = accessList({{kUserObject, 6, kNoId}, {kUser, 6, kNamed}, {kUser, 2, kWriter},
                                         {kGroupObject, 4, kNoId}, {kMask, 6, kNoId}, {kOther, 0, kNoId}});

using Attributes = std::map<std::string, std::string>;

// Every extended attribute of the file (the access list among them), as
// root reads them.
Attributes attributesOf(const QString& path) {
  const QByteArray file = QFile::encodeName(path);
  QByteArray names(65536, '\0');
  const ssize_t length = ::listxattr(file.constData(), names.data(), size_t(names.size()));
  Attributes attributes;
  for (const QByteArray& name : names.left(qMax<ssize_t>(length, 0)).split('\0')) {
    if (name.isEmpty()) continue;
    QByteArray value(65536, '\0');
    const ssize_t size = ::getxattr(file.constData(), name.constData(), value.data(), size_t(value.size()));
    attributes[name.toStdString()] = value.left(qMax<ssize_t>(size, 0)).toStdString();
  }
  return attributes;
}

struct User {
  uid_t id;
  gid_t group;
  gid_t alsoIn; // a further group, or the user's own again
  bool become() const { return testsupport::becomeUnprivilegedUser(id, group, {group, alsoIn}); }
};

const User kOwnerUser{kOwner, kOwnGroup, kShared};
const User kWriterUser{kWriter, kOwnGroup, kOwnGroup};

// Who may read (r) and write (w) the file `name` in `folder`, as the kernel
// answers processes of the file's owner, the user named with rw-, the user
// named with -w-, a member of the file's group and a stranger, none of them
// privileged.
QString whoMayReadAndWrite(const QString& folder, const QString& name) {
  const User users[] = {kOwnerUser, {kNamed, kOwnGroup, kOwnGroup}, kWriterUser, {kMember, kShared, kShared},
                        {kStranger, kOwnGroup, kOwnGroup}};
  const QByteArray place = QFile::encodeName(folder), file = QFile::encodeName(name);
  QStringList answers;
  for (const User& user : users) {
    const pid_t child = ::fork();
    if (child == 0) {
      if (::chdir(place.constData()) != 0 || !user.become()) std::_Exit(100);
      int may = 0;
      for (const auto& [flags, bit] : {std::pair{O_RDONLY, 1}, std::pair{O_WRONLY, 2}}) {
        if (::open(file.constData(), flags | O_NOCTTY | O_CLOEXEC) >= 0) may |= bit;
      }
      std::_Exit(may);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    const int may = WIFEXITED(status) ? WEXITSTATUS(status) : 100;
    answers << (may > 3 ? QStringLiteral("??")
                        : QStringLiteral("%1%2").arg(may & 1 ? 'r' : '-').arg(may & 2 ? 'w' : '-'));
  }
  return answers.join(QLatin1Char(' '));
}

// A file of kOwner's in group kShared with the access list above, a user
// attribute and a trusted one (which only root reads), in a folder anyone
// may write. Whether the file system took them.
bool makeOlderFile(const QString& folder, const QString& path) {
  if (!QDir().mkpath(folder) || ::chmod(QFile::encodeName(folder).constData(), 0777) != 0) return false;
  testsupport::writeFile(path, kOlder);
  const QByteArray file = QFile::encodeName(path);
  return ::chown(file.constData(), kOwner, kShared) == 0 && ::chmod(file.constData(), 0640) == 0 &&
         ::setxattr(file.constData(), kAccessList, kFileList.constData(), size_t(kFileList.size()), 0) == 0 &&
         ::setxattr(file.constData(), "user.origin", "scanned", 7, 0) == 0 &&
         ::setxattr(file.constData(), "trusted.checked", "yes", 3, 0) == 0;
}

} // namespace

TEST(WholeFileAccessList, ASaveKeepsWhoMayReadAndWriteTheFileAndItsAttributes) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files away and to act as other users";
  const testsupport::FileSystemKinds fileSystems;
  // The file's access by hand from its list and its group: kOwner rw-,
  // kNamed rw-, kWriter -w-, a member of kShared r-- (group::, within the
  // mask), anyone else nothing. Its mode shows the mask as the group's.
  const QString access = QStringLiteral("rw rw -w r- --");
  const Owner owner{kOwner, kShared, 0660};
  const Attributes all{
      {kAccessList, kFileList.toStdString()}, {"user.origin", "scanned"}, {"trusted.checked", "yes"}};
  Attributes withoutTrusted = all;
  withoutTrusted.erase("trusted.checked");
  const struct {
    const char* name;
    const User* saver; // nullptr: root
    Attributes after;
    bool written;
  } savers[] = {
      {"root", nullptr, all, true},
      // The trusted attribute is root's to read: an ordinary user cannot see it.
      {"the owner", &kOwnerUser, withoutTrusted, true},
      // The user attribute is read only by those who may read the file: it
      // cannot be given to another file, and the file would be written in
      // its place; but no copy of its older content can be kept meanwhile
      // (to give it back should the save stop in the middle), so it is not.
      {"a user who may write it but not read it", &kWriterUser, all, false},
  };
  QStringList skipped;
  int folderNumber = 0;
  for (const auto& f : fileSystems.kinds()) {
    if (!f.there) {
      skipped << QStringLiteral("%1 (cannot be mounted here)").arg(QLatin1String(f.name));
      continue;
    }
    SCOPED_TRACE(f.name);
    for (const auto& s : savers) {
      SCOPED_TRACE(s.name);
      const QString folder = QDir(f.place).filePath(QStringLiteral("files-%1").arg(++folderNumber));
      const QString path = QDir(folder).filePath(QStringLiteral("doc.rtf"));
      if (!makeOlderFile(folder, path)) {
        skipped << QStringLiteral("%1 (takes no access list or attribute: %2)")
                       .arg(QLatin1String(f.name), QString::fromLocal8Bit(std::strerror(errno)));
        break;
      }
      ASSERT_EQ(whoMayReadAndWrite(folder, QStringLiteral("doc.rtf")), access);
      ASSERT_EQ(ownerOf(path), owner);
      ASSERT_EQ(attributesOf(path), all);

      GTEST_FLAG_SET(death_test_style, "fast");
      EXPECT_EXIT(
          {
            if (::chdir(QFile::encodeName(folder).constData()) != 0 || (s.saver && !s.saver->become())) {
              std::fprintf(stderr, "could not become the saver\n");
              std::_Exit(1);
            }
            std::fprintf(stderr, "failure: %s.\n",
                         qPrintable(vbtest::failureOf([&] { vb::writeWholeFile(QStringLiteral("doc.rtf"), kNewer); })));
            std::_Exit(0);
          },
          testing::ExitedWithCode(0),
          s.written ? "failure: \\.\n" : "failure: .*no copy of its older content could be kept.*Permission denied.*\\.\n");
      EXPECT_EQ(testsupport::readFile(path), s.written ? kNewer : kOlder);
      EXPECT_EQ(whoMayReadAndWrite(folder, QStringLiteral("doc.rtf")), access);
      EXPECT_EQ(ownerOf(path), owner);
      EXPECT_EQ(attributesOf(path), s.after);
      EXPECT_EQ(testsupport::folderEntries(folder), QStringList{QStringLiteral("doc.rtf")});
    }
  }
  if (!skipped.isEmpty()) GTEST_SKIP() << "not tried on " << skipped.join(QStringLiteral(", ")).toStdString();
}

// A folder's default access list goes to each new file made in it, the
// temporary file too; a file saved over that has none keeps having none,
// and the user the default names may not read it after the save either.
TEST(WholeFileAccessList, AFileWithoutAListTakesNoneFromItsFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files away and to act as other users";
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("files"));
  const QString path = QDir(folder).filePath(QStringLiteral("doc.rtf"));
  if (!makeOlderFile(folder, path))
    GTEST_SKIP() << "the temporary folder takes no access list or attribute: " << std::strerror(errno);
  const QByteArray file = QFile::encodeName(path);
  ASSERT_EQ(::removexattr(file.constData(), kAccessList), 0);
  ASSERT_EQ(::chmod(file.constData(), 0640), 0); // the group's bits were the list's mask
  // user::rwx user:12346:rw- group::r-x mask::rwx other::r-x
  const QByteArray folderDefault = accessList(
      {{kUserObject, 7, kNoId}, {kUser, 6, kNamed}, {kGroupObject, 5, kNoId}, {kMask, 7, kNoId}, {kOther, 5, kNoId}});
  if (::setxattr(QFile::encodeName(folder).constData(), "system.posix_acl_default", folderDefault.constData(),
                 size_t(folderDefault.size()), 0) != 0)
    GTEST_SKIP() << "the temporary folder takes no access list: " << std::strerror(errno);
  // By hand from the mode 0640 alone: the owner rw-, the group r--.
  const QString access = QStringLiteral("rw -- -- r- --");
  ASSERT_EQ(whoMayReadAndWrite(folder, QStringLiteral("doc.rtf")), access);

  EXPECT_EQ(vbtest::failureOf([&] { vb::writeWholeFile(path, kNewer); }), QString());
  EXPECT_EQ(testsupport::readFile(path), kNewer);
  EXPECT_EQ(whoMayReadAndWrite(folder, QStringLiteral("doc.rtf")), access);
  EXPECT_EQ(ownerOf(path), (Owner{kOwner, kShared, 0640}));
  EXPECT_EQ(attributesOf(path), (Attributes{{"user.origin", "scanned"}, {"trusted.checked", "yes"}}));
}
