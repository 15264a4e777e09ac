// The clamped uniform B-spline that smooths a curve: its knots, its basis
// functions by the Cox-de Boor recursion in single precision, and the
// samples taken along it.

#include "diagram/curves/CurveTrap.h"
#include "diagram/curves/DiagramCurves.h"
#include "platform/vb/Conversions.h"

#include <algorithm>

namespace diagram {

int DiagramCurves::Knot(int i) {
  int knot = 0;
  vb::trap(curveTrap(QStringLiteral("Knot")), [&] {
    const int k = splineOrder;
    const float n = splineLastIndex;
    if (i < k) knot = 0;
    else if (float(i) <= n) knot = i - k + 1;
    else knot = vb::CInt(double(n) - k + 2);
  });
  return knot;
}

float DiagramCurves::Blend(int i, int k, float t) {
  float value = 0;
  vb::trap(curveTrap(QStringLiteral("Blend")), [&] {
    const float ki = float(Knot(i)), ki1 = float(Knot(i + 1));
    if (k == 1) {
      if (ki <= t && t < ki1) value = 1;
      else if (ki <= t && t == splineTMax && t <= ki1) value = 1;
      return;
    }
    float first = 0, second = 0;
    const float d1 = float(Knot(i + k - 1)) - ki;
    if (d1 != 0) first = (t - ki) * Blend(i, k - 1, t) / d1;
    const float kik = float(Knot(i + k));
    const float d2 = kik - ki1;
    if (d2 != 0) second = (kik - t) * Blend(i + 1, k - 1, t) / d2;
    value = first + second;
  });
  return value;
}

namespace {
// The control points whose basis can be non-zero at t: on a clamped uniform
// knot vector, knot(i) <= t <= knot(i + k) holds only for i from floor(t) to
// floor(t) + k - 1 (taken here with a margin of one on each side). The terms
// outside add exactly zero to the sum, so summing these alone gives the same
// single-precision result.
std::pair<int, int> supportOf(float t, int k, int n) {
  const int from = std::max(0, int(std::floor(double(t))) - 1);
  const int to = std::min(n, int(std::floor(double(t))) + k);
  return {from, to};
}
} // namespace

float DiagramCurves::X(float t, const vb::VbArray<float>& controlX) {
  float sum = 0;
  vb::trap(curveTrap(QStringLiteral("X")), [&] {
    const int n = vb::CInt(splineLastIndex);
    const auto [from, to] = supportOf(t, splineOrder, n);
    for (int i = from; i <= to; ++i) sum += Blend(i, splineOrder, t) * controlX(i);
  });
  return sum;
}

float DiagramCurves::Y(float t, const vb::VbArray<float>& controlY) { return X(t, controlY); }

void DiagramCurves::setBezierArrayV(float t0, float n, float step, int16_t k, vb::VbArray<float>& sampleX,
                                    vb::VbArray<float>& sampleY, const vb::VbArray<float>& controlX,
                                    const vb::VbArray<float>& controlY) {
  vb::trap(curveTrap(QStringLiteral("setBezierArrayV")), [&] {
    sampleX.ReDim(0, 1);
    sampleY.ReDim(0, 1);
    splineOrder = k;
    splineTMax = float(n - float(k) + 2.0f);
    sampleX(1) = X(t0, controlX);
    sampleY(1) = Y(t0, controlY);
    float t = t0 + step;
    int index = 2;
    while (t < splineTMax) {
      sampleX.ReDimPreserve(index);
      sampleY.ReDimPreserve(index);
      sampleX(index) = X(t, controlX);
      sampleY(index) = Y(t, controlY);
      t += step;
      ++index;
    }
    sampleX.ReDimPreserve(index);
    sampleY.ReDimPreserve(index);
    sampleX(index) = X(splineTMax, controlX);
    sampleY(index) = Y(splineTMax, controlY);
    setBArrayLen(float(index));
    // Three control points: the curve is drawn as its two segments.
    if (sampleX.UBound() == 3 && sampleY.UBound() == 3 && controlX.UBound() == 2 && controlY.UBound() == 2)
      for (int i = 1; i <= 3; ++i) sampleX(i) = controlX(i - 1), sampleY(i) = controlY(i - 1);
  });
}

float DiagramCurves::BArrayLen() { return float(splineSamples_); }

void DiagramCurves::setBArrayLen(float count) {
  vb::trap(curveTrap(QStringLiteral("BArrayLen")), [&] { splineSamples_ = vb::CInt(count); });
}

} // namespace diagram
