#pragma once
// The walk of a tick run along an axis: the values start, start + step, ...
// up to stop, as a counted loop over a Single walks them (the end included
// when reached, the end test made on the value itself, no value at all when
// the start already lies beyond the end in the step's direction). Unlike such
// a loop the walk always ends: a step of 0, a step too small to move the value
// on and a run of more than kMaxTicks values all stop it.

#include "platform/vb/Conversions.h"

#include <cstdint>
#include <optional>

namespace diagram {

// A run of ticks never has more marks than this.
constexpr int kMaxTicks = 10000;

namespace detail {

template <class Tick>
void walkTicks(float start, float stop, float step, std::optional<int16_t> decimals, Tick&& tick) {
  if (step == 0) return;
  const bool rising = step > 0;
  auto movesOn = [&](float from, float to) { return rising ? to > from : to < from; };
  float t = start;
  for (int count = 0; (rising ? t <= stop : t >= stop) && count < kMaxTicks; ++count) {
    float value = decimals ? float(vb::Round(t, *decimals)) : t;
    float next = value + step;
    if (!movesOn(t, next)) {
      value = t;
      next = t + step;
      if (!movesOn(t, next)) return;
    }
    tick(value);
    t = next;
  }
}

} // namespace detail

// Calls tick(value) for each value of the run.
template <class Tick>
void forEachTick(float start, float stop, float step, Tick&& tick) {
  detail::walkTicks(start, stop, step, std::nullopt, tick);
}

// The same run with each value rounded to `decimals` places before it is used;
// the walk goes on from the rounded value, while the end test is made on the
// unrounded sum (a value that lands just past the end by single-precision
// arithmetic gets no tick). Where rounding would hold the walk back (a step
// below the rounding unit) the value is used unrounded.
template <class Tick>
void forEachRoundedTick(float start, float stop, float step, int16_t decimals, Tick&& tick) {
  detail::walkTicks(start, stop, step, decimals, tick);
}

} // namespace diagram
