// The strokes of the styled lines on the metafile and the printer: the pen or
// drawing width a line is drawn with, and one straight stroke in plot units.

#include "diagram/draw/DiagramDrawing.h"
#include "platform/gdi/Gdi.h"
#include "platform/vb/VbError.h"

#include <cmath>

namespace diagram {

using enum OutputTarget;

gdi::COLORREF DiagramDrawing::styledLineColour(int16_t code) {
  if (code == 1) return gdi::RGB(0, 0, 255);
  if (code == 2) return gdi::RGB(255, 0, 0);
  return 0;
}

int DiagramDrawing::widthFor(const WidthTable& table, int32_t code) {
  return code >= 1 && code <= 4 ? table[code - 1] : 0;
}

int DiagramDrawing::beginStyledLine(surface::Surface* ob, gdi::HDC mmDC, OutputTarget mode, int32_t widthCode,
                                    const WidthTable& penWidths, const WidthTable& printerWidths,
                                    gdi::COLORREF colour) {
  const int saved = ob->DrawWidth();
  if (curPen) {
    gdiResult = gdi::DeleteObject(curPen);
    curPen = 0;
  }
  if (mode == Metafile) {
    // A code without a width makes no pen: the strokes take the pen the context holds.
    if (const int width = widthFor(penWidths, widthCode)) {
      curPen = gdi::CreatePen(int(gdi::PS_SOLID), width, colour);
      oldGdiObject = gdi::SelectObject(mmDC, curPen);
    }
  } else if (mode == Printer) {
    if (const int width = widthFor(printerWidths, widthCode)) ob->setDrawWidth(width);
  }
  return saved;
}

void DiagramDrawing::endStyledLine(surface::Surface* ob, gdi::HDC mmDC, OutputTarget mode, int savedDrawWidth) {
  ob->setDrawWidth(savedDrawWidth);
  if (mode == Metafile && curPen) {
    gdiResult = gdi::SelectObject(mmDC, oldGdiObject);
    gdiResult = gdi::DeleteObject(curPen);
    curPen = 0;
  }
}

void DiagramDrawing::refuseBeyondTarget(surface::Surface* ob, float x, float y) {
  constexpr double kMostPixels = 32767;
  const PixelScale pixels(ob);
  const double px = x / pixels.unitsX, py = y / pixels.unitsY;
  if (std::isfinite(px) && std::isfinite(py) && std::abs(px) <= kMostPixels && std::abs(py) <= kMostPixels) return;
  refuseFarPoint(x, y);
}

void DiagramDrawing::styledStroke(surface::Surface* ob, gdi::HDC mmDC, OutputTarget mode, float x1, float y1, float x2,
                                  float y2) {
  if (mode == Metafile) {
    pixelPolyline(ob, mmDC, 2, [&](int end) { return end == 0 ? PlotPoint{x1, y1} : PlotPoint{x2, y2}; });
  } else if (mode == Printer) {
    ob->Line(x1, y1, x2, y2);
  }
}

} // namespace diagram
