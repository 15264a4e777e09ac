#pragma once
// A file's extended attributes, its access list (ACL) among them (the
// system keeps it as the attribute system.posix_acl_access), given to the
// file that is to take its place, so that the same users may read and
// write it and it keeps what programs noted on it.

namespace vb {

// Gives the file open as `to` every extended attribute of the file at
// `from` that this process may see (an ordinary user sees no trusted.*
// attribute), and takes from it an access list that `from` has none of (a
// new file takes its folder's default list). 0, or the error number of the
// first attribute that could not be read or given.
int giveExtendedAttributes(const char* from, int to);

} // namespace vb
