/*
 * Keeps one entry per curve slot (the address of its X array and its row): the mapping last
 * stored, plus the points, window and frame it came from, held as float bit patterns. find returns
 * that mapping only when every input matches bit for bit. store overwrites the slot and drops its
 * pixels, so pixels() converts them again on its next call.
 */
#include "diagram/curves/MappedCurves.h"

#include "diagram/curves/FloatBits.h"

#include <algorithm>
#include <cstring>

namespace diagram {
namespace {

// Curve slots of sets no longer drawn stay until there are this many.
constexpr std::size_t kMostSlots = 4096;

struct Scalars {
  uint32_t window[4], frame[4];
};

Scalars scalarsOf(const MappedCurves::Inputs& in) {
  // A missing yEnd is stored as the bits of 0; hasYEnd is compared on its own, so it is never
  // taken for a yEnd of 0.
  return {{bitsOf(in.leftX), bitsOf(in.rightX), bitsOf(in.leftY), bitsOf(in.yEnd.value_or(0))},
          {bitsOf(in.frameStartX), bitsOf(in.frameEndX), bitsOf(in.frameStartY), bitsOf(in.frameEndY)}};
}

} // namespace

bool MappedCurves::matches(const Entry& e, const Inputs& in) {
  const Scalars s = scalarsOf(in);
  // The cheap checks come first, and the point loop reads the arrays only when they pass.
  if (e.count != in.count || e.hasYEnd != in.yEnd.has_value() ||
      std::memcmp(e.window, s.window, sizeof s.window) != 0 || std::memcmp(e.frame, s.frame, sizeof s.frame) != 0)
    return false;
  // Points are read from positions 1..count of the row and kept from index 0.
  for (int i = 0; i < in.count; ++i)
    if (bitsOf(e.x[std::size_t(i)]) != bitsOf(in.X(in.curve, i + 1)) ||
        bitsOf(e.y[std::size_t(i)]) != bitsOf(in.Y(in.curve, i + 1)))
      return false;
  return true;
}

const MappedCurves::Mapped* MappedCurves::find(const Inputs& inputs) const {
  const auto found = entries_.find(slotOf(inputs));
  if (found == entries_.end()) return nullptr;
  try {
    return matches(found->second, inputs) ? &found->second.mapped : nullptr;
  } catch (...) {
    // The curve's row is gone: its mapping is made again, and fails there as it would have.
    return nullptr;
  }
}

void MappedCurves::store(const Inputs& in, Mapped mapped) {
  // Clearing drops every slot, including ones still drawn; each is made again at its next store.
  if (entries_.size() >= kMostSlots) entries_.clear();
  Entry& e = entries_[slotOf(in)];
  const Scalars s = scalarsOf(in);
  e.count = in.count;
  e.hasYEnd = in.yEnd.has_value();
  std::memcpy(e.window, s.window, sizeof s.window);
  std::memcpy(e.frame, s.frame, sizeof s.frame);
  // A negative count gives empty lists.
  e.x.resize(std::size_t(std::max(in.count, 0)));
  e.y.resize(e.x.size());
  for (int i = 0; i < in.count; ++i) e.x[std::size_t(i)] = in.X(in.curve, i + 1), e.y[std::size_t(i)] = in.Y(in.curve, i + 1);
  e.mapped = std::move(mapped);
  // The old pixels came from the mapping just replaced.
  e.pixelsValid = false;
  e.pixels.clear();
}

} // namespace diagram
