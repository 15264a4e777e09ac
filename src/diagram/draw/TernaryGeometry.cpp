// What the axes of every ternary shape share: the plot frame of a triangle,
// the strokes of frames and ticks, the area a frame encloses, the unit the
// axes are carried past their ends by, and the numbering of a base that may
// be shifted.

#include "diagram/draw/DiagramDrawing.h"
#include "platform/gdi/Gdi.h"
#include "platform/vb/ScopeExit.h"

namespace diagram {

using enum OutputTarget;

namespace {

// The sine of 60 degrees as the frames of the screen and the printer take it.
constexpr double kRoundedSine60 = 0.866;
constexpr float kMetafileBaseY = DiagramDrawing::kMetafileTernaryBaseY;

} // namespace

double DiagramDrawing::uprightToAcross(surface::Surface* target) {
  const double across = target->ScaleX(1, target->ScaleMode(), surface::vbPixels);
  const double upright = target->ScaleY(1, target->ScaleMode(), surface::vbPixels);
  return across == 0 ? 1 : upright / across;
}

void DiagramDrawing::setTernaryFrame(surface::Surface* ob1, surface::Surface* ob2, OutputTarget mode,
                                     float metafileLeftX, float metafileApexY, float screenShare, double metafileSine) {
  double sine = kRoundedSine60;
  double share = 1;
  if (mode == Metafile) {
    myStartLTX = metafileLeftX;
    myStartLTY = kMetafileBaseY;
    myEndLTY = metafileApexY;
    sine = metafileSine;
  } else {
    myStartLTX = myStartTX;
    myStartLTY = myStartTY;
    myEndLTY = myEndTY;
    if (mode != Printer) share = screenShare;
  }
  // The height in plot units across, so that the triangle keeps its angles
  // whatever the target's units are.
  const double h = (double(myStartLTY) - myEndLTY) * share * uprightToAcross(mode == Metafile ? ob1 : ob2);
  myEndLTX = float(myStartLTX + h / sine);
}

float DiagramDrawing::pastEndUnit(surface::Surface* ob1, surface::Surface* ob2, OutputTarget mode, float printerTimes,
                                  float screenTimes) {
  const QString letter = QStringLiteral("O");
  if (mode == Metafile) return float(ob1->TextWidth(letter) * 30);
  return float(ob2->TextWidth(letter) * (mode == Printer ? printerTimes : screenTimes));
}

void DiagramDrawing::encloseTernaryFrame(std::initializer_list<PlotPoint> corners) {
  ternaryFrameArea.clear();
  for (const PlotPoint& corner : corners) ternaryFrameArea << QPointF(corner.x, corner.y);
}

DiagramDrawing::PlotPoint DiagramDrawing::pointPast(float d, PlotPoint from, PlotPoint to) {
  PlotPoint p;
  int16_t across = 1, upright = 0;
  getNextXYAPI(d, to.x, from.x, from.y, to.x, to.y, across, p.x);
  getNextXYAPI(d, to.y, from.x, from.y, to.x, to.y, upright, p.y);
  return p;
}

void DiagramDrawing::ternaryStrokes(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget mode,
                                    const Strokes& strokes) {
  mode = withoutAlias(mode);
  if (mode != Metafile) return axisStrokes(ob2, mode, 3, std::nullopt, strokes);

  if (curPen) {
    gdiResult = gdi::DeleteObject(curPen);
    curPen = 0;
  }
  curPen = gdi::CreatePen(int(gdi::PS_SOLID), 6, 0);
  oldGdiObject = gdi::SelectObject(mmDC, curPen);
  const vb::ScopeExit release([&] {
    gdiResult = gdi::SelectObject(mmDC, oldGdiObject);
    gdiResult = gdi::DeleteObject(curPen);
    curPen = 0;
  });
  std::optional<PlotPoint> at;
  for (const auto& [from, to] : strokes) {
    if (!at || at->x != from.x || at->y != from.y) {
      const gdi::POINT a = pixelPoint(ob1, from.x, from.y);
      gdiResult = gdi::MoveToEx(mmDC, a.x, a.y, &lastPoint);
    }
    const gdi::POINT b = pixelPoint(ob1, to.x, to.y);
    gdiResult = gdi::LineTo(mmDC, b.x, b.y);
    at = to;
  }
}

float DiagramDrawing::baseTickNumber(float v, float startX) const {
  if (startX == 0) return gSignV * v + gSwitchV;
  if (gSwitchV == 0) return v;
  return (v - startX) * gSignV + gSwitchV;
}

} // namespace diagram
