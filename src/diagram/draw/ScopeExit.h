#pragma once
// Puts back what a drawing routine changed on its target (a pen selected into
// a device context, a drawing width) when the routine ends, also when its
// drawing fails half-way. The clean-up's own failure is dropped: the error
// that ended the drawing is the one the routine's trap reports.

#include <utility>

namespace diagram {

template <class CleanUp>
class ScopeExit {
public:
  explicit ScopeExit(CleanUp cleanUp) : cleanUp_(std::move(cleanUp)) {}
  ~ScopeExit() {
    try {
      cleanUp_();
    } catch (...) {
    }
  }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

private:
  CleanUp cleanUp_;
};

} // namespace diagram
