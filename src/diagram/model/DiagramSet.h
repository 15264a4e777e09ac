#pragma once
// One copy of a diagram (as read, as overlay, or the working copy) seen as a
// set of references into the object's fields, so that the readers, the
// copies and the transforms are written once for every copy.

#include "platform/vb/VbArray.h"

#include <QString>
#include <cstdint>

namespace diagram {

struct AxisLine {
  float& axisAt;     // HAxisY / VAxisX
  float& start;      // HAxStartX / VAxStartY
  float& end;        // HAxEndX / VAxEndY
  float& tickSpacing;
  float& ticksPerLabel;
  float& decimals;
  float& captionAt;  // HorAxLbX / VorAxLbY
  QString& caption;  // strHorLb / strVorLb
};

struct DiagramSet {
  QString& title;
  float& leftX;
  float& leftY;
  float& rightX;
  float& rightY;
  float& topX;
  float& topY;
  int16_t& numCurves;
  int16_t& maxNumPoints;
  vb::VbArray<int16_t>& numPoints;
  vb::VbArray<int16_t>& lineType;
  vb::VbArray<int16_t>& lineAttr;
  vb::VbArray2<float>& pointX;
  vb::VbArray2<float>& pointY;
  vb::VbArray2<float>& pointAttrA;
  vb::VbArray2<float>& pointAttrB;
  int16_t& numMess;
  vb::VbArray<QString>& strMess;
  vb::VbArray<float>& messX1;
  vb::VbArray<float>& messY1;
  vb::VbArray<float>& messX2;
  vb::VbArray<float>& messY2;
  AxisLine xAxis;
  AxisLine yAxis;
  int16_t& numBox;
  vb::VbArray<float>& boxX1;
  vb::VbArray<float>& boxY1;
  vb::VbArray<float>& boxX2;
  vb::VbArray<float>& boxY2;
};

// An axis line held by value.
struct AxisValues {
  float axisAt = 0, start = 0, end = 0, tickSpacing = 0, ticksPerLabel = 0, decimals = 0, captionAt = 0;
  QString caption;
  AxisLine refs() { return {axisAt, start, end, tickSpacing, ticksPerLabel, decimals, captionAt, caption}; }
};

// A copy of a diagram held by value, beside the object's own copies (the
// overlay as read, from which the overlay as drawn is made again).
struct StoredSet {
  QString title;
  float leftX = 0, leftY = 0, rightX = 0, rightY = 0, topX = 0, topY = 0;
  int16_t numCurves = 0, maxNumPoints = 0;
  vb::VbArray<int16_t> numPoints, lineType, lineAttr;
  vb::VbArray2<float> pointX, pointY, pointAttrA, pointAttrB;
  int16_t numMess = 0;
  vb::VbArray<QString> strMess;
  vb::VbArray<float> messX1, messY1, messX2, messY2;
  AxisValues xAxis, yAxis;
  int16_t numBox = 0;
  vb::VbArray<float> boxX1, boxY1, boxX2, boxY2;

  DiagramSet refs();
};

// Copies curves, labels, axis lines and boxes; the title and the six frame
// numbers only when `withTitleAndFrame` is set.
void copySet(const DiagramSet& from, const DiagramSet& to, bool withTitleAndFrame);

} // namespace diagram
