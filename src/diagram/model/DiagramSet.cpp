/*
 * Lets a diagram copy held by value be used through the same reference view that the readers and
 * transforms use, and copies one view into another. Writes go through the references, so a const
 * view still changes the fields it points at.
 */
#include "diagram/model/DiagramSet.h"

namespace diagram {
namespace {
// `to` is const, but its members are references, so each assignment writes into the fields the
// view was built over.
void copyAxis(const AxisLine& from, const AxisLine& to) {
  to.axisAt = from.axisAt;
  to.start = from.start;
  to.end = from.end;
  to.tickSpacing = from.tickSpacing;
  to.ticksPerLabel = from.ticksPerLabel;
  to.decimals = from.decimals;
  to.captionAt = from.captionAt;
  to.caption = from.caption;
}
} // namespace

// The references point into this object's own members, so the view is usable only while this
// StoredSet lives where it is.
DiagramSet StoredSet::refs() {
  return {title,      leftX,  leftY,  rightX, rightY,     topX,       topY,       numCurves,  maxNumPoints,
          numPoints,  lineType, lineAttr, pointX, pointY, pointAttrA, pointAttrB, numMess,    strMess,
          messX1,     messY1, messX2, messY2, xAxis.refs(), yAxis.refs(), numBox, boxX1,      boxY1,
          boxX2,      boxY2};
}

void copySet(const DiagramSet& from, const DiagramSet& to, bool withTitleAndFrame) {
  if (withTitleAndFrame) {
    to.title = from.title;
    to.leftX = from.leftX;
    to.leftY = from.leftY;
    to.rightX = from.rightX;
    to.rightY = from.rightY;
    to.topX = from.topX;
    to.topY = from.topY;
  }
  to.numCurves = from.numCurves;
  to.maxNumPoints = from.maxNumPoints;
  to.numPoints = from.numPoints;
  to.lineType = from.lineType;
  to.lineAttr = from.lineAttr;
  to.pointX = from.pointX;
  to.pointY = from.pointY;
  to.pointAttrA = from.pointAttrA;
  to.pointAttrB = from.pointAttrB;
  to.numMess = from.numMess;
  to.messX1 = from.messX1;
  to.messY1 = from.messY1;
  to.messX2 = from.messX2;
  to.messY2 = from.messY2;
  to.strMess = from.strMess;
  copyAxis(from.xAxis, to.xAxis);
  copyAxis(from.yAxis, to.yAxis);
  to.numBox = from.numBox;
  to.boxX1 = from.boxX1;
  to.boxY1 = from.boxY1;
  to.boxX2 = from.boxX2;
  to.boxY2 = from.boxY2;
}

} // namespace diagram
