#pragma once
// The samples of earlier B-spline samplings, by their exact inputs. A
// diagram is drawn again and again with the same control points (every
// repaint, every resize of the window: the plot frame is in world units),
// and a sampling is a pure function of them, so its samples are taken once
// and copied on the next drawing.

#include "platform/vb/VbArray.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace diagram {

class SampleCache {
public:
  struct Inputs {
    float t0, n, step, lastIndex;
    int16_t order;
    const vb::VbArray<float>& controlX;
    const vb::VbArray<float>& controlY;
  };
  struct Samples {
    vb::VbArray<float> x, y;
    int32_t count = 0;
  };

  // The samples taken with exactly these inputs, if any.
  const Samples* find(const Inputs& inputs) const;
  void store(const Inputs& inputs, const vb::VbArray<float>& x, const vb::VbArray<float>& y, int32_t count);

private:
  struct Entry {
    float t0, n, step, lastIndex;
    int16_t order;
    int lower;
    std::vector<float> controlX, controlY;
    Samples samples;
  };
  static uint64_t hashOf(const Inputs& inputs);
  static bool matches(const Entry& entry, const Inputs& inputs);

  std::unordered_multimap<uint64_t, Entry> entries_;
};

} // namespace diagram
