#pragma once
// What the tests of saves written over the file in its place share: the
// file set up so that the saver writes it in its place, the saver run in a
// child process (killed, stopped or left to end), and the copies of the
// older content that a save keeps meanwhile.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <optional>
#include <sys/types.h>

namespace vbtest {

// Contents that show which of them each part of a file holds.
QByteArray content(char letter, qsizetype kilobytes);

// Two ways a file comes to be written in its place: the saver may write it,
// but not make a file in its folder, or not replace another user's file in
// a sticky folder (as the temporary folder is). (On a disk too full for the
// temporary file beside it, the second never comes to be written in its
// place.) The saver is a child process of the test, which is told how to
// become it.
struct InPlace {
  const char* name;
  bool sticky; // else a read-only folder of the saver's
};
inline const InPlace kReadOnlyFolder{"a folder that takes no new file", false};
inline const InPlace kStickyFolder{"another user's file in a sticky folder", true};

// The older file, `older`, in a folder of its own under `place`, set up for
// the way it is written in its place.
class OlderFile {
public:
  OlderFile(const QString& place, const InPlace& way, const QByteArray& older);
  ~OlderFile();
  OlderFile(const OlderFile&) = delete;
  OlderFile& operator=(const OlderFile&) = delete;

  bool made() const { return made_; }
  const QString& path() const { return path_; }
  const QString& folder() const { return folder_; }

  // In the child: becomes the saver, whose cache folder is its own. (The
  // child ends without root's rights over permissions.)
  bool becomeSaver() const;

  // Where the saver's copies go: this process's cache folder, or the one
  // made for the other user.
  QString cacheFolder() const;

private:
  InPlace way_;
  QString folder_, path_;
  QTemporaryDir cache_;
  bool made_ = false;
};

// Fills the disk at `place` but for `leave` bytes.
void fillAllBut(const QString& place, qint64 leave);

// How a save in a child process ended: what it told (empty when it
// succeeded), or nothing when it was killed (by any signal).
using Ended = std::optional<QString>;

// What the test does while the save in the child runs, given the child.
using Meanwhile = std::function<void(pid_t)>;

// Kills the child `after` its save started.
Meanwhile killAfter(std::chrono::microseconds after);

// Waits for the child to stop (SIGSTOP), runs `action`, and lets the child
// go on.
Meanwhile whileStopped(const std::function<void()>& action);

// Runs `save` in a child process, after `prepare` (which becomes the saver),
// and `meanwhile`, where given, once the child starts to save.
Ended saveInChild(const std::function<bool()>& prepare, const std::function<void()>& save, const Meanwhile& meanwhile = {});

// The regular files under `folder`.
QStringList filesIn(const QString& folder);

// The files under `folder` (the copies a save keeps) whose bytes are `bytes`.
QStringList filesHolding(const QString& folder, const QByteArray& bytes);

// The copy a message names ("... kept in "<path>""), or empty.
QString namedCopy(const QString& failure);

} // namespace vbtest
