// The drivers of whole diagrams: the frame, then the axes, the curves, the
// labels, the box records and, on the screen, the overlay, each from the
// copy of the model the target shows.

#include "diagram/curves/CurveTrap.h"
#include "diagram/curves/DiagramCurves.h"
#include "diagram/draw/ScopeExit.h"
#include "platform/gdi/Gdi.h"

namespace diagram {
namespace {

constexpr int16_t kDiagramColour = 2;
constexpr int16_t kOverlayColour = 1;

// What a zoom level and an output mode draw: nothing, the screen (zoomed or
// not), the metafile or the printer.
enum class Branch { None, Screen, Metafile, Printer };

Branch branchOf(int16_t zoom, int16_t mode) {
  if (zoom < 0) return Branch::None;
  if (zoom >= 1) return Branch::Screen;
  switch (mode) {
  case kMetafile: return Branch::Metafile;
  case kScreen: return Branch::Screen;
  case kPrinter: return Branch::Printer;
  default: return Branch::None;
  }
}

} // namespace

void DiagramCurves::drawBBDiagram(surface::Surface* ob1, surface::Surface* ob2, int16_t zoomClicked,
                                  int16_t overlayClicked, gdi::HDC mmDC, int16_t dcorWMF, int16_t diagramType) {
  vb::trap(curveTrap("drawBBDiagram"), [&] {
    if (diagramType == 0 || diagramType == 1) {
      const bool standard = diagramType == 0;
      if (dcorWMF == kMetafile) {
        const Frame& f = standard ? kMetafileFrameB : kMetafileFrameQ;
        myStartLTX = f.startX, myEndLTX = f.endX, myStartLTY = f.startY, myEndLTY = f.endY;
      } else if (standard) {
        myStartLTX = myStartX, myEndLTX = myEndX, myStartLTY = myStartY, myEndLTY = myEndY;
      } else {
        myStartLTX = myStartQX, myEndLTX = myEndQX, myStartLTY = myStartQY, myEndLTY = myEndQY;
      }
    }
    const Branch branch = branchOf(zoomClicked, dcorWMF);
    if (branch == Branch::None) return;
    if (branch == Branch::Metafile) {
      startDrawing(kMetafile);
      int16_t mode = kMetafile;
      WMFXYAxisBinary(ob1, ob2, mmDC, mode, gSwitchV, gSignV, HAxStartX, HAxEndX, VAxStartY, VAxEndY, HAxTicsPerLb,
                      HAxTicSp, VAxTicsPerLb, VAxTicSp, HorAxLbX, HAxisY, strHorLb, VAxisX, VorAxLbY, strVorLb,
                      fileLeftX, fileRightX, fileLeftY, fileRightY);
      DrawWMFCurve(ob1, ob2, mmDC, kMetafile, readCurves(), 0);
      const CornerWindow& window = drawnWindow(AxisCopy::Read);
      writeLabelsAPI(ob1, ob2, mmDC, numMess, strMess, messX1, messY1, messX2, messY2, kMetafile, 0, kDiagramColour,
                     window.leftX, window.rightX, 0);
      drawBoxBT(ob1, ob2, mmDC, kMetafile, numBox, window.leftX, window.rightX, 0, strVorLb, AxisCopy::Read);
      return;
    }
    // The screen and the printer draw the working copy, on paper as the
    // user sees it on the screen (mirrored or converted): the axes, curves
    // and labels all over the working copy's window, which stays as it is.
    const bool paper = branch == Branch::Printer;
    const int16_t target = paper ? kPrinter : kScreen;
    startDrawing(target);
    if (paper)
      windowOf(AxisCopy::Read) = {fileLeftXTmp, fileLeftYTmp, fileRightXTmp, fileRightYTmp, fileTopXTmp, fileTopYTmp};
    int16_t mode = target;
    WMFXYAxisBinary(ob1, ob2, 0, mode, gSwitchV, gSignV, HAxStartXTmp, HAxEndXTmp, VAxStartYTmp, VAxEndYTmp,
                    HAxTicsPerLbTmp, HAxTicSpTmp, VAxTicsPerLbTmp, VAxTicSpTmp, HorAxLbXTmp, HAxisYTmp, strHorLbTmp,
                    VAxisXTmp, VorAxLbYTmp, strVorLbTmp, fileLeftXTmp, fileRightXTmp, fileLeftYTmp, fileRightYTmp);
    const int16_t zoomOrPen = zoomClicked >= 1 ? 1 : 0;
    if (paper) DrawWMFCurve(ob1, ob2, 0, kPrinter, workingCurves(), 0);
    else DrawWINCurve(ob1, ob2, 0, kScreen, zoomOrPen, kDiagramColour, workingCurves(), 0, zoomClicked);
    const CornerWindow& window = drawnWindow(copyDrawnBy(target));
    writeLabelsAPI(ob1, ob2, 0, numMessTmp, strMessTmp, messX1Tmp, messY1Tmp, messX2Tmp, messY2Tmp, target,
                   paper ? 2 : 0, kDiagramColour, window.leftX, window.rightX, 0);
    drawBoxBT(ob1, ob2, 0, target, numBoxTmp, window.leftX, window.rightX, 0, strVorLbTmp);
    if (!paper && overlayClicked != 0) {
      DrawWINCurve(ob1, ob2, 0, kScreen, zoomOrPen, kOverlayColour, overlayCurves(), 0, zoomClicked);
      writeLabelsAPI(ob1, ob2, 0, numMessOver, strMessOver, messX1Over, messY1Over, messX2Over, messY2Over, kScreen,
                     0, kOverlayColour, window.leftX, window.rightX, 0);
    }
  });
}

void DiagramCurves::drawTTDiagram(surface::Surface* ob1, surface::Surface* ob2, int16_t zoomClicked,
                                  int16_t overlayClicked, gdi::HDC mmDC, int16_t dcorWMF, int16_t rotateOrNot) {
  vb::trap(curveTrap("drawTTDiagram"), [&] {
    const Branch branch = branchOf(zoomClicked, dcorWMF);
    if (branch == Branch::None) return;
    int16_t zoom = zoomClicked;
    if (branch == Branch::Screen) {
      startDrawing(kScreen);
      int16_t mode = kScreen;
      drawTernaryXYAxis(ob1, ob2, zoom, 0, mode, HAxStartXTmp, HAxEndXTmp, HAxTicSpTmp, HAxisYTmp, HAxTicsPerLbTmp,
                        HorAxLbXTmp, strHorLbTmp, VAxStartYTmp, VAxEndYTmp, VAxTicSpTmp, VAxisXTmp, VAxTicsPerLbTmp,
                        VorAxLbYTmp, fileLeftXTmp, fileLeftYTmp, fileRightXTmp, fileRightYTmp, fileTopXTmp,
                        fileTopYTmp);
      const int16_t zoomOrPen = zoomClicked >= 1 ? 1 : 0;
      DrawWINCurve(ob1, ob2, 0, kScreen, zoomOrPen, kDiagramColour, workingCurves(), 1, zoomClicked);
      const CornerWindow& window = drawnWindow(AxisCopy::Working);
      writeLabelsAPI(ob1, ob2, 0, numMessTmp, strMessTmp, messX1Tmp, messY1Tmp, messX2Tmp, messY2Tmp, kScreen, 0,
                     kDiagramColour, window.leftX, window.rightX, 1);
      if (rotateOrNot != -1) drawBoxBT(ob1, ob2, 0, kScreen, numBoxTmp, window.leftX, window.rightX, 1, strVorLbTmp);
      if (overlayClicked != 0) {
        DrawWINCurve(ob1, ob2, 0, kScreen, zoomOrPen, kOverlayColour, overlayCurves(), 1, zoomClicked);
        writeLabelsAPI(ob1, ob2, 0, numMessOver, strMessOver, messX1Over, messY1Over, messX2Over, messY2Over,
                       kScreen, 0, kOverlayColour, window.leftX, window.rightX, 1);
      }
    } else {
      const bool paper = branch == Branch::Printer;
      const int16_t target = paper ? kPrinter : kMetafile;
      startDrawing(target);
      int16_t mode = target;
      const gdi::HDC dc = paper ? 0 : mmDC;
      drawTernaryXYAxis(ob1, ob2, zoom, dc, mode, HAxStartX, HAxEndX, HAxTicSp, HAxisY, HAxTicsPerLb, HorAxLbX,
                        strHorLb, VAxStartY, VAxEndY, VAxTicSp, VAxisX, VAxTicsPerLb, VorAxLbY, fileLeftX, fileLeftY,
                        fileRightX, fileRightY, fileTopX, fileTopY);
      DrawWMFCurve(ob1, ob2, dc, target, readCurves(), 1);
      const CornerWindow& window = drawnWindow(AxisCopy::Read);
      writeLabelsAPI(ob1, ob2, dc, numMess, strMess, messX1, messY1, messX2, messY2, target, paper ? 2 : 0,
                     kDiagramColour, window.leftX, window.rightX, 1);
      drawBoxBT(ob1, ob2, dc, target, numBox, window.leftX, window.rightX, 1, strVorLb, AxisCopy::Read);
      if (!paper) return;
    }
    fileLeftXTmp = fileLeftX, fileLeftYTmp = fileLeftY, fileRightXTmp = fileRightX;
    fileRightYTmp = fileRightY, fileTopXTmp = fileTopX, fileTopYTmp = fileTopY;
  });
}

void DiagramCurves::drawSSDiagram(surface::Surface* ob1, surface::Surface* ob2, int16_t zoomClicked,
                                  int16_t overlayClicked, gdi::HDC mmDC, int16_t dcorWMF) {
  vb::trap(curveTrap("drawSSDiagram"), [&] {
    if (dcorWMF == kMetafile) {
      myStartLTX = kMetafileFrameS.startX, myEndLTX = kMetafileFrameS.endX;
      myStartLTY = kMetafileFrameS.startY, myEndLTY = kMetafileFrameS.endY;
    } else {
      myStartLTX = myStartSX, myEndLTX = myEndSX, myStartLTY = myStartSY, myEndLTY = myEndSY;
    }
    const Branch branch = branchOf(zoomClicked, dcorWMF);
    if (branch == Branch::None) return;
    if (branch == Branch::Screen) {
      startDrawing(kScreen);
      const int16_t zoomOrPen = zoomClicked >= 1 ? 1 : 0;
      DrawWINCurve(ob1, ob2, 0, kScreen, zoomOrPen, kDiagramColour, workingCurves(), 0, zoomClicked);
      const CornerWindow& window = drawnWindow(AxisCopy::Working);
      writeLabelsAPI(ob1, ob2, 0, numMessTmp, strMessTmp, messX1Tmp, messY1Tmp, messX2Tmp, messY2Tmp, kScreen, 0,
                     kDiagramColour, window.leftX, window.rightX, 0);
      drawBoxBT(ob1, ob2, 0, kScreen, numBoxTmp, window.leftX, window.rightX, 0, strVorLbTmp);
      if (overlayClicked != 0) {
        DrawWINCurve(ob1, ob2, 0, kScreen, zoomOrPen, kOverlayColour, overlayCurves(), 0, zoomClicked);
        writeLabelsAPI(ob1, ob2, 0, numMessOver, strMessOver, messX1Over, messY1Over, messX2Over, messY2Over,
                       kScreen, 0, kOverlayColour, window.leftX, window.rightX, 0);
      }
      return;
    }
    const bool paper = branch == Branch::Printer;
    const int16_t target = paper ? kPrinter : kMetafile;
    const gdi::HDC dc = paper ? 0 : mmDC;
    startDrawing(target);
    DrawWMFCurve(ob1, ob2, dc, target, readCurves(), 0);
    const CornerWindow& window = drawnWindow(AxisCopy::Read);
    if (paper)
      writeLabelsAPI(ob1, ob2, dc, numMessTmp, strMessTmp, messX1Tmp, messY1Tmp, messX2Tmp, messY2Tmp, target, 2,
                     kDiagramColour, fileLeftXTmp, fileRightXTmp, 0);
    else
      writeLabelsAPI(ob1, ob2, dc, numMess, strMess, messX1, messY1, messX2, messY2, target, 0, kDiagramColour,
                     window.leftX, window.rightX, 0);
    drawBoxBT(ob1, ob2, dc, target, numBox, window.leftX, window.rightX, 0, strVorLb, AxisCopy::Read);
  });
}

namespace {
int16_t zoomPrimitive(int16_t zoom) { return zoom >= 1 ? 1 : 0; }
} // namespace

void DiagramCurves::drawOverlayBBDiagram(surface::Surface* ob1, surface::Surface* ob2, int16_t zoomClickedNum) {
  vb::trap(curveTrap("drawOverlayBBDiagram"), [&] {
    if (zoomClickedNum < 0) return;
    DrawWINCurve(ob1, ob2, 0, kScreen, zoomPrimitive(zoomClickedNum), kOverlayColour, overlayCurves(), 0,
                 zoomClickedNum);
    const CornerWindow& window = drawnWindow(AxisCopy::Working);
    writeLabelsAPI(ob1, ob2, 0, numMessOver, strMessOver, messX1Over, messY1Over, messX2Over, messY2Over, kScreen, 0,
                   kOverlayColour, window.leftX, window.rightX, 0);
  });
}

void DiagramCurves::drawOverlayTTDiagram(surface::Surface* ob1, surface::Surface* ob2, int16_t zoomClickedNum) {
  vb::trap(curveTrap("drawOverlayTTDiagram"), [&] {
    if (zoomClickedNum < 0) return;
    DrawWINCurve(ob1, ob2, 0, kScreen, zoomPrimitive(zoomClickedNum), kOverlayColour, overlayCurves(), 1,
                 zoomClickedNum);
    const CornerWindow& window = drawnWindow(AxisCopy::Working);
    writeLabelsAPI(ob1, ob2, 0, numMessOver, strMessOver, messX1Over, messY1Over, messX2Over, messY2Over, kScreen, 0,
                   kOverlayColour, window.leftX, window.rightX, 1);
  });
}

void DiagramCurves::drawSSAxis(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, int16_t dcorWMF) {
  vb::trap(curveTrap("drawSSAxis"), [&] {
    const PlotPoint corners[5] = {{myStartLTX, myStartLTY},
                                  {myEndLTX, myStartLTY},
                                  {myEndLTX, myEndLTY},
                                  {myStartLTX, myEndLTY},
                                  {myStartLTX, myStartLTY}};
    if (dcorWMF == kMetafile) {
      if (curPen) gdiResult = gdi::DeleteObject(curPen);
      curPen = gdi::CreatePen(int(gdi::PS_SOLID), 6, 0);
      oldGdiObject = gdi::SelectObject(mmDC, curPen);
      const ScopeExit release([&] {
        gdiResult = gdi::SelectObject(mmDC, oldGdiObject);
        gdiResult = gdi::DeleteObject(curPen);
        curPen = 0;
      });
      gdi::POINT p = pixelPoint(ob1, corners[0].x, corners[0].y);
      gdiResult = gdi::MoveToEx(mmDC, p.x, p.y, &lastPoint);
      for (int k = 1; k < 5; ++k) {
        p = pixelPoint(ob1, corners[k].x, corners[k].y);
        gdiResult = gdi::LineTo(mmDC, p.x, p.y);
      }
    } else if (dcorWMF == kScreen || dcorWMF == kPrinter) {
      const int saved = ob2->DrawWidth();
      if (dcorWMF == kPrinter) ob2->setDrawWidth(4);
      for (int k = 0; k < 4; ++k) ob2->Line(corners[k].x, corners[k].y, corners[k + 1].x, corners[k + 1].y);
      ob2->setDrawWidth(saved);
    }
  });
}

} // namespace diagram
