#pragma once
// For a child process of a test: from here on the process is answered as
// another system would answer it, though this machine answers otherwise.
// There is no way back, so each belongs in a child alone.

namespace testsupport {

// Open with O_TMPFILE fails with "Operation not supported", as a FAT disk
// or an old kernel answers where no unnamed file can be made. Whether the
// process is now refused unnamed files.
bool refuseUnnamedFiles();

// An open unnamed file cannot be linked to a name: through /proc, which is
// not mounted, nor by itself (linkat with AT_EMPTY_PATH), which Linux
// before 6.10 allows to privileged users alone; both fail with "No such
// file or directory", as there. Whether the process is now refused.
bool refuseNamingUnnamedFiles();

// Every close of a file fails with "Input/output error", as a network file
// system reports at close a write it could not complete (the file stays
// open). Whether the process now fails them.
bool failEveryClose();

// The process is killed (by SIGSYS) as it renames a file, as a kill in the
// moment before the rename ends it. Whether the process is now so ended.
bool endAtRename();

// Cutting a file to `length` bytes (ftruncate) fails with "Input/output
// error", as a disk that fails in the middle of a save answers; other
// lengths are cut. Whether the process now fails them.
bool failCuttingFilesTo(long long length);

// The process is killed (by SIGSYS) as it cuts a file to `length` bytes,
// as a kill in that moment ends it.
bool endCuttingFilesTo(long long length);

// The process is killed (by SIGKILL) as it removes a file (unlink) once it
// has cut a file to `length` bytes: a kill after a file is written to its
// length and synced, before what its save kept meanwhile is removed.
// Whether the process is now so ended.
bool endRemovingAfterCuttingTo(long long length);

// The process stops (SIGSTOP) as it cuts a file to `length` bytes, or as it
// first syncs a file to the disk (fsync), and makes that call once it is
// continued (SIGCONT): a save held in its middle while another runs.
// Whether the process now so stops.
bool stopCuttingFilesTo(long long length);
bool stopAtTheFirstSync();

} // namespace testsupport
