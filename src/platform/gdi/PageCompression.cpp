#include "platform/gdi/PageCompression.h"

#include <zlib.h>

namespace gdi {
namespace {
thread_local int fastScopes = 0;
}

FastPageCompression::FastPageCompression() { ++fastScopes; }
FastPageCompression::~FastPageCompression() { --fastScopes; }

} // namespace gdi

// zlib's own deflateInit_ is deflateInit2_ with these window, memory and
// strategy settings; only the level differs, and only inside a scope.
extern "C" int deflateInit_(z_streamp stream, int level, const char* version, int streamSize) {
  if (level == Z_DEFAULT_COMPRESSION && gdi::fastScopes > 0) level = gdi::kFastPageLevel;
  return deflateInit2_(stream, level, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY, version, streamSize);
}
