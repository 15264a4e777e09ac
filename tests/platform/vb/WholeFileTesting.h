#pragma once
// What the writer's tests share: the older file's bytes and the newer ones
// saved over them, other users, the owner of a file, and the writer's
// refusal as the tests read it.

#include "platform/vb/VbError.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>

namespace vbtest {

inline const QByteArray kOlder = "older";
inline const QByteArray kNewer(64 * 1024, 'n');

// Users and a group the tests give files to, where they run as root.
constexpr uid_t kOwner = 12345, kSaver = 12346;
constexpr gid_t kShared = 23456;

// The description of the error a call raises (which must be error 75),
// empty when it raises none.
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

// A file's owner, group and permissions.
struct Owner {
  uid_t user;
  gid_t group;
  mode_t permissions;
  bool operator==(const Owner&) const = default;
};

inline void PrintTo(const Owner& o, std::ostream* os) {
  *os << o.user << ':' << o.group << " 0" << std::oct << o.permissions << std::dec;
}

inline Owner ownerOf(const QString& path) {
  struct stat info {};
  ::stat(QFile::encodeName(path).constData(), &info);
  return {info.st_uid, info.st_gid, info.st_mode & 07777};
}

} // namespace vbtest
