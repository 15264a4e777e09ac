#pragma once
// An array argument of the drawing routines, which callers hand over in
// either shape: a point list indexed by point, or a plane of a curve set
// indexed (curve, point). Reading it in the other shape raises Subscript out
// of range (9), as an array held in a Variant does.

#include "platform/vb/VbArray.h"

namespace diagram {

class PointArray {
public:
  PointArray(const vb::VbArray<float>& list) : list_(&list) {}
  PointArray(const vb::VbArray2<float>& plane) : plane_(&plane) {}

  float operator()(int point) const {
    if (!list_) vb::Raise(vb::err::SubscriptOutOfRange);
    return (*list_)(point);
  }
  float operator()(int curve, int point) const {
    if (!plane_) vb::Raise(vb::err::SubscriptOutOfRange);
    return (*plane_)(curve, point);
  }
  // The upper bound of the (first) index.
  int UBound() const { return list_ ? list_->UBound() : plane_->UBound(1); }

private:
  const vb::VbArray<float>* list_ = nullptr;
  const vb::VbArray2<float>* plane_ = nullptr;
};

} // namespace diagram
