// The glyph tables of the markup's "{g" codes and the font heights of the
// label fonts. Fixed look-ups: a code, face or size class without an entry
// gives nothing.

#include "diagram/labels/DiagramLabels.h"
#include "diagram/labels/LabelFaces.h"

#include <array>

namespace diagram {

using namespace labels;
using enum OutputTarget;

namespace {

// Glyph codes 1 to 82 without symbol mode: character codes of the "Symbol"
// face (0: no glyph). Greek small letters alpha to omega, capitals Alpha to
// Tau, Phi, Chi, Psi, Omega, then arrows and mathematical signs.
constexpr std::array<uint8_t, 82> kSymbolGlyphs = {
    97,  98,  103, 100, 101, 122, 104, 113, 105, 107, 108, 109, 110, 120, 111, 112, 114, // 1-17
    115, 116, 117, 106, 99,  121, 119,                                                  // 18-24
    65,  66,  71,  68,  69,  90,  72,  81,  73,  75,  76,  77,  78,  88,  79,  80,  82,  // 25-41
    83,  84,                                                                            // 42-43
    0,                                                                                  // 44
    70,  67,  89,  87,                                                                  // 45-48
    0,                                                                                  // 49
    174, 173, 172, 175,                                                                 // 50-53 arrows
    182, 209, 214, 242,                                                                 // 54-57
    0,                                                                                  // 58
    165,                                                                                // 59 infinity
    123, 125, 225, 241, 231, 213,                                                       // 60-65
    45,  43,  177,                                                                      // 66-68
    0,                                                                                  // 69
    180, 215, 184, 61,  185, 186, 60,  62,  163, 179, 181, 126, 171,                    // 70-82
};

struct FaceGlyph {
  const QString* face; // null: no glyph
  uint8_t character;
};

// Glyph codes 1 to 58 in symbol mode: a face and its character code.
const std::array<FaceGlyph, 58>& symbolModeGlyphs() {
  static const std::array<FaceGlyph, 58> table = [] {
    std::array<FaceGlyph, 58> t{};
    const FaceGlyph first[46] = {
        {&kSymbol, 170},      {&kSymbol, 169},      {&kWingdings2, 175},  {&kSymbol, 167},     // 1-4
        {&kSymbol, 167},      {&kSymbol, 167},      {&kWingdings, 71},    {&kWingdings, 69},   // 5-8
        {&kWingdings, 72},    {&kWingdings, 70},    {&kWingdings2, 153},  {&kWingdings2, 42},  // 9-12
        {&kWingdings3, 114},  {&kWingdings2, 184},  {&kWingdings, 178},   {&kWingdings2, 151}, // 13-16
        {&kWingdings2, 161},  {&kWingdings3, 183},  {&kWingdings3, 181},  {&kWingdings3, 184}, // 17-20
        {&kWingdings3, 182},  {&kWingdings2, 233},  {&kWingdings, 79},    {&kWingdings2, 204}, // 21-24
        {&kWingdings, 82},    {&kWingdings, 37},    {&kWingdings, 84},    {&kWingdings, 93},   // 25-28
        {&kWingdings, 122},   {&kWingdings2, 133},  {&kWingdings2, 132},  {nullptr, 0},        // 29-32
        {&kWingdings2, 128},  {&kWingdings, 176},   {&kWingdings, 177},   {&kWingdings2, 85},  // 33-36
        {&kWingdings3, 107},  {&kWingdings2, 248},  {&kWingdings2, 229},  {&kWingdings, 87},   // 37-40
        {&kWingdings2, 189},  {&kWingdings2, 186},  {&kWingdings2, 131},  {&kWingdings2, 235}, // 41-44
        {&kWingdings, 172},   {&kWingdings, 123},                                              // 45-46
    };
    for (int i = 0; i < 46; ++i) t[i] = first[i];
    for (int code = 47; code <= 58; ++code) t[code - 1] = {&kWingdings, uint8_t(code + 47)}; // 94 to 105
    return t;
  }();
  return table;
}

struct HeightRow {
  float sizeClass;
  std::array<int16_t, 6> metafile; // faces in the order of faceColumn
  std::array<int16_t, 6> screen;
};

// Font heights for CreateFontA: negative values are character heights in
// logical units; the one positive entry is a cell height.
constexpr std::array<HeightRow, 13> kFontHeights = {{
    {1, {-80, -70, -90, -90, -90, -90}, {-9, -9, -9, -8, -8, -8}},
    {2, {-110, -85, -130, -100, -100, -100}, {-9, -7, -7, -7, -7, -7}},
    {3, {-105, -90, -105, -105, -105, -105}, {-10, -10, -11, -9, -9, -9}},
    {4, {-110, -130, -110, -110, -110, -110}, {-11, -11, -13, -10, -10, -10}},
    {5, {-130, -130, -130, -130, -130, -130}, {-14, -16, -14, -11, -11, -11}},
    {6, {-140, -140, -140, -140, -140, -140}, {-16, -15, -16, -13, -13, -13}},
    {7, {-80, -100, -80, -80, -80, -80}, {-9, -8, -9, -8, 8, -8}},
    {10, {-150, -180, -150, -150, -150, -150}, {-15, -18, -16, -16, -16, -16}},
    {12, {-160, -200, -160, -160, -160, -160}, {-25, -25, -25, -25, -25, -25}},
    {17, {-170, -250, -170, -170, -170, -170}, {-25, -28, -25, -25, -25, -25}},
    {20, {-190, -310, -190, -190, -190, -190}, {-28, -40, -28, -28, -28, -28}},
    {25, {-200, -400, -200, -200, -200, -200}, {-32, -45, -32, -32, -32, -32}},
    {30, {-250, -500, -250, -250, -250, -250}, {-70, -70, -70, -60, -60, -60}},
}};

} // namespace

QString DiagramLabels::getgxxValueAPI(int16_t code) {
  if (code < 1 || code > int16_t(kSymbolGlyphs.size()) || kSymbolGlyphs[code - 1] == 0) return {};
  return QString(QChar(kSymbolGlyphs[code - 1]));
}

void DiagramLabels::getGxxFontChar(int16_t code, QString& face, QString& character) {
  if (code < 1 || code > int16_t(symbolModeGlyphs().size())) return;
  const FaceGlyph& g = symbolModeGlyphs()[code - 1];
  if (!g.face) return;
  face = *g.face;
  character = QString(QChar(g.character));
}

int32_t DiagramLabels::getFontHeightAdjust(OutputTarget mode, float sizeClass, const QString& face) {
  const int column = faceColumn(face);
  if (column < 0 || (mode != Metafile && mode != Screen)) return 0;
  for (const HeightRow& row : kFontHeights)
    if (row.sizeClass == sizeClass) return mode == Metafile ? row.metafile[column] : row.screen[column];
  return 0;
}

} // namespace diagram
