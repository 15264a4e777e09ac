// Arrowheads of curves and axes, and the label boxes of the box records.

#include "diagram/draw/DiagramDrawing.h"
#include "diagram/model/PenTrap.h"
#include "platform/gdi/Gdi.h"
#include "platform/vb/ScopeExit.h"

namespace diagram {

using enum OutputTarget;

namespace {

// The colours that colorV picks in the arrow functions.
constexpr gdi::COLORREF kBlack = 0;
constexpr gdi::COLORREF kBlue = gdi::RGB(0, 0, 255);
constexpr gdi::COLORREF kGreen = gdi::RGB(0, 255, 0);

} // namespace

// For any BorT other than 2, the points are diagram values mapped through the axis copy the target
// draws; with BorT 2 they are taken as plot positions. If either point cannot be mapped, nothing
// is drawn.
void DiagramDrawing::drawWMFArrow(surface::Surface* ob, gdi::HDC mmDC, int32_t LineWidth, double x1, double y1,
                                  double x2, double y2, float backV, float updownV, OutputTarget dcorWMF,
                                  int16_t zoomOrAPI, int16_t colorV, int16_t BorT) {
  vb::trap(penTrap(QStringLiteral("drawWMFArrow")), [&] {
    if (!isDrawingTarget(dcorWMF)) return;
    PlotPoint T{float(x1), float(y1)}, Q{float(x2), float(y2)};
    if (BorT != 2) {
      const AxisCopy copy = copyDrawnBy(dcorWMF);
      const auto tip = plotPoint(copy, BorT, x1, y1), other = plotPoint(copy, BorT, x2, y2);
      if (!tip || !other) return;
      T = *tip;
      Q = *other;
    }
    // On a metafile, colorV 1 is blue and anything else black. On other targets, 1 is green, 3 is
    // blue and anything else black.
    gdi::COLORREF colour = kBlack;
    if (dcorWMF == Metafile) {
      if (colorV == 1) colour = kBlue;
    } else if (colorV == 1) {
      colour = kGreen;
    } else if (colorV == 3) {
      colour = kBlue;
    }
    // The pen is 13 wide on a metafile, LineWidth on the screen and 1 on any other target.
    const int width = dcorWMF == Metafile ? 13 : dcorWMF == Screen ? LineWidth : 1;
    // The head is filled on a metafile or for zoomOrAPI 0 or 2. Elsewhere only 1 draws an outline,
    // and every other value draws nothing: zoomOrAPI 3 on the screen is not filled and not 1, so
    // it returns.
    const bool filled = dcorWMF == Metafile || zoomOrAPI == 0 || zoomOrAPI == 2;
    if (dcorWMF != Metafile && !filled && zoomOrAPI != 1) return;
    // Horizontal and vertical are judged from the values passed in, before mapping.
    drawArrowHead(ob, mmDC, dcorWMF, width, colour, T, Q, y1 == y2, x1 == x2, backV, updownV, filled);
  });
}

// The points are plot positions as given. Unlike drawWMFArrow, colorV 3 is black here and the
// width is LineWidth on every non-metafile target. The head is filled for zoomOrAPI 0 or 3 and
// outlined for 1 or 2.
void DiagramDrawing::drawPartialArrow(surface::Surface* ob, gdi::HDC mmDC, int32_t LineWidth, float x1, float y1,
                                      float x2, float y2, float backV, float updownV, OutputTarget dcorWMF,
                                      int16_t zoomOrAPI, int16_t colorV, int16_t) {
  vb::trap(penTrap(QStringLiteral("drawPartialArrow")), [&] {
    if (!isDrawingTarget(dcorWMF)) return;
    const gdi::COLORREF colour = dcorWMF != Metafile && colorV == 1 ? kGreen : kBlack;
    const int width = dcorWMF == Metafile ? 13 : LineWidth;
    const bool filled = dcorWMF == Metafile || zoomOrAPI == 0 || zoomOrAPI == 3;
    if (dcorWMF != Metafile && !filled && zoomOrAPI != 1 && zoomOrAPI != 2) return;
    drawArrowHead(ob, mmDC, dcorWMF, width, colour, {x1, y1}, {x2, y2}, y1 == y2, x1 == x2, backV, updownV, filled);
  });
}

// The head is swept back: the tip T, a back corner, the notch N on the line
// backV behind the tip, the other back corner; the corners lie a third of
// backV further back, updownV to either side of the line.
void DiagramDrawing::drawArrowHead(surface::Surface* ob, gdi::HDC mmDC, OutputTarget mode, int penWidth,
                                   gdi::COLORREF colour, PlotPoint T, PlotPoint Q, bool sameY, bool sameX, float backV,
                                   float updownV, bool filled) {
  // A metafile is drawn into mmDC; other targets are drawn into the surface's own DC.
  const gdi::HDC dc = mode == Metafile ? mmDC : ob->hDC();
  const gdi::HPEN pen = gdi::CreatePen(int(gdi::PS_SOLID), penWidth, colour);
  const gdi::HBRUSH brush = gdi::CreateSolidBrush(colour);
  const gdi::HGDIOBJ oldPen = gdi::SelectObject(dc, pen);
  const gdi::HGDIOBJ oldBrush = gdi::SelectObject(dc, brush);
  // The old pen and brush are selected back before their replacements are deleted, on every exit
  // from the function.
  const vb::ScopeExit release([&] {
    gdi::SelectObject(dc, oldPen);
    gdi::DeleteObject(pen);
    gdi::SelectObject(dc, oldBrush);
    gdi::DeleteObject(brush);
  });

  // Example: backV 9 puts the notch 9 behind the tip and the corners 12 behind it.
  const float L = backV, w = updownV, back = L + L / 3;
  PlotPoint N, c1, c2;
  if (sameY) {
    // The head opens from the tip toward Q: with T left of Q, the notch and corners lie to the
    // right of T.
    const float sign = T.x <= Q.x ? 1.0f : -1.0f;
    N = {T.x + sign * L, T.y};
    c1 = {T.x + sign * back, Q.y + w};
    c2 = {T.x + sign * back, Q.y - w};
  } else if (sameX) {
    const float sign = T.y > Q.y ? -1.0f : 1.0f;
    N = {T.x, T.y + sign * L};
    c1 = {Q.x + w, T.y + sign * back};
    c2 = {Q.x - w, T.y + sign * back};
  } else {
    // The sine and cosine of the Q-to-T direction step the notch L along the line and C a further
    // L/3. The corners sit w to either side of C along (s, −c).
    const float s = getSinCosValue(Q.x, Q.y, T.x, T.y, 0), c = getSinCosValue(Q.x, Q.y, T.x, T.y, 1);
    N = {getPointForSLine(T.x, T.y, s, c, L, 0, 1), getPointForSLine(T.x, T.y, s, c, L, 1, 1)};
    const PlotPoint C{getPointForSLine(N.x, N.y, s, c, L / 3, 0, 1), getPointForSLine(N.x, N.y, s, c, L / 3, 1, 1)};
    c1 = {C.x + s * w, C.y - c * w};
    c2 = {C.x - s * w, C.y + c * w};
  }

  // The filled head is a polygon in pixels: tip, corner, notch, corner. The outline traces the
  // same four points in plot units with the surface's lines.
  if (filled) {
    const PlotPoint vertices[4] = {T, c1, N, c2};
    for (int k = 0; k < 4; ++k) arrowPoints[k] = pixelPoint(ob, vertices[k].x, vertices[k].y);
    gdiResult = gdi::Polygon(dc, arrowPoints.data(), 4);
  } else {
    ob->Line(T.x, T.y, c1.x, c1.y);
    ob->LineFromCurrent(N.x, N.y);
    ob->LineFromCurrent(c2.x, c2.y);
    ob->LineFromCurrent(T.x, T.y);
  }
}

void DiagramDrawing::drawBoxBT(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget dcorWMF,
                               int16_t numBoxTmp, float fileLeftX, float fileRightX, int16_t BorT,
                               const QString& strM, AxisCopy records) {
  vb::trap(penTrap(QStringLiteral("drawBoxBT")), [&] {
    // The screen in lines-only mode draws no boxes.
    if (!isDrawingTarget(dcorWMF) || (dcorWMF == Screen && screenLinesOnly)) return;
    const bool screen = dcorWMF == Screen;
    const AxisCopy copy = copyDrawnBy(dcorWMF);
    const std::optional<float> yEnd = yAxisEnd(copy, BorT);
    // With no y end for this BorT, no box is drawn.
    if (!yEnd) return;
    const CornerWindow& window = drawnWindow(copy);
    // On the screen, x is mapped from the drawn window; on other targets, from fileLeftX and
    // fileRightX. y always starts at the window's leftY.
    const float xStart = screen ? window.leftX : fileLeftX, xEnd = screen ? window.rightX : fileRightX;
    const float yStart = window.leftY;
    // The text height is measured on ob1 for a metafile and on ob2 otherwise.
    surface::Surface* measure = dcorWMF == Metafile ? ob1 : ob2;

    const int savedWidth = ob2->DrawWidth();
    if (dcorWMF == Printer) ob2->setDrawWidth(3);
    const vb::ScopeExit restore([&] { ob2->setDrawWidth(savedWidth); });
    // Read takes the box records as read; anything else takes their Tmp copies. numBoxTmp counts
    // the boxes either way.
    const bool read = records == AxisCopy::Read;
    const vb::VbArray<float>& X1 = read ? boxX1 : boxX1Tmp;
    const vb::VbArray<float>& Y1 = read ? boxY1 : boxY1Tmp;
    const vb::VbArray<float>& X2 = read ? boxX2 : boxX2Tmp;
    const vb::VbArray<float>& Y2 = read ? boxY2 : boxY2Tmp;
    const LinearMap mapX = linearMap(xStart, xEnd, myStartLTX, myEndLTX);
    const LinearMap mapY = linearMap(yStart, *yEnd, myStartLTY, myEndLTY);
    // A corner whose plot position no Single holds is described by where it
    // lies, on every target, as a point past the range of pixels is.
    const auto corner = [&](float x, float y) {
      const double px = mapX.unrounded(x), py = mapY.unrounded(y);
      // A NaN fails this test too and is handled the same way.
      if (!(std::fabs(px) <= FLT_MAX && std::fabs(py) <= FLT_MAX)) refuseFarPoint(px, py);
      return PlotPoint{mapX(x), mapY(y)};
    };
    for (int k = 1; k <= numBoxTmp; ++k) {
      const PlotPoint a = corner(X1(k), Y1(k)), b = corner(X2(k), Y2(k));
      const float x1 = a.x, x2 = b.x, y2 = b.y;
      // The first corner's y moves by a tenth of strM's text height: a height of 200 shifts it by
      // 20.
      const float y1 = float(a.y + 0.1 * measure->TextHeight(strM));
      // The fifth corner repeats the first to close the outline.
      const PlotPoint corners[5] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
      if (dcorWMF == Metafile) {
        pixelPolyline(ob1, mmDC, 5, [&](int c) { return corners[c]; });
      } else {
        // The first edge sets the current point, and the other three continue from it.
        ob2->Line(x1, y1, x2, y1);
        for (int c = 2; c < 5; ++c) ob2->LineFromCurrent(corners[c].x, corners[c].y);
      }
    }
  });
}

} // namespace diagram
