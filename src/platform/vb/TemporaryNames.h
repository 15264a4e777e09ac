#pragma once
// The hidden names of the whole-file writer's temporary files beside the
// file they are to replace: a dot, the file's name (cut short where the
// file system's longest name needs it), a dot and six random letters or
// digits, so that a folder listing hides them. A writer holds a lock on
// its temporary file while it is open; a file under such a name that no
// writer holds is one a killed save left.

#include <QByteArray>

namespace vb {

// A fresh temporary name for the file `name` in the folder open as `folder`.
QByteArray temporaryName(int folder, const QByteArray& name);

// Marks the temporary file open as `fd` as held by its writer until it is
// closed (or its writer ends, however it ends).
void holdTemporaryFile(int fd);

// Removes, from the folder open as `folder`, the temporary files of the
// file `name` that killed saves left: regular files of this user's under a
// name of that form, held by no writer. What cannot be removed stays.
void removeLeftTemporaryFiles(int folder, const QByteArray& name);

} // namespace vb
