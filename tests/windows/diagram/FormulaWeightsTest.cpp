// The calculator's keypad arithmetic: formulas built from element and
// number keys, their terms and formula weights, and the entries it refuses.

#include "windows/diagram/FormulaWeights.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace diagramwindow;

namespace {

// elementKey takes the element's atomic number. numberKey takes 1–9 for digits, 10 for zero, 11
// for the point and 12 for the slash. Na and Point share 11 without clashing because they go to
// different calls.
enum Key { Na = 11, O = 8, Cl = 17, Rf = 104, Point = 11, Slash = 12 };

class Calculator : public testing::Test {
protected:
  // Every message the calculator reports through its callback lands here in order. An empty list
  // means nothing was refused.
  QStringList said;
  // said is declared first, so it is constructed before the callback that appends to it.
  FormulaWeights weights{[this](const QString& text) { said << text; }};
  void number(const char* digits) {
    for (const char* c = digits; *c; ++c)
      weights.numberKey(*c == '.' ? Point : *c == '/' ? Slash : *c == '0' ? 10 : *c - '0');
  }
};

// 22.99 × 1 + 35.453 × 1 = 58.443.
TEST_F(Calculator, SodiumChlorideWeighs58443) {
  weights.elementKey(Na);
  EXPECT_EQ(weights.atomLabel, "Na:");
  EXPECT_EQ(weights.weightText, "22.99");
  number("1");
  weights.elementKey(Cl);
  number("1");
  EXPECT_EQ(weights.expressText, "22.99*1+35.453*1");
  EXPECT_EQ(weights.calculate(), "58.443");
  EXPECT_EQ(weights.expressText, "") << "the entry starts afresh";
  EXPECT_TRUE(said.isEmpty());
}

// Each calculate starts a new entry. O at 15.999 × 1.5 gives 23.9985 both as 3/2 and as 1.5, while
// 3/1.5 = 2 gives 31.998.
TEST_F(Calculator, FractionsAndDecimals) {
  weights.elementKey(O);
  number("3/2");
  EXPECT_EQ(weights.calculate(), "23.9985");
  weights.elementKey(O);
  number("1.5");
  EXPECT_EQ(weights.calculate(), "23.9985");
  weights.elementKey(O);
  number("3/1.5");
  EXPECT_EQ(weights.calculate(), "31.998");
  EXPECT_TRUE(said.isEmpty());
}

TEST_F(Calculator, EntriesItRefuses) {
  weights.elementKey(Na);
  weights.elementKey(Cl);
  weights.elementKey(Cl);
  EXPECT_EQ(said, (QStringList{"Please select a number!", "Please select a number!"}));
  number("2");
  said.clear();

  // Only the second '.' and the second '/' are refused, one message each.
  number("..");
  number("//");
  EXPECT_EQ(said, (QStringList{"Can not click '.' twice", "Can not click '/' twice"}));
  weights.clear();

  said.clear();
  number("2");
  weights.elementKey(Cl);
  EXPECT_EQ(said, (QStringList{"Error exists!"})) << "a number before any element";
  EXPECT_EQ(weights.atomLabel, "Na:") << "the element is not taken";

  said.clear();
  // Rf has no weight, so its label and weight text come out empty.
  weights.elementKey(Rf);
  EXPECT_EQ(weights.atomLabel, ":");
  EXPECT_EQ(weights.weightText, "");
  number("1");
  EXPECT_EQ(weights.calculate(), std::nullopt) << "an element without a weight";

  weights.elementKey(O);
  number("0");
  // A zero coefficient fails silently, while a zero denominator reports "Error exists!".
  EXPECT_EQ(weights.calculate(), std::nullopt) << "a coefficient of 0";
  weights.elementKey(O);
  number("1/0");
  EXPECT_EQ(weights.calculate(), std::nullopt);
  EXPECT_EQ(said, (QStringList{"Error exists!"})) << "only the fraction says so";
}

TEST_F(Calculator, ByHandOnlyLooksWeightsUp) {
  // With automatic off, the keys only fill the label and weight fields. No expression is built and
  // there is nothing to calculate.
  weights.automatic = false;
  weights.elementKey(Cl);
  number("2");
  EXPECT_EQ(weights.atomLabel, "Cl:");
  EXPECT_EQ(weights.weightText, "35.453");
  EXPECT_EQ(weights.expressText, "");
  EXPECT_EQ(weights.calculate(), std::nullopt);
}

// A molar mass typed by hand is taken only as a positive number a Single
// holds.
TEST(FormulaWeightText, OnlyAPositiveNumberIsAWeight) {
  // Surrounding spaces are accepted. 1e39 is beyond a float's range and 1e-50 is below its
  // smallest positive value, so neither is a weight.
  const std::pair<const char*, std::optional<float>> cases[] = {
      {"118.69", 118.69f}, {" 58.443 ", 58.443f}, {"1e3", 1000.0f},     {"-118.69", std::nullopt},
      {"0", std::nullopt}, {"-0", std::nullopt},  {"", std::nullopt},   {"abc", std::nullopt},
      {"1e39", std::nullopt}, {"1e-50", std::nullopt}, {"(5)", std::nullopt},
  };
  for (const auto& [text, weight] : cases) EXPECT_EQ(formulaWeightOf(QString::fromLatin1(text)), weight) << text;
}

} // namespace
