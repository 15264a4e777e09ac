#pragma once
// Puts back what a routine changed (a pen selected into a device context, a
// drawing width, a printer font) when the routine ends, also when it fails
// half-way. The clean-up's own failure is dropped: the error that ended the
// routine is the one its trap reports.

#include <utility>

namespace vb {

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

} // namespace vb
