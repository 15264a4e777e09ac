/*
 * Writes the fixed plot-frame values for each type letter into the pen and sends drawing to the
 * pen's B, T or S driver by that letter. drawByTypeLetter sets no frames itself, so drawOnCanvas
 * and drawLinesAlone set them before calling it. Both screen paths silence message boxes for the
 * whole drawing through a ReportOnce guard. drawLinesAlone sets screenLinesOnly only around its
 * own draw call.
 */
#include "windows/diagram/ScreenFrames.h"

#include "diagram/draw/DiagramDrawing.h"
#include "platform/vb/ScopeExit.h"
#include "platform/vb/Trap.h"

namespace diagramwindow {
namespace {

// The screen frames in canvas units; each quotient is a Single.
constexpr float kStandardLeft = 1250, kStandardRight = 6750, kStandardBottom = 7080, kStandardTop = 700;
// For example, kWideLeft is 68630/64, about 1072.3, and kWideRight is 68630/9.8, about 7003.1.
const float kWideLeft = float(68630.0 / 64), kWideRight = float(68630.0 / 9.8);
const float kWideBottom = float(89550.0 / 13.5), kWideTop = float(89550.0 / 100);
const float kTriangleLeft = float(68630.0 / 68), kTriangleBase = float(89550.0 / 14), kTriangleApex = float(89550.0 / 80);

} // namespace

void setStandardFrame(diagram::userPen_CD& pen) {
  pen.myStartX = kStandardLeft, pen.myEndX = kStandardRight, pen.myStartY = kStandardBottom, pen.myEndY = kStandardTop;
}

bool setScreenFrames(diagram::userPen_CD& pen, diagram::TypeLetter typeLetter) {
  using diagram::TypeLetter;
  switch (typeLetter) {
  case TypeLetter::B:
  case TypeLetter::P: setStandardFrame(pen); return true;
  case TypeLetter::Q:
    pen.myStartQX = kWideLeft, pen.myEndQX = kWideRight, pen.myStartQY = kWideBottom, pen.myEndQY = kWideTop;
    return true;
  case TypeLetter::S:
    pen.myStartSX = kWideLeft, pen.myEndSX = kWideRight, pen.myStartSY = kWideBottom, pen.myEndSY = kWideTop;
    return true;
  case TypeLetter::T:
    pen.myStartTX = kTriangleLeft, pen.myStartTY = kTriangleBase, pen.myEndTY = kTriangleApex;
    pen.myStartSTX = kWideLeft, pen.myEndSTX = kWideRight, pen.myStartSTY = kWideBottom, pen.myEndSTY = kWideTop;
    return true;
  case TypeLetter::None: return false;
  }
  // Reached only for a value outside the named letters, which sets no frame.
  return false;
}

bool drawByTypeLetter(diagram::userPen_CD& pen, diagram::TypeLetter letter, surface::Surface* ob1,
                      surface::Surface* ob2, int16_t zoomLevel, gdi::HDC mmDC, diagram::OutputTarget outputMode,
                      bool ternaryBoxes) {
  using diagram::TypeLetter;
  switch (letter) {
  case TypeLetter::B:
  case TypeLetter::P: pen.drawBBDiagram(ob1, ob2, zoomLevel, mmDC, outputMode, 0); return true;
  case TypeLetter::Q: pen.drawBBDiagram(ob1, ob2, zoomLevel, mmDC, outputMode, 1); return true;
  // Passing -1 in place of 0 leaves out the box records.
  case TypeLetter::T: pen.drawTTDiagram(ob1, ob2, zoomLevel, mmDC, outputMode, ternaryBoxes ? 0 : -1); return true;
  case TypeLetter::S: pen.drawSSDiagram(ob1, ob2, zoomLevel, mmDC, outputMode); return true;
  case TypeLetter::None: return false;
  }
  return false;
}

void drawOnCanvas(diagram::userPen_CD& pen, surface::PictureBox& canvas, int16_t zoomLevel, bool overlay,
                  bool ternaryBoxes) {
  const diagram::TypeLetter letter = diagram::typeLetterOf(pen.fileTitle);
  // Frames are set before the canvas is cleared, so an unknown type returns with the canvas
  // untouched.
  if (!setScreenFrames(pen, letter)) return;
  // The screen is painted without a message box, the overlay too.
  const vb::ReportOnce quiet(false);
  canvas.Cls();
  drawByTypeLetter(pen, letter, &canvas, &canvas, zoomLevel, 0, diagram::OutputTarget::Screen, ternaryBoxes);
  // The overlay is drawn over the diagram on the same canvas, with the T driver for a ternary and
  // the binary driver for every other letter.
  if (overlay && letter == diagram::TypeLetter::T) pen.drawOverlayTTDiagram(&canvas, &canvas, zoomLevel);
  else if (overlay) pen.drawOverlayBBDiagram(&canvas, &canvas, zoomLevel);
}

QImage drawLinesAlone(diagram::userPen_CD& pen, surface::PictureBox& canvas, int16_t zoomLevel, bool ternaryBoxes) {
  // The canvas is cleared first here, so an unknown type gives a blank image.
  canvas.Cls();
  const diagram::TypeLetter letter = diagram::typeLetterOf(pen.fileTitle);
  if (!setScreenFrames(pen, letter)) return canvas.Image();
  const vb::ReportOnce quiet(false);
  pen.screenLinesOnly = true;
  // ScopeExit restores the flag when the scope ends, however it ends, so later screen drawings
  // include the labels and marks again.
  const vb::ScopeExit allBack([&pen] { pen.screenLinesOnly = false; });
  drawByTypeLetter(pen, letter, &canvas, &canvas, zoomLevel, 0, diagram::OutputTarget::Screen, ternaryBoxes);
  return canvas.Image();
}

} // namespace diagramwindow
