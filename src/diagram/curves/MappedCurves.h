#pragma once
// The plot positions, the B-spline samples and the screen pixels of the
// curves drawn last, each by the exact inputs it was made from. A screen
// redraw (every repaint, scroll or overlay) maps and samples the same
// points over the same window again; a curve whose points, window, plot
// frame and table are bit for bit those of its last drawing takes them from
// here instead, and its pixels too while the pixel scale is the same. Any
// change of the inputs (an edit, a zoom, another window or frame, a resize
// that changes the scale) makes the curve's entry afresh.

#include "platform/gdi/GdiTypes.h"
#include "platform/vb/VbArray.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace diagram {

class MappedCurves {
public:
  // What the mapping of one curve reads: its points (1..count of row curve),
  // the window of diagram values (y to yEnd; none for a table that maps
  // nothing) and the plot frame.
  struct Inputs {
    const vb::VbArray2<float>& X;
    const vb::VbArray2<float>& Y;
    int curve, count;
    float leftX, rightX, leftY;
    std::optional<float> yEnd;
    float frameStartX, frameEndX, frameStartY, frameEndY;
  };
  // What it leaves: the control points, the samples and the sampling's state.
  struct Mapped {
    vb::VbArray<float> plotX, plotY, splineX, splineY;
    float lastIndex = 0, tMax = 0;
    int16_t order = 0;
    int32_t samples = 0;
  };

  // The mapping of exactly these inputs, if it is the one kept for the curve.
  const Mapped* find(const Inputs& inputs) const;
  void store(const Inputs& inputs, Mapped mapped);

  // The samples 1..count of the curve's kept mapping in pixels of a scale
  // (units per pixel), converted by convert the first time.
  template <class Convert>
  const std::vector<gdi::POINT>& pixels(const Inputs& inputs, double unitsX, double unitsY, Convert convert) {
    Entry& e = entries_.at(slotOf(inputs));
    if (!e.pixelsValid || e.unitsX != unitsX || e.unitsY != unitsY) {
      e.pixels = convert(e.mapped);
      e.unitsX = unitsX, e.unitsY = unitsY, e.pixelsValid = true;
    }
    return e.pixels;
  }

private:
  using Slot = std::pair<const void*, int>;
  struct Entry {
    int count = 0;
    uint32_t window[4] = {}, frame[4] = {};
    bool hasYEnd = false;
    std::vector<float> x, y;
    Mapped mapped;
    bool pixelsValid = false;
    double unitsX = 0, unitsY = 0;
    std::vector<gdi::POINT> pixels;
  };
  static Slot slotOf(const Inputs& inputs) { return {&inputs.X, inputs.curve}; }
  static bool matches(const Entry& entry, const Inputs& inputs);

  std::map<Slot, Entry> entries_;
};

} // namespace diagram
