#include "diagram/curves/PreviewFrames.h"

#include "platform/vb/Conversions.h"

namespace diagram {
namespace {

float rounded(double v) { return float(vb::Round(v)); }

// The triangle stands in the frame the box's size gives it (W/20, 5H/6,
// H/6) where it fits across the box. A box too narrow for that (made
// taller than wide) gets it as high as the width lets its widest form
// (h / 0.866, the partial triangles') be, its right corner a fortieth of
// the width inside the box, halfway down: the whole triangle shows
// whatever the box's shape.
PreviewTriangleFrame triangleFrameOf(double W, double H) {
  const double left = W / 20;
  const double fitting = (W - left - W / 40) * 0.866;
  if (H * 2 / 3 <= fitting) return {rounded(left), rounded(H * 5 / 6), rounded(H / 6)};
  return {rounded(left), rounded(H / 2 + fitting / 2), rounded(H / 2 - fitting / 2)};
}

} // namespace

PreviewFrameSet PreviewFrames{};

PreviewFrameSet previewFramesOf(double W, double H) {
  // Multiplications before divisions, as the frames are given.
  const auto r = rounded;
  const PreviewFrame wide{r(W / 18), r(W * 20 / 22), r(H * 10 / 12), r(H / 12)};
  return {{r(W / 12), r(W * 16 / 18), r(H * 12 / 14), r(H / 14)},
          wide,
          wide,
          triangleFrameOf(W, H),
          {r(W / 5), r(W * 4 / 5), r(H * 5 / 7), r(H / 7)}};
}

} // namespace diagram
