#pragma once
// The rights of a user without privileges, for the tests of folders and
// files that a user cannot write: while a WithoutRootRights lives, this
// thread is held to the permissions of files and folders even when the
// tests run as root (root's right to pass over them is set aside). Where
// the tests run as a plain user it changes nothing.

#include <initializer_list>
#include <sys/types.h>

namespace testsupport {

class WithoutRootRights {
public:
  WithoutRootRights();
  ~WithoutRootRights();
  WithoutRootRights(const WithoutRootRights&) = delete;
  WithoutRootRights& operator=(const WithoutRootRights&) = delete;
  // Whether this thread is now held to the permissions.
  bool held() const { return held_; }

private:
  bool dropped_ = false;
  bool held_ = false;
  unsigned previousEffective_ = 0;
};

// For a child process of a test run as root: from here on the process is
// the user `uid` in the group `gid` and the further `groups`. Of root's
// privileges it keeps only the right to look into every folder, so that it
// reaches the test's folders inside its private temporary folder; what it
// may write, own and rename is that user's. Whether it became that user.
bool becomeUser(uid_t uid, gid_t gid, std::initializer_list<gid_t> groups);

// As becomeUser, keeping none of root's privileges: the process reads,
// writes and reaches only what that user may, so it must start from a
// folder that user may use (chdir there first).
bool becomeUnprivilegedUser(uid_t uid, gid_t gid, std::initializer_list<gid_t> groups);

} // namespace testsupport
