/*
 * Keeps Min and Max as given and maps them onto QScrollBar's ordered range, inverting the bar when
 * Min is above Max; valueChanged and sliderReleased together decide between Scroll and Change.
 */
#include "platform/controls/ScrollBar.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/VbError.h"

#include <algorithm>

namespace controls {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {
  setRange(0, 0);
  // A drag moves Value with the thumb, each step as Scroll, and ends with one Change.
  connect(this, &QScrollBar::valueChanged, this, [this] {
    // dragged_ records that a drag moved the value, so a release after no movement raises no
    // Change.
    if (!isSliderDown()) {
      emit Change();
    } else {
      dragged_ = true;
      emit Scroll();
    }
  });
  connect(this, &QScrollBar::sliderReleased, this, [this] {
    if (dragged_) emit Change();
    dragged_ = false;
  });
}

void ScrollBar::applyRange() {
  setInvertedAppearance(min_ > max_);
  setInvertedControls(min_ > max_);
  // Min 10 and Max 0 give the range 0 to 10, drawn and driven backwards.
  setRange(std::min(min_, max_), std::max(min_, max_));
}

void ScrollBar::SetMin(int value) {
  min_ = value;
  applyRange();
}

void ScrollBar::SetMax(int value) {
  max_ = value;
  applyRange();
}

void ScrollBar::SetValue(double value) {
  const int v = vb::CInt(value);
  if (v < minimum() || v > maximum()) vb::Raise(380, QStringLiteral("Invalid property value"));
  setValue(v);
}

} // namespace controls
