#pragma once
// For a child process of a test: from here on the process is answered as a
// file system answers that makes no unnamed file (open with O_TMPFILE
// fails with "Operation not supported"), as a FAT disk or an old kernel
// does, though this machine's file systems all make them. There is no way
// back, so it belongs in a child alone.

namespace testsupport {

// Whether the process is now refused unnamed files.
bool refuseUnnamedFiles();

} // namespace testsupport
