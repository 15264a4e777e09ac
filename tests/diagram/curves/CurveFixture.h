#pragma once
// The curve layer under test: the diagram object with its protected
// routines opened up, a diagram window stand-in that records what the
// opening does to it, the diagram window's canvas, frames and export scales,
// and small curve sets built by the tests.

#include "diagram/curves/userPen_CD.h"
#include "platform/gdi/CallLog.h"
#include "platform/surface/PictureBox.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

namespace curvetest {

struct Pen : diagram::userPen_CD {
  using DiagramCurves::BXYAxisBinaryPre;
  using DiagramCurves::Blend;
  using DiagramCurves::DrawSymbChrFor256;
  using DiagramCurves::DrawWINCurve;
  using DiagramCurves::DrawWINCurvePre;
  using DiagramCurves::DrawWMFCurve;
  using DiagramCurves::Knot;
  using DiagramCurves::LoadXYtoArray;
  using DiagramCurves::LoadXYtoWMFArray;
  using DiagramCurves::X;
  using DiagramCurves::Y;
  using DiagramCurves::allis16384;
  using DiagramCurves::attrBit1;
  using DiagramCurves::attrBit128;
  using DiagramCurves::attrBit16;
  using DiagramCurves::attrBit2;
  using DiagramCurves::attrBit256;
  using DiagramCurves::attrBit32;
  using DiagramCurves::attrBit4;
  using DiagramCurves::attrBit512;
  using DiagramCurves::attrBit64;
  using DiagramCurves::attrBit8;
  using DiagramCurves::attrKinds;
  using DiagramCurves::attrPenUp;
  using DiagramCurves::attrPointData;
  using DiagramCurves::attrValues;
  using DiagramCurves::checkLastAttriVIsPenup;
  using DiagramCurves::checkLineAttribute;
  using DiagramCurves::checkLineType;
  using DiagramCurves::checkValueFor16384;
  using DiagramCurves::checkValueFor256;
  using DiagramCurves::checkYVforIndex;
  using DiagramCurves::correctAttriDAV;
  using DiagramCurves::doAttributeForSL;
  using DiagramCurves::doAttributePart;
  using DiagramCurves::drawAttributeLL;
  using DiagramCurves::drawBBLine;
  using DiagramCurves::drawSSAxis;
  using DiagramCurves::drawWMFASLine;
  using DiagramCurves::fillAttributeA;
  using DiagramCurves::fillDataToNewArray;
  using DiagramCurves::findAttributeP;
  using DiagramCurves::getChrValueFor256;
  using DiagramCurves::getDxy;
  using DiagramCurves::getLastAttriIndex;
  using DiagramCurves::getTLabelPosition;
  using DiagramCurves::getXYFromArray;
  using DiagramCurves::hasArrow;
  using DiagramCurves::hasPointMarks;
  using DiagramCurves::hasRRTieLines;
  using DiagramCurves::hasTieLines;
  using DiagramCurves::isDashDotLine;
  using DiagramCurves::isDashLine;
  using DiagramCurves::isDotLine;
  using DiagramCurves::isHiddenLine;
  using DiagramCurves::isSLineWithAttriV;
  using DiagramCurves::isSolidLine;
  using DiagramCurves::isThickLine;
  using DiagramCurves::isThinLine;
  using DiagramCurves::mapAttributeType;
  using DiagramCurves::onlyHasOneAttriV;
  using DiagramCurves::plotX;
  using DiagramCurves::plotY;
  using DiagramCurves::readCurves;
  using DiagramCurves::setBezierArrayV;
  using DiagramCurves::splineLastIndex;
  using DiagramCurves::splineOrder;
  using DiagramCurves::splineX;
  using DiagramCurves::splineY;
  using DiagramCurves::workingCurves;
  using DiagramModel::boxX1Tmp;
  using DiagramModel::messX1;
  using DiagramModel::messX1Tmp;
  using DiagramModel::messX2;
  using DiagramModel::messX2Tmp;
  using DiagramModel::messY1;
  using DiagramModel::messY1Tmp;
  using DiagramModel::messY2;
  using DiagramModel::messY2Tmp;
  using DiagramModel::curVolumeNo;
  using DiagramModel::lineType;
  using DiagramModel::lineTypeTmp;
  using DiagramModel::numPoints;
  using DiagramModel::pointAttrB;
  using DiagramModel::pointAttrBTmp;
  using DiagramModel::pointX;
  using DiagramModel::pointXTmp;
  using DiagramModel::pointY;
  using DiagramModel::pointYTmp;
  using DiagramModel::typeLetter;
  using DiagramModel::readDatabaseText;
  using DiagramModel::TextTarget;
  using userPen_CD::chooseFigOrder;
};

// The diagram window as the opening sees it; every call is noted.
struct FakeWindow : diagram::DiagramWindowLink, diagram::FigureTreeLink {
  void setDiagramOpen(bool open) override;
  void setButtonEnabled(int index, bool enabled) override;
  void isMolOrWt(QString& title, bool& isMol, bool& isWt) override;
  void selectNode(int k) override;
  QStringList calls;
};

// One curve: per point x, y, third value and code.
struct CurvePoint {
  float x, y, t = 0, code = 0;
};
struct Curve {
  int16_t lineType = 0;
  QList<CurvePoint> points;
  int16_t label = 0;
};

// Arrays of a curve set, held by the test.
struct CurveArrays {
  explicit CurveArrays(const QList<Curve>& curves);
  diagram::CurveSet set();
  int16_t count;
  vb::VbArray<int16_t> numPoints, labels, types;
  vb::VbArray2<float> X, Y, T, A;
};

struct Label {
  float x1, y1, x2, y2;
  QString text;
};

// A diagram text: header, corners, curves, labels, axis lines (numbered
// every fifth of their range) and box records.
struct DiagramText {
  QString title = QStringLiteral("B");
  float leftX = 0, rightX = 100, leftY = 0, rightY = 100, topX = 0, topY = 0;
  QList<Curve> curves;
  QList<Label> labels;
  QString xCaption, yCaption;
  QList<std::array<float, 4>> boxes;
  QString text() const;
};

// Reads the text into the copy as read and the working copy (or the
// overlay), as the database reader does.
void read(Pen& pen, const DiagramText& text);
void readOverlay(Pen& pen, const DiagramText& text);
// Curves alone, in a binary diagram of the given range.
void setDiagram(Pen& pen, const QString& title, float leftX, float rightX, float leftY, float rightY,
                const QList<Curve>& curves);

// The stored frames the diagram window writes before it draws.
void setWindowFrames(Pen& pen);

// The diagram window's canvas: its 8000-unit world on 800 by 600 pixels.
std::unique_ptr<surface::PictureBox> windowCanvas(int width = 800, int height = 600);
// A box whose scale is its pixels.
std::unique_ptr<surface::PictureBox> pixelBox(int width = 400, int height = 300);

// What a log drew, one token per element in order: "line <colour>[ dashed] x<segments>"
// for each run of MoveToEx and LineTo, "glyph <face> <code>" and "text <text>" for
// text, "arrow <colour>" for a filled head, "dot" for an ellipse, "stroke" for a Line.
QStringList summary(const gdi::CallLog& log);

// Calls of one name in a log, and their arguments.
QList<gdi::RecordedCall> callsNamed(const gdi::CallLog& log, const QString& name);
QList<QList<double>> argsOf(const gdi::CallLog& log, const QString& name);
QStringList textsOf(const gdi::CallLog& log);

// The error log of the test's application folder.
QString errorLogText();
void clearErrorLog();

// Where the tests leave pictures of what they drew.
QString pictureFolder();

} // namespace curvetest
