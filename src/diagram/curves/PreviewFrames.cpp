#include "diagram/curves/PreviewFrames.h"

#include "platform/vb/Conversions.h"

namespace diagram {

PreviewFrameSet PreviewFrames{};

PreviewFrameSet previewFramesOf(double W, double H) {
  // Multiplications before divisions, as the frames are given.
  auto r = [](double v) { return float(vb::Round(v)); };
  const PreviewFrame wide{r(W / 18), r(W * 20 / 22), r(H * 10 / 12), r(H / 12)};
  return {{r(W / 12), r(W * 16 / 18), r(H * 12 / 14), r(H / 14)},
          wide,
          wide,
          {r(W / 20), r(H * 5 / 6), r(H / 6)},
          {r(W / 5), r(W * 4 / 5), r(H * 5 / 7), r(H / 7)}};
}

} // namespace diagram
