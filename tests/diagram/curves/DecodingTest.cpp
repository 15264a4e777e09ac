// The line-type word and the point codes: the bit tables of both decoders,
// the marker codes and their glyphs, and the lone last code of a curve.

#include "CurveFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using curvetest::Pen;

namespace {

using enum diagram::OutputTarget;

// Collects the names of the pen's set line-style flags into one space-separated string, so a
// single comparison checks all eleven flags at once; an empty string means that no flag is set.
QString styleFlags(Pen& p) {
  QStringList on;
  const std::pair<bool, const char*> flags[] = {
      {p.isSolidLine, "solid"},   {p.isDashLine, "dash"},     {p.isThickLine, "thick"},     {p.hasArrow, "arrow"},
      {p.isHiddenLine, "hidden"}, {p.isDotLine, "dot"},       {p.isDashDotLine, "dashdot"}, {p.hasRRTieLines, "ticks"},
      {p.isThinLine, "thin"},     {p.hasPointMarks, "marks"}, {p.hasTieLines, "ties"}};
  // The names come out in the array's order, so every expected string in the tests below must list
  // its flags in that same order.
  for (auto [set, name] : flags)
    if (set) on << name;
  return on.join(' ');
}

// Does the same as styleFlags for the attribute bits; attrBit16 is the one member tested with != 0
// rather than read as a bool.
QString attributeFlags(Pen& p) {
  QStringList on;
  const std::pair<bool, const char*> flags[] = {
      {p.attrBit2, "2"},     {p.attrBit4, "4"},     {p.attrBit8, "8"},       {p.attrBit64, "64"},
      {p.attrBit128, "128"}, {p.attrBit16 != 0, "16"}, {p.attrBit32, "32"}, {p.attrBit512, "512"},
      {p.attrBit256, "256"}, {p.attrPenUp, "penup"}, {p.attrBit1, "1"}};
  for (auto [set, name] : flags)
    if (set) on << name;
  return on.join(' ');
}

// Each word is decoded against a table and the resulting style flags are compared. Table 0 and
// table 1 differ: 256 + 4096 sets nothing in table 0 but sets ticks and ties in table 1. A word of
// 1032 (1024 + 8) gives hidden and marks in both tables, and a word of -1 in table 1 sets every
// flag except solid.
TEST(Decoding, LineTypeWordsInBothTables) {
  struct Case {
    double word;
    int16_t table;
    const char* flags;
  };
  const Case cases[] = {
      {0, 0, "solid"},
      {0, 1, "solid"},
      {17, 0, "dash dot"},
      {2, 0, ""}, // no bit of table 0: not even solid
      {32, 0, ""},
      {2, 1, "thick"},
      {1024 + 8, 1, "hidden marks"},
      {1024 + 8, 0, "hidden marks"},
      {4 + 128 + 512, 0, "arrow dashdot thin"},
      {256 + 4096, 0, ""}, // the tie-line bits are ternary ones
      {256 + 4096, 1, "ticks ties"},
      {2.5, 1, "thick"}, // the word is rounded to a whole number, halves to even
      {-1, 1, "dash thick arrow hidden dot dashdot ticks thin marks ties"},
      {17, 2, ""}, // another table sets nothing
  };
  // One pen serves every case, so each checkLineType call must clear the flags left by the
  // previous word; otherwise {2, 0, ""} would still show "dash dot" from the case before it.
  Pen p;
  for (const Case& c : cases) {
    p.checkLineType(c.word, c.table);
    EXPECT_EQ(styleFlags(p), c.flags) << c.word << " in table " << c.table;
  }
}

// Puts each code in a one-point curve and checks both the kind that mapAttributeType returns and
// the attribute bits it sets. Codes with no bit in the given table return 888 and set no flags;
// 512, for example, does this in table 0 but is kind 7 in table 1.
TEST(Decoding, PointCodesAsAttributeBits) {
  struct Case {
    float code;
    int16_t table;
    const char* flags;
    float kind;
  };
  const Case cases[] = {
      {0, 0, "", 888},
      {2048, 1, "penup", 9},
      {2048 + 16, 1, "16 penup", 5},
      {16384, 0, "", 888},
      {16384, 1, "penup", 9},
      {6, 0, "2 4", 0},
      {8, 0, "8", 2},
      {64 + 128, 0, "64 128", 3},
      {128, 0, "128", 4},
      {32, 1, "32", 6},
      {512, 0, "", 888},
      {512, 1, "512", 7},
      {256, 1, "256", 8},
      {1, 0, "1", 10},
      {-32766, 1, "2", 0}, // &H8002 carries its low bits
  };
  Pen p;
  vb::VbArray2<float> codes;
  // Gives the array one-based bounds with a single cell, (1, 1), which is the curve and point
  // index passed to mapAttributeType.
  codes.ReDim(1, 1, 1, 1);
  for (const Case& c : cases) {
    codes(1, 1) = c.code;
    EXPECT_EQ(p.mapAttributeType(Metafile, 1, 1, c.table, codes), c.kind) << c.code << " in table " << c.table;
    EXPECT_EQ(attributeFlags(p), c.flags) << c.code << " in table " << c.table;
  }
}

// For each code, checkValueFor256 must report a marker only when marks are on, and
// getChrValueFor256 must return the glyph. It sets the font face only when it returns a glyph.
TEST(Decoding, MarkerCodesAndTheirGlyphs) {
  struct Case {
    float code;
    int16_t table;
    bool marker;   // with marks on
    int character; // 0: none
    const char* face;
  };
  const Case cases[] = {
      {1, 0, true, 153, "Wingdings 2"},    {3, 0, true, 114, "Wingdings 3"},    {7, 0, true, 197, "Symbol"},
      {9, 0, true, 152, "Wingdings 2"},    {10, 0, false, 0, ""},               {16384, 0, false, 152, "Wingdings 2"},
      {16384, 1, true, 152, "Wingdings 2"}, {-32766, 1, true, 163, "Wingdings 2"}, {-32736, 1, true, 175, "Wingdings 2"},
      {2048, 1, true, 158, "Wingdings 2"}, {4096, 1, true, 88, "Wingdings 2"},  {8192, 1, true, 189, "Wingdings 2"},
      {32768, 1, true, 115, "Wingdings 3"}, {131072, 1, true, 197, "Symbol"},   {524288, 1, true, 152, "Wingdings 2"},
      {1048576, 1, false, 0, ""},          {3000, 1, false, 0, ""},             {1, 1, false, 0, ""},
  };
  Pen p;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " in table " << c.table);
    EXPECT_EQ(p.checkValueFor256(c.code, true, c.table), c.marker);
    // With marks off, no code counts as a marker, including the ones that give a glyph.
    EXPECT_FALSE(p.checkValueFor256(c.code, false, c.table)) << "marks off";
    // The face is seeded so the test can see that a code with no glyph leaves the caller's face
    // untouched.
    QString face = QStringLiteral("kept");
    const QString chr = p.getChrValueFor256(c.code, face, c.table);
    if (c.character == 0) {
      EXPECT_TRUE(chr.isEmpty());
      EXPECT_EQ(face, "kept");
    } else {
      // The glyph is compared as a single UTF-16 code unit built from the case's number.
      EXPECT_EQ(chr, QString(QChar(char16_t(c.character))));
      EXPECT_EQ(face, c.face);
    }
  }
}

// In these cases, onlyHasOneAttriV is true exactly when every code but the last is zero and the
// last is not. checkLastAttriVIsPenup always returns false here, but it may clear the last code: a
// 5 is cleared with marks off and kept with marks on, a 16 is cleared either way, and 16384 and
// 2048 are kept.
TEST(Decoding, TheLoneLastCodeOfACurve) {
  struct Case {
    QList<float> codes;
    int16_t table;
    bool marks;
    bool only;
    float lastAfter;
  };
  const Case cases[] = {
      {{0, 0, 5}, 0, false, true, 0},
      {{0, 0, 5}, 0, true, true, 5},
      {{0, 0, 16384}, 0, false, true, 16384},
      {{0, 0, 2048}, 1, false, true, 2048},
      {{0, 0, 16}, 0, true, true, 0}, // bit 16 goes even with marks on
      {{3, 0, 5}, 0, false, false, 5},
      {{0, 0, 0}, 0, false, false, 0},
  };
  Pen p;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.codes.last() << (c.marks ? " with marks" : ""));
    vb::VbArray<int16_t> counts(1, 1);
    // counts(1) is the number of points on curve 1; the code array is sized to match that count.
    counts(1) = int16_t(c.codes.size());
    vb::VbArray2<float> codes;
    codes.ReDim(1, 1, 1, int(c.codes.size()));
    // The QList is zero-based and the VB array is one-based, hence the shift by one.
    for (int k = 1; k <= c.codes.size(); ++k) codes(1, k) = c.codes[k - 1];
    EXPECT_EQ(p.onlyHasOneAttriV(Metafile, 1, counts, codes), c.only);
    EXPECT_FALSE(p.checkLastAttriVIsPenup(Metafile, codes(1, counts(1)), 1, c.table, counts, codes, c.marks));
    EXPECT_EQ(codes(1, counts(1)), c.lastAfter);
    EXPECT_EQ(codes(1, 1), c.codes[0]) << "only the last code may change";
  }
}

// Curve 1 has 4096 at its third point, so the check is true. Curve 2 holds only 32768, so it is
// false. After counts(1) drops to 2, the 4096 lies past the curve's end and is no longer seen.
TEST(Decoding, PenCodesOnACurve) {
  Pen p;
  vb::VbArray<int16_t> counts(1, 2);
  counts(1) = 3, counts(2) = 2;
  vb::VbArray2<float> codes;
  codes.ReDim(1, 2, 1, 3);
  codes(1, 3) = 4096;
  codes(2, 1) = 32768; // a ternary marker, but not of the pen-code set
  EXPECT_TRUE(p.checkValueFor16384(1, counts, codes));
  EXPECT_FALSE(p.checkValueFor16384(2, counts, codes));
  counts(1) = 2;
  EXPECT_FALSE(p.checkValueFor16384(1, counts, codes)) << "only the curve's own points count";
}

} // namespace
