#pragma once
// Every file the program writes is written whole or not at all: its bytes
// go to a temporary file beside it, which takes the place of the file of
// that name only once every byte is on the disk, and the folder is then
// synced, so that a crash right after cannot bring the older file back. A
// disk that fills, a size limit, a folder that cannot be written: the older
// file of that name is left as it was, no part of the new one stays behind,
// and the error says which file could not be written and the system's
// cause (error 75). Where the file is in its place and only closing it
// fails, the error says that it was written and what failed.
//
// Where the file system makes unnamed files (ext4, ext2, tmpfs, most
// others) and the system lets the writer name one at the end, the
// temporary file has no name until it takes the file's place, so a writer
// killed or a crash in the middle of a save leaves nothing in the folder;
// elsewhere its name begins with a dot, which folder listings hide. A
// writer killed in the moment between naming it and putting it in place,
// or while it had a name from the start, leaves that hidden file; the next
// save of the same name removes it, and no other file (TemporaryNames.h
// says how it is told from the user's). The path to the temporary file may
// be longer than the system takes: it is reached from its folder.
//
// A file written over keeps its owner, group and permissions as far as the
// system lets the writer give them (root gives all of them, a member of the
// file's group its group), and its access list (ACL) and extended
// attributes: user.*, security.* and, where the writer is root, trusted.*
// (which no other user sees). So the users who may read and write it are
// the same after the save (unless its owner could not be kept), and a
// folder's default access list does not reach a file that had none.
//
// A file one may write in a folder that takes no new file (one that is
// read-only), or does not let it be replaced (a sticky folder, such as the
// temporary folder, holding another user's file), or has no room left for
// another name, or whose attributes cannot be given to another file (the
// writer may write the file but not read them, or may not set one), is
// written in its place, its content kept until the end. The room for it is
// set aside first, so a size limit, or a full disk where the file system
// holds the room so set, leaves the older file as it was; a file system
// that cannot set room aside is not written in place. A copy of the older
// content is kept before the first byte goes over it (OlderContentCopy.h;
// a file that cannot be read, or whose copy cannot be made, is not written
// in place, and the error names each folder tried for the copy and why it
// could not be used): where the bytes stop in the middle (a failing disk;
// a copy-on-write file system, which takes new room for bytes written over
// others, filling), the older content is written back, and the error says
// the file holds it again, or where even that fails, that the file is
// incomplete and where the copy is. A writer killed meanwhile, or the power
// failing, leaves the copy; the next save of the file settles it as it is
// committed (CutSave.h): a file the cut save tore gets its older content
// back (an error then says it holds it), one it wrote whole or not at all
// is left, and one changed since is left as it is, its copy kept for the
// user and named by that save, also where it succeeds (error 75 then
// says that the file was written). A save dropped writes nothing.
//
// A device in the file system's place (a printer port, /dev/null) is
// written directly, opened without waiting: it holds no file to keep. A
// named pipe or a socket is refused, as writing to it waits for a reader.

#include <QByteArrayView>
#include <QString>
#include <memory>

class QIODevice;

namespace vb {

class WholeFile {
public:
  // Starts writing the file at `path`; raises 75 when it cannot be started.
  explicit WholeFile(const QString& path);
  // A file not committed is dropped; the file of that name stays as it was.
  ~WholeFile();
  WholeFile(const WholeFile&) = delete;
  WholeFile& operator=(const WholeFile&) = delete;

  // Where the content goes. After a write fails, every later one is refused.
  QIODevice& device();
  // Whether any byte was given to it, written or refused.
  bool touched() const;
  // Puts the file in its place; raises 75 when a write failed or it cannot
  // take its place, and the file of that name is then as it was.
  void commit();

private:
  class Device;
  std::unique_ptr<Device> device_;
};

// The bytes written as the file at `path`, whole or not at all; raises 75
// as WholeFile does.
void writeWholeFile(const QString& path, QByteArrayView bytes);

// Has a write past the limit on file sizes (as `ulimit -f` sets it) refused
// with "File too large", which the writer reports, instead of ending the
// program with the signal the system sends for it (SIGXFSZ); the programs
// it starts later have that signal at its default. The program calls it
// once, before it writes any file.
void refuseWritesOverTheFileSizeLimit();

} // namespace vb
