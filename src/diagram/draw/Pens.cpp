// Pens of the picture box and the plain polylines and segments drawn with them.

#include "diagram/draw/DiagramDrawing.h"
#include "diagram/model/PenTrap.h"
#include "platform/gdi/Gdi.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/ScopeExit.h"

#include <algorithm>
#include <span>
#include <vector>

namespace diagram {

using enum OutputTarget;

namespace {

// Two eight-entry user pen patterns of alternating dash and gap lengths. patternSet 1 picks the
// second row and any other value the first.
constexpr int32_t kDashPatterns[2][8] = {{3, 1, 1, 1, 3, 1, 1, 1}, {2, 1, 1, 1, 2, 1, 1, 1}};

// Colour codes run from 0 to 5. Any other code gives no colour, which keeps the brush colour
// already set.
std::optional<gdi::COLORREF> penColour(int16_t code) {
  switch (code) {
  case 0: return 0;
  case 1: return gdi::RGB(255, 0, 0);
  case 2: return gdi::RGB(0, 0, 255);
  case 3: return gdi::RGB(245, 245, 245);
  case 4: return gdi::RGB(0, 255, 0);
  case 5: return gdi::RGB(0, 150, 255);
  default: return std::nullopt;
  }
}

// Kinds 2, 3 and 4 draw a piece that starts at the point first, instead of the whole curve.
bool isPieceKind(int16_t kind) { return kind == 2 || kind == 3 || kind == 4; }

} // namespace

void PlotTargets::DoPenUpdate(int32_t width, float style, int16_t colour, int16_t patternSet) {
  vb::trap(penTrap(QStringLiteral("DoPenUpdate")), [&] {
    // The previous pen is deleted first, so each update leaves exactly one pen in curPen.
    if (curPen) {
      gdiResult = gdi::DeleteObject(curPen);
      curPen = 0;
    }
    // A code that builds no pattern leaves the last one in place.
    int patternLength = 0;
    // Style 1 uses the first two entries of the chosen row, style 2 a fixed one-one pattern, and
    // style 3 all eight entries.
    if (style == 1 || style == 2 || style == 3) {
      patternLength = style == 3 ? 8 : 2;
      penStyleArray.ReDim(0, patternLength - 1);
      for (int k = 0; k < patternLength; ++k)
        penStyleArray(k) = style == 2 ? 1 : kDashPatterns[patternSet == 1 ? 1 : 0][k];
    }
    const std::optional<gdi::COLORREF> colourOfCode = penColour(colour);
    if (colourOfCode) penLogBrush.lbColor = *colourOfCode;
    penLogBrush.lbStyle = gdi::BS_SOLID;
    penLogBrush.lbHatch = 4;

    // This branch makes a standard pen of width 1 and uses style only when it is a whole number
    // from 0 to 4. An unknown colour code draws black here, not the kept brush colour.
    if (isWin98OS) {
      const int standardStyle = style >= 0 && style <= 4 && style == int(style) ? int(style) : int(gdi::PS_SOLID);
      curPen = gdi::CreatePen(standardStyle, 1, colourOfCode.value_or(0));
    } else if (style == 0) {
      curPen = gdi::ExtCreatePen(gdi::PS_SOLID | gdi::PS_ENDCAP_FLAT, uint32_t(width), penLogBrush, 0, nullptr);
    } else {
      // The user pattern is copied out of penStyleArray into contiguous storage for ExtCreatePen.
      std::vector<int32_t> pattern;
      for (int k = 0; k < patternLength; ++k) pattern.push_back(penStyleArray(k));
      curPen = gdi::ExtCreatePen(gdi::PS_USERSTYLE | gdi::PS_ENDCAP_FLAT, uint32_t(width), penLogBrush,
                                 uint32_t(patternLength), pattern.data());
    }
  });
}

void PlotTargets::deleteExtPen(surface::Surface* obj) {
  vb::trap(penTrap(QStringLiteral("deleteExtPen")), [&] {
    // The old object is selected back before the pen is deleted, because GDI must not delete a pen
    // that is still selected into a device context.
    gdiResult = gdi::SelectObject(obj->hDC(), oldGdiObject);
    if (curPen) {
      gdiResult = gdi::DeleteObject(curPen);
      curPen = 0;
    }
  });
}

void DiagramDrawing::drawLineByPen(surface::Surface* obj, int32_t width, float style, int16_t colour, float count,
                                   float first, int16_t kind, float x0, float y0, float x1, float y1,
                                   const PointArray& X, const PointArray& Y, int16_t table) {
  drawWithPen(obj, width, style, colour, [&](gdi::HDC dc) {
    PixelPath path(*this, obj, dc);
    auto moveTo = [&](double x, double y) { path.moveTo(x, y); };
    auto lineTo = [&](double x, double y) { path.lineTo(x, y); };

    const int n = vb::CLng(count);
    const int from = vb::CLng(first);
    // More than two points draw the whole curve from point 1 to count. Exactly two points draw
    // between the two stored ends of curve first, placed through the working axes of table. Fewer
    // draw nothing unless the kind is a piece.
    if (count > 2 && !isPieceKind(kind)) {
      moveTo(X(1), Y(1));
      for (int i = 2; i <= n; ++i) lineTo(X(i), Y(i));
    }
    if (count == 2 && !isPieceKind(kind)) {
      const auto a = plotPoint(AxisCopy::Working, table, X(from, 1), Y(from, 1));
      const auto b = plotPoint(AxisCopy::Working, table, X(from, 2), Y(from, 2));
      if (a && b) {
        moveTo(a->x, a->y);
        lineTo(b->x, b->y);
      }
    }
    switch (kind) {
    case 2:
      moveTo(X(from), Y(from));
      // Kind 2 stops at the array's upper bound even when count is larger. It then closes to (x0,
      // y0) unless either coordinate is kOpenRunMarker.
      for (int i = from; i <= std::min(n, X.UBound()); ++i) lineTo(X(i), Y(i));
      if (x0 != kOpenRunMarker && y0 != kOpenRunMarker) lineTo(x0, y0);
      break;
    case 3:
      // Kind 3 runs from (x0, y0) through the points to (x1, y1).
      moveTo(x0, y0);
      for (int i = from; i <= n; ++i) lineTo(X(i), Y(i));
      lineTo(x1, y1);
      break;
    case 4:
      moveTo(x0, y0);
      // Kind 4 skips any point that has a zero coordinate.
      for (int i = from; i <= n; ++i)
        if (X(i) != 0 && Y(i) != 0) lineTo(X(i), Y(i));
      break;
    default: break;
    }
    // Flushes the collected points; the path's destructor does the same when the body throws.
    path.finish();
  });
}

void DiagramDrawing::drawWithPen(surface::Surface* obj, int32_t width, float style, int16_t colour,
                                 const std::function<void(gdi::HDC)>& body) {
  vb::trap(penTrap(QStringLiteral("drawLineByPen")), [&] {
    // The pen is built and selected before body runs, and the scope guard deselects and deletes it
    // even when body throws.
    DoPenUpdate(width, style, colour, 0);
    const gdi::HDC dc = obj->hDC();
    oldGdiObject = gdi::SelectObject(dc, curPen);
    const vb::ScopeExit release([&] { deleteExtPen(obj); });
    body(dc);
  });
}

std::vector<gdi::POINT> DiagramDrawing::pixelRun(surface::Surface* obj, int count, const vb::VbArray<float>& X,
                                                 const vb::VbArray<float>& Y) {
  // One scale serves the whole run, instead of one per point.
  const PixelScale pixels(obj);
  // Every sample of a curve passes here on a first drawing or a resize: the
  // bounds are checked once for the run.
  const std::span<const float> xs = X.elements(1, count), ys = Y.elements(1, count);
  std::vector<gdi::POINT> run(xs.size());
  for (std::size_t i = 0; i < xs.size(); ++i) run[i] = pixels(xs[i], ys[i]);
  return run;
}

void DiagramDrawing::polylineByPen(surface::Surface* obj, int32_t width, float style, int16_t colour,
                                   const std::vector<gdi::POINT>& run) {
  drawWithPen(obj, width, style, colour, [&](gdi::HDC dc) {
    // run must hold at least one point: its first entry becomes the start and the rest go to
    // PolylineTo.
    gdiResult = gdi::MoveToEx(dc, run[0].x, run[0].y, &lastPoint);
    gdiResult = gdi::PolylineTo(dc, run.data() + 1, int(run.size()) - 1);
  });
}

PlotTargets::PixelPath::PixelPath(PlotTargets& owner, surface::Surface* ob, gdi::HDC dc)
    : owner_(owner), pixels_(ob), dc_(dc) {}

PlotTargets::PixelPath::~PixelPath() {
  // Left by an error: that error is the one reported, not a fault of the lines before it.
  try {
    finish();
  } catch (...) {
  }
}

void PlotTargets::PixelPath::moveTo(double x, double y) {
  // The points collected so far are drawn first, so a move starts a new run without losing them.
  finish();
  const gdi::POINT p = pixels_(x, y);
  owner_.gdiResult = gdi::MoveToEx(dc_, p.x, p.y, &owner_.lastPoint);
}

void PlotTargets::PixelPath::finish() {
  if (run_.empty()) return;
  // run_ is moved out and cleared before the call, so a PolylineTo that throws is not drawn again
  // by the destructor.
  const std::vector<gdi::POINT> run = std::move(run_);
  run_.clear();
  owner_.gdiResult = gdi::PolylineTo(dc_, run.data(), int(run.size()));
}

void PlotTargets::pixelPolyline(surface::Surface* ob, gdi::HDC dc, int count,
                                   const std::function<PlotPoint(int)>& point) {
  PixelPath path(*this, ob, dc);
  for (int k = 0; k < count; ++k) {
    const PlotPoint p = point(k);
    // The first point starts the path and each later point extends it.
    if (k == 0) path.moveTo(p.x, p.y);
    else path.lineTo(p.x, p.y);
  }
  path.finish();
}

void DiagramDrawing::lineThrough(surface::Surface* ob, int from, int to, const PointArray& X, const PointArray& Y,
                                 std::optional<int32_t> colour) {
  QList<QPointF> points;
  // The reserve is clamped at 0 for an empty range, where to is below from.
  points.reserve(std::max(0, to - from + 1));
  try {
    for (int i = from; i <= to; ++i) points << QPointF(X(i), Y(i));
  } catch (...) {
    ob->LineThrough(points, colour);
    throw;
  }
  ob->LineThrough(points, colour);
}

void DiagramDrawing::drawLineByPic(surface::Surface* obj, int32_t width, float style, int16_t colour, float count,
                                   float first, int16_t kind, float x0, float y0, float x1, float y1,
                                   const PointArray& X, const PointArray& Y, int16_t table) {
  vb::trap(penTrap(QStringLiteral("drawLineByPic")), [&] {
    DoPenUpdate(width, style, colour, 1);
    oldGdiObject = gdi::SelectObject(obj->hDC(), curPen);
    // The segments take the selected pen's colour and width, so that a zoomed
    // view shows the curves in the colours of the whole view (and the
    // canvas's pixel searches find them there too).
    const int32_t lineColour = int32_t(penLogBrush.lbColor);
    // The width is at least 1, and the saved width is restored before the pen is released.
    const int savedWidth = obj->DrawWidth();
    obj->setDrawWidth(std::max(1, width));
    const vb::ScopeExit release([&] {
      obj->setDrawWidth(savedWidth);
      deleteExtPen(obj);
    });
    const auto through = [&](int from, int n) { lineThrough(obj, from, n, X, Y, lineColour); };
    const int n = vb::CLng(count);
    // Unlike drawLineByPen, the piece kinds here all draw from point first to count, without (x0,
    // y0) or (x1, y1).
    if (count > 2 && !isPieceKind(kind)) through(1, n);
    if (count == 2 && !isPieceKind(kind)) {
      const int curve = vb::CInt(first);
      const auto a = plotPoint(AxisCopy::Working, table, X(curve, 1), Y(curve, 1));
      const auto b = plotPoint(AxisCopy::Working, table, X(curve, 2), Y(curve, 2));
      if (a && b) obj->Line(a->x, a->y, b->x, b->y, lineColour);
    }
    if (isPieceKind(kind)) through(vb::CLng(first), n);
  });
}

void DiagramDrawing::drawSLineByTwoP(surface::Surface*, surface::Surface* obj, gdi::HDC mmDC, OutputTarget OutputMode,
                                     int16_t primitive, int16_t colour, float style, int16_t widthCode, int16_t table,
                                     float xA, float yA, float xB, float yB) {
  vb::trap(penTrap(QStringLiteral("drawSLineByTwoP")), [&] {
    // On screen only primitives 0 and 1 draw. Primitive 1 uses the surface's own line and
    // primitive 0 a pixel polyline, both through the two ends placed through the working axes.
    if (OutputMode == Screen && (primitive == 0 || primitive == 1)) {
      DoPenUpdate(1, style, colour, 0);
      const gdi::HDC dc = obj->hDC();
      oldGdiObject = gdi::SelectObject(dc, curPen);
      const vb::ScopeExit release([&] { deleteExtPen(obj); });
      const auto a = plotPoint(AxisCopy::Working, table, xA, yA);
      const auto b = plotPoint(AxisCopy::Working, table, xB, yB);
      // A table with no y axis end draws nothing, and the guard still releases the pen.
      if (!a || !b) return;
      if (primitive == 1) return obj->Line(a->x, a->y, b->x, b->y);
      pixelPolyline(obj, dc, 2, [&](int end) { return end == 0 ? *a : *b; });
    } else if (OutputMode == Metafile) {
      // The metafile takes the coordinates as given, rounded to whole numbers. The line style is
      // set up for widthCode and restored afterwards.
      const int saved = beginStyledLine(obj, mmDC, OutputMode, widthCode, {11, 13, 9, 5}, {}, gdi::RGB(0, 0, 255));
      const vb::ScopeExit restore([&] { endStyledLine(obj, mmDC, OutputMode, saved); });
      gdiResult = gdi::MoveToEx(mmDC, vb::CLng(xA), vb::CLng(yA), &lastPoint);
      gdiResult = gdi::LineTo(mmDC, vb::CLng(xB), vb::CLng(yB));
    } else if (OutputMode == Printer) {
      // The printer draws through the surface at the raw coordinates. A screen alias or any other
      // target draws nothing.
      const int saved = beginStyledLine(obj, mmDC, OutputMode, widthCode, {}, {7, 10, 6, 4}, 0);
      const vb::ScopeExit restore([&] { endStyledLine(obj, mmDC, OutputMode, saved); });
      obj->Line(xA, yA, xB, yB);
    }
  });
}

void DiagramDrawing::DrawSolidLine(surface::Surface* ob, int16_t startP, int16_t lastArrayItem, int32_t colVb,
                                   const PointArray& X, const PointArray& Y) {
  vb::trap(penTrap(QStringLiteral("DrawSolidLine")), [&] {
    // The pen starts at point startP, then goes to points 1 through lastArrayItem in order.
    ob->setCurrentX(X(startP));
    ob->setCurrentY(Y(startP));
    for (int i = 1; i <= lastArrayItem; ++i) ob->LineFromCurrent(X(i), Y(i), colVb);
  });
}

} // namespace diagram
