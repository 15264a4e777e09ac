#pragma once
// The main of the benchmark programs that need Qt's widgets (QtBenchMain.cpp).

#include <functional>

namespace benchmain {

// Releases what a benchmark built once for the whole run and that needs the
// application (a window, say) once every benchmark has run, while the
// application still lives; later releases go first.
void releaseAtEnd(std::function<void()> release);

// One object of a kind, made on first use and kept for the whole run.
template <class T>
T& keptForRun() {
  static T* kept = [] {
    auto* made = new T;
    releaseAtEnd([made] { delete made; });
    return made;
  }();
  return *kept;
}

} // namespace benchmain
