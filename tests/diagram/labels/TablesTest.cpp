/*
 * Checks the lookup tables of the label layer: glyph codes mapped to characters and faces, and
 * per-target, per-face corrections of font height, glyph offset and character step. The first
 * tests use a bare Labels. StepTables uses the Targets fixture, since its steps are multiples of a
 * width measured on the picture box under the fixed metrics. Offsets are given as multiples of the
 * H argument, so a case reads as dx and dy times H. Offset calls with a last argument of 0 and
 * then 1 are paired to show that the move made before a glyph is undone after it.
 */
#include "LabelFixture.h"
#include "support/OutputTargetNames.h"

using labeltest::Labels;

namespace {

using enum diagram::OutputTarget;

// Builds a one-character string from a code, so table entries can be compared by number.
QString chr(int code) { return QString(QChar(code)); }
} // namespace

TEST(GlyphTables, SymbolFaceGlyphs) {
  Labels pen;
  EXPECT_EQ(pen.getgxxValueAPI(1), "a");   // alpha
  EXPECT_EQ(pen.getgxxValueAPI(3), "g");   // gamma
  EXPECT_EQ(pen.getgxxValueAPI(24), "w");  // omega
  EXPECT_EQ(pen.getgxxValueAPI(25), "A");
  EXPECT_EQ(pen.getgxxValueAPI(43), "T");  // Tau
  EXPECT_EQ(pen.getgxxValueAPI(45), "F");  // Phi
  EXPECT_EQ(pen.getgxxValueAPI(48), "W");  // Omega
  // From code 50 on, the entries are single characters given by their code points rather than
  // Latin letters.
  EXPECT_EQ(pen.getgxxValueAPI(50), chr(174));
  EXPECT_EQ(pen.getgxxValueAPI(57), chr(242));
  EXPECT_EQ(pen.getgxxValueAPI(59), chr(165));
  EXPECT_EQ(pen.getgxxValueAPI(64), chr(231));
  EXPECT_EQ(pen.getgxxValueAPI(68), chr(177));
  EXPECT_EQ(pen.getgxxValueAPI(72), chr(184));
  EXPECT_EQ(pen.getgxxValueAPI(82), chr(171));
  // Code 0, codes between the table's ranges and a negative code all give an empty string.
  for (int16_t none : {0, 44, 49, 58, 69, 83, -1}) EXPECT_TRUE(pen.getgxxValueAPI(none).isEmpty()) << none;
}

TEST(GlyphTables, SymbolModeGlyphs) {
  Labels pen;
  struct Case {
    int16_t code;
    QString face;
    int character;
  } cases[] = {{1, "Symbol", 170}, {4, "Symbol", 167},      {5, "Symbol", 167},      {6, "Symbol", 167},
               {13, "Wingdings 3", 114}, {16, "Wingdings 2", 151}, {33, "Wingdings 2", 128}, {46, "Wingdings", 123},
               {47, "Wingdings", 94},    {58, "Wingdings", 105}};
  for (const Case& c : cases) {
    QString face = "Arial Narrow", character;
    // Known codes set both the face and the character, replacing the preset face.
    pen.getGxxFontChar(c.code, face, character);
    EXPECT_EQ(face, c.face) << c.code;
    EXPECT_EQ(character, chr(c.character)) << c.code;
  }
  // Unknown codes leave face and character untouched, so a caller has to preset both; the test
  // presets "Arial Narrow" and "x" to see this.
  for (int16_t none : {0, 32, 59}) {
    QString face = "Arial Narrow", character = "x";
    pen.getGxxFontChar(none, face, character);
    EXPECT_EQ(face, "Arial Narrow") << none;
    EXPECT_EQ(character, "x") << none;
  }
}

TEST(FontTables, Heights) {
  Labels pen;
  // Heights depend on target, size class and face. Metafile Symbol gives -130 at class 4 and -500
  // at class 30. Screen Arial Narrow gives -11 at 4 and -9 at 1. As in GDI font heights, the sign
  // picks character height (negative) or cell height (positive).
  EXPECT_EQ(pen.getFontHeightAdjust(Metafile, 4, "Symbol"), -130);
  EXPECT_EQ(pen.getFontHeightAdjust(Metafile, 30, "Symbol"), -500);
  EXPECT_EQ(pen.getFontHeightAdjust(Screen, 4, "Arial Narrow"), -11);
  EXPECT_EQ(pen.getFontHeightAdjust(Screen, 1, "Arial Narrow"), -9);
  EXPECT_EQ(pen.getFontHeightAdjust(Screen, 7, "Wingdings 2"), 8) << "the one cell height";
  EXPECT_EQ(pen.getFontHeightAdjust(Screen, 7, "Wingdings 3"), -8);
  EXPECT_EQ(pen.getFontHeightAdjust(Screen, 30, "Wingdings"), -60);
  // Screen classes 8, 9 and 11 have no entry and give 0, so the font keeps its own height.
  for (float none : {8.f, 9.f, 11.f}) EXPECT_EQ(pen.getFontHeightAdjust(Screen, none, "Arial Narrow"), 0) << none;
  EXPECT_EQ(pen.getFontHeightAdjust(Printer, 4, "Arial Narrow"), 0) << "the printer has point sizes";
  EXPECT_EQ(pen.getFontHeightAdjust(Screen, 4, "arial narrow"), 0) << "faces compare exactly";
}

TEST(FontTables, OffsetsGoAndComeBack) {
  Labels pen;
  struct Case {
    diagram::OutputTarget mode;
    int16_t code;
    QString face;
    float size, dx, dy; // the move before the glyph, in H
  } cases[] = {
      {Metafile, 22, "Symbol", 1, 0, -2}, {Metafile, 60, "Symbol", 1, 0, -3}, {Metafile, 5, "Symbol", 1, 0, -0.8f},
      {Metafile, 81, "Symbol", 2, 0, -14.2f}, {Printer, 22, "Symbol", 4, 0, -0.3f},
      {Printer, 61, "Symbol", 4, 0, -0.2f}, {Metafile, 16, "Wingdings 2", 4, -4, 4},
      {Metafile, 16, "Wingdings 3", 4, -3, 7}, {Metafile, 16, "Wingdings", 3, -3, 7},
      {Metafile, 16, "Wingdings 3", 3, -3, 0.7f}, {Metafile, 9, "Wingdings", 4, 0, 8},
      {Metafile, 9, "Wingdings", 5, 0, 0.8f}, {Printer, 17, "Wingdings 2", 4, -0.4f, 0.2f},
      {Printer, 3, "Wingdings 3", 10, 0, 0.08f}, {Screen, 60, "Symbol", 30, -0.5f, -3.6f},
      {Screen, 2, "Symbol", 6, 0, -0.5f}, {Screen, 2, "Wingdings 2", 3, -0.1f, 0.1f},
      {Screen, 2, "Freestyle Script", 1, -0.1f, 0.15f}, {Screen, 2, "Freestyle Script", 4, 0, 0},
      {Screen, 2, "Arial Narrow", 4, 0, 0}, {Metafile, 2, "Symbol", 8, 0, 0},
  };
  for (const Case& c : cases) {
    float x = 100, y = 200;
    // A last argument of 0 applies the move before the glyph and 1 applies the opposite move. For
    // example, Metafile code 22 Symbol at class 1 with H 10 moves y from 200 to 180, then back to
    // 200.
    pen.getFontOffsetFollowX(c.mode, c.code, c.face, x, y, c.size, 10, 0);
    EXPECT_NEAR(x, 100 + 10 * c.dx, 1e-3) << c.mode << " " << c.code << " " << c.face.toStdString() << " " << c.size;
    EXPECT_NEAR(y, 200 + 10 * c.dy, 1e-3) << c.mode << " " << c.code << " " << c.face.toStdString() << " " << c.size;
    pen.getFontOffsetFollowX(c.mode, c.code, c.face, x, y, c.size, 10, 1);
    EXPECT_NEAR(x, 100, 1e-3);
    EXPECT_NEAR(y, 200, 1e-3);
  }
  // Screen, class 4: these signs end 0.001 H lower than they started.
  float x = 0, y = 0;
  // With H = 1000 the first call moves y down by 71. The second call takes back only 70, leaving y
  // at 1.
  pen.getFontOffsetFollowX(Screen, 28, "Symbol", x, y, 4, 1000, 0);
  EXPECT_NEAR(y, 71, 1e-3);
  pen.getFontOffsetFollowX(Screen, 28, "Symbol", x, y, 4, 1000, 1);
  EXPECT_NEAR(y, 1, 1e-3);

  struct Vertical {
    diagram::OutputTarget mode;
    int16_t code;
    QString face;
    float size, dx, dy;
  } vertical[] = {
      {Metafile, 28, "Symbol", 1, -1, 0},          {Metafile, 50, "Symbol", 7, -1.6f, 0},
      {Metafile, 60, "Symbol", 7, -2.6f, -1},      {Metafile, 5, "Symbol", 1, 0, 0},
      {Metafile, 5, "Symbol", 17, -5.5f, 0},       {Metafile, 61, "Symbol", 25, -15.4f, -1.2f},
      {Screen, 73, "Symbol", 4, -0.1f, -0.1f},     {Screen, 60, "Symbol", 3, -0.1f, 0},
      {Screen, 5, "Symbol", 3, -0.12f, 0},         {Screen, 81, "Symbol", 7, -0.4f, -0.2f},
      {Printer, 22, "Symbol", 30, -2.5f, 0},       {Printer, 76, "Symbol", 7, -0.1f, 0},
      {Metafile, 1, "Wingdings 2", 5, 0.2f, -1},   {Metafile, 1, "Wingdings", 5, 2, -1},
      {Screen, 1, "Wingdings 2", 4, 0.15f, -0.2f}, {Printer, 1, "Wingdings 3", 6, 0.2f, -1},
  };
  for (const Vertical& c : vertical) {
    float vx = 100, vy = 200;
    // Only the move before the glyph is checked here. For example, Metafile code 61 Symbol at
    // class 25 with H 10 moves to (100 - 154, 200 - 12).
    pen.getFontOffsetFollowY(c.mode, c.code, c.face, vx, vy, c.size, 10, 0);
    EXPECT_NEAR(vx, 100 + 10 * c.dx, 1e-3) << c.mode << " " << c.code << " " << c.face.toStdString() << " " << c.size;
    EXPECT_NEAR(vy, 200 + 10 * c.dy, 1e-3) << c.mode << " " << c.code << " " << c.face.toStdString() << " " << c.size;
  }
}

class StepTables : public labeltest::Targets {};

TEST_F(StepTables, StepsAreMultiplesOfTheWrittenWidth) {
  const double W = box->TextWidth("a"); // 6 pixels for the box's 11-pixel font
  struct Case {
    diagram::OutputTarget mode;
    int16_t code;
    QString face;
    float size, factor;
  } horizontal[] = {
      {Metafile, 0, "Arial Narrow", 4, 8},  {Metafile, 0, "Symbol", 4, 10.5f},
      {Metafile, 17, "Symbol", 4, 18.5f},   {Metafile, 50, "Symbol", 3, 11},
      {Metafile, 0, "Symbol", 1, 8},        {Metafile, 0, "Arial Narrow", 12, 9},
      {Printer, 0, "Wingdings 2", 4, 1.3f}, {Printer, 0, "Arial Narrow", 1, 0.85f},
      {Printer, 0, "Symbol", 20, 0.9f},     {Screen, 0, "Arial Narrow", 4, 0},
  };
  for (const Case& c : horizontal) {
    float x = 100;
    // x advances by W times the factor. For example, Metafile code 17 Symbol at class 4 gives 100
    // + 6 * 18.5 = 211. The screen case gives 0, so x stays at 100.
    pen.getCharStepFollowX(box.get(), c.mode, c.code, c.face, x, c.size, "a");
    EXPECT_NEAR(x, 100 + W * c.factor, 1e-3) << c.mode << " " << c.code << " " << c.face.toStdString() << " " << c.size;
  }
  Case vertical[] = {
      {Metafile, 0, "Arial Narrow", 3, 11.8f}, {Metafile, 0, "Wingdings 2", 4, 8}, {Metafile, 61, "Symbol", 4, 19},
      {Metafile, 0, "Arial Narrow", 2, 8}, {Screen, 0, "Arial Narrow", 4, 1.12f}, {Screen, 0, "Wingdings 3", 4, 0},
      {Screen, 16, "Symbol", 4, 1.15f}, {Screen, 2, "Symbol", 3, 0.8f}, {Screen, 0, "Arial Narrow", 12, 0},
      {Printer, 0, "Wingdings 2", 6, 1.3f}, {Printer, 0, "Wingdings", 25, 0.9f},
  };
  for (const Case& c : vertical) {
    float up = 100, down = 100;
    // Escapement 900 steps the coordinate up and 2700 steps it down by the same amount. For
    // example, Screen Arial Narrow at class 4 moves 6 * 1.12 = 6.72 either way.
    pen.getCharStepFollowY(box.get(), c.mode, c.code, c.face, up, c.size, "a", 900);
    pen.getCharStepFollowY(box.get(), c.mode, c.code, c.face, down, c.size, "a", 2700);
    EXPECT_NEAR(up, 100 - W * c.factor, 1e-3)
        << c.mode << " " << c.code << " " << c.face.toStdString() << " " << c.size;
    EXPECT_NEAR(down, 100 + W * c.factor, 1e-3) << "escapement 2700 moves down by as much";
  }
}

TEST_F(StepTables, RotatedGlyphShifts) {
  // A "Symbol" glyph on the metafile at class 4 moves W x 25 along the segment (3-4-5).
  float x = 0, y = 0;
  // W is measured on the box with the same character that is passed to the shift.
  const double W = box->TextWidth(QString(QChar(173)));
  // The segment (0,0) to (30,40) has unit (0.6, 0.8), so the shift of 25 W splits into 15 W across
  // and 20 W down.
  pen.getGxxShiftFollowAngle(box.get(), Metafile, 17, "Symbol", x, y, QString(QChar(173)), 4, 0, 0, 30, 40);
  EXPECT_NEAR(x, W * 25 * 0.6, 1e-3);
  EXPECT_NEAR(y, W * 25 * 0.8, 1e-3);
  x = y = 0;
  pen.getGxxShiftFollowAngle(box.get(), Screen, 17, "Symbol", x, y, "a", 4, 0, 0, 30, 40);
  EXPECT_EQ(x, 0) << "the screen has none";

  // Metafile class 5, direction > 0: x by 0.6 H along, y by -0.02 H along; back after.
  x = 0, y = 0;
  // With H 100 the shift is 0.6 * 100 = 60 along the segment, giving x = 60 * 0.6 = 36. y gets
  // -0.02 * 100 = -2 along it, giving -2 * 0.8 = -1.6.
  pen.getSymbolShiftFollowAngle(Metafile, 5, "Symbol", x, y, 5, 100, 0, 450, 0, 30, 0, 40);
  EXPECT_NEAR(x, 60 * 0.6, 1e-3);
  EXPECT_NEAR(y, -2 * 0.8, 1e-3);
  pen.getSymbolShiftFollowAngle(Metafile, 5, "Symbol", x, y, 5, 100, 1, 450, 0, 30, 0, 40);
  EXPECT_NEAR(x, 0, 1e-3);
  EXPECT_NEAR(y, 0, 1e-3);
  // Screen class 3 moves the same way again after the glyph.
  pen.getSymbolShiftFollowAngle(Screen, 5, "Symbol", x, y, 3, 10, 0, -1, 0, 30, 0, 40);
  pen.getSymbolShiftFollowAngle(Screen, 5, "Symbol", x, y, 3, 10, 1, -1, 0, 30, 0, 40);
  EXPECT_NEAR(x, 12, 1e-3);
  EXPECT_NEAR(y, 16, 1e-3);
  // The printer only moves the braces.
  x = y = 0;
  // Code 5 leaves x at 0 on the printer. Code 60 moves -0.6 H along the segment, so x = -6 * 0.6 =
  // -3.6.
  pen.getSymbolShiftFollowAngle(Printer, 5, "Symbol", x, y, 5, 10, 0, 1, 0, 30, 0, 40);
  EXPECT_EQ(x, 0);
  pen.getSymbolShiftFollowAngle(Printer, 60, "Symbol", x, y, 5, 10, 0, 1, 0, 30, 0, 40);
  EXPECT_NEAR(x, -6 * 0.6, 1e-3);
}
