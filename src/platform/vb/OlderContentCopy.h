#pragma once
// The copy of a file's content that a save keeps while it writes the file
// over in its place: made whole, and on the disk, before the first byte of
// the file is written over, so that the older content can be written back
// should the save fail, and is there to be named where even that fails, or
// for the next save of the file where the saver is killed. Beside it the
// save keeps the content it writes, so that the next save can tell what a
// killed one left of the file (CutSave.h). They are kept in the user's
// cache folder ($XDG_CACHE_HOME, else ~/.cache, in QORCDRom/older-contents),
// or where that cannot be used, in the temporary folder
// (QORCDRom-older-contents-<user id>), each private to the user (a folder
// of another user's or a link under that name is not used), under a name
// made of the file's path and identity and ending in its name; the content
// written has ".saving" after it. A save holds a lock on its copy while it
// runs.

#include <QByteArray>
#include <QString>

namespace vb {

class OlderContentCopy {
public:
  // The copy for the file at `path` (links followed), as it is now.
  explicit OlderContentCopy(const QByteArray& path);
  // Lets go of the copy, which stays unless it was removed.
  ~OlderContentCopy();
  OlderContentCopy(const OlderContentCopy&) = delete;
  OlderContentCopy& operator=(const OlderContentCopy&) = delete;

  // Takes the copy that a save of the file cut short left, and what its
  // making left: whether there is a copy that no save under way holds.
  bool takeLeft();
  // Keeps `older` as the copy, whole and on the disk, held, and beside it
  // `newer`, the content the save writes: empty, or why they could not be
  // kept (each folder tried and why it could not be used, or that another
  // save of the file keeps one).
  QString keep(const QByteArray& older, const QByteArray& newer);
  // The copy's bytes; false, with errno saying why, when they cannot be read.
  bool read(QByteArray& older) const;
  // The content the save that kept the copy was writing; false, with errno
  // saying why (ENOENT where it was cut short before it kept it).
  bool readNewer(QByteArray& newer) const;
  // Where it is, once taken or kept.
  QString path() const;
  // Removes the copy and the content beside it, and syncs their folder, so
  // that a crash cannot bring them back.
  void remove();
  // Keeps the copy for the user under a name no save takes, and removes
  // the content beside it. Where it is then.
  QString setAside();

private:
  void let();
  int keepIn(int folder, const QByteArray& older, const QByteArray& newer);
  void removeLoneSaving(int folder) const;

  QByteArray name_;    // its name in its folder
  QByteArray saving_;  // the name of the content written beside it
  QString folderPath_; // the folder it is in, once taken or kept
  int folder_ = -1;
  int fd_ = -1;       // the copy, held
  int savingFd_ = -1; // the content beside it, held while its save runs
};

} // namespace vb
