#include "diagram/curves/SampleCache.h"

#include "diagram/curves/FloatBits.h"

#include <cstring>

namespace diagram {
namespace {

// More curves than a diagram has: the cache starts afresh beyond it.
constexpr std::size_t kMostEntries = 4096;

void mix(uint64_t& h, uint32_t v) {
  h ^= v;
  h *= 1099511628211ull;
}

std::vector<float> valuesOf(const vb::VbArray<float>& a) {
  std::vector<float> v;
  if (a.size() == 0) return v;
  v.reserve(std::size_t(a.size()));
  for (int i = a.LBound(); i <= a.UBound(); ++i) v.push_back(a(i));
  return v;
}

bool sameValues(const std::vector<float>& stored, const vb::VbArray<float>& a) {
  if (int(stored.size()) != a.size()) return false;
  if (stored.empty()) return true;
  const int lower = a.LBound();
  // Bit for bit: a sampling of -0 and of +0 may differ in their signs.
  for (std::size_t k = 0; k < stored.size(); ++k)
    if (bitsOf(stored[k]) != bitsOf(a(lower + int(k)))) return false;
  return true;
}

} // namespace

uint64_t SampleCache::hashOf(const Inputs& in) {
  uint64_t h = 14695981039346656037ull;
  for (float v : {in.t0, in.n, in.step, in.lastIndex}) mix(h, bitsOf(v));
  mix(h, uint32_t(in.order));
  for (const vb::VbArray<float>* a : {&in.controlX, &in.controlY}) {
    mix(h, uint32_t(a->size()));
    if (a->size() == 0) continue;
    for (int i = a->LBound(); i <= a->UBound(); ++i) mix(h, bitsOf((*a)(i)));
  }
  return h;
}

bool SampleCache::matches(const Entry& e, const Inputs& in) {
  return bitsOf(e.t0) == bitsOf(in.t0) && bitsOf(e.n) == bitsOf(in.n) && bitsOf(e.step) == bitsOf(in.step) &&
         bitsOf(e.lastIndex) == bitsOf(in.lastIndex) && e.order == in.order &&
         (in.controlX.size() == 0 || e.lower == in.controlX.LBound()) && sameValues(e.controlX, in.controlX) &&
         sameValues(e.controlY, in.controlY);
}

const SampleCache::Samples* SampleCache::find(const Inputs& inputs) const {
  const auto [from, to] = entries_.equal_range(hashOf(inputs));
  for (auto it = from; it != to; ++it)
    if (matches(it->second, inputs)) return &it->second.samples;
  return nullptr;
}

void SampleCache::store(const Inputs& inputs, const vb::VbArray<float>& x, const vb::VbArray<float>& y,
                        int16_t count) {
  if (entries_.size() >= kMostEntries) entries_.clear();
  Entry e{inputs.t0,
          inputs.n,
          inputs.step,
          inputs.lastIndex,
          inputs.order,
          inputs.controlX.size() == 0 ? 0 : inputs.controlX.LBound(),
          valuesOf(inputs.controlX),
          valuesOf(inputs.controlY),
          {x, y, count}};
  entries_.emplace(hashOf(inputs), std::move(e));
}

} // namespace diagram
