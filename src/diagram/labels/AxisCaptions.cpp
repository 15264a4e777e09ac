// Text that belongs to the axes and the curves: the captions of the axes,
// the number labels of curve attributes, and the anchors those labels are
// written at.

#include "diagram/labels/DiagramLabels.h"
#include "diagram/labels/LabelFaces.h"
#include "diagram/labels/LabelFontScope.h"
#include "platform/vb/Conversions.h"

#include <algorithm>

namespace diagram {

using namespace labels;
using enum OutputTarget;

// Starts each caption as a fresh labelling pass. The screen alias becomes the screen, which is
// written back to outputMode and also returned. Symbol mode ends and the colour is set to black.
OutputTarget DiagramLabels::beginCaption(surface::Surface* ob2, gdi::HDC mmDC, OutputTarget& outputMode) {
  // The axis drawers may pass the screen alias; they get the screen back.
  outputMode = withoutAlias(outputMode);
  // A caption is a labelling pass of its own.
  symbolMode = false;
  setLabelColour(ob2, mmDC, outputMode, kBlackText);
  return outputMode;
}

// Places the horizontal axis caption. On the screen it goes through the working copy's plot point
// (table 1 for axis set 1). Elsewhere GetRealV maps x and y from their axis ranges onto the
// drawing area. An offset in units of "H" follows, and the horizontal writer writes the caption at
// escapement 0.
void DiagramLabels::DrawHxInfor(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, int16_t& posCase, float& x,
                                float& y, QString& caption, OutputTarget& outputMode, float& xStart, float& xEnd,
                                float& yStart, float& yEnd, int16_t& axisSet) {
  vb::trap(labelTrap(QStringLiteral("DrawHxInfor")), [&] {
    const OutputTarget mode = beginCaption(ob2, mmDC, outputMode);
    const bool ternary = axisSet == 1;
    float px, py;
    if (mode == Screen) {
      const PlotPoint p = *plotPoint(AxisCopy::Working, ternary ? 1 : 0, x, y);
      px = p.x, py = p.y;
    } else {
      px = GetRealV(x, xStart, xEnd, myStartLTX, myEndLTX);
      // The y range ends at yEnd for axis set 1, else at the right y of the read copy's drawn
      // window.
      py = GetRealV(y, yStart, ternary ? yEnd : drawnWindow(AxisCopy::Read).rightY, myStartLTY, myEndLTY);
    }
    surface::Surface* measure = mode == Metafile ? ob1 : ob2;
    const float H = float(measure->TextHeight(QStringLiteral("H"))), W = float(measure->TextWidth(QStringLiteral("H")));
    // With an "H" 10 high, the metafile caption lands 200 lower and 4 widths to the left.
    if (mode == Metafile) px -= 4 * W, py += 20 * H;
    else if (mode == Screen) py += 2 * H;
    else if (mode == Printer) px += 0.2f * W, py += 3 * H;
    // The writer centres on the position the text up to the added marker.
    QString text = caption + QStringLiteral("{c");
    // The scope lives until the end of the lambda, across the font creation and the write.
    LabelFontScope fonts(*this, ob2, mmDC, mode);
    const bool fontModes = mode == Metafile || mode == Screen;
    // Only the screen and metafile get a font here; on the printer the writer sets a printer font
    // per piece.
    if (fontModes) CreateFontOb(ob2, mode, 0, kArialNarrow, 4, curFont, oldFontObject, mmDC);
    writeLetterAPIXX(ob1, ob2, mmDC, text, px, py, 0, mode, 0);
    if (fontModes) restoreFontOb(ob2, mmDC, mode, curFont, oldFontObject);
  });
}

// Places the vertical axis caption, written at escapement 900 so it reads upwards. It sits left of
// its point by 6 W on the screen and printer, or by 25 H on the metafile.
void DiagramLabels::DrawVyInFor(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, int16_t& posCase,
                                float& x, float& y, QString& caption, OutputTarget& outputMode, float& xStart,
                                float& xEnd) {
  vb::trap(labelTrap(QStringLiteral("DrawVyInFor")), [&] {
    const OutputTarget mode = beginCaption(ob2, mmDC, outputMode);
    float px, py;
    if (mode == Screen) {
      const PlotPoint p = *plotPoint(AxisCopy::Working, 0, x, y);
      px = p.x, py = p.y;
    } else {
      px = GetRealV(x, xStart, xEnd, myStartLTX, myEndLTX);
      const CornerWindow& window = drawnWindow(AxisCopy::Read);
      py = GetRealV(y, window.leftY, window.rightY, myStartLTY, myEndLTY);
    }
    if (mode == Metafile) {
      const float H = float(ob1->TextHeight(QStringLiteral("H")));
      px -= 25 * H, py -= H;
    } else if (mode == Screen || mode == Printer) {
      const float W = float(ob2->TextWidth(QStringLiteral("H"))), H = float(ob2->TextHeight(QStringLiteral("H")));
      px -= 6 * W;
      py += H;
      // On paper the caption stays on the printable area: six letters of the
      // printer's font can reach past the narrow margin of the alternative
      // frame. The writer starts 1.2 W left of its point, and the caption
      // keeps an H of room there for its superscripts.
      if (mode == Printer) px = std::max(px, float(ob2->ScaleLeft() + 1.2 * W + H));
    }
    QString text = caption;
    LabelFontScope fonts(*this, ob2, mmDC, mode);
    const bool fontModes = mode == Metafile || mode == Screen;
    if (fontModes) CreateFontOb(ob2, mode, 900, kArialNarrow, 4, curFont, oldFontObject, mmDC);
    writeLetterAPIYY(ob1, ob2, mmDC, text, px, py, 900, mode, 0);
    if (fontModes) restoreFontOb(ob2, mmDC, mode, curFont, oldFontObject);
  });
}

// Writes an attribute's number label once, at the segment's angle and without markup: size class 3
// on the screen and metafile, printer class 4. The angle is taken before changeXYBaseOnXYXY is
// called with the anchors.
void DiagramLabels::WriteTLabelForAttribute(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC,
                                            const QString& text, float x1, float y1, float x2, float y2,
                                            OutputTarget mode) {
  vb::trap(labelTrap(QStringLiteral("WriteTLabelForAttribute")), [&] {
    const int32_t angle = getAngleAPI(x1, y1, x2, y2);
    changeXYBaseOnXYXY(ob1, ob2, mode, x1, y1, x2, y2);
    LabelFontScope fonts(*this, ob2, mmDC, mode);
    if (mode == Screen || mode == Metafile) {
      CreateFontOb(ob2, mode, angle, kArialNarrow, 3, curFont, oldFontObject, mmDC);
      if (mode == Screen) printTextAt(ob2, text, x1, y1);
      else textOutAt(ob1, mmDC, x1, y1, text);
      restoreFontOb(ob2, mmDC, mode, curFont, oldFontObject);
    } else if (mode == Printer) {
      WriteTextToPrinter(ob2, 4, kArialNarrow);
      printRotatedText(ob2, kArialNarrow, angle, text, x1, y1);
      restorePrinterFont(ob2);
    }
  });
}

// Finds where the attribute label of point i on curve c goes. The code v decides first: 16384
// skips the point, as does the curve's last point when attrBit16 is set or v is 1. A first v
// becomes the scan state unless it is 32. A state of 16 or 8 checks the next code that is not 32,
// then becomes 32. The point is then matched to the nearest drawn point.
void DiagramLabels::getAttriPointInB(surface::Surface* ob2, float curve, float point, float results[7], int16_t table,
                                     int32_t& attrScanActive, OutputTarget mode,
                                     const vb::VbArray<int16_t>& pointCounts, const vb::VbArray2<float>& X,
                                     const vb::VbArray2<float>& Y, const vb::VbArray2<float>& codes, int32_t& prevIdx) {
  vb::trap(labelTrap(QStringLiteral("getAttriPointInB")), [&] {
    const int c = vb::CInt(curve), i = vb::CInt(point);
    const float v = codes(c, i);
    if (v == 16384) {
      attrSkipPoint = -1;
      return;
    }
    if (i == pointCounts(c)) {
      checkLineAttribute(v, table);
      if (attrBit16 || v == 1) {
        attrSkipPoint = -1;
        return;
      }
    }
    if (attrScanState == 0) {
      if (v == 32) {
        attrSkipPoint = -1;
        return;
      }
      attrScanState = v;
    } else if (attrScanState == 16 || attrScanState == 8) {
      if (v != 32) {
        checkLineAttribute(v, table);
        if (attrBit16) attrSkipPoint = 0;
      }
      attrScanState = 32;
    }

    const AxisCopy copy = mode == Metafile || mode == Printer ? AxisCopy::Read : AxisCopy::Working;
    // Without a plot point, the default PlotPoint is used.
    const PlotPoint p = plotPoint(copy, table, X(c, i), Y(c, i)).value_or(PlotPoint{});
    const float px = p.x, py = p.y;

    // The drawn points, read only inside their range whatever the curve's length.
    const int n = vb::CLng(BArrayLen());
    // With no drawn points, the point is skipped.
    if (n < 1) {
      attrSkipPoint = -1;
      return;
    }
    const vb::VbArray<float>& VX = drawnPointsX();
    const vb::VbArray<float>& VY = drawnPointsY();
    // Indices are clamped into 1..n, so with a single drawn point every neighbour is that point.
    auto at = [&](int k) { return std::clamp(k, 1, n); };
    auto squared = [&](int k) {
      const double dx = double(VX(k)) - px, dy = double(VY(k)) - py;
      return dx * dx + dy * dy;
    };
    int best = 1;
    // A first point at distance 0 stays best. A later exact hit ends the search at once, and ties
    // do not count as closer.
    if (squared(1) != 0) {
      double smallest = squared(1);
      bool closer = false;
      for (int k = 2; k <= n; ++k) {
        const double d = squared(k);
        if (d == 0) {
          best = k;
          closer = true;
          break;
        }
        if (d < smallest) smallest = d, best = k, closer = true;
      }
      // When no later point is strictly closer than the first, the second is taken (the first when
      // n is 1).
      if (!closer) best = at(2);
    }

    // s is half the width of "H" on ob2. towards steps that far from an end point toward its
    // neighbour, where the end has no neighbour on one side.
    const float s = float(ob2->TextWidth(QStringLiteral("H")) / 2);
    auto put = [&](int slot, int k) {
      results[slot] = VX(at(k));
      results[slot + 1] = VY(at(k));
    };
    // The point s from drawn point a towards drawn point b.
    auto towards = [&](int slot, int a, int b) {
      a = at(a), b = at(b);
      results[slot] = nextXY(s, VX(a), VX(a), VY(a), VX(b), VY(b), 1);
      results[slot + 1] = nextXY(s, VY(a), VX(a), VY(a), VX(b), VY(b), 0);
    };
    int index;
    // A best point other than the last call's fills the slots around itself. With n = 5 and best
    // 3, slot 0 is 3, slots 1-2 hold point 3, slots 3-4 point 2 and slots 5-6 point 4. The same
    // best as last time moves one point on: index 4, with points 4, 3 and 5.
    if (best != prevIdx) {
      if (best == 1) index = 1, put(1, 1), towards(3, 1, 2), put(5, 2);
      else if (best == n) index = n, put(1, n), put(3, n - 1), towards(5, n, n - 1);
      else index = best, put(1, best), put(3, best - 1), put(5, best + 1);
    } else {
      if (best == 1) index = 2, put(1, 2), towards(3, 2, 3), put(5, 3);
      else if (best == n) index = n - 1, put(1, n - 1), put(3, n - 2), towards(5, n - 1, n - 2);
      else if (best + 2 <= n) index = best + 1, put(1, best + 1), put(3, best), put(5, best + 2);
      else index = best + 1, put(1, best + 1), put(3, best), towards(5, best, best + 1);
    }
    results[0] = float(at(index));
    // prevIdx holds this call's best for the next call; attrScanActive counts the points placed.
    prevIdx = best;
    ++attrScanActive;
  });
}

} // namespace diagram
