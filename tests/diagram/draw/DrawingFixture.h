#pragma once
// The drawing layer under test: the label layer's three services stood in
// for (the axis captions are recorded with their arguments), the protected
// routines opened up, and the targets the tests draw on.

#include "diagram/draw/DiagramDrawing.h"
#include "platform/gdi/CallLog.h"
#include "platform/surface/PictureBox.h"

#include <QList>
#include <QString>
#include <memory>

namespace drawtest {

struct CaptionCall {
  bool horizontal = true;
  int16_t position = 0;
  float x = 0, y = 0;
  QString caption;
  diagram::OutputTarget mode = diagram::OutputTarget::Metafile;
  float xStart = 0, xEnd = 0, yStart = 0, yEnd = 0;
  int16_t axisSet = -1;
};

class Drawing : public diagram::DiagramDrawing {
public:
  void DrawHxInfor(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, int16_t& posCase, float& x, float& y,
                   QString& caption, diagram::OutputTarget& outputMode, float& xStart, float& xEnd, float& yStart,
                   float& yEnd, int16_t& axisSet) override;
  void DrawVyInFor(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, int16_t& posCase, float& x, float& y,
                   QString& caption, diagram::OutputTarget& outputMode, float& xStart, float& xEnd) override;
  // As the label drawing computes it.
  void getNextXYAPI(float& d, float& base, float& x1, float& y1, float& x2, float& y2, int16_t& selector,
                    float& result) override;

  QList<CaptionCall> captions;

  // The header numbers of both copies, the windows drawn from them, and the plot frame.
  void setAxes(float leftX, float rightX, float leftY, float rightY, float topY = 0);
  // The six corner numbers of a ternary diagram as read (also those kept as
  // read) and of the working copy, and the windows drawn from them.
  void setCorners(float leftX, float leftY, float rightX, float rightY, float topX, float topY);
  void setFrame(float startX, float endX, float startY, float endY);
  // Box records of the working copy: x1, y1, x2, y2 each.
  void setBoxes(const QList<std::array<float, 4>>& boxes);

  using DiagramDrawing::curLineLength;
  using DiagramDrawing::numPoints;
  using DiagramDrawing::pointX;
  using DiagramDrawing::pointY;
  using DiagramDrawing::curPen;
  using DiagramDrawing::arrowPoints;
  using DiagramDrawing::bufX;
  using DiagramDrawing::bufY;
  using DiagramDrawing::penStyleArray;
  using DiagramDrawing::DoPenUpdate;
  using DiagramDrawing::deleteExtPen;
  using DiagramDrawing::drawLineByPen;
  using DiagramDrawing::drawLineByPic;
  using DiagramDrawing::drawSLineByTwoP;
  using DiagramDrawing::numberAfterP;
  using DiagramDrawing::DrawLineForXx;
  using DiagramDrawing::DrawNumberForXx;
  using DiagramDrawing::DrawNumberForYy;
  using DiagramDrawing::getDD;
  using DiagramDrawing::getLLine;
  using DiagramDrawing::getWMFLineLen;
  using DiagramDrawing::getPoint;
  using DiagramDrawing::getSinCosValue;
  using DiagramDrawing::getPointForSLine;
  using DiagramDrawing::getXYPointForSLine;
  using DiagramDrawing::getNextArrayV;
  using DiagramDrawing::getHalfPoint;
  using DiagramDrawing::getPointForAttribute;
  using DiagramDrawing::DrawPointWMF;
  using DiagramDrawing::GetA;
  using DiagramDrawing::GetB;
  using DiagramDrawing::GetRealV;
  using DiagramDrawing::checkTDType;
  using DiagramDrawing::drawEqualTriangle;
  using DiagramDrawing::drawTriangleXX;
  using DiagramDrawing::drawTriangle;
  using DiagramDrawing::drawTTXYaxisForSpecial;
  using DiagramDrawing::drawTTXYaxisFor234;
  using DiagramDrawing::TernaryType;
};

// A point list from 1.
vb::VbArray<float> list(const QList<float>& values);
// Curve planes (curve, point) from 1, one row of values per curve.
vb::VbArray2<float> plane(const QList<QList<float>>& rows);

// The reference picture box of a metafile export: the canvas with its
// 80000-unit scale, 600 by 400 pixels.
std::unique_ptr<surface::PictureBox> metafileCanvas();
// The screen canvas: the 8000-unit world on 600 by 400 pixels.
std::unique_ptr<surface::PictureBox> screenCanvas();
// A box whose scale is its pixels, for routines that convert plot units to pixels.
std::unique_ptr<surface::PictureBox> pixelBox();

// The arguments of the calls of one name in a log, each as a list.
QList<QList<double>> argsOf(const gdi::CallLog& log, const QString& name);
// Each value of each call within the tolerance of the expected one.
void expectNear(const QList<QList<double>>& actual, const QList<QList<double>>& expected, double tolerance);
// The details of the calls of one name (the object selected, the text written).
QStringList detailsOf(const gdi::CallLog& log, const QString& name);

} // namespace drawtest
