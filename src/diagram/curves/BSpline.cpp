// The clamped uniform B-spline that smooths a curve: its knots, its basis
// functions by the Cox-de Boor recursion in single precision, and the
// samples taken along it.

#include "diagram/curves/CurveTrap.h"
#include "diagram/curves/DiagramCurves.h"
#include "diagram/curves/FloatBits.h"
#include "platform/vb/Conversions.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

namespace diagram {

int DiagramCurves::Knot(int i) {
  int knot = 0;
  vb::trap(curveTrap("Knot"), [&] { knot = knotOf(i); });
  return knot;
}

float DiagramCurves::blendOf(int i, int k, float t) const {
  const float ki = float(knotOf(i)), ki1 = float(knotOf(i + 1));
  if (k == 1) {
    if (ki <= t && t < ki1) return 1;
    if (ki <= t && t == splineTMax && t <= ki1) return 1;
    return 0;
  }
  float first = 0, second = 0;
  const float d1 = float(knotOf(i + k - 1)) - ki;
  if (d1 != 0) first = (t - ki) * blendOf(i, k - 1, t) / d1;
  const float kik = float(knotOf(i + k));
  const float d2 = kik - ki1;
  if (d2 != 0) second = (kik - t) * blendOf(i + 1, k - 1, t) / d2;
  return first + second;
}

float DiagramCurves::Blend(int i, int k, float t) {
  float value = 0;
  vb::trap(curveTrap("Blend"), [&] { value = blendOf(i, k, t); });
  return value;
}

DiagramCurves::BasisRow DiagramCurves::basisAt(float t) const {
  // The control points whose basis can be non-zero at t: on a clamped
  // uniform knot vector, knot(i) <= t <= knot(i + k) holds only for i from
  // floor(t) to floor(t) + k - 1 (taken here with a margin of one on each
  // side). The terms outside add exactly zero to a sum.
  const int k = splineOrder;
  const int n = vb::CInt(splineLastIndex);
  const int m = int(std::floor(double(t)));
  BasisRow row;
  row.from = std::max(0, m - 1);
  row.to = std::min(n, m + k);
  const int count = row.to - row.from + 1;
  if (count <= 0) return row;
  // Orders beyond the row's room are summed by the recursion itself.
  row.direct = k < 1 || k > kMaxBasisOrder;
  if (row.direct) return row;
  // The recursion's values bottom-up, each node computed once with the
  // same operations in the same order: the same single-precision results.
  const int width = count + k - 1;
  float knot[2 * kMaxBasisOrder + 2];
  for (int j = 0; j <= width; ++j) knot[j] = float(knotOf(row.from + j));
  // Order 1 is one only on the spans that hold t; a node of order r can be
  // non-zero only from r - 1 before the first of them to the last. The
  // nodes outside are zero by the recursion too (up to the sign of a zero,
  // which no sum of weights times points can show), so they are not computed.
  float level[2 * kMaxBasisOrder + 1] = {};
  int lo = width, hi = -1;
  for (int j = 0; j < width; ++j) {
    const float ki = knot[j], ki1 = knot[j + 1];
    if ((ki <= t && t < ki1) || (ki <= t && t == splineTMax && t <= ki1)) {
      level[j] = 1;
      lo = std::min(lo, j), hi = j;
    }
  }
  for (int order = 2; order <= k; ++order) {
    for (int j = std::max(0, lo - (order - 1)); j <= hi && j + order - 1 < width; ++j) {
      const float ki = knot[j], ki1 = knot[j + 1];
      float first = 0, second = 0;
      const float d1 = knot[j + order - 1] - ki;
      if (d1 != 0) first = (t - ki) * level[j] / d1;
      const float kik = knot[j + order];
      const float d2 = kik - ki1;
      if (d2 != 0) second = (kik - t) * level[j + 1] / d2;
      level[j] = first + second;
    }
  }
  for (int j = 0; j < count; ++j) row.values[j] = level[j];
  return row;
}

float DiagramCurves::sumAt(const BasisRow& row, float t, const vb::VbArray<float>& control) const {
  float sum = 0;
  if (row.direct)
    for (int i = row.from; i <= row.to; ++i) sum += blendOf(i, splineOrder, t) * control(i);
  else {
    const std::span<const float> points = control.elements(row.from, row.to);
    for (std::size_t j = 0; j < points.size(); ++j) sum += row.values[j] * points[j];
  }
  return sum;
}

float DiagramCurves::X(float t, const vb::VbArray<float>& controlX) {
  float sum = 0;
  vb::trap(curveTrap("X"), [&] { sum = sumAt(basisAt(t), t, controlX); });
  return sum;
}

float DiagramCurves::Y(float t, const vb::VbArray<float>& controlY) {
  float sum = 0;
  vb::trap(curveTrap("Y"), [&] { sum = sumAt(basisAt(t), t, controlY); });
  return sum;
}

bool DiagramCurves::setBezierArrayV(float t0, float n, float step, int16_t k, vb::VbArray<float>& sampleX,
                                    vb::VbArray<float>& sampleY, const vb::VbArray<float>& controlX,
                                    const vb::VbArray<float>& controlY) {
  return vb::trap(curveTrap("setBezierArrayV"), [&] {
    splineOrder = k;
    splineTMax = float(n - float(k) + 2.0f);
    const SampleCache::Inputs inputs{t0, n, step, splineLastIndex, k, controlX, controlY};
    if (const SampleCache::Samples* done = samples_.find(inputs)) {
      sampleX = done->x;
      sampleY = done->y;
      setBArrayLen(done->count);
      return;
    }
    sampleX.ReDim(0, 1);
    sampleY.ReDim(0, 1);
    // The count is known beforehand; the arrays grow once and are written
    // in place.
    int expected = 2;
    for (float u = t0 + step; u < splineTMax; u += step) ++expected;
    sampleX.ReDimPreserve(expected);
    sampleY.ReDimPreserve(expected);
    const std::span<float> xs = sampleX.elements(1, expected), ys = sampleY.elements(1, expected);
    // Away from both ends of the clamped knot vector (from span 2k + 1 on,
    // and short of the last knots and of the range's end) the knots are
    // evenly spaced and every knot of a row lies within a factor of two of
    // t, so t minus each knot is exact: the row depends only on t's offset
    // into its span. A row found for one offset is taken, moved along, for
    // every later span at the same offset, with the very same values.
    // A weight of exactly zero adds exactly nothing to a sum of finite
    // points (the sum never is -0, so adding +0 or -0 leaves its bits), and
    // an even row's zeros are not summed. Not so for an infinite or NaN
    // point: zero times it is NaN.
    const auto finite = [](const vb::VbArray<float>& a) {
      const std::span<const float> points = a.size() == 0 ? std::span<const float>() : a.elements(a.LBound(), a.UBound());
      // An exponent of all ones is an infinity or a NaN; one pass over
      // every point without an early way out runs several points at once.
      constexpr uint32_t kExponent = 0x7f800000u;
      uint32_t largest = 0;
      for (float v : points) largest = std::max(largest, bitsOf(v) & kExponent);
      return largest != kExponent;
    };
    const bool trimZeros = finite(controlX) && finite(controlY);
    // The basis values at t, weighing the control points from..to; those
    // first..last of them are summed.
    struct Row {
      const BasisRow* basis;
      int from, to, first, last;
    };
    struct EvenRow {
      uint32_t offset;
      BasisRow row;
      int first, last;
    };
    EvenRow even[4];
    int evenCount = 0;
    BasisRow fresh; // the row of the last sample that found none to move along
    const auto isEvenSpan = [&](int m) {
      return k >= 1 && k <= kMaxBasisOrder && m >= 2 * k + 1 && float(m + 2 * k) <= splineLastIndex &&
             float(m + 1) <= splineTMax;
    };
    const auto rowAt = [&](float t) -> Row {
      const int m = int(std::floor(double(t)));
      const bool evenSpan = isEvenSpan(m);
      const uint32_t offset = evenSpan ? bitsOf(t - float(m)) : 0;
      if (evenSpan)
        for (int e = 0; e < evenCount; ++e)
          if (const EvenRow& r = even[e]; r.offset == offset)
            return {&r.row, m - 1, m - 1 + (r.row.to - r.row.from), r.first, r.last};
      fresh = basisAt(t);
      const int count = fresh.to - fresh.from + 1;
      if (evenSpan && evenCount < int(std::size(even))) {
        int first = 0, last = count - 1;
        if (trimZeros) {
          while (first < last && fresh.values[first] == 0) ++first;
          while (last > first && fresh.values[last] == 0) --last;
        }
        even[evenCount++] = {offset, fresh, first, last};
      }
      return {&fresh, fresh.from, fresh.to, 0, count - 1};
    };
    // X and Y of a sample share their basis values. Their sums are taken
    // side by side, each term in sumAt's order (the same bits): the two
    // chains of additions overlap instead of running one after the other.
    auto sampleAt = [&](int index, float t) {
      const Row row = rowAt(t);
      const std::size_t at = std::size_t(index - 1);
      if (row.basis->direct) {
        xs[at] = sumAt(*row.basis, t, controlX);
        ys[at] = sumAt(*row.basis, t, controlY);
        return;
      }
      const float* weights = row.basis->values;
      const std::span<const float> px = controlX.elements(row.from, row.to),
                                   py = controlY.elements(row.from, row.to);
      float x = 0, y = 0;
      for (int j = row.first; j <= row.last; ++j) {
        x += weights[j] * px[std::size_t(j)];
        y += weights[j] * py[std::size_t(j)];
      }
      xs[at] = x;
      ys[at] = y;
    };
    // Most samples lie in the even spans, where the control points of a
    // row lie inside the lists when these hold every index up to the last
    // (an even row ends k short of it): those samples are summed here from
    // their offset's row without the bounds checked again.
    const bool covered = controlX.size() > 0 && controlY.size() > 0 && controlX.LBound() <= 0 &&
                         controlY.LBound() <= 0 && float(controlX.UBound()) >= splineLastIndex &&
                         float(controlY.UBound()) >= splineLastIndex;
    const float* pointsX = covered ? controlX.elements(0, 0).data() : nullptr;
    const float* pointsY = covered ? controlY.elements(0, 0).data() : nullptr;
    // The even spans run from 2k + 1 to the last one (isEvenSpan holds on
    // one run of spans: the float of an integer grows with it): a t from
    // the first to the end of the last lies in one, told by two comparisons
    // instead of its span's floor and bounds. Below 2^23 every float here
    // is an exact integer, so no span beyond the last can hold (the loop
    // confirms the last one with isEvenSpan itself); a NaN leaves none.
    const double top = std::min(std::floor(double(splineTMax)) - 1, std::floor(double(splineLastIndex)) - 2 * k);
    int lastEven = k >= 1 && k <= kMaxBasisOrder && top >= 0 ? int(std::min(top, double(1 << 23))) : -1;
    while (lastEven >= 2 * k + 1 && !isEvenSpan(lastEven)) --lastEven;
    const float evenFrom = float(2 * k + 1), evenTo = float(lastEven + 1);
    const auto sampledEven = [&](int index, float t) {
      if (!covered || !(t >= evenFrom && t < evenTo)) return false;
      const int m = int(t);
      const uint32_t offset = bitsOf(t - float(m));
      for (int e = 0; e < evenCount; ++e) {
        const EvenRow& r = even[e];
        if (r.offset != offset) continue;
        const float *weights = r.row.values, *px = pointsX + (m - 1), *py = pointsY + (m - 1);
        float x = 0, y = 0;
        for (int j = r.first; j <= r.last; ++j) {
          x += weights[j] * px[j];
          y += weights[j] * py[j];
        }
        xs[std::size_t(index - 1)] = x;
        ys[std::size_t(index - 1)] = y;
        return true;
      }
      return false;
    };
    sampleAt(1, t0);
    float t = t0 + step;
    int index = 2;
    while (t < splineTMax) {
      if (!sampledEven(index, t)) sampleAt(index, t);
      t += step;
      ++index;
    }
    sampleAt(index, splineTMax);
    setBArrayLen(float(index));
    // Three control points: the curve is drawn as its two segments.
    if (sampleX.UBound() == 3 && sampleY.UBound() == 3 && controlX.UBound() == 2 && controlY.UBound() == 2)
      for (int i = 1; i <= 3; ++i) sampleX(i) = controlX(i - 1), sampleY(i) = controlY(i - 1);
    samples_.store(inputs, sampleX, sampleY, splineSamples_);
  });
}

float DiagramCurves::BArrayLen() { return float(splineSamples_); }

void DiagramCurves::setBArrayLen(float count) {
  vb::trap(curveTrap("BArrayLen"), [&] { splineSamples_ = vb::CLng(count); });
}

} // namespace diagram
