#pragma once
// The bits of a float, for caches that compare their inputs bit for bit
// (a -0 and a +0, equal as numbers, may give results of different signs).

#include <cstdint>
#include <cstring>

namespace diagram {

inline uint32_t bitsOf(float v) {
  uint32_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

} // namespace diagram
