// The frame of a binary diagram with its ticks, tick numbers and captions.

#include "diagram/draw/DiagramDrawing.h"
#include "diagram/draw/Rotator_CD.h"
#include "diagram/draw/TickRun.h"
#include "diagram/model/PenTrap.h"
#include "platform/gdi/Gdi.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/ScopeExit.h"
#include "platform/vb/Strings.h"

#include <cmath>

namespace diagram {

using enum OutputTarget;

namespace {

// The colour of frame strokes and tick marks on the screen only: axisStrokes passes no colour on
// the printer, and the metafile pens are black.
constexpr int32_t kScreenAxisColour = 0x323232; // RGB(50, 50, 50)
// The width of the pens created for the metafile frame and its tick marks. Each is a solid black
// pen.
constexpr int kAxisPenWidth = 6;                // metafile frame and ticks
// The drawing width of the frame on the printer, set by axisStrokes and restored after it.
constexpr int kPrinterFrameWidth = 4;
constexpr int kPrinterTickWidth = 3;

// The metafile lengths are a hundred times those of the other targets: 16000 against 160 for major
// ticks, and 8000 against 80 for minor ticks.
int16_t majorTickLength(OutputTarget mode) { return mode == Metafile ? 16000 : 160; }
int16_t minorTickLength(OutputTarget mode) { return mode == Metafile ? 8000 : 80; }

} // namespace

// Counts the characters after the first separator in the value's text. InStr positions start at 1,
// and 0 means the separator is absent. For "2.5" the point is at 2 and the size is 3, giving 1
// digit. For "0.25" it gives 2 digits. For "3", with no separator, it gives 0.
int16_t DiagramDrawing::numberAfterP(float value) {
  int16_t digits = 0;
  vb::trap(penTrap(QStringLiteral("numberAfterP")), [&] {
    const QString text = vb::CStr(value);
    const int comma = vb::InStr(text, QStringLiteral(",")), point = vb::InStr(text, QStringLiteral("."));
    if (comma == 0 && point == 0) return;
    // If both a comma and a point appear, the one that comes first is taken as the separator.
    const int separator = comma == 0 ? point : point == 0 ? comma : std::min(comma, point);
    digits = int16_t(text.size() - separator);
  });
  return digits;
}

void DiagramDrawing::WMFXYAxisBinary(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget& dcorWMF,
                                     float& switchV, int16_t& signV, float& HStartX, float& HStopX, float& VStartY,
                                     float& VStopY, float& xBigStep, float& xSmallStep, float& yBigStep,
                                     float& ySmallStep, float& HorAxLbX, float& HAxisY, QString& strHorLb,
                                     float& VAxisX, float& VorAxLbY, QString& strVorLb, float& fileLeftX,
                                     float& fileRightX, float& fileLeftY, float& fileRightY) {
  vb::trap(penTrap(QStringLiteral("WMFXYAxisBinary")), [&] {
    // xSmallStep is a reference, so the caller's value becomes 0 as well. This also makes xMajor
    // 0, which removes the x major ticks and x numbers too.
    if (std::fabs(double(xSmallStep)) < 0.000001) xSmallStep = 0;
    // The major spacing is the minor spacing times the big step. For example, xBigStep 5 and
    // xSmallStep 0.2 put a major tick every 1.
    const float xMajor = xBigStep * xSmallStep;
    const float yMajor = yBigStep * ySmallStep;

    // The frame, from the bottom left corner counter-clockwise.
    const PlotPoint corners[5] = {{myStartLTX, myStartLTY},
                                  {myEndLTX, myStartLTY},
                                  {myEndLTX, myEndLTY},
                                  {myStartLTX, myEndLTY},
                                  {myStartLTX, myStartLTY}};
    // Set only on the metafile path, so that the release below touches mmDC and curPen only when a
    // pen was actually selected here.
    bool framePenSelected = false;
    // Runs on every exit, including a failure inside pixelPolyline. It puts back the previous
    // object before deleting the pen, so the pen is never deleted while still selected, and it
    // leaves curPen at 0.
    const vb::ScopeExit releaseFramePen([&] {
      if (!framePenSelected) return;
      gdiResult = gdi::SelectObject(mmDC, oldGdiObject);
      gdiResult = gdi::DeleteObject(curPen);
      curPen = 0;
    });
    if (dcorWMF == Metafile) {
      // Deletes a pen left in curPen before curPen is overwritten with the new frame pen.
      if (curPen) {
        gdiResult = gdi::DeleteObject(curPen);
        curPen = 0;
      }
      curPen = gdi::CreatePen(int(gdi::PS_SOLID), kAxisPenWidth, 0);
      oldGdiObject = gdi::SelectObject(mmDC, curPen);
      framePenSelected = true;
      // Five points close the frame: the last point repeats the first corner.
      pixelPolyline(ob1, mmDC, 5, [&](int c) { return corners[c]; });
    } else {
      // Draws four separate strokes, one between each pair of consecutive corners. On targets
      // other than the screen and the printer, axisStrokes draws nothing.
      axisStrokes(ob2, dcorWMF, kPrinterFrameWidth, kScreenAxisColour,
                  {{corners[0], corners[1]}, {corners[1], corners[2]}, {corners[2], corners[3]}, {corners[3], corners[4]}});
    }

    if (xMajor != 0) {
      int16_t dp = numberAfterP(xMajor);
      // A whole-number spacing such as 1 gives 0 digits, so the digit count falls back to the axis
      // end. With HStopX 2.5, for instance, dp becomes 1.
      if (dp == 0) dp = numberAfterP(HStopX);
      // A mirrored view numbers its axis from the other end (the screen
      // only: the metafile and the paper show the diagram as read).
      const bool reversed = dcorWMF == Screen && signV == -1;
      forEachRoundedTick(HStartX, HStopX, xMajor, dp, [&](float t) {
        const float x = GetRealV(t, fileLeftX, fileRightX, myStartLTX, myEndLTX);
        DrawLineForXx(ob1, ob2, mmDC, x, myStartLTY, myEndLTY, majorTickLength(dcorWMF), dcorWMF);
        // On a mirrored screen the number is counted back from switchV. With switchV 10, HStartX 0
        // and t 3, the tick is labelled 7.
        DrawNumberForXx(ob1, ob2, mmDC, x, myStartLTY, reversed ? switchV - (t - HStartX) : t, dcorWMF);
      });
    }
    // Minor ticks fall on every minor spacing, including the major positions. They are drawn
    // shorter and carry no number.
    if (xSmallStep != 0) {
      forEachRoundedTick(HStartX, HStopX, xSmallStep, numberAfterP(xSmallStep), [&](float t) {
        const float x = GetRealV(t, fileLeftX, fileRightX, myStartLTX, myEndLTX);
        DrawLineForXx(ob1, ob2, mmDC, x, myStartLTY, myEndLTY, minorTickLength(dcorWMF), dcorWMF);
      });
    }
    if (yMajor != 0) {
      int16_t dp = numberAfterP(yMajor);
      if (dp == 0) dp = numberAfterP(VStopY);
      forEachRoundedTick(VStartY, VStopY, yMajor, dp, [&](float t) {
        const float y = GetRealV(t, fileLeftY, fileRightY, myStartLTY, myEndLTY);
        // The number is drawn before its tick mark here, while on the x axis the tick mark comes
        // first.
        DrawNumberForYy(ob1, ob2, mmDC, myStartLTX, y, t, dcorWMF);
        DrawLineForYy(ob1, ob2, mmDC, y, myStartLTX, myEndLTX, majorTickLength(dcorWMF), dcorWMF);
      });
    }
    if (ySmallStep != 0) {
      // The minor y run starts one spacing above its first value.
      forEachRoundedTick(VStartY + ySmallStep, VStopY, ySmallStep, numberAfterP(ySmallStep), [&](float t) {
        const float y = GetRealV(t, fileLeftY, fileRightY, myStartLTY, myEndLTY);
        DrawLineForYy(ob1, ob2, mmDC, y, myStartLTX, myEndLTX, minorTickLength(dcorWMF), dcorWMF);
      });
    }

    // Passed by reference to both caption calls, so any value DrawHxInfor leaves in it reaches
    // DrawVyInFor.
    int16_t position = 2;
    if (!strHorLb.isEmpty()) {
      // axisSet 0 tells the label layer to map over the binary ranges.
      int16_t binaryAxes = 0;
      DrawHxInfor(ob1, ob2, mmDC, position, HorAxLbX, HAxisY, strHorLb, dcorWMF, fileLeftX, fileRightX, fileLeftY,
                  fileRightY, binaryAxes);
    }
    if (!strVorLb.isEmpty())
      DrawVyInFor(ob1, ob2, mmDC, position, VAxisX, VorAxLbY, strVorLb, dcorWMF, fileLeftX, fileRightX);
  });
}

// Two marks, from both sides inwards: one from `first` by (dx, dy), one from `second` by (-dx, -dy).
void DiagramDrawing::drawTickMarks(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget mode,
                                   PlotPoint first, PlotPoint second, float dx, float dy) {
  // On the screen, screenLinesOnly suppresses all tick marks.
  if (mode == Screen && screenLinesOnly) return;
  // For example, x 100, bottom 0, top 500 and dy -160 give one mark from (100, 0) to (100, -160)
  // and another from (100, 500) to (100, 660).
  const PlotPoint marks[2][2] = {{first, {first.x + dx, first.y + dy}}, {second, {second.x - dx, second.y - dy}}};
  if (mode == Metafile) {
    // This pen is local and is released by its own ScopeExit, so curPen and the frame pen are left
    // untouched.
    const gdi::HPEN pen = gdi::CreatePen(int(gdi::PS_SOLID), kAxisPenWidth, 0);
    const gdi::HGDIOBJ previous = gdi::SelectObject(mmDC, pen);
    const vb::ScopeExit release([&] {
      gdiResult = gdi::SelectObject(mmDC, previous);
      gdiResult = gdi::DeleteObject(pen);
    });
    // Each mark is drawn as its own two-point polyline, so the two marks are never joined.
    for (const auto& mark : marks) pixelPolyline(ob1, mmDC, 2, [&](int end) { return mark[end]; });
  } else {
    axisStrokes(ob2, mode, kPrinterTickWidth, kScreenAxisColour,
                {{marks[0][0], marks[0][1]}, {marks[1][0], marks[1][1]}});
  }
}

void DiagramDrawing::axisStrokes(surface::Surface* ob2, OutputTarget mode, int printerWidth,
                                 std::optional<int32_t> screenColour, const Strokes& strokes) {
  // The metafile and any other target are left to the caller's own pen drawing.
  if (mode != Screen && mode != Printer) return;
  const int savedWidth = ob2->DrawWidth();
  // The width is restored on every exit, even on the screen, where it is never changed.
  const vb::ScopeExit restore([&] { ob2->setDrawWidth(savedWidth); });
  std::optional<int32_t> colour;
  // On the printer colour stays empty, so Line uses the box's own colour.
  if (mode == Screen) colour = screenColour;
  else ob2->setDrawWidth(printerWidth);
  for (const auto& [from, to] : strokes) ob2->Line(from.x, from.y, to.x, to.y, colour);
}

void DiagramDrawing::DrawLineForXx(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, float x, float bottom,
                                   float top, int16_t length, OutputTarget mode) {
  vb::trap(penTrap(QStringLiteral("DrawLineForXx")),
           [&] { drawTickMarks(ob1, ob2, mmDC, mode, {x, bottom}, {x, top}, 0, -float(length)); });
}

void DiagramDrawing::DrawLineForYy(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, float y, float left,
                                   float right, int16_t length, OutputTarget mode) {
  vb::trap(penTrap(QStringLiteral("DrawLineForYy")),
           [&] { drawTickMarks(ob1, ob2, mmDC, mode, {left, y}, {right, y}, float(length), 0); });
}

void DiagramDrawing::DrawNumberForXx(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, float x,
                                     float bottom, float value, OutputTarget mode) {
  vb::trap(penTrap(QStringLiteral("DrawNumberForXx")),
           [&] { drawTickNumber(ob1, ob2, mmDC, mode, value, true, x, bottom); });
}

void DiagramDrawing::DrawNumberForYy(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, float left, float y,
                                     float value, OutputTarget mode) {
  vb::trap(penTrap(QStringLiteral("DrawNumberForYy")),
           [&] { drawTickNumber(ob1, ob2, mmDC, mode, value, false, left, y); });
}

// The number of a tick, below the bottom side at the tick's x (x axis) or
// left of the left side at its y (y axis).
void DiagramDrawing::drawTickNumber(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget mode,
                                    float value, bool xAxis, float anchorX, float anchorY) {
  mode = withoutAlias(mode);
  if (!isDrawingTarget(mode)) return;
  const QString text = vb::Str(value);
  // The text is measured on the surface it will be placed on. TW and TH are in that surface's
  // units.
  surface::Surface* measure = mode == Metafile ? ob1 : ob2;
  const double TW = measure->TextWidth(text), TH = measure->TextHeight(text);

  if (mode == Printer) {
    Rotator_CD rotator;
    rotator.setDevice(ob2);
    rotator.setAngle(0);
    // The same placement is used as on the screen. For example, with TW 30 and TH 12, an x number
    // starts 20 before anchorX at anchorY + 2.
    ob2->setCurrentX(xAxis ? anchorX - TW / 1.5 : anchorX - 1.3 * TW);
    ob2->setCurrentY(xAxis ? anchorY + TH / 6 : anchorY - TH / 2);
    ob2->Font().setName(QStringLiteral("Times New Roman"));
    // The current size is kept, rounded by CInt, and put back after printing at size 10.
    const int16_t keptSize = vb::CInt(ob2->Font().Size());
    ob2->Font().setSize(10);
    rotator.PrintText(text);
    ob2->Font().setSize(keptSize);
    return;
  }

  // The x numbers ask for the default character set and proof quality, the y numbers for nothing.
  const gdi::HFONT font =
      xAxis ? gdi::CreateFontA(mode == Metafile ? -110 : -13, 0, 0, 700, 0, 0, 0, 0, 1, 7, 0, 2, 4,
                               QStringLiteral("Times New Roman"))
            : gdi::CreateFontA(mode == Metafile ? -110 : -13, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                               QStringLiteral("Times New Roman"));
  const gdi::HDC dc = mode == Metafile ? mmDC : ob2->hDC();
  const gdi::HGDIOBJ previousFont = gdi::SelectObject(dc, font);
  const gdi::COLORREF previousColour = gdi::SetTextColor(dc, 0);
  // Restores the colour and the previous font before deleting the font, so the font is never
  // deleted while still selected.
  const vb::ScopeExit release([&] {
    gdi::SetTextColor(dc, previousColour);
    gdi::SelectObject(dc, previousFont);
    gdi::DeleteObject(font);
  });
  if (mode == Metafile) {
    // The metafile offsets are multiples of the text size measured on ob1. With TW 10 and TH 20,
    // an x number is placed at anchorX - 50 and anchorY + 40 before conversion to pixels.
    const double left = xAxis ? anchorX - 5 * TW : anchorX - 12 * TW;
    const double top = xAxis ? anchorY + 2 * TH : anchorY - 6 * TH;
    const gdi::POINT p = pixelPoint(ob1, left, top);
    gdi::TextOutA(mmDC, p.x, p.y, text, int(text.size()));
  } else {
    ob2->setCurrentX(xAxis ? anchorX - TW / 1.5 : anchorX - 1.3 * TW);
    ob2->setCurrentY(xAxis ? anchorY + TH / 6 : anchorY - TH / 2);
    ob2->Print(text);
  }
}

} // namespace diagram
