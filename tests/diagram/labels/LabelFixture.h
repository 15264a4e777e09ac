#pragma once
// The label layer under test: a diagram object whose curve layer is a
// stand-in, its operations reachable from the tests, the three targets with
// call logs, text measured by a fixed rule, and the pieces a writer put out
// read back from the logs.

#include "diagram/labels/DiagramLabels.h"
#include "platform/gdi/CallLog.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/surface/PictureBox.h"
#include "platform/surface/PrinterObject.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace labeltest {

struct Labels : diagram::DiagramLabels {
  // The curve layer's part: bit 16 of a code, and the drawn points set by the test.
  void checkLineAttribute(float code, int16_t) override { attrBit16 = (int(code) & 16) == 16 ? -1 : 0; }
  const vb::VbArray<float>& drawnPointsX() override { return sampleX; }
  const vb::VbArray<float>& drawnPointsY() override { return sampleY; }
  float BArrayLen() override { return sampleCount; }
  vb::VbArray<float> sampleX, sampleY;
  float sampleCount = 0;

  using DiagramLabels::CreateFontOb;
  using DiagramLabels::DrawRRtieLine;
  using DiagramLabels::DrawTextToPrinter;
  using DiagramLabels::DrawTieLine;
  using DiagramLabels::DrawWMFText;
  using DiagramLabels::MoveXYUDAPI;
  using DiagramLabels::WriteTLabelForAttribute;
  using DiagramLabels::WriteTextToPrinter;
  using DiagramLabels::attrScanState;
  using DiagramLabels::attrSkipPoint;
  using DiagramLabels::changeXYBaseOnXYXY;
  using DiagramLabels::curVolumeNo;
  using DiagramLabels::getAngleAPI;
  using DiagramLabels::getAttriPointInB;
  using DiagramLabels::getCharStepFollowX;
  using DiagramLabels::getCharStepFollowY;
  using DiagramLabels::getDirectionAPI;
  using DiagramLabels::getFontHeightAdjust;
  using DiagramLabels::getFontOffsetFollowX;
  using DiagramLabels::getFontOffsetFollowY;
  using DiagramLabels::getGxxFontChar;
  using DiagramLabels::getGxxShiftFollowAngle;
  using DiagramLabels::getSymbolShiftFollowAngle;
  using DiagramLabels::getTestDLenV;
  using DiagramLabels::getTxtLenFollowAngle;
  using DiagramLabels::getTxtLenFollowX;
  using DiagramLabels::getTxtLenFollowY;
  using DiagramLabels::getXYVfollowAngle;
  using DiagramLabels::getgxxValueAPI;
  using DiagramLabels::hasCloseBraceOnly;
  using DiagramLabels::hasGxxChrOnly;
  using DiagramLabels::hasRxxxValueAPI;
  using DiagramLabels::hasSpecilaChrValue;
  using DiagramLabels::hasSxxChrOnly;
  using DiagramLabels::hasTwoCtwoReturn;
  using DiagramLabels::isCenterJudgeAPI;
  using DiagramLabels::isRightJudgeAPI;
  using DiagramLabels::itisFirstReturn;
  using DiagramLabels::labelFontHeight;
  using DiagramLabels::messX1Tmp;
  using DiagramLabels::messX2Tmp;
  using DiagramLabels::messY1Tmp;
  using DiagramLabels::messY2Tmp;
  using DiagramLabels::numReturnV;
  using DiagramLabels::printRotatedText;
  using DiagramLabels::restoreFontOb;
  using DiagramLabels::restorePrinterFont;
  using DiagramLabels::savePrinterFont;
  using DiagramLabels::setNewStartStrAngleAPI;
  using DiagramLabels::setNewStartStrXAPI;
  using DiagramLabels::setNewStartStrYAPI;
  using DiagramLabels::symbolMode;
  using DiagramLabels::writeAngleLetter;
  using DiagramLabels::writeLetterAPIXX;
  using DiagramLabels::writeLetterAPIYY;
};

// One piece of text as a target received it: where, in which font and colour.
struct Piece {
  QString text;
  double x = 0, y = 0;
  QString face;
  int height = 0;
  int escapement = 0;
  uint32_t colour = 0;
};
std::ostream& operator<<(std::ostream& os, const Piece& p);

// The pieces in a call log: "TextOut" and "Print" calls, each with the font
// and text colour selected at that moment ("SelectObject" of a font, "Font"
// of a drawing object, "SetTextColor").
QList<Piece> piecesOf(const gdi::CallLog& log);

// The pieces equal `expected`: same texts, faces, heights, escapements and
// colours, positions within a hundredth.
void expectPieces(const QList<Piece>& actual, const QList<Piece>& expected);

// Text measured as 0.5 em per character and 1 em per line for every font.
class FixedMetrics : public testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
};

// The three targets: a picture box measured in pixels (the screen, and the
// reference box of the metafile path), a recording metafile context, and a
// printer writing a PDF, each with a call log.
class Targets : public FixedMetrics {
protected:
  void SetUp() override;
  void TearDown() override;

  Labels pen;
  std::unique_ptr<surface::PictureBox> box;
  std::unique_ptr<gdi::RecordingDC> metafile;
  std::unique_ptr<surface::PrinterObject> printer;
  gdi::CallLog boxLog, printerLog;
  QString pdfPath;

  gdi::HDC mmDC() const { return metafile->handle(); }
  // Diagram values that are plot positions: both copies of the model range
  // over 0..800 across and 0..600 down, the frame maps them onto themselves.
  void plotUnitsAsDiagramValues();
  // The log and drawing objects of an output mode.
  gdi::CallLog& logOf(diagram::OutputTarget mode);
  surface::Surface* targetOf(diagram::OutputTarget mode);
};

// True while fonts made after `firstHandle` are still alive (a leak of label fonts).
bool fontsAliveSince(int32_t firstHandle, int32_t ignoredHandle = 0);
int32_t nextHandleMark();

// The error log of the test's application folder.
QString errorLogText();
void clearErrorLog();

} // namespace labeltest
