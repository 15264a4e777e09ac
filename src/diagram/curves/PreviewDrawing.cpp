// The small preview of the search window: a bare frame (rectangle, triangle
// or base line) and the curves of the diagram as read as plain blue
// polylines, inside the preview frames of the box.

#include "diagram/curves/CurveTrap.h"
#include "diagram/curves/DiagramCurves.h"
#include "diagram/curves/PreviewFrames.h"
#include "platform/gdi/Gdi.h"
#include "platform/vb/ScopeExit.h"

#include <cmath>

namespace diagram {

using enum OutputTarget;

namespace {

// Gives the 60-degree angle of the triangles; sin(kPi / 3) is about 0.866.
constexpr double kPi = 3.14159265358979;
// The colour argument given to DoPenUpdate for every preview curve.
constexpr int16_t kPreviewBlue = 2;

} // namespace

// Selector 0 takes the standard frame and 1 the alternate one; any other value keeps the corners
// already in force. The frame is chosen first because BXYAxisBinaryPre draws on the corners held
// in myStartLTX..myEndLTY.
void DiagramCurves::drawBBDiagramPre(surface::Surface* ob1, int16_t FrameSelector) {
  const vb::ReportOnce once(false); // the preview is a picture on the screen
  vb::trap(curveTrap("drawBBDiagramPre"), [&] {
    if (FrameSelector == 0 || FrameSelector == 1) {
      const PreviewFrame& f = FrameSelector == 0 ? PreviewFrames.previewFrameStd : PreviewFrames.previewFrameAlt;
      useFrame({f.startX, f.endX, f.startY, f.endY});
    }
    BXYAxisBinaryPre(ob1);
    DrawWINCurvePre(ob1, readCurves(), 0);
  });
}

// The frame drawing sets myStartLTX..myEndLTY, which LoadXYtoArrayPre and drawLineByPenPre then
// map the curves into, with BorT 1.
void DiagramCurves::drawTTDiagramPre(surface::Surface* ob1) {
  const vb::ReportOnce once(false); // the preview is a picture on the screen
  vb::trap(curveTrap("drawTTDiagramPre"), [&] {
    drawTernaryXYAxisPre(ob1);
    DrawWINCurvePre(ob1, readCurves(), 1);
  });
}

// An S diagram draws no frame; it only sets the frame's corners for the curves.
void DiagramCurves::drawSSDiagramPre(surface::Surface* ob1) {
  const vb::ReportOnce once(false); // the preview is a picture on the screen
  vb::trap(curveTrap("drawSSDiagramPre"), [&] {
    const PreviewFrame& f = PreviewFrames.previewFrameS;
    useFrame({f.startX, f.endX, f.startY, f.endY});
    DrawWINCurvePre(ob1, readCurves(), 0);
  });
}

void DiagramCurves::drawTernaryXYAxisPre(surface::Surface* ob1) {
  vb::trap(curveTrap("drawTernaryXYAxisPre"), [&] {
    // A type outside 1..5 draws no frame; the curves are still drawn within whatever corners are
    // in force.
    const int16_t type = checkTDType();
    if (type == 1) drawEqualTrianglePre(ob1);
    else if (type >= 2 && type <= 4) drawTTXYaxisFor234Pre(ob1, type);
    else if (type == 5) drawTTXYaxisForSpecialPre(ob1);
  });
}

void DiagramCurves::BXYAxisBinaryPre(surface::Surface* ob1) {
  vb::trap(curveTrap("BXYAxisBinaryPre"), [&] {
    // Bottom edge, then right, top and left: startY is the y of the axis minimum.
    ob1->Line(myStartLTX, myStartLTY, myEndLTX, myStartLTY, 0);
    ob1->Line(myEndLTX, myStartLTY, myEndLTX, myEndLTY, 0);
    ob1->Line(myEndLTX, myEndLTY, myStartLTX, myEndLTY, 0);
    ob1->Line(myStartLTX, myEndLTY, myStartLTX, myStartLTY, 0);
  });
}

// The base width is the frame's height divided by the sine. Example: startY 500, endY 100 and sine
// 0.866 give a height of 400, so endX = startX + 461.9.
void DiagramCurves::setPreviewTriangleFrame(double sine) {
  const PreviewTriangleFrame& f = PreviewFrames.previewFrameTri;
  myStartLTX = f.startX, myStartLTY = f.startY, myEndLTY = f.endY;
  myEndLTX = float(myStartLTX + (double(myStartLTY) - myEndLTY) / sine);
}

void DiagramCurves::drawEqualTrianglePre(surface::Surface* ob1) {
  vb::trap(curveTrap("drawEqualTrianglePre"), [&] {
    const double sine = std::sin(kPi / 3);
    setPreviewTriangleFrame(sine);
    // Half the base width, so the apex sits above the base's midpoint.
    const double apexX = myStartLTX + (double(myStartLTY) - myEndLTY) / (2 * sine);
    ob1->Line(myStartLTX, myStartLTY, myEndLTX, myStartLTY, 0);
    ob1->Line(myEndLTX, myStartLTY, apexX, myEndLTY, 0);
    ob1->Line(apexX, myEndLTY, myStartLTX, myStartLTY, 0);
  });
}

// Only the base line is drawn, across the special frame.
void DiagramCurves::drawTTXYaxisForSpecialPre(surface::Surface* ob1) {
  vb::trap(curveTrap("drawTTXYaxisForSpecialPre"), [&] {
    const PreviewFrame& f = PreviewFrames.previewFrameSpecial;
    useFrame({f.startX, f.endX, f.startY, f.endY});
    ob1->Line(myStartLTX, myStartLTY, myEndLTX, myStartLTY, 0);
  });
}

void DiagramCurves::drawTTXYaxisFor234Pre(surface::Surface* ob1, int16_t type) {
  vb::trap(curveTrap("drawTTXYaxisFor234Pre"), [&] {
    drawTriangleFor234Pre(ob1, fileLeftXPre, fileRightXPre, fileLeftYPre, fileTopXPre, fileTopYPre, type);
  });
}

// Lx, Rx, Ly, Tx and Ty are the caller's members, passed by reference, so the adjustments below
// stay in them after the drawing.
void DiagramCurves::drawTriangleFor234Pre(surface::Surface* ob1, float& Lx, float& Rx, float& Ly, float& Tx,
                                          float& Ty, int16_t type) {
  vb::trap(curveTrap("drawTriangleFor234Pre"), [&] {
    // Type 4 uses the exact sine; types 2 and 3 use 0.866, which gives a slightly wider base.
    setPreviewTriangleFrame(type == 4 ? std::sin(kPi / 3) : 0.866);
    // These are the values before adjustment. The edges are drawn to the original top and far
    // corner, while the scales use the adjusted window.
    const float Ty0 = Ty, Rx0 = Rx, Lx0 = Lx;
    float topX = Tx;
    if (type == 2 || type == 3) {
      // A partial triangle whose top is off the middle gets x and y ranges of the same length.
      // Example for type 2: Lx 0, Rx 50, Ly 0, Tx 0, Ty 100 gives a width of 50, below 100, so Rx
      // becomes 100 and both axes span 100.
      if (Lx + (Rx - Lx) / 2 != Tx) {
        if (Rx - Lx >= Ty) Ty = Rx - Lx + Ly;
        else if (type == 2) Rx = Lx + Ty;
        else Lx = Rx - Ty;
      }
      if (type == 3 && Lx == 50 && Rx == 100 && Tx == 50 && Ty == 50) topX = 75;
    } else if (type == 4) {
      // For type 4, a full base 0..100 fixes Ly at 0 and Ty at 100, and a base touching neither
      // end fixes only Ty at 100. A base at just one end keeps both.
      if (Lx == 0 && Rx == 100) Ly = 0, Ty = 100;
      else if (Lx != 0 && Rx != 100) Ty = 100;
    }
    // These capture by reference, so both scales use the adjusted window.
    auto X = [&](double v) { return GetRealV(v, Lx, Rx, myStartLTX, myEndLTX); };
    auto Y = [&](double v) { return GetRealV(v, Ly, Ty, myStartLTY, myEndLTY); };
    auto line = [&](float x1, float y1, float x2, float y2) { ob1->Line(x1, y1, x2, y2, 0); };
    if (type == 2) {
      // Type 2 draws the left side up to the top and the base from the left corner; type 3 mirrors
      // this from the right corner.
      line(X(Lx), Y(Ly), X(Tx), Y(Ty0));
      line(X(Lx), Y(Ly), X(Rx0), Y(Ly));
    } else if (type == 3) {
      line(X(Rx), Y(Ly), X(topX), Y(Ty0));
      line(X(Rx), Y(Ly), X(Lx0), Y(Ly));
    } else if (type == 4) {
      const bool offCentre = (Rx - Lx) / 2 != Tx;
      const float t = offCentre ? Tx : Ty0 / 2;
      const float u = offCentre ? Rx - (Tx - Lx) : Rx - Ty0 / 2;
      const float uX = GetRealV(u, fileLeftXTmp, Rx, myStartLTX, myEndLTX);
      // This is one chain: apex to left corner, along the base to the right corner, then up to u
      // at the top's height.
      ob1->Line(X(t), Y(Ty0), X(Lx), Y(Ly), 0);
      ob1->LineFromCurrent(X(Rx), Y(Ly), 0);
      ob1->LineFromCurrent(uX, Y(Ty0), 0);
    }
  });
}

void DiagramCurves::DrawWINCurvePre(surface::Surface* ob1, const CurveSet& curves, int16_t BorT) {
  vb::trap(curveTrap("DrawWINCurvePre"), [&] {
    for (int c = 1; c <= curves.numCurves; ++c) {
      const int n = curves.numPoints(c);
      const float firstCode = n >= 1 ? curves.curveA(c, 1) : 0;
      // checkLineType and the pen-up check run for every curve, whether it is drawn or skipped.
      checkLineType(curves.CurveType(c), BorT);
      const int16_t style = screenStyle();
      // A single point whose code is neither 0 nor the pen-up code 16384 counts as marked.
      const bool marks = hasRRTieLines || hasPointMarks || (n == 1 && firstCode != 0 && firstCode != 16384);
      // The flags are copied before checkLastAttriVIsPenup runs, so the tests below see them as
      // checkLineType set them.
      const bool hidden = isHiddenLine, rrTies = hasRRTieLines, ties = hasTieLines, pointMarks = hasPointMarks;
      const bool solid = isSolidLine, arrow = hasArrow;
      if (n > 0) checkLastAttriVIsPenup(Screen, curves.curveA(c, n), c, BorT, curves.numPoints, curves.curveA, marks);
      if (hidden) continue;
      if (checkValueFor256(firstCode, marks, BorT) && (rrTies || pointMarks)) continue;
      // A curve of no point or of one is never drawn: only a segment or a
      // polyline of three points or more.
      if (n < 2) continue;
      // Two points are drawn from their diagram values directly. A non-solid line with an arrow is
      // not drawn, nor a pair that carries both tie-line flags.
      if (n == 2) {
        if (rrTies && ties) continue;
        if (solid || !arrow) drawLineByPenPre(ob1, style, 2, c, curves.curveX, curves.curveY, BorT);
        continue;
      }
      // Longer curves are first mapped into plotX and plotY, which drawLineByPenPre reads for
      // counts above 2.
      LoadXYtoArrayPre(n, c, curves.curveX, curves.curveY, BorT);
      drawLineByPenPre(ob1, style, n, c, curves.curveX, curves.curveY, BorT);
    }
  });
}

void DiagramCurves::LoadXYtoArrayPre(int n, int curve, const vb::VbArray2<float>& X, const vb::VbArray2<float>& Y,
                                     int16_t BorT) {
  vb::trap(curveTrap("LoadXYtoArrayPre"), [&] {
    plotX.ReDim(1, n);
    plotY.ReDim(1, n);
    previewPointCount = n;
    // The arrays are resized and previewPointCount is set even when BorT is neither 0 nor 1, but
    // then nothing is mapped.
    if (BorT != 0 && BorT != 1) return;
    // A binary diagram ends the y axis at its right-y value; a ternary one ends it at its top-y
    // value.
    const float yEnd = BorT == 0 ? fileRightYPre : fileTopYPre;
    const LinearMap mapX = linearMap(fileLeftXPre, fileRightXPre, myStartLTX, myEndLTX);
    const LinearMap mapY = linearMap(fileLeftYPre, yEnd, myStartLTY, myEndLTY);
    for (int j = 1; j <= n; ++j) {
      plotX(j) = mapX(X(curve, j));
      plotY(j) = mapY(Y(curve, j));
    }
  });
}

void DiagramCurves::drawLineByPenPre(surface::Surface* ob1, float style, int count, int curve,
                                     const vb::VbArray2<float>& X, const vb::VbArray2<float>& Y, int16_t BorT) {
  vb::trap(curveTrap("drawLineByPenPre"), [&] {
    // The pen is made in the preview colour and selected into the box's DC. The ScopeExit releases
    // it however the body ends, including the early return below.
    DoPenUpdate(1, style, kPreviewBlue, 0);
    const gdi::HDC dc = ob1->hDC();
    oldGdiObject = gdi::SelectObject(dc, curPen);
    const vb::ScopeExit release([&] { deleteExtPen(ob1); });
    PixelPath path(*this, ob1, dc);
    auto moveTo = [&](double x, double y) { path.moveTo(x, y); };
    auto lineTo = [&](double x, double y) { path.lineTo(x, y); };
    // For more than two points, plotX and plotY must hold this curve, as LoadXYtoArrayPre leaves
    // them. A count below 2 only finishes an empty path.
    if (count == 2) {
      if (BorT != 0 && BorT != 1) return;
      const float yEnd = BorT == 0 ? fileRightYPre : fileTopYPre;
      auto px = [&](int k) { return GetRealV(X(curve, k), fileLeftXPre, fileRightXPre, myStartLTX, myEndLTX); };
      auto py = [&](int k) { return GetRealV(Y(curve, k), fileLeftYPre, yEnd, myStartLTY, myEndLTY); };
      moveTo(px(1), py(1));
      lineTo(px(2), py(2));
    } else if (count > 2) {
      moveTo(plotX(1), plotY(1));
      for (int k = 2; k <= count; ++k) lineTo(plotX(k), plotY(k));
    }
    path.finish();
  });
}

} // namespace diagram
