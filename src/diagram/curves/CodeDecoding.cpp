// The line-type word of a curve and the code of each point: the line-style
// flags, the attribute flags, questions about a curve's codes, and the
// marker glyphs some codes stand for.

#include "diagram/curves/CurveTrap.h"
#include "diagram/curves/DiagramCurves.h"
#include "diagram/curves/PenCodes.h"
#include "platform/gdi/Gdi.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/ScopeExit.h"

#include <cmath>

namespace diagram {

using enum OutputTarget;

namespace {

constexpr gdi::COLORREF kMarkerBlue = 0xFF0000;

// True only when every bit of bit is also set in word. Each caller passes a single power of two,
// so this tests one flag.
bool has(int32_t word, int32_t bit) { return (word & bit) == bit; }

// log2(code) - 10 as the ternary table computes it: in double, rounded to
// single, less 10 in single; 0 for a code that is not positive.
float powerAboveTen(float code) {
  // The negated test also rejects NaN, so the logarithm never sees zero, a negative or NaN.
  // Example: code 4096 gives log2 12, so 2; code 3072 gives about 11.585, so 1.585, which the
  // callers reject because it is not whole.
  if (!(code > 0)) return 0;
  const float L = float(std::log(double(code)) / std::log(2.0));
  return L - 10.0f;
}

// One marker: the point code it answers, the character code and the font face. The code is matched
// with == against a point's code, or, in kTable1Powers, against powerAboveTen of that code.
struct Glyph {
  float code;
  int character;
  const char* face;
};

constexpr const char* kW2 = "Wingdings 2";
constexpr const char* kW3 = "Wingdings 3";
constexpr const char* kSym = "Symbol";

constexpr Glyph kTable0Glyphs[] = {{1, 153, kW2}, {2, 163, kW2}, {3, 114, kW3}, {4, 191, kW2}, {5, 115, kW3},
                                   {6, 153, kW2}, {7, 197, kSym}, {8, 189, kW2}, {9, 152, kW2}, {16384, 152, kW2}};
// Searched before kTable1Powers, so an exact entry wins. For example 4096 takes {4096, 88} here
// instead of power 2. The negative codes can only match here, because powerAboveTen gives 0 for
// them.
constexpr Glyph kTable1Glyphs[] = {{16384, 152, kW2},  {-32766, 163, kW2}, {-32764, 191, kW2},
                                   {-32736, 175, kW2}, {-32752, 115, kW3}, {-32767, 153, kW2},
                                   {2048, 158, kW2},   {4096, 88, kW2},    {8192, 189, kW2}};
// Table 1 by the power of two above 2^10.
constexpr Glyph kTable1Powers[] = {{1, 153, kW2}, {2, 163, kW2}, {3, 191, kW2}, {4, 175, kW2}, {5, 115, kW3},
                                   {6, 153, kW2}, {7, 197, kSym}, {8, 189, kW2}, {9, 152, kW2}};

} // namespace

// All eleven flags are cleared first, so nothing carries over from the previous curve. A word of 0
// means solid only. A BorT other than 0 or 1 leaves every flag false. Bits 2, 256 and 4096 count
// only for BorT 1. Example: 1025 with BorT 0 gives dash and point marks. The return inside the
// lambda leaves only the lambda.
void DiagramCurves::checkLineType(double word, int16_t BorT) {
  vb::trap(curveTrap("checkLineType"), [&] {
    isSolidLine = isDashLine = isThickLine = hasArrow = isHiddenLine = isDotLine = isDashDotLine = hasRRTieLines =
        isThinLine = hasPointMarks = hasTieLines = false;
    const int32_t w = vb::CLng(word);
    if (w == 0) {
      isSolidLine = true;
      return;
    }
    if (BorT != 0 && BorT != 1) return;
    const bool ternary = BorT == 1;
    isDashLine = has(w, 1);
    isThickLine = ternary && has(w, 2);
    hasArrow = has(w, 4);
    isHiddenLine = has(w, 8);
    isDotLine = has(w, 16);
    isDashDotLine = has(w, 128);
    hasRRTieLines = ternary && has(w, 256);
    isThinLine = has(w, 512);
    hasPointMarks = has(w, 1024);
    hasTieLines = ternary && has(w, 4096);
  });
}

// The flags are cleared first, as in checkLineType. attrBit16 is an integer, -1 when bit 16 is set
// and 0 otherwise. attrPenUp takes either bit 16384 or bit 2048, for BorT 1 only. Example: 2050
// with BorT 1 sets attrBit2 and attrPenUp.
void DiagramCurves::checkLineAttribute(float code, int16_t BorT) {
  vb::trap(curveTrap("checkLineAttribute"), [&] {
    attrBit2 = attrBit4 = attrBit8 = attrBit64 = attrBit128 = attrBit32 = attrBit512 = attrBit256 = attrPenUp =
        attrBit1 = false;
    attrBit16 = 0;
    if (BorT != 0 && BorT != 1) return;
    const int32_t v = vb::CLng(code);
    attrBit2 = has(v, 2);
    attrBit4 = has(v, 4);
    attrBit8 = has(v, 8);
    attrBit64 = has(v, 64);
    attrBit128 = has(v, 128);
    attrBit16 = has(v, 16) ? -1 : 0;
    attrBit32 = has(v, 32);
    attrBit1 = has(v, 1);
    if (BorT == 1) {
      attrBit512 = has(v, 512);
      attrBit256 = has(v, 256);
      attrPenUp = has(v, 16384) || has(v, 2048);
    }
  });
}

// Stops at the first point that isPenCode accepts. A curve with no points gives false.
bool DiagramCurves::checkValueFor16384(int curve, const vb::VbArray<int16_t>& numPoints,
                                       const vb::VbArray2<float>& codes) {
  bool found = false;
  vb::trap(curveTrap("checkValueFor16384"), [&] {
    for (int j = 1; j <= numPoints(curve) && !found; ++j) found = isPenCode(codes(curve, j));
  });
  return found;
}

// True when points 1 to n-1 all have code 0 and point n does not. Example: codes 0,0,5 give true;
// 0,3,5 give false; a lone point with a non-zero code gives true; no points gives false.
bool DiagramCurves::onlyHasOneAttriV(OutputTarget, int curve, const vb::VbArray<int16_t>& numPoints,
                                     const vb::VbArray2<float>& codes) {
  bool only = false;
  vb::trap(curveTrap("onlyHasOneAttriV"), [&] {
    const int n = numPoints(curve);
    for (int j = 1; j < n; ++j)
      if (codes(curve, j) != 0) return;
    only = n >= 1 && codes(curve, n) != 0;
  });
  return only;
}

// Acts only when the last point carries the curve's only code. Decoding it leaves the attribute
// flags set for the caller. The code is zeroed when bit 16 is set. Codes 0, 16384 and 2048 are
// kept. Any other code is zeroed unless the curve is drawn as marks. Because codes is written
// here, the walk's later glyph and line choices see the zeroed value.
bool DiagramCurves::checkLastAttriVIsPenup(OutputTarget dcorWMF, float lastCode, int curve, int16_t BorT,
                                           const vb::VbArray<int16_t>& numPoints, vb::VbArray2<float>& codes,
                                           bool marks) {
  vb::trap(curveTrap("checkLastAttriVIsPenup"), [&] {
    if (!onlyHasOneAttriV(dcorWMF, curve, numPoints, codes)) return;
    const int n = numPoints(curve);
    checkLineAttribute(lastCode, BorT);
    if (attrBit16) {
      codes(curve, n) = 0;
      return;
    }
    if (lastCode == 0 || lastCode == 16384 || lastCode == 2048) return;
    if (!marks) codes(curve, n) = 0;
  });
  return false;
}

// False unless the curve is drawn as marks. For BorT 0, whole codes 1 to 9. For BorT 1, a pen code
// other than 16384, or a code whose power above 2^10 is whole from 1 to 9. Example: 8192 gives 3,
// so true; 3072 gives 1.585, so false. Any other BorT gives false.
bool DiagramCurves::checkValueFor256(float code, bool marks, int16_t BorT) {
  bool marker = false;
  vb::trap(curveTrap("checkValueFor256"), [&] {
    if (!marks) return;
    if (BorT == 0) {
      marker = code >= 1 && code <= 9 && code == std::floor(code);
    } else if (BorT == 1) {
      if (code != 16384 && isPenCode(code)) {
        marker = true;
      } else {
        const float k = powerAboveTen(code);
        marker = k >= 1 && k <= 9 && k == std::floor(k);
      }
    }
  });
  return marker;
}

// The first match wins. When nothing matches, the result is empty and fontName is left untouched;
// drawGlyphAt takes an empty result as no marker.
QString DiagramCurves::getChrValueFor256(float code, QString& fontName, int16_t BorT) {
  QString chr;
  vb::trap(curveTrap("getChrValueFor256"), [&] {
    auto take = [&](const Glyph& g) {
      chr = QString(QChar(char16_t(g.character)));
      fontName = QString::fromLatin1(g.face);
    };
    if (BorT == 0) {
      for (const Glyph& g : kTable0Glyphs)
        if (code == g.code) return take(g);
    } else if (BorT == 1) {
      for (const Glyph& g : kTable1Glyphs)
        if (code == g.code) return take(g);
      const float k = powerAboveTen(code);
      for (const Glyph& g : kTable1Powers)
        if (k == g.code) return take(g);
    }
  });
  return chr;
}

void DiagramCurves::DrawSymbChrFor256(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC,
                                      const QString& chr, float x, float y, const QString& fontName,
                                      OutputTarget dcorWMF, int16_t BorT) {
  vb::trap(curveTrap("DrawSymbChrFor256"), [&] {
    // Nothing is drawn for a target that isDrawingTarget refuses, or on the screen while only
    // lines are drawn. Nothing is drawn either when plotPoint gives no position.
    if (!isDrawingTarget(dcorWMF) || (dcorWMF == Screen && screenLinesOnly)) return;
    const auto p = plotPoint(copyDrawnBy(dcorWMF), BorT, x, y);
    if (!p) return;
    if (dcorWMF == Printer) {
      // The printer gets its own font back, so that the text after the
      // marker keeps its face.
      const QString oldName = ob2->FontName();
      const double oldSize = ob2->FontSize();
      // Runs on every way out of this branch, so the printer's font name and size are restored
      // even if printing fails.
      const vb::ScopeExit restore([&] {
        ob2->setFontName(oldName);
        ob2->setFontSize(oldSize);
      });
      ob2->setFontName(fontName);
      ob2->setFontSize(7);
      // The character's cell is centred on the point, measured in the
      // marker's own font: the fractions of an "O" of the screen centre it
      // only for the screen's proportion of label font to marker font, and
      // would leave it below its point on paper.
      ob2->setCurrentX(p->x - ob2->TextWidth(chr) / 2);
      ob2->setCurrentY(p->y - ob2->TextHeight(chr) / 2);
      ob2->Print(chr, surface::PrintEnd::Stay);
      return;
    }
    // The character's cell is set off up and left by fractions of an "O",
    // so that the glyph covers the point.
    const bool metafile = dcorWMF == Metafile;
    // Example: with an "O" 10 units wide, the screen glyph moves 3.5 units left. The metafile
    // factors, like its font height of -70 against -7, are ten times the screen's. The metafile
    // measures on ob1, all other targets on ob2.
    const float kx = metafile ? 3.5f : 0.35f, ky = metafile ? 2.5f : 0.25f;
    surface::Surface* measure = metafile ? ob1 : ob2;
    const float px = float(p->x - kx * measure->TextWidth(QStringLiteral("O")));
    const float py = float(p->y - ky * measure->TextHeight(QStringLiteral("O")));
    const gdi::HDC dc = metafile ? mmDC : ob2->hDC();
    // A negative height asks GDI for the character height, not the cell height.
    const gdi::HFONT font = gdi::CreateFontA(metafile ? -70 : -7, 0, 0, metafile ? 0 : 16, 0, 0, 0, 0, 1, 7, 0, 2, 4,
                                             fontName);
    const gdi::HGDIOBJ oldFont = gdi::SelectObject(dc, font);
    const gdi::COLORREF oldColour = gdi::SetTextColor(dc, kMarkerBlue);
    // The old font is selected back before the created font is deleted, because GDI must not
    // delete a font that is still selected into a context.
    const vb::ScopeExit restore([&] {
      gdi::SetTextColor(dc, oldColour);
      gdi::SelectObject(dc, oldFont);
      gdi::DeleteObject(font);
    });
    if (metafile) {
      textOutAt(ob1, mmDC, px, py, chr);
    } else {
      ob2->setCurrentX(px);
      ob2->setCurrentY(py);
      ob2->Print(chr, surface::PrintEnd::Stay);
    }
  });
}

} // namespace diagram
