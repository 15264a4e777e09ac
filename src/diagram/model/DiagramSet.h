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

// Copies curves, labels, axis lines and boxes; the title and the six frame
// numbers only when `withTitleAndFrame` is set.
void copySet(const DiagramSet& from, const DiagramSet& to, bool withTitleAndFrame);

} // namespace diagram
