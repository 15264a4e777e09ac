#pragma once
// What a save of a file in its place left where it was cut short (the
// saver killed, the power failing) after it kept the copy of the file's
// older content and, beside it, the content it was writing
// (OlderContentCopy.h): the next save of the file settles it as it
// commits, before it writes anything, so that a save dropped changes
// nothing. The file then holds the older content, or the new one whole
// (the save was done but for removing its copy), or a mix of the two,
// torn; only that mix gets the older content back. A file that holds
// anything else was written since by another program, or by hand: it is
// left as it is, and the copy is kept for the user under a name of its
// own, which no later save takes.

#include <QByteArray>
#include <QString>

namespace vb {

struct CutSave {
  enum class Left {
    Nothing,   // no copy, or one a save under way holds
    Whole,     // the file was whole: the copy is removed
    GivenBack, // the file was torn and holds its older content again
    SetAside,  // the file was changed since: the copy is kept at `copy`
    Unsettled, // it could not be told or given back (`error`): the copy stays at `copy`
  };
  Left left = Left::Nothing;
  QString copy;
  int error = 0;
};

// Settles what a save of the file at `path` (links followed) that was cut
// short left.
CutSave settleWhatACutSaveLeft(const QByteArray& path);

// Writes the older content back over the first `changed` bytes of the
// file open as `fd` and gives the file the older length; what was written
// over the rest of it is as it was. The error number, or 0.
int writeBack(int fd, const QByteArray& older, qint64 changed);

} // namespace vb
