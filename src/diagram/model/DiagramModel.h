#pragma once
// The diagram object's model: one diagram as read from its diagram text, the
// same fields for an overlay (suffix Over, as drawn; overlayAsRead keeps it
// as read) and the working copy that is drawn and transformed (suffix Tmp); the component molar masses, the axis
// unit flags, the tool flags and the overlay flag. The drawing, label and
// curve layers derive from this class; the last of them is userPen_CD.

#include "diagram/model/DiagramSet.h"
#include "diagram/model/TypeLetter.h"
#include "platform/vb/SequentialFile.h"
#include "platform/vb/VbArray.h"

#include <QString>
#include <cstdint>

namespace diagram {

// A diagram's text and type letter as the database holds them: both empty
// when it holds no such diagram, or when its read failed (and was told).
struct DiagramRecord {
  QString text;
  QString type;
};
DiagramRecord diagramRecord(const QString& volume, const QString& figure, const QString& order);

class DiagramModel {
public:
  DiagramModel() = default;
  virtual ~DiagramModel() = default;
  DiagramModel(const DiagramModel&) = delete;
  DiagramModel& operator=(const DiagramModel&) = delete;

  // --- Header line and frame numbers -------------------------------------
  QString fileTitle, fileTitleOver, fileTitleTmp;
  float fileLeftX = 0, fileLeftY = 0, fileRightX = 0, fileRightY = 0, fileTopX = 0, fileTopY = 0;
  // The frame numbers as read, kept while the working copy is transformed.
  float fileLeftX_Orig = 0, fileLeftY_Orig = 0, fileRightX_Orig = 0, fileRightY_Orig = 0, fileTopX_Orig = 0,
        fileTopY_Orig = 0;
  float fileLeftXTmp = 0, fileLeftYTmp = 0, fileRightXTmp = 0, fileRightYTmp = 0, fileTopXTmp = 0, fileTopYTmp = 0;
  float fileLeftXOver = 0, fileLeftYOver = 0, fileRightXOver = 0, fileRightYOver = 0, fileTopXOver = 0,
        fileTopYOver = 0;

  // --- Counts and labels ---------------------------------------------------
  int16_t numCurves = 0, numCurvesOver = 0, numCurvesTmp = 0;
  int16_t maxNumPoints = 0, maxNumPointsOver = 0, maxNumPointsTmp = 0;
  int16_t numMess = 0, numMessOver = 0, numMessTmp = 0;
  vb::VbArray<QString> strMess, strMessOver, strMessTmp;

  // --- X-axis line ---------------------------------------------------------
  float HAxisY = 0, HAxStartX = 0, HAxEndX = 0, HAxTicSp = 0, HAxTicsPerLb = 0, HAxLbDmPlaces = 0, HorAxLbX = 0;
  QString strHorLb;
  float HAxisYTmp = 0, HAxStartXTmp = 0, HAxEndXTmp = 0, HAxTicSpTmp = 0, HAxTicsPerLbTmp = 0, HAxLbDmPlacesTmp = 0,
        HorAxLbXTmp = 0;
  QString strHorLbTmp;
  float HAxisYOver = 0, HAxStartXOver = 0, HAxEndXOver = 0, HAxTicSpOver = 0, HAxTicsPerLbOver = 0,
        HAxLbDmPlacesOver = 0, HorAxLbXOver = 0;
  QString strHorLbOver;

  // --- Y-axis line ---------------------------------------------------------
  float VAxisX = 0, VAxStartY = 0, VAxEndY = 0, VAxTicSp = 0, VAxTicsPerLb = 0, VAxLbDmPlaces = 0, VorAxLbY = 0;
  QString strVorLb;
  float VAxisXTmp = 0, VAxStartYTmp = 0, VAxEndYTmp = 0, VAxTicSpTmp = 0, VAxTicsPerLbTmp = 0, VAxLbDmPlacesTmp = 0,
        VorAxLbYTmp = 0;
  QString strVorLbTmp;
  float VAxisXOver = 0, VAxStartYOver = 0, VAxEndYOver = 0, VAxTicSpOver = 0, VAxTicsPerLbOver = 0,
        VAxLbDmPlacesOver = 0, VorAxLbYOver = 0;
  QString strVorLbOver;

  int16_t numBox = 0, numBoxOver = 0, numBoxTmp = 0;

  // Frame numbers for the preview drivers (both x values first).
  float fileLeftXPre = 0, fileRightXPre = 0, fileLeftYPre = 0, fileRightYPre = 0, fileTopXPre = 0, fileTopYPre = 0;

  // --- Tool flags: true where the tool does not apply to the open diagram --
  bool LEVERRULEF = false, ROTATEF = false, MOLTOWTF = false, WTTOMOLF = false, MIRRORF = false,
       NOCHANGEMOLWT = false;
  // The X axis is in mol% / in wt%.
  bool IsMolPer = false, IsWtPer = false;
  // Where and in which direction the X axis is numbered.
  float gSwitchV = 0;
  int16_t gSignV = 0;
  // Molar masses of the left, right and top components (0 = unknown).
  float LeftWTValue = 0, RightWTValue = 0, TopWTValue = 0;
  QString figDefault; // kept for callers; the object itself does not use it
  QString figNumABC;  // figure number and order of the open diagram
  bool candoOverlay = false;
  // The last overlay accepted by its read, as read. The overlay set (Over)
  // is what is drawn: the window makes it again from this copy, transformed
  // as the working copy is.
  StoredSet overlayAsRead;
  // The corner order chosen for a rotated ternary diagram.
  bool ABopClicked = false, ACopClicked = false, BCopClicked = false, defaultOpClicked = false;

  // --- Operations ------------------------------------------------------------
  // 0 empties the read and working copies, 1 the overlay copy.
  void clearArray(int16_t whichOne);
  // Makes the working copy equal to the copy as read.
  void setOrgAraToTemAra();
  // Makes the working copy equal to the overlay, keeping its title and frame.
  void setOverAraToTemAra();
  // The type letter of a header line as text: "B", "T", "P", "S", "Q" or "".
  QString fileTypeCheck(const QString& fTitle);

  // Readers of the diagram text (DiagramReaders.cpp).
  bool ReadFile_DB(const QString& pVolNum, const QString& pFigNum, const QString& pFigOrder, bool& overlay,
                   QString& pFigType);
  // What ReadFile_DB does once the record is fetched.
  bool readRecord(const DiagramRecord& record, bool overlay, QString& pFigType);
  bool ReadFilePre_DB(const QString& pVolNum, const QString& pFigNum, const QString& pFigOrder);
  bool ReadFileFromDrive(const QString& FileName);

  // Transforms of the working copy (DiagramTransforms.cpp).
  void changeDataForMirror();
  void exchangeMolWt(int16_t& direction);
  void exchangeXaxisV(int16_t& direction);
  void exchangeMolWtForT(int16_t& direction);
  int16_t hasCommonRange(TypeLetter typeLetter); // -1 true, 0 false
  void SwitchXYForRotateTD(int16_t& choice);

  // The three copies as sets of references.
  DiagramSet readSet();
  DiagramSet overSet();
  DiagramSet tmpSet();

protected:
  bool ReadFilePre(const QString& path);

  // The reading behind the readers, for a text or a file already at hand.
  enum class TextTarget { ReadCopy, Overlay, Preview };
  bool readDatabaseText(const QString& text, TextTarget target);
  bool readPdFile(vb::SequentialFile& file, bool preview);

  // Per-curve, per-point, label and box arrays of each copy.
  vb::VbArray<int16_t> numPoints, lineType, lineAttr;
  vb::VbArray<int16_t> numPointsOver, lineTypeOver, lineAttrOver;
  vb::VbArray<int16_t> numPointsTmp, lineTypeTmp, lineAttrTmp;
  vb::VbArray2<float> pointX, pointY, pointAttrA, pointAttrB;
  vb::VbArray2<float> pointXOver, pointYOver, pointAttrAOver, pointAttrBOver;
  vb::VbArray2<float> pointXTmp, pointYTmp, pointAttrATmp, pointAttrBTmp;
  vb::VbArray<float> messX1, messY1, messX2, messY2;
  vb::VbArray<float> messX1Over, messY1Over, messX2Over, messY2Over;
  vb::VbArray<float> messX1Tmp, messY1Tmp, messX2Tmp, messY2Tmp;
  vb::VbArray<float> boxX1, boxY1, boxX2, boxY2;
  vb::VbArray<float> boxX1Over, boxY1Over, boxX2Over, boxY2Over;
  vb::VbArray<float> boxX1Tmp, boxY1Tmp, boxX2Tmp, boxY2Tmp;

  // Set by the opening of a diagram.
  TypeLetter typeLetter = TypeLetter::None;
  QString curVolumeNo;

private:
  void saveOrigFrame();
  void setPreviewFrame();
};

} // namespace diagram
