#pragma once
// How hard a printed page is compressed. Qt's PDF writer (which also feeds
// the system's printers) deflates every page at zlib's default level, and
// for a diagram of a hundred thousand short strokes that alone took longer
// than drawing the page. While a FastPageCompression is alive on a thread,
// a zlib stream opened there at the default level is opened at
// kFastPageLevel instead: the page's content is the same, its stream a few
// per cent larger, written about five times faster. Outside one, every
// stream keeps the level its caller asked for.
//
// Qt takes no compression level, so the level is set where Qt opens its
// stream: this library defines zlib's deflateInit_, and a definition in the
// program comes before zlib's own for every library in the process.

namespace gdi {

inline constexpr int kFastPageLevel = 2;

class FastPageCompression {
public:
  FastPageCompression();
  ~FastPageCompression();
  FastPageCompression(const FastPageCompression&) = delete;
  FastPageCompression& operator=(const FastPageCompression&) = delete;
};

} // namespace gdi
