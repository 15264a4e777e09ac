/*
 * Gives the model's three copies of a diagram (as read, overlay and working) a common DiagramSet
 * view of references, so one routine can clear or copy any of them. readSet, overSet and tmpSet
 * bind the same members in the same order, each with its copy's own suffix. clearArray and the two
 * copy methods reach the copies only through these views. clearArray(0) also resets the axis unit
 * flags and the molar masses. clearArray(1) also resets the stored as-read overlay.
 */
#include "diagram/model/DiagramModel.h"

#include "diagram/model/PenTrap.h"

namespace diagram {

DiagramSet DiagramModel::readSet() {
  // The fields follow DiagramSet's member order, with the x-axis group before the y-axis group, in
  // each of the three sets.
  return {fileTitle, fileLeftX, fileLeftY, fileRightX, fileRightY, fileTopX, fileTopY,
          numCurves, maxNumPoints, numPoints, lineType, lineAttr, pointX, pointY, pointAttrA, pointAttrB,
          numMess, strMess, messX1, messY1, messX2, messY2,
          {HAxisY, HAxStartX, HAxEndX, HAxTicSp, HAxTicsPerLb, HAxLbDmPlaces, HorAxLbX, strHorLb},
          {VAxisX, VAxStartY, VAxEndY, VAxTicSp, VAxTicsPerLb, VAxLbDmPlaces, VorAxLbY, strVorLb},
          numBox, boxX1, boxY1, boxX2, boxY2};
}

DiagramSet DiagramModel::overSet() {
  return {fileTitleOver, fileLeftXOver, fileLeftYOver, fileRightXOver, fileRightYOver, fileTopXOver, fileTopYOver,
          numCurvesOver, maxNumPointsOver, numPointsOver, lineTypeOver, lineAttrOver,
          pointXOver, pointYOver, pointAttrAOver, pointAttrBOver,
          numMessOver, strMessOver, messX1Over, messY1Over, messX2Over, messY2Over,
          {HAxisYOver, HAxStartXOver, HAxEndXOver, HAxTicSpOver, HAxTicsPerLbOver, HAxLbDmPlacesOver, HorAxLbXOver,
           strHorLbOver},
          {VAxisXOver, VAxStartYOver, VAxEndYOver, VAxTicSpOver, VAxTicsPerLbOver, VAxLbDmPlacesOver, VorAxLbYOver,
           strVorLbOver},
          numBoxOver, boxX1Over, boxY1Over, boxX2Over, boxY2Over};
}

DiagramSet DiagramModel::tmpSet() {
  return {fileTitleTmp, fileLeftXTmp, fileLeftYTmp, fileRightXTmp, fileRightYTmp, fileTopXTmp, fileTopYTmp,
          numCurvesTmp, maxNumPointsTmp, numPointsTmp, lineTypeTmp, lineAttrTmp,
          pointXTmp, pointYTmp, pointAttrATmp, pointAttrBTmp,
          numMessTmp, strMessTmp, messX1Tmp, messY1Tmp, messX2Tmp, messY2Tmp,
          {HAxisYTmp, HAxStartXTmp, HAxEndXTmp, HAxTicSpTmp, HAxTicsPerLbTmp, HAxLbDmPlacesTmp, HorAxLbXTmp, strHorLbTmp},
          {VAxisXTmp, VAxStartYTmp, VAxEndYTmp, VAxTicSpTmp, VAxTicsPerLbTmp, VAxLbDmPlacesTmp, VorAxLbYTmp, strVorLbTmp},
          numBoxTmp, boxX1Tmp, boxY1Tmp, boxX2Tmp, boxY2Tmp};
}

namespace {

void clearAxis(const AxisLine& a) {
  // Every number of the axis line goes to 0 and its caption to empty.
  a.axisAt = a.start = a.end = a.tickSpacing = a.ticksPerLabel = a.decimals = a.captionAt = 0;
  a.caption.clear();
}

// Empties curves, labels and axis lines of a copy; boxes are left alone.
void clearCurvesLabelsAxes(const DiagramSet& s) {
  // Each count goes to 0 together with the arrays it counts, so no count outlasts its data.
  s.numCurves = s.maxNumPoints = 0;
  for (auto* a : {&s.numPoints, &s.lineType, &s.lineAttr}) a->Erase();
  for (auto* a : {&s.pointX, &s.pointY, &s.pointAttrA, &s.pointAttrB}) a->Erase();
  s.numMess = 0;
  for (auto* a : {&s.messX1, &s.messY1, &s.messX2, &s.messY2}) a->Erase();
  s.strMess.Erase();
  clearAxis(s.xAxis);
  clearAxis(s.yAxis);
}

} // namespace

void DiagramModel::clearArray(int16_t whichOne) {
  vb::trap(penTrap(QStringLiteral("clearArray")), [&] {
    if (whichOne == 0) {
      // Value 0 clears the read and working copies alike, title and frame included. The overlay is
      // left as it is.
      for (const DiagramSet& s : {readSet(), tmpSet()}) {
        s.title.clear();
        s.leftX = s.leftY = s.rightX = s.rightY = s.topX = s.topY = 0;
        clearCurvesLabelsAxes(s);
      }
      // The working boxes stay until the next copy from the read set.
      numBox = 0;
      // A cleared diagram has no axis units and no known molar masses.
      IsMolPer = IsWtPer = false;
      LeftWTValue = RightWTValue = TopWTValue = 0;
    } else if (whichOne == 1) {
      // Value 1 clears only the overlay's curves, labels, axes and box count; its title and frame
      // stay. Any other value does nothing.
      clearCurvesLabelsAxes(overSet());
      numBoxOver = 0;
      // The as-read overlay is reset together with the drawn one.
      overlayAsRead = StoredSet();
    }
  });
}

void DiagramModel::setOrgAraToTemAra() {
  // The last argument, true, copies the title and frame as well. setOverAraToTemAra passes false.
  vb::trap(penTrap(QStringLiteral("setOrgAraToTemAra")), [&] { copySet(readSet(), tmpSet(), true); });
}

void DiagramModel::setOverAraToTemAra() {
  vb::trap(penTrap(QStringLiteral("setOverAraToTemAra")), [&] { copySet(overSet(), tmpSet(), false); });
}

QString DiagramModel::fileTypeCheck(const QString& fTitle) {
  QString letter;
  // letter stays empty unless the body sets it.
  vb::trap(penTrap(QStringLiteral("fileTypeCheck")).plain(), [&] { letter = letterText(typeLetterOf(fTitle)); });
  return letter;
}

void DiagramModel::saveOrigFrame() {
  fileLeftX_Orig = fileLeftX;
  fileLeftY_Orig = fileLeftY;
  fileRightX_Orig = fileRightX;
  fileRightY_Orig = fileRightY;
  fileTopX_Orig = fileTopX;
  fileTopY_Orig = fileTopY;
}

void DiagramModel::setPreviewFrame() {
  // The preview fields take the current frame. The readers here call this after the records are
  // read.
  fileLeftXPre = fileLeftX;
  fileRightXPre = fileRightX;
  fileLeftYPre = fileLeftY;
  fileRightYPre = fileRightY;
  fileTopXPre = fileTopX;
  fileTopYPre = fileTopY;
}

} // namespace diagram
