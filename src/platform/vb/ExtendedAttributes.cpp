#include "platform/vb/ExtendedAttributes.h"

#include <QByteArray>
#include <QByteArrayList>

#include <cerrno>
#include <sys/types.h>
#include <sys/xattr.h>

namespace vb {
namespace {

constexpr char kAccessList[] = "system.posix_acl_access";

// A list or a value of the size the system says, asked again while it
// grows between the two calls: `read(buffer, size)` answers as getxattr
// does. Whether it was read; errno says why not.
template <class Read>
bool readWhole(Read read, QByteArray& into) {
  for (;;) {
    const ssize_t size = read(nullptr, 0);
    if (size < 0) return false;
    into.resize(size);
    const ssize_t got = read(into.data(), size_t(size));
    if (got >= 0) {
      into.resize(got);
      return true;
    }
    if (errno != ERANGE) return false;
  }
}

} // namespace

int giveExtendedAttributes(const char* from, int to) {
  QByteArray names;
  if (!readWhole([&](char* buffer, size_t size) { return ::listxattr(from, buffer, size); }, names))
    return errno == ENOTSUP ? 0 : errno;
  bool hasAccessList = false;
  for (const QByteArray& name : names.split('\0')) {
    if (name.isEmpty()) continue;
    QByteArray value;
    if (!readWhole([&](char* buffer, size_t size) { return ::getxattr(from, name.constData(), buffer, size); }, value)) {
      if (errno == ENODATA) continue; // removed meanwhile
      return errno;
    }
    if (::fsetxattr(to, name.constData(), value.constData(), size_t(value.size()), 0) != 0) return errno;
    hasAccessList = hasAccessList || name == kAccessList;
  }
  if (!hasAccessList && ::fremovexattr(to, kAccessList) != 0 && errno != ENODATA && errno != ENOTSUP) return errno;
  return 0;
}

} // namespace vb
