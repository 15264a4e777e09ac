/*
 * Checks the vb string functions and the checked arrays. Trim and its variants remove only spaces.
 * Mid, Left, Right and InStr count from 1, and Mid, Left and Asc raise 5 on a bad start, count or
 * empty text. Split and Like are also checked. VbArray and VbArray2 raise 9 for any index outside
 * LBound..UBound, keep or drop contents on resizing, and copy by value.
 */
#include "platform/vb/Strings.h"
#include "platform/vb/VbArray.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace vb;
using testsupport::errorOf;

TEST(Strings, TrimRemovesBlanksOnly) {
  EXPECT_EQ(Trim(QStringLiteral("  a b  ")), "a b");
  // Tabs are not blanks, so they stay.
  EXPECT_EQ(Trim(QStringLiteral("\ta\t")), "\ta\t");
  EXPECT_EQ(LTrim(QStringLiteral("  a ")), "a ");
  EXPECT_EQ(RTrim(QStringLiteral(" a  ")), " a");
}

TEST(Strings, MidLeftRightAndInStrCountFromOne) {
  EXPECT_EQ(Mid(QStringLiteral("abcdef"), 2, 3), "bcd");
  // A start past the end gives empty text rather than an error, while a start of 0 raises 5.
  EXPECT_EQ(Mid(QStringLiteral("abc"), 5), "");
  EXPECT_EQ(errorOf([] { Mid(QStringLiteral("abc"), 0); }), 5);
  EXPECT_EQ(errorOf([] { Left(QStringLiteral("abc"), -1); }), 5);
  // Right limits the count to the length of the text.
  EXPECT_EQ(Right(QStringLiteral("abc"), 5), "abc");
  EXPECT_EQ(InStr(QStringLiteral("Fe-O-Si"), QStringLiteral("-")), 3);
  // The search starts at the 4th character, "O", so it skips the "-" at 3 and finds the one at 5.
  EXPECT_EQ(InStr(4, QStringLiteral("Fe-O-Si"), QStringLiteral("-")), 5);
  EXPECT_EQ(InStr(QStringLiteral("abc"), QStringLiteral("x")), 0);
  EXPECT_EQ(Asc(QStringLiteral("C")), 67);
  EXPECT_EQ(errorOf([] { Asc(QString()); }), 5);
}

TEST(Strings, SplitOfAnEmptyTextHasNoItems) {
  // Empty text gives no items, while "Al--Ni" keeps an empty item between the two adjacent
  // separators.
  EXPECT_TRUE(Split(QString(), QStringLiteral("-")).isEmpty());
  EXPECT_EQ(Split(QStringLiteral("Al--Ni"), QStringLiteral("-")), (QStringList{"Al", "", "Ni"}));
}

TEST(Strings, LikePatterns) {
  // Like is case-sensitive ("mol %" does not match "*Mol*"), "#" matches one digit, "?" matches
  // one character, "[!a-c]" matches a character outside the range, and the pattern must cover the
  // whole text ("abc" does not match "ab").
  const struct { const char* text; const char* pattern; bool match; } cases[] = {
      {"Mol %", "*Mol*", true}, {"mol %", "*Mol*", false}, {"Wt %", "*Wt*", true},
      {"a1", "a#", true}, {"ab", "a#", false}, {"abc", "a?c", true}, {"b", "[a-c]", true},
      {"d", "[!a-c]", true}, {"", "*", true}, {"abc", "ab", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Like(QString::fromLatin1(c.text), QString::fromLatin1(c.pattern)), c.match) << c.text << " " << c.pattern;
}

TEST(VbArray, CheckedAccessRaisesSubscriptOutOfRange) {
  VbArray<float> a;
  EXPECT_EQ(errorOf([&] { a(1); }), 9); // never sized
  // ReDim(1, 3) gives indexes 1 to 3, so 0 and 4 raise 9 below.
  a.ReDim(1, 3);
  a(1) = 1.5f;
  a(3) = 3.5f;
  EXPECT_EQ(a(1), 1.5f);
  EXPECT_EQ(a.LBound(), 1);
  EXPECT_EQ(a.UBound(), 3);
  EXPECT_EQ(errorOf([&] { a(0); }), 9);
  EXPECT_EQ(errorOf([&] { a(4); }), 9);
  // ReDimPreserve keeps elements 1 to 3 and zero-fills the new element 4, while the plain ReDim
  // below drops every value.
  a.ReDimPreserve(4);
  EXPECT_EQ(a(3), 3.5f);
  EXPECT_EQ(a(4), 0.0f);
  a.ReDim(1, 2);
  EXPECT_EQ(a(1), 0.0f); // contents dropped
  // A lower bound above the upper bound raises 9 rather than giving an empty array.
  EXPECT_EQ(errorOf([&] { a.ReDim(3, 1); }), 9);
}

TEST(VbArray, ElementsOfARangeAreCheckedAtBothEnds) {
  VbArray<float> a;
  EXPECT_EQ(errorOf([&] { a.elements(1, 2); }), 9); // never sized
  a.ReDim(1, 3);
  a(2) = 2.5f, a(3) = 3.5f;
  const auto inner = a.elements(2, 3);
  ASSERT_EQ(inner.size(), 2u);
  EXPECT_EQ(inner[0], 2.5f);
  EXPECT_EQ(inner[1], 3.5f);
  // A reversed range gives an empty result, but either end outside 1..3 raises 9.
  EXPECT_TRUE(a.elements(3, 2).empty());
  EXPECT_EQ(errorOf([&] { a.elements(0, 2); }), 9);
  EXPECT_EQ(errorOf([&] { a.elements(2, 4); }), 9);
}

TEST(VbArray, TwoDimensionsCheckEachBound) {
  VbArray2<float> p;
  p.ReDim(1, 2, 1, 3);
  p(2, 3) = 7;
  EXPECT_EQ(p(2, 3), 7);
  EXPECT_EQ(p.UBound(1), 2);
  EXPECT_EQ(p.UBound(2), 3);
  EXPECT_EQ(errorOf([&] { p(3, 1); }), 9);
  EXPECT_EQ(errorOf([&] { p(1, 4); }), 9);
  EXPECT_EQ(errorOf([&] { p(1, 0); }), 9);
  // Writing to the copy leaves p unchanged, so the copy holds its own cells.
  VbArray2<float> copy = p;
  copy(1, 1) = 5;
  EXPECT_EQ(p(1, 1), 0); // copies are independent
}

TEST(VbArray, TwoDimensionsHoldWhatIsWrittenAndReadZeroElsewhere) {
  // A table far larger than memory, of which a few cells are written.
  VbArray2<float> big;
  big.ReDim(1, 32767, 1, 32767);
  big(32767, 32767) = 3;
  big(1, 2) = 4;
  const VbArray2<float>& read = big;
  EXPECT_EQ(read(32767, 32767), 3);
  // Row 2 was never written, and row 1 only at column 2, so both read 0.
  EXPECT_EQ(read(2, 32767), 0);
  EXPECT_EQ(read(1, 1), 0);
  EXPECT_EQ(errorOf([&] { read(1, 32768); }), 9);
  // Equal cells make equal tables, however far each row was written.
  VbArray2<float> same;
  same.ReDim(1, 32767, 1, 32767);
  same(1, 2) = 4;
  // Writing 0 makes no difference to equality, so the tables differ only at (32767, 32767) until
  // it is written.
  same(5, 30000) = 0;
  EXPECT_FALSE(same == big);
  same(32767, 32767) = 3;
  EXPECT_TRUE(same == big);
}
