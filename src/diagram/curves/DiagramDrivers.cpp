// The drivers of whole diagrams: the frame, then the axes, the curves, the
// labels and the box records, each from the copy of the model the target
// shows; and the overlay's drivers, which add the overlay on the screen.

#include "diagram/curves/CurveTrap.h"
#include "diagram/curves/DiagramCurves.h"
#include "platform/vb/ScopeExit.h"

namespace diagram {

using enum OutputTarget;

namespace {

// The colorV values the walkers and writeLabelsAPI receive: 2 for a diagram's own curves and
// labels, 1 for an overlay's.
constexpr int16_t kDiagramColour = 2;
constexpr int16_t kOverlayColour = 1;

// What a zoom level and an output mode draw: nothing, the screen (zoomed or
// not), the metafile or the printer.
enum class Branch { None, Screen, Metafile, Printer };

// Zoom decides first and output mode only at zoom 0. For example, zoom -1 gives None whatever the
// mode, zoom 2 with Metafile gives Screen, and zoom 0 with Metafile gives Metafile. At zoom 0, a
// mode other than the three draws nothing.
Branch branchOf(int16_t zoom, OutputTarget mode) {
  if (zoom < 0) return Branch::None;
  if (zoom >= 1) return Branch::Screen;
  switch (mode) {
  case Metafile: return Branch::Metafile;
  case Screen: return Branch::Screen;
  case Printer: return Branch::Printer;
  default: return Branch::None;
  }
}

// A drawing reports its first fault only; the screen is painted without a
// message box.
bool showsMessages(int16_t zoom, OutputTarget mode) { return branchOf(zoom, mode) != Branch::Screen; }

} // namespace

// Sets the current-frame bounds (myStartLTX..myEndLTY), which drawOverlay's clip rectangle and
// drawSSAxis's outline read.
void DiagramCurves::useFrame(const Frame& frame) {
  myStartLTX = frame.startX, myEndLTX = frame.endX, myStartLTY = frame.startY, myEndLTY = frame.endY;
}

void DiagramCurves::drawBBDiagram(surface::Surface* ob1, surface::Surface* ob2, int16_t zoomClicked, gdi::HDC mmDC,
                                  OutputTarget dcorWMF, int16_t diagramType) {
  // Screen branches, meaning any zoom of 1 and above or zoom 0 on the screen, draw without message
  // boxes. The metafile and printer branches report their first fault.
  const vb::ReportOnce once(showsMessages(zoomClicked, dcorWMF));
  vb::trap(curveTrap("drawBBDiagram"), [&] {
    // The frame is switched before the branch test, so a negative zoom still changes the current
    // frame. The metafile takes its fixed frame, and the screen and printer take the diagram's own
    // bounds.
    if (diagramType == 0 || diagramType == 1) {
      const bool standard = diagramType == 0;
      if (dcorWMF == Metafile) useFrame(standard ? kMetafileFrameB : kMetafileFrameQ);
      else if (standard) useFrame({myStartX, myEndX, myStartY, myEndY});
      else useFrame({myStartQX, myEndQX, myStartQY, myEndQY});
    }
    const Branch branch = branchOf(zoomClicked, dcorWMF);
    if (branch == Branch::None) return;
    // The metafile draws the read copy (the fields without Tmp) on mmDC. Its box records are told
    // to use AxisCopy::Read.
    if (branch == Branch::Metafile) {
      startDrawing(Metafile);
      OutputTarget mode = Metafile;
      WMFXYAxisBinary(ob1, ob2, mmDC, mode, gSwitchV, gSignV, HAxStartX, HAxEndX, VAxStartY, VAxEndY, HAxTicsPerLb,
                      HAxTicSp, VAxTicsPerLb, VAxTicSp, HorAxLbX, HAxisY, strHorLb, VAxisX, VorAxLbY, strVorLb,
                      fileLeftX, fileRightX, fileLeftY, fileRightY);
      DrawWMFCurve(ob1, ob2, mmDC, Metafile, readCurves(), 0);
      // Labels are placed between the left and right x of this window.
      const CornerWindow& window = drawnWindow(AxisCopy::Read);
      writeLabelsAPI(ob1, ob2, mmDC, numMess, strMess, messX1, messY1, messX2, messY2, Metafile, 0, kDiagramColour,
                     window.leftX, window.rightX, 0);
      drawBoxBT(ob1, ob2, mmDC, Metafile, numBox, window.leftX, window.rightX, 0, strVorLb, AxisCopy::Read);
      return;
    }
    // The screen and the printer draw the working copy, on paper as the
    // user sees it on the screen (mirrored or converted): the axes, curves
    // and labels all over the working copy's window, which stays as it is.
    const bool paper = branch == Branch::Printer;
    const OutputTarget target = paper ? Printer : Screen;
    startDrawing(target);
    // Paper only: the working corners overwrite the read copy's window before the axes are drawn.
    // The working copy's own window is not touched.
    if (paper)
      windowOf(AxisCopy::Read) = {fileLeftXTmp, fileLeftYTmp, fileRightXTmp, fileRightYTmp, fileTopXTmp, fileTopYTmp};
    OutputTarget mode = target;
    WMFXYAxisBinary(ob1, ob2, 0, mode, gSwitchV, gSignV, HAxStartXTmp, HAxEndXTmp, VAxStartYTmp, VAxEndYTmp,
                    HAxTicsPerLbTmp, HAxTicSpTmp, VAxTicsPerLbTmp, VAxTicSpTmp, HorAxLbXTmp, HAxisYTmp, strHorLbTmp,
                    VAxisXTmp, VorAxLbYTmp, strVorLbTmp, fileLeftXTmp, fileRightXTmp, fileLeftYTmp, fileRightYTmp);
    // Any zoom of 1 and above draws with the box's Line, and zoom 0 with a GDI pen. For example,
    // zoomClicked 3 gives 1.
    const int16_t zoomOrPen = zoomClicked >= 1 ? 1 : 0;
    if (paper) DrawWMFCurve(ob1, ob2, 0, Printer, workingCurves(), 0);
    else DrawWINCurve(ob1, ob2, 0, Screen, zoomOrPen, kDiagramColour, workingCurves(), 0, zoomClicked);
    const CornerWindow& window = drawnWindow(copyDrawnBy(target));
    // The label mode argument is 2 on paper and 0 on the screen.
    writeLabelsAPI(ob1, ob2, 0, numMessTmp, strMessTmp, messX1Tmp, messY1Tmp, messX2Tmp, messY2Tmp, target,
                   paper ? 2 : 0, kDiagramColour, window.leftX, window.rightX, 0);
    drawBoxBT(ob1, ob2, 0, target, numBoxTmp, window.leftX, window.rightX, 0, strVorLbTmp);
  });
}

void DiagramCurves::drawTTDiagram(surface::Surface* ob1, surface::Surface* ob2, int16_t zoomClicked, gdi::HDC mmDC,
                                  OutputTarget dcorWMF, int16_t rotateOrNot) {
  const vb::ReportOnce once(showsMessages(zoomClicked, dcorWMF));
  vb::trap(curveTrap("drawTTDiagram"), [&] {
    const Branch branch = branchOf(zoomClicked, dcorWMF);
    if (branch == Branch::None) return;
    int16_t zoom = zoomClicked;
    // The screen draws the working copy (the Tmp fields). Unlike the binary and "S" drivers, this
    // driver chooses no frame.
    if (branch == Branch::Screen) {
      startDrawing(Screen);
      OutputTarget mode = Screen;
      drawTernaryXYAxis(ob1, ob2, zoom, 0, mode, HAxStartXTmp, HAxEndXTmp, HAxTicSpTmp, HAxisYTmp, HAxTicsPerLbTmp,
                        HorAxLbXTmp, strHorLbTmp, VAxStartYTmp, VAxEndYTmp, VAxTicSpTmp, VAxisXTmp, VAxTicsPerLbTmp,
                        VorAxLbYTmp, fileLeftXTmp, fileLeftYTmp, fileRightXTmp, fileRightYTmp, fileTopXTmp,
                        fileTopYTmp);
      const int16_t zoomOrPen = zoomClicked >= 1 ? 1 : 0;
      DrawWINCurve(ob1, ob2, 0, Screen, zoomOrPen, kDiagramColour, workingCurves(), 1, zoomClicked);
      const CornerWindow& window = drawnWindow(AxisCopy::Working);
      writeLabelsAPI(ob1, ob2, 0, numMessTmp, strMessTmp, messX1Tmp, messY1Tmp, messX2Tmp, messY2Tmp, Screen, 0,
                     kDiagramColour, window.leftX, window.rightX, 1);
      if (rotateOrNot != -1) drawBoxBT(ob1, ob2, 0, Screen, numBoxTmp, window.leftX, window.rightX, 1, strVorLbTmp);
    } else {
      // The metafile and the printer both draw the read copy. The printer gets DC 0 instead of
      // mmDC.
      const bool paper = branch == Branch::Printer;
      const OutputTarget target = paper ? Printer : Metafile;
      startDrawing(target);
      OutputTarget mode = target;
      const gdi::HDC dc = paper ? 0 : mmDC;
      drawTernaryXYAxis(ob1, ob2, zoom, dc, mode, HAxStartX, HAxEndX, HAxTicSp, HAxisY, HAxTicsPerLb, HorAxLbX,
                        strHorLb, VAxStartY, VAxEndY, VAxTicSp, VAxisX, VAxTicsPerLb, VorAxLbY, fileLeftX, fileLeftY,
                        fileRightX, fileRightY, fileTopX, fileTopY);
      DrawWMFCurve(ob1, ob2, dc, target, readCurves(), 1);
      const CornerWindow& window = drawnWindow(AxisCopy::Read);
      writeLabelsAPI(ob1, ob2, dc, numMess, strMess, messX1, messY1, messX2, messY2, target, paper ? 2 : 0,
                     kDiagramColour, window.leftX, window.rightX, 1);
      drawBoxBT(ob1, ob2, dc, target, numBox, window.leftX, window.rightX, 1, strVorLb, AxisCopy::Read);
      // The metafile stops here, so only the screen and printer branches reach the reset below.
      if (!paper) return;
    }
    // After a screen or printer drawing, the read corners overwrite the working ones. A metafile
    // export leaves the working corners as they were.
    fileLeftXTmp = fileLeftX, fileLeftYTmp = fileLeftY, fileRightXTmp = fileRightX;
    fileRightYTmp = fileRightY, fileTopXTmp = fileTopX, fileTopYTmp = fileTopY;
  });
}

void DiagramCurves::drawSSDiagram(surface::Surface* ob1, surface::Surface* ob2, int16_t zoomClicked, gdi::HDC mmDC,
                                  OutputTarget dcorWMF) {
  const vb::ReportOnce once(showsMessages(zoomClicked, dcorWMF));
  vb::trap(curveTrap("drawSSDiagram"), [&] {
    // The frame is set on every call, even when the zoom is negative and nothing is drawn.
    useFrame(dcorWMF == Metafile ? kMetafileFrameS : Frame{myStartSX, myEndSX, myStartSY, myEndSY});
    const Branch branch = branchOf(zoomClicked, dcorWMF);
    if (branch == Branch::None) return;
    // The screen branch draws no axes, only curves, labels and box records.
    if (branch == Branch::Screen) {
      startDrawing(Screen);
      const int16_t zoomOrPen = zoomClicked >= 1 ? 1 : 0;
      DrawWINCurve(ob1, ob2, 0, Screen, zoomOrPen, kDiagramColour, workingCurves(), 0, zoomClicked);
      const CornerWindow& window = drawnWindow(AxisCopy::Working);
      writeLabelsAPI(ob1, ob2, 0, numMessTmp, strMessTmp, messX1Tmp, messY1Tmp, messX2Tmp, messY2Tmp, Screen, 0,
                     kDiagramColour, window.leftX, window.rightX, 0);
      drawBoxBT(ob1, ob2, 0, Screen, numBoxTmp, window.leftX, window.rightX, 0, strVorLbTmp);
      return;
    }
    const bool paper = branch == Branch::Printer;
    const OutputTarget target = paper ? Printer : Metafile;
    const gdi::HDC dc = paper ? 0 : mmDC;
    startDrawing(target);
    DrawWMFCurve(ob1, ob2, dc, target, readCurves(), 0);
    const CornerWindow& window = drawnWindow(AxisCopy::Read);
    // Both targets draw the read copy's curves. Paper labels come from the working message set,
    // placed over the working file x bounds. Metafile labels come from the read messages over the
    // read window.
    if (paper)
      writeLabelsAPI(ob1, ob2, dc, numMessTmp, strMessTmp, messX1Tmp, messY1Tmp, messX2Tmp, messY2Tmp, target, 2,
                     kDiagramColour, fileLeftXTmp, fileRightXTmp, 0);
    else
      writeLabelsAPI(ob1, ob2, dc, numMess, strMess, messX1, messY1, messX2, messY2, target, 0, kDiagramColour,
                     window.leftX, window.rightX, 0);
    drawBoxBT(ob1, ob2, dc, target, numBox, window.leftX, window.rightX, 0, strVorLb, AxisCopy::Read);
  });
}

// The overlay stays inside the base's plot frame as drawn, as the base's
// own curves do: a diagram of another range would run over the axes and
// their numbers, or past the open side of a part of a triangle.
void DiagramCurves::drawOverlay(surface::Surface* ob1, surface::Surface* ob2, int16_t zoom, int16_t BorT) {
  // A ternary overlay is clipped to the triangle's area. Otherwise it is clipped to the rectangle
  // of the current frame set by useFrame.
  if (BorT == 1) ob2->setClipPolygon(ternaryFrameArea);
  else ob2->setClip(QRectF(QPointF(myStartLTX, myEndLTY), QPointF(myEndLTX, myStartLTY)));
  // Clears the clip when this function is left, so later screen drawing is not limited to the
  // frame.
  const vb::ScopeExit unclip([ob2] { ob2->setClip(std::nullopt); });
  // The overlay copy is drawn in colour 1, with the same zoom-to-primitive rule as the drivers.
  DrawWINCurve(ob1, ob2, 0, Screen, zoom >= 1 ? 1 : 0, kOverlayColour, overlayCurves(), BorT, zoom);
  // Overlay labels are placed over the working copy's x range.
  const CornerWindow& window = drawnWindow(AxisCopy::Working);
  writeLabelsAPI(ob1, ob2, 0, numMessOver, strMessOver, messX1Over, messY1Over, messX2Over, messY2Over, Screen, 0,
                 kOverlayColour, window.leftX, window.rightX, BorT);
}

void DiagramCurves::drawOverlayBBDiagram(surface::Surface* ob1, surface::Surface* ob2, int16_t zoomClickedNum) {
  vb::trap(curveTrap("drawOverlayBBDiagram"), [&] {
    // There is no startDrawing and no ReportOnce here, so the overlay lands on the screen as left,
    // and a negative zoom draws nothing.
    if (zoomClickedNum >= 0) drawOverlay(ob1, ob2, zoomClickedNum, 0);
  });
}

void DiagramCurves::drawOverlayTTDiagram(surface::Surface* ob1, surface::Surface* ob2, int16_t zoomClickedNum) {
  vb::trap(curveTrap("drawOverlayTTDiagram"), [&] {
    if (zoomClickedNum >= 0) drawOverlay(ob1, ob2, zoomClickedNum, 1);
  });
}

void DiagramCurves::drawSSAxis(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget dcorWMF) {
  vb::trap(curveTrap("drawSSAxis"), [&] {
    // The first corner is repeated at the end, so the four strokes close the rectangle.
    const PlotPoint corners[5] = {{myStartLTX, myStartLTY},
                                  {myEndLTX, myStartLTY},
                                  {myEndLTX, myEndLTY},
                                  {myStartLTX, myEndLTY},
                                  {myStartLTX, myStartLTY}};
    Strokes outline;
    for (int k = 0; k < 4; ++k) outline.push_back({corners[k], corners[k + 1]});
    // The frame pen of the ternary axes on the metafile and the screen; a
    // wider one on paper.
    if (dcorWMF == Printer) axisStrokes(ob2, Printer, 4, std::nullopt, outline);
    else if (dcorWMF == Metafile || dcorWMF == Screen) ternaryStrokes(ob1, ob2, mmDC, dcorWMF, outline);
  });
}

} // namespace diagram
