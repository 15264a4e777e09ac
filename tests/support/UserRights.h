#pragma once
// The rights of a user without privileges, for the tests of folders and
// files that a user cannot write: while a WithoutRootRights lives, this
// thread is held to the permissions of files and folders even when the
// tests run as root (root's right to pass over them is set aside). Where
// the tests run as a plain user it changes nothing.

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

} // namespace testsupport
