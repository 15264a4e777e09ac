#include "platform/vb/TemporaryNames.h"

#include <QRandomGenerator>

#include <algorithm>
#include <unistd.h>

namespace vb {
namespace {

constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int kEndingLength = 6;

// A dot, the name cut short enough for the ending (at a whole letter), a
// dot: what every temporary name of `name` begins with.
QByteArray hiddenStart(int folder, const QByteArray& name) {
  const long longest = ::fpathconf(folder, _PC_NAME_MAX);
  const qsizetype room = (longest > 0 ? longest : 255) - 2 - kEndingLength;
  qsizetype keep = std::min(name.size(), room);
  while (keep > 0 && keep < name.size() && (uchar(name[keep]) & 0xC0) == 0x80) --keep;
  return '.' + name.left(keep) + '.';
}

} // namespace

QByteArray temporaryName(int folder, const QByteArray& name) {
  QByteArray ending;
  for (int i = 0; i < kEndingLength; ++i)
    ending += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
  return hiddenStart(folder, name) + ending;
}

} // namespace vb
