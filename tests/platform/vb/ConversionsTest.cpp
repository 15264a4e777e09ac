/*
 * Checks the vb numeric conversions against expected values: half-to-even rounding in CInt, CLng
 * and Round, error 6 when a rounded result falls outside the target type, Val reading only a
 * leading numeric prefix, IsNumeric agreeing with whether CDbl succeeds, and the text CStr and Str
 * write for numbers. Each table-driven loop streams its input after a failed expectation, so the
 * report names the failing case.
 */
#include "platform/vb/Conversions.h"
#include "platform/vb/VbError.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vb;
using testsupport::errorOf;


TEST(Conversions, CIntRoundsHalvesToEven) {
  // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. 2.4999 and 2.5001 show that only
  // exact halves tie, and 32767.4 rounds down into range.
  const struct { double in; int out; } cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
      {2.4999, 2}, {2.5001, 3}, {32767.4, 32767}, {-32768.4, -32768},
  };
  for (const auto& c : cases) EXPECT_EQ(CInt(c.in), c.out) << c.in;
}

TEST(Conversions, OverflowOutsideTheRange) {
  // 32767.5 ties between 32767 and 32768, and the even choice 32768 is past 32767, the largest
  // value these cases accept.
  EXPECT_EQ(errorOf([] { CInt(32767.5); }), 6);   // rounds to 32768
  // -32768.6 rounds to -32769, below -32768.
  EXPECT_EQ(errorOf([] { CInt(-32768.6); }), 6);
  EXPECT_EQ(errorOf([] { CLng(2147483647.5); }), 6);
  // NaN has no rounded value and raises the same error number.
  EXPECT_EQ(errorOf([] { CInt(std::nan("")); }), 6);
  // 1e39 is beyond the largest finite single-precision float, about 3.4e38.
  EXPECT_EQ(errorOf([] { CSng(1e39); }), 6);
  // 2147483646.5 ties to the even 2147483646 and stays in range, while 2147483647.5 ties to
  // 2147483648, which is out of range.
  EXPECT_EQ(CLng(2147483646.5), 2147483646);
  // Written as -2147483647 - 1 because the literal 2147483648 does not fit in int before it is
  // negated.
  EXPECT_EQ(CLng(-2147483648.0), -2147483647 - 1);
}

TEST(Conversions, ValTakesTheNumericPrefix) {
  // Blanks, tabs and line feeds are skipped anywhere, so "1 2 3" gives 123. Reading stops at the
  // first character that cannot continue the number: "1.2.3" gives 1.2 and "1,5" gives 1. "d"
  // marks an exponent like "e", so "1d2" gives 100, and a bare marker adds nothing, so "1e" gives
  // 1. "&H" and "&o" read hex and octal.
  const struct { const char* in; double out; } cases[] = {
      {"12.5abc", 12.5}, {" 12.5 ", 12.5}, {"1 2 3", 123}, {"abc", 0}, {"", 0},
      {"-3.25", -3.25}, {"+7", 7}, {".5", 0.5}, {"1.2.3", 1.2}, {"1e3", 1000},
      {"2.5E-2x", 0.025}, {"1d2", 100}, {"1e", 1}, {"--5", 0}, {"&HFF", 255},
      {"&o17", 15}, {"1,5", 1}, {"\t4\n2", 42},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.in)), c.out) << c.in;
}

TEST(Conversions, IsNumericAndCDbl) {
  // IsNumeric, unlike Val, accepts thousands commas, and reads parentheses or a trailing minus as
  // negative. It rejects the whole text when anything is left over, so "12abc" and "1 2" fail, and
  // CDbl then raises 13.
  const struct { const char* in; bool numeric; double value; } cases[] = {
      {"12", true, 12}, {" 12 ", true, 12}, {"-1.5e2", true, -150}, {"1,234.5", true, 1234.5},
      {"(5)", true, -5}, {"5-", true, -5}, {"&H10", true, 16}, {"", false, 0}, {".", false, 0},
      {"12abc", false, 0}, {"1 2", false, 0}, {"abc", false, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsNumeric(QString::fromLatin1(c.in)), c.numeric) << c.in;
    if (c.numeric) EXPECT_DOUBLE_EQ(CDbl(QString::fromLatin1(c.in)), c.value) << c.in;
    else EXPECT_EQ(errorOf([&] { CDbl(QString::fromLatin1(c.in)); }), 13) << c.in;
  }
  // CInt of text trims blanks before rounding half to even: " 2.5 " gives 2.
  EXPECT_EQ(CInt(QStringLiteral(" 2.5 ")), 2);
  EXPECT_EQ(CInt(QStringLiteral("3.5")), 4);
}

TEST(Conversions, CStrWritesNumbersAsTheLanguageDoes) {
  // CStr uses plain digits from 0.0001 up to 15 digits, and exponent form below that range
  // (0.00001) and from 1e15 up.
  EXPECT_EQ(CStr(1001.0), "1001");
  EXPECT_EQ(CStr(0.1), "0.1");
  EXPECT_EQ(CStr(0.0001), "0.0001");
  EXPECT_EQ(CStr(0.00001), "1E-05");
  EXPECT_EQ(CStr(1e15), "1E+15");
  EXPECT_EQ(CStr(123456789012345.0), "123456789012345");
  EXPECT_EQ(CStr(-2.5), "-2.5");
  EXPECT_EQ(CStr(0.0), "0");
  // A single is written with 7 significant digits, so 12345678 becomes 1.234568E+07 and 0.1f
  // prints as 0.1 rather than its wider double value.
  EXPECT_EQ(CStr(0.1f), "0.1");
  EXPECT_EQ(CStr(12345678.0f), "1.234568E+07");
}

TEST(Conversions, StrLeadsWithTheSignPlaceAndDropsTheLeadingZero) {
  // Str puts a blank where the sign of a non-negative number would go and drops the zero before
  // the decimal point.
  EXPECT_EQ(Str(0.5f), " .5");
  EXPECT_EQ(Str(-0.25f), "-.25");
  EXPECT_EQ(Str(0.0f), " 0");
  EXPECT_EQ(Str(1500.0f), " 1500");
  EXPECT_EQ(Str(-2.5f), "-2.5");
  EXPECT_EQ(Str(0.00001f), " 1E-05");
}

TEST(Conversions, RoundToDecimalsHalfEven) {
  EXPECT_DOUBLE_EQ(Round(2.5), 2);
  EXPECT_DOUBLE_EQ(Round(3.5), 4);
  // The second argument gives the number of decimals kept: 1.2345 to 2 places is 1.23.
  EXPECT_DOUBLE_EQ(Round(1.2345, 2), 1.23);
  EXPECT_DOUBLE_EQ(Round(-1.5), -2);
}
