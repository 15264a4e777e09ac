#pragma once
// The target of a drawing: what every drawing operation of the diagram
// object takes as its OutputMode (`dcorWMF` in the public operations).

#include <cstdint>

namespace diagram {

enum class OutputTarget : int16_t {
  // A metafile device context (`mmDC`): plot units are converted to pixels
  // with the scale of the reference picture box `ob1`.
  Metafile = 0,
  // The screen picture box `ob2`, in its own scale.
  Screen = 1,
  // The printer `ob2`, in its own scale.
  Printer = 2,
  // A second code for the screen, which no drawing passes: the ternary
  // frames and tick marks, the binary tick numbers, the axis captions and
  // the choice of the copy drawn take it as Screen (withoutAlias).
  ScreenAlias = 3,
};

// The three targets anything is drawn on.
constexpr bool isDrawingTarget(OutputTarget target) {
  return target == OutputTarget::Metafile || target == OutputTarget::Screen || target == OutputTarget::Printer;
}

// The screen alias as the screen, any other target as it is.
constexpr OutputTarget withoutAlias(OutputTarget target) {
  return target == OutputTarget::ScreenAlias ? OutputTarget::Screen : target;
}

} // namespace diagram
