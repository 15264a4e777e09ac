// The per-face corrections of the label writers: the offsets that move the
// pen before a glyph and back after it, the steps that advance it past a
// character, and the shifts of glyphs on slanted labels. The faces differ in
// height and base line and the three targets measure differently, so every
// value depends on the output mode, the face, the size class and often the
// glyph code. Offsets are multiples of the height H of "H", steps multiples
// of the width W of the character written. A combination without an entry
// leaves the position where it is.

#include "diagram/labels/DiagramLabels.h"
#include "diagram/labels/LabelFaces.h"

#include <QList>
#include <array>
#include <cmath>
#include <limits>

namespace diagram {

using namespace labels;
using enum OutputTarget;

namespace {

// Face bits, in the order of faceColumn.
enum FaceBits : uint8_t { AN = 1, SY = 2, FS = 4, WD = 8, WD2 = 16, WD3 = 32, WDALL = WD | WD2 | WD3 };

bool hasFace(uint8_t faces, const QString& face) {
  const int column = faceColumn(face);
  return column >= 0 && (faces & (1u << column));
}

// One offset entry: the move before the glyph (dx, dy) and the move after it,
// normally the way back.
struct Offset {
  OutputTarget mode;
  uint8_t faces;
  QList<float> sizes;   // empty: every size class
  QList<int16_t> codes; // empty: every glyph code
  float dx, dy;
  float backDx, backDy;
};

Offset off(OutputTarget mode, uint8_t faces, QList<float> sizes, QList<int16_t> codes, float dx, float dy) {
  return {mode, faces, std::move(sizes), std::move(codes), dx, dy, -dx, -dy};
}

const QList<int16_t> k6061 = {60, 61};
const QList<int16_t> k606181 = {60, 61, 81};
const QList<int16_t> k1617 = {16, 17};
// The "Symbol" signs whose vertical offsets differ: 28 33 42 45 68 73 76 77 78 79 81.
const QList<int16_t> kEleven = {28, 33, 42, 45, 68, 73, 76, 77, 78, 79, 81};
const QList<int16_t> k225082 = {22, 50, 82};

// Horizontal labels; a single number is dy. The first entry that matches is taken.
const QList<Offset>& horizontalOffsets() {
  static const QList<Offset> table = {
      // Metafile, "Symbol".
      off(Metafile, SY, {1}, {22}, 0, -2), off(Metafile, SY, {1}, k6061, 0, -3), off(Metafile, SY, {1}, {}, 0, -0.8f),
      off(Metafile, SY, {2}, k606181, 0, -14.2f), off(Metafile, SY, {2}, {}, 0, -12.2f),
      off(Metafile, SY, {3}, {22}, 0, -0.9f), off(Metafile, SY, {3}, k6061, 0, -0.1f),
      off(Metafile, SY, {3}, {}, 0, -0.8f),
      off(Metafile, SY, {4}, {22}, 0, -3), off(Metafile, SY, {4}, {}, 0, -2),
      off(Metafile, SY, {5}, {81}, 0, -4), off(Metafile, SY, {5}, {}, 0, -3),
      off(Metafile, SY, {6}, k606181, 0, -1.7f), off(Metafile, SY, {6}, {}, 0, -1),
      off(Metafile, SY, {7}, {22}, 0, -2), off(Metafile, SY, {7}, k6061, 0, -1.7f),
      off(Metafile, SY, {7}, {}, 0, -0.8f),
      off(Metafile, SY, {10}, k606181, 0, -4), off(Metafile, SY, {10}, {}, 0, -2),
      off(Metafile, SY, {12}, k606181, 0, -6), off(Metafile, SY, {12}, {}, 0, -4),
      off(Metafile, SY, {17}, k606181, 0, -10), off(Metafile, SY, {17}, {}, 0, -6),
      off(Metafile, SY, {20}, k606181, 0, -12), off(Metafile, SY, {20}, {}, 0, -8),
      off(Metafile, SY, {25}, k606181, 0, -18), off(Metafile, SY, {25}, {}, 0, -14),
      off(Metafile, SY, {30}, k606181, 0, -24), off(Metafile, SY, {30}, {}, 0, -18),
      // Printer, "Symbol".
      off(Printer, SY, {1}, {22}, 0, -0.2f), off(Printer, SY, {1}, k6061, 0, -0.17f),
      off(Printer, SY, {1}, {}, 0, -0.08f),
      off(Printer, SY, {2}, k606181, 0, -0.4f), off(Printer, SY, {2}, {}, 0, -0.3f),
      off(Printer, SY, {3}, {22, 60, 61}, 0, -0.25f), off(Printer, SY, {3}, {}, 0, -0.18f),
      off(Printer, SY, {4}, {22}, 0, -0.3f), off(Printer, SY, {4}, k6061, 0, -0.2f),
      off(Printer, SY, {4}, {}, 0, -0.18f),
      off(Printer, SY, {5}, k606181, 0, -0.4f), off(Printer, SY, {5}, {}, 0, -0.3f),
      off(Printer, SY, {6}, k606181, 0, -0.8f), off(Printer, SY, {6}, {}, 0, -0.6f),
      off(Printer, SY, {7}, {22}, 0, -2), off(Printer, SY, {7}, k6061, 0, -1), off(Printer, SY, {7}, {}, 0, -0.8f),
      off(Printer, SY, {10}, k606181, 0, -1.2f), off(Printer, SY, {10}, {}, 0, -0.8f),
      off(Printer, SY, {12}, k606181, 0, -1.4f), off(Printer, SY, {12}, {}, 0, -1),
      off(Printer, SY, {17}, k606181, 0, -1.5f), off(Printer, SY, {17}, {}, 0, -1),
      off(Printer, SY, {20}, k606181, 0, -1.8f), off(Printer, SY, {20}, {}, 0, -1.4f),
      off(Printer, SY, {25}, k606181, 0, -2.5f), off(Printer, SY, {25}, {}, 0, -1.2f),
      off(Printer, SY, {30}, k606181, 0, -3.5f), off(Printer, SY, {30}, {}, 0, -2),
      // Metafile, the three "Wingdings" faces.
      off(Metafile, WDALL, {1}, k1617, -3, 7), off(Metafile, WD | WD2, {3}, k1617, -3, 7),
      off(Metafile, WD | WD3, {4}, k1617, -3, 7),
      off(Metafile, WD2, {4}, k1617, -4, 4), off(Metafile, WDALL, {}, k1617, -3, 0.7f),
      off(Metafile, WDALL, {1, 4}, {}, 0, 8), off(Metafile, WDALL, {}, {}, 0, 0.8f),
      // Printer, the three "Wingdings" faces.
      off(Printer, WD2, {4}, k1617, -0.4f, 0.2f), off(Printer, WDALL, {}, k1617, -0.3f, 0.07f),
      off(Printer, WDALL, {}, {}, 0, 0.08f),
      // Screen, "Symbol": at class 4 these signs go up 0.071 and come back 0.07.
      off(Screen, SY, {1, 3}, {28, 33, 42, 45, 68, 73, 78, 79}, 0, 0.07f),
      {Screen, SY, {4}, {28, 33, 42, 45, 68, 78, 79}, 0, 0.071f, 0, -0.07f},
      off(Screen, SY, {5}, k606181, -0.1f, -0.35f),
      off(Screen, SY, {6}, {}, 0, -0.5f), off(Screen, SY, {7}, {}, 0, -0.02f),
      off(Screen, SY, {10}, k6061, 0, -0.55f), off(Screen, SY, {12}, k6061, 0, -0.85f),
      off(Screen, SY, {17}, k6061, 0, -1),
      off(Screen, SY, {20}, k6061, 0, -1.8f), off(Screen, SY, {25}, k6061, 0, -2.2f),
      off(Screen, SY, {30}, k6061, -0.5f, -3.6f),
      // Screen, "Wingdings" faces and "Freestyle Script".
      off(Screen, WD2, {3}, {}, -0.1f, 0.1f), off(Screen, WDALL, {1, 3, 4, 5, 7}, {}, -0.1f, 0.15f),
      off(Screen, WD | WD2, {6}, {}, -0.1f, 0.12f), off(Screen, WD3, {6}, {}, -0.1f, 0.04f),
      off(Screen, FS, {1}, {}, -0.1f, 0.15f),
  };
  return table;
}

// Vertical labels; a single number is dx.
const QList<Offset>& verticalOffsets() {
  static const QList<Offset> table = {
      // Metafile, "Symbol".
      off(Metafile, SY, {1, 7}, kEleven, -1, 0), off(Metafile, SY, {1, 7}, k225082, -1.6f, 0),
      off(Metafile, SY, {7}, k6061, -2.6f, -1),
      off(Metafile, SY, {2}, k6061, -2, 0), off(Metafile, SY, {2}, {22}, -2.5f, 0),
      off(Metafile, SY, {2}, {}, -1.5f, 0),
      off(Metafile, SY, {3}, k6061, -0.2f, -0.2f), off(Metafile, SY, {3}, {22}, -2.5f, 0),
      off(Metafile, SY, {3}, {}, -1.4f, 0),
      off(Metafile, SY, {4}, {22, 60, 61}, -2, 0), off(Metafile, SY, {4}, {}, -1, 0),
      off(Metafile, SY, {5}, k6061, -2, -0.3f), off(Metafile, SY, {5}, {22}, -3.5f, 0),
      off(Metafile, SY, {5}, {}, -3, 0),
      off(Metafile, SY, {6}, k6061, -2.5f, -1), off(Metafile, SY, {6}, {22}, -0.35f, 0),
      off(Metafile, SY, {6}, {}, -0.3f, 0),
      off(Metafile, SY, {10}, k6061, -4.5f, -0.4f), off(Metafile, SY, {12}, k6061, -5.5f, -0.7f),
      off(Metafile, SY, {17}, k6061, -7.5f, -1), off(Metafile, SY, {20}, k6061, -10, -1.2f),
      off(Metafile, SY, {25}, k6061, -15.4f, -1.2f), off(Metafile, SY, {30}, k6061, -18.5f, -1.2f),
      off(Metafile, SY, {10, 12, 17, 20, 25, 30}, {22}, -2.5f, 0),
      off(Metafile, SY, {10, 12, 25, 30}, {}, -1.5f, 0), off(Metafile, SY, {17, 20}, {}, -5.5f, 0),
      // Screen, "Symbol".
      off(Screen, SY, {1, 4}, kEleven, -0.1f, -0.1f), off(Screen, SY, {1, 3, 4}, k225082, -0.16f, 0),
      off(Screen, SY, {3}, kEleven + k6061, -0.1f, 0), off(Screen, SY, {3, 4}, {}, -0.12f, 0),
      off(Screen, SY, {5, 7}, k6061, -0.5f, 0), off(Screen, SY, {5, 7}, {81}, -0.4f, -0.2f),
      off(Screen, SY, {10}, k6061, -0.65f, 0), off(Screen, SY, {12}, k6061, -1, -0.05f),
      off(Screen, SY, {17}, k6061, -1.2f, -0.05f),
      off(Screen, SY, {20}, k6061, -1.8f, -0.1f), off(Screen, SY, {25}, k6061, -2.2f, -0.2f),
      off(Screen, SY, {30}, k6061, -3.6f, 0),
      // Printer, "Symbol".
      off(Printer, SY, {1, 7}, kEleven, -0.1f, 0), off(Printer, SY, {1, 7}, k225082, -0.16f, 0),
      off(Printer, SY, {3}, k6061, -0.1f, 0), off(Printer, SY, {3}, {22}, -0.25f, 0),
      off(Printer, SY, {3}, {}, -0.14f, 0),
      off(Printer, SY, {4}, {22, 60, 61}, -0.4f, 0), off(Printer, SY, {4}, {}, -0.2f, 0),
      off(Printer, SY, {5, 6}, k6061, -0.5f, 0), off(Printer, SY, {5, 6}, {22}, -0.35f, 0),
      off(Printer, SY, {5, 6}, {}, -0.3f, 0),
      off(Printer, SY, {30}, k6061, -2, 0), off(Printer, SY, {30}, {22}, -2.5f, 0),
      off(Printer, SY, {30}, {}, -1.5f, 0),
      // Metafile, "Wingdings" faces.
      off(Metafile, WD2, {1}, {}, 1.5f, 0), off(Metafile, WD2, {3}, {}, 1, 0), off(Metafile, WD2, {7}, {}, 1.5f, -2),
      off(Metafile, WDALL, {4}, {}, 2, -1), off(Metafile, WD, {5}, {}, 2, -1),
      off(Metafile, WD2 | WD3, {5}, {}, 0.2f, -1),
      off(Metafile, WDALL, {6}, {}, 0.2f, -1),
      // Screen, "Wingdings 2".
      off(Screen, WD2, {1, 4}, {}, 0.15f, -0.2f), off(Screen, WD2, {3}, {}, 0.1f, -0.2f),
      // Printer, "Wingdings" faces.
      off(Printer, WD2, {1}, {}, 0.15f, 0), off(Printer, WD2, {3}, {}, 0.1f, 0),
      off(Printer, WD2, {7}, {}, 0.15f, -0.2f),
      off(Printer, WDALL, {4, 5, 6}, {}, 0.2f, -1),
  };
  return table;
}

void applyOffset(const QList<Offset>& table, OutputTarget mode, int16_t code, const QString& face, float& x, float& y,
                 float sizeClass, float H, int16_t phase) {
  if (phase != 0 && phase != 1) return;
  for (const Offset& o : table) {
    if (o.mode != mode || !hasFace(o.faces, face)) continue;
    if (o.sizes.isEmpty() ? !isSizeClass(sizeClass) : !o.sizes.contains(sizeClass)) continue;
    if (!o.codes.isEmpty() && !o.codes.contains(code)) continue;
    x = float(x + double(phase == 0 ? o.dx : o.backDx) * H);
    y = float(y + double(phase == 0 ? o.dy : o.backDy) * H);
    return;
  }
}

constexpr float kNone = std::numeric_limits<float>::quiet_NaN();

// One step entry: the factor per face (NaN: no step), or, with codes, one
// factor for those "Symbol" codes.
struct Step {
  OutputTarget mode;
  QList<float> sizes;
  QList<int16_t> codes; // empty: a row of factors by face
  std::array<float, 6> factors;
};

Step row(OutputTarget mode, QList<float> sizes, std::array<float, 6> factors) {
  return {mode, std::move(sizes), {}, factors};
}
Step symbolCodes(OutputTarget mode, QList<float> sizes, QList<int16_t> codes, float factor) {
  return {mode, std::move(sizes), std::move(codes), {kNone, factor, kNone, kNone, kNone, kNone}};
}
std::array<float, 6> all(float f) { return {f, f, f, f, f, f}; }

// Horizontal steps. The screen has none: its writer takes the picture box's
// current x after printing. Classes 10 to 25 advance as their neighbours do.
const QList<Step>& horizontalSteps() {
  static const QList<Step> table = {
      // Metafile, "Symbol" glyphs whose width differs from their face's.
      symbolCodes(Metafile, {3}, {17, 18, 19, 50}, 11), symbolCodes(Metafile, {3}, {11, 21}, 14),
      symbolCodes(Metafile, {3}, {79, 82}, 13.5f), symbolCodes(Metafile, {3}, {12}, 6),
      symbolCodes(Metafile, {3}, {23}, 8),
      symbolCodes(Metafile, {3}, {52}, 13), symbolCodes(Metafile, {4}, {19, 52, 79, 82}, 21),
      symbolCodes(Metafile, {4}, {3, 14}, 9),
      symbolCodes(Metafile, {4}, {11, 21}, 23), symbolCodes(Metafile, {4}, {12}, 6),
      symbolCodes(Metafile, {4}, {17}, 18.5f),
      symbolCodes(Metafile, {4}, {18}, 11.5f), symbolCodes(Metafile, {4}, {50}, 12),
      // Metafile, by face.
      row(Metafile, {1}, {8.5f, 8, 9, 9, 9, 9}),
      row(Metafile, {2, 5, 6, 30}, all(9)),
      row(Metafile, {3}, {7, 7.5f, 7, 7, 7, 7}),
      row(Metafile, {4}, {8, 10.5f, 8, 8, 8, 8}),
      row(Metafile, {7}, {8.5f, 9, 9, 9, 9, 9}),
      row(Metafile, {10, 12, 17, 20, 25}, all(9)),
      // Printer, by face.
      row(Printer, {1}, {0.85f, 0.8f, 0.9f, 0.9f, 0.9f, 0.9f}),
      row(Printer, {2, 5, 6, 30}, all(0.9f)),
      row(Printer, {3}, {0.9f, 0.8f, 0.9f, 0.9f, 0.9f, 0.9f}),
      row(Printer, {4}, {0.9f, 0.8f, 0.9f, 0.9f, 1.3f, 0.9f}),
      row(Printer, {7}, {0.85f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f}),
      row(Printer, {10, 12, 17, 20, 25}, all(0.9f)),
  };
  return table;
}

// Vertical steps. Metafile classes 2, 5, 6 and 30 and printer "Wingdings 2"
// at classes 4 and 6 take the factors of their neighbours' scale.
const QList<Step>& verticalSteps() {
  static const QList<Step> table = {
      // Metafile.
      symbolCodes(Metafile, {3, 4}, {17, 19, 23}, 17), symbolCodes(Metafile, {3, 4}, {52, 79, 82}, 23),
      symbolCodes(Metafile, {3, 4}, {11, 21}, 24), symbolCodes(Metafile, {3, 4}, {50, 61}, 19),
      symbolCodes(Metafile, {3, 4}, {12}, 7),
      row(Metafile, {1}, all(11)),
      row(Metafile, {2}, all(8)),
      row(Metafile, {3}, {11.8f, 12, 9, 9, 9, 9}),
      row(Metafile, {4}, {11, 13, 9, 9, 8, 9}),
      row(Metafile, {5}, all(9)),
      row(Metafile, {6}, {9, 9, 9, 9, 13, 9}),
      row(Metafile, {7}, all(8)),
      row(Metafile, {30}, {8, 8, 8, 9, 9, 9}),
      // Screen.
      symbolCodes(Screen, {3}, {2, 7, 17, 21}, 0.8f), symbolCodes(Screen, {4}, {2, 17}, 0.9f),
      symbolCodes(Screen, {4}, {16, 20}, 1.15f),
      row(Screen, {1, 3, 4, 5, 7, 30}, {1.12f, 1, 1, 1, 1, kNone}),
      row(Screen, {2, 6}, {1.12f, kNone, 1.12f, 1.12f, 1.12f, 1.12f}),
      // Printer.
      row(Printer, {1, 3}, {0.9f, 0.8f, 0.9f, 0.9f, 0.9f, 0.9f}),
      row(Printer, {2, 7}, all(0.8f)),
      row(Printer, {4}, {0.9f, 0.8f, 0.9f, 0.9f, 0.8f, 0.9f}),
      row(Printer, {5}, all(0.9f)),
      row(Printer, {6}, {0.9f, 0.9f, 0.9f, 0.9f, 1.3f, 0.9f}),
      row(Printer, {10, 17, 20, 25, 30}, {0.8f, 0.8f, 0.8f, 0.9f, 0.9f, 0.9f}),
  };
  return table;
}

float stepFactor(const QList<Step>& table, OutputTarget mode, int16_t code, const QString& face, float sizeClass) {
  const int column = faceColumn(face);
  if (column < 0) return kNone;
  for (const Step& s : table) {
    if (s.mode != mode || !s.sizes.contains(sizeClass)) continue;
    if (!s.codes.isEmpty() && !(face == kSymbol && s.codes.contains(code))) continue;
    return s.factors[column];
  }
  return kNone;
}

// Rotated "Symbol" glyphs on the metafile at classes 4 and 3: the factor of
// the move along the label.
float glyphShiftFactor(int16_t code, float sizeClass) {
  const bool class4 = sizeClass == 4;
  switch (code) {
  case 17: case 19: return class4 ? 25 : 23;
  case 11: case 21: return 30;
  case 18: case 23: return class4 ? 20 : 18;
  case 12: return 9;
  case 50: return 18;
  case 52: case 79: case 82: return 24;
  default: return class4 ? 13 : 11;
  }
}

} // namespace

void DiagramLabels::getFontOffsetFollowX(OutputTarget mode, int16_t code, const QString& face, float& x, float& y,
                                         float sizeClass, float H, int16_t phase) {
  applyOffset(horizontalOffsets(), mode, code, face, x, y, sizeClass, H, phase);
}

void DiagramLabels::getFontOffsetFollowY(OutputTarget mode, int16_t code, const QString& face, float& x, float& y,
                                         float sizeClass, float H, int16_t phase) {
  applyOffset(verticalOffsets(), mode, code, face, x, y, sizeClass, H, phase);
}

void DiagramLabels::getCharStepFollowX(surface::Surface* target, OutputTarget mode, int16_t code, const QString& face,
                                       float& x, float sizeClass, const QString& character) {
  const float factor = stepFactor(horizontalSteps(), mode, code, face, sizeClass);
  if (std::isnan(factor)) return;
  x = float(x + target->TextWidth(character) * factor);
}

void DiagramLabels::getCharStepFollowY(surface::Surface* target, OutputTarget mode, int16_t code, const QString& face,
                                       float& y, float sizeClass, const QString& character, int32_t escapement) {
  const float factor = stepFactor(verticalSteps(), mode, code, face, sizeClass);
  if (std::isnan(factor)) return;
  const double step = target->TextWidth(character) * factor;
  y = float(escapement == 2700 ? y + step : y - step);
}

void DiagramLabels::getGxxShiftFollowAngle(surface::Surface* target, OutputTarget mode, int16_t code,
                                           const QString& face, float& x, float& y, const QString& character,
                                           float sizeClass, float x1, float y1, float x2, float y2) {
  if (mode != Metafile || face != kSymbol || (sizeClass != 4 && sizeClass != 3)) return;
  const float d = float(target->TextWidth(character) * glyphShiftFactor(code, sizeClass));
  x = nextXY(d, x, x1, y1, x2, y2, 1);
  y = nextXY(d, y, x1, y1, x2, y2, 0);
}

void DiagramLabels::getSymbolShiftFollowAngle(OutputTarget mode, int16_t code, const QString& face, float& x, float& y,
                                              float sizeClass, float H, int16_t phase, int32_t direction, float x1,
                                              float x2, float y1, float y2) {
  if (face != kSymbol || (phase != 0 && phase != 1)) return;
  const bool forward = direction > 0;
  float dx = 0, dy = 0;
  bool opposite = false; // after the glyph: back (true) or the same move again
  if (mode == Metafile && (sizeClass == 3 || sizeClass == 5)) {
    dx = forward ? 0.6f : -5.5f;
    dy = forward ? -0.02f : 0.4f;
    opposite = true;
  } else if (mode == Screen && sizeClass == 3) {
    dx = dy = 1;
  } else if (mode == Screen && sizeClass == 5) {
    dx = forward ? 1 : -0.4f;
    dy = forward ? 1 : 0.5f;
  } else if (mode == Printer && sizeClass == 5 && (code == 60 || code == 61)) {
    dx = -0.6f;
    dy = forward ? 0.02f : 0.4f;
    opposite = true;
  } else {
    return;
  }
  const float sign = phase == 1 && opposite ? -1.f : 1.f;
  x = nextXY(sign * dx * H, x, x1, y1, x2, y2, 1);
  y = nextXY(sign * dy * H, y, x1, y1, x2, y2, 0);
}

} // namespace diagram
