#pragma once
// The whole-file writer's temporary files beside the file they are to
// replace, and how a file one of its saves left is told from every other.
// A temporary file's name is hidden, and of a form no other program gives
// a file: a dot, the file's name (cut short where the file system's
// longest name needs it), ".QORCDRom-save-" and six random letters or
// digits. The writer marks its temporary file as it makes it (an extended
// attribute naming the file it is to replace) and holds a lock on it while
// it is open. A file is what a killed save left only when it has all of
// these: a name of that form, the mark, the saver for its owner, no lock;
// so a file system that takes no mark (no user.* attributes) may keep a
// leftover, and no file of the user's, whatever its name, is taken for one.

#include <QByteArray>
#include <cerrno>

namespace vb {

// A fresh temporary name for the file `name` in the folder open as `folder`.
QByteArray temporaryName(int folder, const QByteArray& name);

// Makes something under a free temporary name of the file `name` in
// `folder`: `make` (0 when made, else the error in errno) is tried with
// fresh names while the one it was given is taken. The name made, or empty
// with errno saying why not.
template <class Make>
QByteArray underAFreeName(int folder, const QByteArray& name, Make make) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QByteArray fresh = temporaryName(folder, name);
    if (make(fresh) == 0) return fresh;
    if (errno != EEXIST) return QByteArray();
  }
  return QByteArray();
}

// Marks the temporary file open as `fd`, made for the file `name`, as the
// writer's, held by it until it is closed (or its writer ends, however it
// ends). Where the file system takes no mark, the file is held alone.
void claimTemporaryFile(int fd, const QByteArray& name);

// Takes the mark off the temporary file open as `fd`, which has taken the
// place of its file.
void unmarkTemporaryFile(int fd);

// Who makes files in a folder: anyone (a user's folder, where the mark
// alone tells the writer's files from the user's), or the program alone (a
// private folder of its own, where a file killed before it was marked is
// still the program's).
enum class FolderOf { Anyone, ProgramAlone };

// Removes, from the folder open as `folder`, the temporary files of the
// file `name` that killed saves left: regular files of this user's under a
// name of that form, marked for `name` (unless the folder is the program's
// own), held by no writer. What cannot be removed stays.
void removeLeftTemporaryFiles(int folder, const QByteArray& name, FolderOf whose = FolderOf::Anyone);

} // namespace vb
