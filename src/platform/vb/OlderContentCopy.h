#pragma once
// The copy of a file's content that a save keeps while it writes the file
// over in its place: made whole, and on the disk, before the first byte of
// the file is written over, so that the older content can be written back
// should the save fail, and is there to be named where even that fails, or
// for the next save of the file where the saver is killed. It is kept in
// the user's cache folder ($XDG_CACHE_HOME, else ~/.cache, in
// QORCDRom/older-contents), or where that cannot be written, in the
// temporary folder (QORCDRom-older-contents-<user id>), each private to
// the user, under a name made of the file's path and identity and ending
// in its name. A save holds a lock on its copy while it runs.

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
  // Keeps `older` as the copy, whole and on the disk, held: 0, or the error
  // number (EEXIST where a save under way keeps one).
  int keep(const QByteArray& older);
  // The copy's bytes; false, with errno saying why, when it cannot be read.
  bool read(QByteArray& bytes) const;
  // Where it is, once taken or kept.
  QString path() const;
  void remove();

private:
  void let();

  QByteArray name_;    // its name in its folder
  QString folderPath_; // the folder it is in, once taken or kept
  int folder_ = -1;
  int fd_ = -1;
};

} // namespace vb
