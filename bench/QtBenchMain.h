#pragma once
// The main of the benchmark programs that need Qt's widgets (QtBenchMain.cpp).

#include <functional>

namespace benchmain {

// Releases what a benchmark built once for the whole run and that needs the
// application (a window, say) once every benchmark has run, while the
// application still lives; later releases go first.
void releaseAtEnd(std::function<void()> release);

} // namespace benchmain
