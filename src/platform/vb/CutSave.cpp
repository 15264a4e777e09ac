#include "platform/vb/CutSave.h"

#include "platform/vb/FileBytes.h"
#include "platform/vb/OlderContentCopy.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace vb {
namespace {

// Whether `file` is what a save of `newer` over `older` in its place may
// have left: at each place a byte of one of them, and a length between
// theirs. A save writes from the start, and the older content goes back
// the same way where it fails, but a power cut may keep any of the pages
// written and not the others, and the file may be cut to the new length
// or not yet; a byte that is neither is what the save did not write. With
// both contents whole at hand, the test is exact where a digest of the new
// one could tell only that it is whole.
bool mayHaveLeft(const QByteArray& file, const QByteArray& older, const QByteArray& newer) {
  if (file.size() < std::min(older.size(), newer.size()) || file.size() > std::max(older.size(), newer.size()))
    return false;
  for (qsizetype at = 0; at < file.size(); ++at) {
    if ((at >= older.size() || file[at] != older[at]) && (at >= newer.size() || file[at] != newer[at])) return false;
  }
  return true;
}

} // namespace

int writeBack(int fd, const QByteArray& older, qint64 changed) {
  if (const int error = writeAll(fd, older.constData(), std::min(changed, older.size()), 0)) return error;
  return ::ftruncate(fd, off_t(older.size())) == 0 && ::fsync(fd) == 0 ? 0 : errno;
}

// A copy with no new content beside it was kept by a save cut short before
// it wrote a byte: only a file that holds the older content is whole then.
CutSave settleWhatACutSaveLeft(const QByteArray& path) {
  OlderContentCopy left(path);
  if (!left.takeLeft()) return {};
  QByteArray older, newer, now;
  const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
  CutSave settled{CutSave::Left::Unsettled, QString(), fd < 0 ? errno : 0};
  if (!settled.error && (!left.read(older) || !readAll(fd, now))) settled.error = errno;
  const bool written = !settled.error && left.readNewer(newer);
  if (settled.error) {
    settled.copy = left.path();
  } else if (now == older || (written && now == newer)) {
    settled.left = CutSave::Left::Whole;
  } else if (written && mayHaveLeft(now, older, newer)) {
    settled.error = writeBack(fd, older, older.size());
    settled.left = settled.error ? CutSave::Left::Unsettled : CutSave::Left::GivenBack;
    settled.copy = left.path();
  } else {
    settled.left = CutSave::Left::SetAside;
    settled.copy = left.setAside();
  }
  if (fd >= 0) ::close(fd);
  if (settled.left == CutSave::Left::Whole || settled.left == CutSave::Left::GivenBack) left.remove();
  return settled;
}

} // namespace vb
