#pragma once
// What the diagram window does around a drawing of its diagram object:
// the frames it stores before it draws, and the driver it calls for the
// diagram's type letter. Shared by the drawing tests and the drawing fuzz
// harness, which draw as the window does.

#include "diagram/curves/userPen_CD.h"

#include <QPointF>

namespace testsupport {

inline void setDiagramWindowFrames(diagram::userPen_CD& pen) {
  pen.myStartX = 1250, pen.myEndX = 6750, pen.myStartY = 7080, pen.myEndY = 700;
  pen.myStartQX = pen.myStartSX = pen.myStartSTX = 68630.0f / 64;
  pen.myEndQX = pen.myEndSX = pen.myEndSTX = float(68630.0 / 9.8);
  pen.myStartQY = pen.myStartSY = pen.myStartSTY = float(89550.0 / 13.5);
  pen.myEndQY = pen.myEndSY = pen.myEndSTY = 89550.0f / 100;
  pen.myStartTX = float(68630.0 / 68);
  pen.myStartTY = float(89550.0 / 14);
  pen.myEndTY = 89550.0f / 80;
}

// The world point of a diagram value of a binary diagram in the window's
// standard frame (over the axes the diagram's text gives).
inline QPointF worldOfValue(const diagram::userPen_CD& pen, double x, double t) {
  return {1250 + (x - pen.fileLeftX) / (pen.fileRightX - pen.fileLeftX) * (6750 - 1250),
          7080 + (t - pen.fileLeftY) / (pen.fileRightY - pen.fileLeftY) * (700 - 7080)};
}

// Draws the diagram the pen holds with the driver of its type letter, at a
// zoom level of the window (0 the whole view).
inline void drawWholeDiagram(diagram::userPen_CD& pen, surface::Surface* target, gdi::HDC mmDC,
                             diagram::OutputTarget mode, int16_t zoom = 0) {
  using diagram::TypeLetter;
  switch (diagram::typeLetterOf(pen.fileTitleTmp)) {
  case TypeLetter::B:
  case TypeLetter::P: pen.drawBBDiagram(target, target, zoom, mmDC, mode, 0); break;
  case TypeLetter::Q: pen.drawBBDiagram(target, target, zoom, mmDC, mode, 1); break;
  case TypeLetter::T: pen.drawTTDiagram(target, target, zoom, mmDC, mode, 0); break;
  case TypeLetter::S: pen.drawSSDiagram(target, target, zoom, mmDC, mode); break;
  case TypeLetter::None: break;
  }
}

} // namespace testsupport
