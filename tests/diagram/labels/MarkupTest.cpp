#include "LabelFixture.h"
#include "support/TestSupport.h"

using labeltest::Labels;

namespace {
// A one-character string that hasSpecilaChrValue counts as special and that stops hasSxxChrOnly.
const QString kQuote = QString(QChar(162));
}

// Checks how "{R" rotation codes are recognised and stripped. Each case gives the input, the angle
// read and the text left behind. A cut-out code removes "{R" and three characters, so a following
// "}" stays, as in "}Gas".
TEST(LabelMarkup, RotationCodeIsCutOutAndReadInTenthsOfADegree) {
  Labels pen;
  struct Case {
    QString text;
    int32_t angle;
    QString after;
  } cases[] = {
      {"Liquid{R090", 90, "Liquid"},
      {"{R270}Gas", 2700, "}Gas"},
      {"a{R045b", 450, "ab"},
      {"a{R045b{R090", 450, "ab{R090"}, // only the first code is used
      {"plain", 0, "plain"},
      {"a{R27", 270, "a{R27"},          // cut short: the digits there, the code stays
      {"a{Rxyz", 0, "a{Rxyz"},          // not a number
  };
  for (Case& c : cases) {
    QString text = c.text;
    // The text is taken by reference and rewritten in place, so the check on the next line sees
    // the cut.
    EXPECT_EQ(pen.hasRxxxValueAPI(text), c.angle) << c.text.toStdString();
    EXPECT_EQ(text, c.after);
  }
  EXPECT_TRUE(testsupport::messages().calls.empty()) << "labels are written while painting: no message box";
}

TEST(LabelMarkup, AlignmentMarkers) {
  Labels pen;
  bool malformed = false;
  QString text = QStringLiteral("{r Liquid");
  // A "{r" at the start is removed, the space after it stays, and malformed is left false.
  EXPECT_TRUE(pen.isRightJudgeAPI(text, malformed));
  EXPECT_EQ(text, " Liquid");
  EXPECT_FALSE(malformed);

  text = QStringLiteral("Liquid{r");
  // A "{r" anywhere else is refused and flagged as malformed, and the text is not touched.
  EXPECT_FALSE(pen.isRightJudgeAPI(text, malformed));
  EXPECT_TRUE(malformed);
  EXPECT_EQ(text, "Liquid{r");

  QString part;
  malformed = false;
  text = QStringLiteral("Liquid{c");
  EXPECT_TRUE(pen.isCenterJudgeAPI(text, part, malformed)) << "a centring marker at the end is simply cut";
  EXPECT_EQ(text, "Liquid");
  EXPECT_TRUE(part.isEmpty());
  EXPECT_FALSE(malformed);

  text = QStringLiteral("{cL+Fe{c3C");
  // The leading "{c" is dropped, part gets the text up to the next "{c", and text keeps everything
  // after the first marker.
  EXPECT_TRUE(pen.isCenterJudgeAPI(text, part, malformed));
  EXPECT_EQ(text, "L+Fe{c3C") << "the second marker stays";
  EXPECT_EQ(part, "L+Fe");
}

TEST(LabelMarkup, TwoLineCentredForm) {
  Labels pen;
  QString text = QStringLiteral("{cLiquid}}{cSolid}}third");
  // The two centred lines are rejoined with "}}", and any third line is discarded.
  EXPECT_TRUE(pen.hasTwoCtwoReturn(text));
  EXPECT_EQ(text, "Liquid}}Solid") << "lines after the second are dropped";
  text = QStringLiteral("{CAB}{cCD");
  EXPECT_FALSE(pen.hasTwoCtwoReturn(text)) << "the test for the markers is exact";
  text = QStringLiteral("{cAB{C}{cCD");
  // The exact lowercase "}{c" is found here. After that both "{c" and "{C" are removed, so "AB{C}"
  // keeps only its "}".
  EXPECT_TRUE(pen.hasTwoCtwoReturn(text));
  EXPECT_EQ(text, "AB}CD") << "their removal ignores case";
  text = QStringLiteral("{cAB}CD");
  // A single centred line with one break is refused and the text is left as it was.
  EXPECT_FALSE(pen.hasTwoCtwoReturn(text));
  EXPECT_EQ(text, "{cAB}CD");
}

TEST(LabelMarkup, ShortPathShapes) {
  Labels pen;
  QString before, after;
  float size = 4, previous = 0;
  // The two digits after "{S" become the new size, the old size 4 goes to previous, and the text
  // is split around the code.
  EXPECT_TRUE(pen.hasSxxChrOnly("ab{S10cd", before, after, size, previous));
  EXPECT_EQ(before, "ab");
  EXPECT_EQ(after, "cd");
  EXPECT_EQ(size, 10);
  EXPECT_EQ(previous, 4);
  size = 4;
  // A second size code, a "}" break or the special character after the code makes the short path
  // refuse the text.
  EXPECT_FALSE(pen.hasSxxChrOnly("a{S10b{S04c", before, after, size, previous)) << "two size codes";
  EXPECT_FALSE(pen.hasSxxChrOnly("a{S10b}c", before, after, size, previous));
  EXPECT_FALSE(pen.hasSxxChrOnly("a{S10b" + kQuote, before, after, size, previous));

  QString first, second;
  int16_t kind = 0;
  struct Break {
    QString text;
    bool taken;
    QString first, second;
    int16_t kind;
  } breaks[] = {
      {"}}ab", true, "ab", "", 2},     {"}ab", true, "ab", "", 1},   {"ab}", true, "ab", "", 1},
      {"ab}}cd", true, "ab", "cd", 2}, {"ab}cd", true, "ab", "cd", 1},
      {"a}bc", false, "", "", 0},      // first "}" at position 2
      {"ab}cd}ef", false, "", "", 0},  // two separate breaks
      {"ab}}}cd", false, "", "", 0},   // a run of three
      {"a{-b}c", false, "", "", 0},
  };
  for (const Break& b : breaks) {
    first.clear(), second.clear(), kind = 0;
    // kind is the number of braces in the break (1 or 2). first and second are the texts on either
    // side, with second empty when the break is at an edge.
    EXPECT_EQ(pen.hasCloseBraceOnly(b.text, first, second, kind), b.taken) << b.text.toStdString();
    if (!b.taken) continue;
    EXPECT_EQ(first, b.first) << b.text.toStdString();
    EXPECT_EQ(second, b.second) << b.text.toStdString();
    EXPECT_EQ(kind, b.kind) << b.text.toStdString();
  }

  int16_t code = 0;
  // The two digits after "{g" become the code; the text before and after it is returned.
  EXPECT_TRUE(pen.hasGxxChrOnly("a{g01-phase", before, after, code));
  EXPECT_EQ(before, "a");
  EXPECT_EQ(after, "-phase");
  EXPECT_EQ(code, 1);
  EXPECT_FALSE(pen.hasGxxChrOnly("{g01{-2", before, after, code)) << "a glyph code and another code";
  EXPECT_FALSE(pen.hasGxxChrOnly("{gxy", before, after, code)) << "not a number";
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST(LabelMarkup, SpecialCharactersAndBreakCounters) {
  Labels pen;
  // Any "}", "{" or kQuote in the text counts as special; plain letters, spaces and "+" do not.
  EXPECT_FALSE(pen.hasSpecilaChrValue("Liquid + Fe3C"));
  EXPECT_TRUE(pen.hasSpecilaChrValue("a}b"));
  EXPECT_TRUE(pen.hasSpecilaChrValue("a{b"));
  EXPECT_TRUE(pen.hasSpecilaChrValue("a" + kQuote));

  // The first "}}" is reported by its 1-based position, and 0 when there is none.
  EXPECT_EQ(pen.itisFirstReturn("ab}}cd}}ef"), 3);
  EXPECT_EQ(pen.itisFirstReturn("abc"), 0);
  // Here three braces start at position 3, and the two after the first are counted.
  EXPECT_EQ(pen.numReturnV("ab}}}cd", 3), 2) << "the further breaks of a run in the middle";
  EXPECT_EQ(pen.numReturnV("ab}}", 3), 0) << "a run that reaches the end";
  EXPECT_EQ(pen.numReturnV("ab}c", 3), 0);
}
