#include "diagram/curves/SampleCache.h"

#include "diagram/curves/FloatBits.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace diagram {
namespace {

// More curves than a diagram has: the cache starts afresh beyond it.
constexpr std::size_t kMostEntries = 4096;
constexpr std::size_t kHashedPoints = 64;

void mix(uint64_t& h, uint32_t v) {
  h ^= v;
  h *= 1099511628211ull;
}

std::span<const float> pointsOf(const vb::VbArray<float>& a) {
  return a.size() == 0 ? std::span<const float>() : a.elements(a.LBound(), a.UBound());
}

std::vector<float> valuesOf(const vb::VbArray<float>& a) {
  const std::span<const float> points = pointsOf(a);
  return std::vector<float>(points.begin(), points.end());
}

bool sameValues(const std::vector<float>& stored, const vb::VbArray<float>& a) {
  const std::span<const float> points = pointsOf(a);
  if (stored.size() != points.size()) return false;
  // Bit for bit: a sampling of -0 and of +0 may differ in their signs.
  for (std::size_t k = 0; k < stored.size(); ++k)
    if (bitsOf(stored[k]) != bitsOf(points[k])) return false;
  return true;
}

} // namespace

uint64_t SampleCache::hashOf(const Inputs& in) {
  uint64_t h = 14695981039346656037ull;
  for (float v : {in.t0, in.n, in.step, in.lastIndex}) mix(h, bitsOf(v));
  mix(h, uint32_t(in.order));
  // A spread of at most kHashedPoints points of each list: a first drawing
  // hashes every curve's points once to look for them and once to keep
  // them, and matches() compares all of them anyway.
  for (const vb::VbArray<float>* a : {&in.controlX, &in.controlY}) {
    mix(h, uint32_t(a->size()));
    const std::span<const float> points = pointsOf(*a);
    const std::size_t stride = std::max<std::size_t>(1, points.size() / kHashedPoints);
    for (std::size_t k = 0; k < points.size(); k += stride) mix(h, bitsOf(points[k]));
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
                        int32_t count) {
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
