#include "windows/diagram/ScreenFrames.h"

#include "diagram/draw/DiagramDrawing.h"

namespace diagramwindow {
namespace {

// The screen frames in canvas units; each quotient is a Single.
constexpr float kStandardLeft = 1250, kStandardRight = 6750, kStandardBottom = 7080, kStandardTop = 700;
const float kWideLeft = float(68630.0 / 64), kWideRight = float(68630.0 / 9.8);
const float kWideBottom = float(89550.0 / 13.5), kWideTop = float(89550.0 / 100);
const float kTriangleLeft = float(68630.0 / 68), kTriangleBase = float(89550.0 / 14), kTriangleApex = float(89550.0 / 80);

} // namespace

void setStandardFrame(diagram::userPen_CD& pen) {
  pen.myStartX = kStandardLeft, pen.myEndX = kStandardRight, pen.myStartY = kStandardBottom, pen.myEndY = kStandardTop;
}

bool setScreenFrames(diagram::userPen_CD& pen, const QString& typeLetter) {
  if (typeLetter == QLatin1String("B") || typeLetter == QLatin1String("P")) {
    setStandardFrame(pen);
  } else if (typeLetter == QLatin1String("Q")) {
    pen.myStartQX = kWideLeft, pen.myEndQX = kWideRight, pen.myStartQY = kWideBottom, pen.myEndQY = kWideTop;
  } else if (typeLetter == QLatin1String("S")) {
    pen.myStartSX = kWideLeft, pen.myEndSX = kWideRight, pen.myStartSY = kWideBottom, pen.myEndSY = kWideTop;
  } else if (typeLetter == QLatin1String("T")) {
    pen.myStartTX = kTriangleLeft, pen.myStartTY = kTriangleBase, pen.myEndTY = kTriangleApex;
    pen.myStartSTX = kWideLeft, pen.myEndSTX = kWideRight, pen.myStartSTY = kWideBottom, pen.myEndSTY = kWideTop;
  } else {
    return false;
  }
  return true;
}

bool drawByTypeLetter(diagram::userPen_CD& pen, const QString& letter, surface::Surface* ob1, surface::Surface* ob2,
                      int16_t zoomLevel, bool overlay, gdi::HDC mmDC, diagram::OutputTarget outputMode,
                      bool ternaryBoxes) {
  const int16_t withOverlay = overlay ? 1 : 0;
  if (letter == QLatin1String("B") || letter == QLatin1String("P") || letter == QLatin1String("Q"))
    pen.drawBBDiagram(ob1, ob2, zoomLevel, withOverlay, mmDC, outputMode, letter == QLatin1String("Q") ? 1 : 0);
  else if (letter == QLatin1String("T"))
    pen.drawTTDiagram(ob1, ob2, zoomLevel, withOverlay, mmDC, outputMode, ternaryBoxes ? 0 : -1);
  else if (letter == QLatin1String("S")) pen.drawSSDiagram(ob1, ob2, zoomLevel, withOverlay, mmDC, outputMode);
  else return false;
  return true;
}

void drawOnCanvas(diagram::userPen_CD& pen, surface::PictureBox& canvas, int16_t zoomLevel, bool overlay,
                  bool ternaryBoxes) {
  const QString letter = pen.fileTypeCheck(pen.fileTitle);
  if (!setScreenFrames(pen, letter)) return;
  canvas.Cls();
  drawByTypeLetter(pen, letter, &canvas, &canvas, zoomLevel, overlay, 0, diagram::OutputTarget::Screen, ternaryBoxes);
}

} // namespace diagramwindow
