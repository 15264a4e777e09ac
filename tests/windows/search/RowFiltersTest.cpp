// The exact chemical-system tests on the rows a query returns.

#include "windows/search/RowFilters.h"
#include "windows/search/SearchCriteria.h"

#include <gtest/gtest.h>

using namespace search;

namespace {

// Each case checks one search against one stored system in three modes, first through the free
// functions and then through RowFilter. The free functions take the system first and the search
// second.
TEST(RowFilters, ContainingModes) {
  const struct {
    const char* search;
    const char* system;
    bool containing, anyAndNothingElse, allAndOnly;
  } cases[] = {
      {"Al2O3-SiO2", "Al2O3-CaO-SiO2", true, false, false},
      {"Al2O3-SiO2", "Al2O3", false, true, false},
      {"Al2O3-SiO2", "SiO2-Al2O3", true, true, true},
      {"Al2O3-SiO2", "Al2O3-CaO", false, false, false},
      {"Al2O3-SiO2-CaO", "Al2O3-SiO2", false, true, false},
      {"C", "Ca-O", false, false, false},
      {"C", "Fe-C", true, false, false},
      {"C", "CaCO3", true, false, false},
      {"Co-O", "CoO-NiO", true, false, false},
      {"Fe-O", "Fe2O3", true, true, true},
      {"Fe-O", "Fe-Ni-O", true, false, false},
      {"Ca-O-Si", "CaO-SiO2", true, true, true},
  };
  for (const auto& c : cases) {
    const QString search = QString::fromLatin1(c.search), system = QString::fromLatin1(c.system);
    SCOPED_TRACE(std::string(c.search) + " in " + c.system);
    EXPECT_EQ(ValidateContaining(system, search), c.containing);
    EXPECT_EQ(ValidateContainingAnyandNoElse(system, search), c.anyAndNothingElse);
    EXPECT_EQ(ValidateContainingAllandOnly(system, search), c.allAndOnly);
    // Through the row test of each mode.
    const auto validated = [&](int mode) { return RowFilter(search, QString(), search, mode).Validated(system); };
    EXPECT_EQ(validated(MatchContaining), c.containing);
    EXPECT_EQ(validated(MatchAnyAndNoElse), c.anyAndNothingElse);
    EXPECT_EQ(validated(MatchAllAndOnly), c.allAndOnly);
    EXPECT_TRUE(validated(MatchEqual)) << "the query compared the whole system";
    // A mode outside the four refuses every row.
    EXPECT_FALSE(validated(0));
  }
}

TEST(RowFilters, RemovalTakesLongerPiecesFirst) {
  // Removing C before Ca would leave the "a" of Ca behind.
  EXPECT_TRUE(ValidateContainingAnyandNoElse(QStringLiteral("Ca-C"), QStringLiteral("C-Ca")));
  EXPECT_TRUE(ValidateContainingAllandOnly(QStringLiteral("Ca-C"), QStringLiteral("C-Ca")));
  // Here the search's pieces are single elements, yet "O-Si-Ca" still covers the compound
  // components CaO and SiO2.
  EXPECT_TRUE(ValidateContainingAnyandNoElse(QStringLiteral("CaO-SiO2"), QStringLiteral("O-Si-Ca")));
}

TEST(RowFilters, CaseMatters) {
  // Only exact letter case matches: neither "c" nor "ca" is found in "Ca-O", so excluding "ca"
  // keeps the row.
  EXPECT_FALSE(ValidateContaining(QStringLiteral("Ca-O"), QStringLiteral("c")));
  EXPECT_FALSE(ValidateContaining(QStringLiteral("Ca-O"), QStringLiteral("ca")));
  EXPECT_TRUE(ValidateNotContaining(QStringLiteral("Ca-O"), QStringLiteral("ca")));
}

TEST(RowFilters, Exclusion) {
  const struct {
    const char* excluded;
    const char* system;
    bool accepted;
  } cases[] = {
      {"O", "Al2O3-SiO2", false},
      {"O", "Os-Pt", true},
      {"C", "Ca-O", true},
      {"Ca", "CaO-SiO2", false},
      {"MgO", "Al2O3-SiO2", true},
      // Empty pieces exclude nothing; the field is trimmed of outer hyphens.
      {"Fe--Ni", "Al2O3-SiO2", true},
      {"Fe--Ni", "Cu-Ni", false},
      {"Fe-", "Al2O3-SiO2", true},
      {"Fe-", "C-Fe", false},
      {"-", "Al2O3-SiO2", true},
      // Pieces keep their inner blanks and are not found.
      {"Fe - Ni", "Fe-Ni", true},
  };
  for (const auto& c : cases) {
    const QString excluded = QString::fromLatin1(c.excluded), system = QString::fromLatin1(c.system);
    SCOPED_TRACE(std::string(c.excluded) + " against " + c.system);
    // An empty chemical field leaves the match mode out, so only the exclusion decides. The cases
    // show that "C" against "Ca-O" is accepted, while "Ca" against "CaO-SiO2" is refused.
    EXPECT_EQ(RowFilter(QString(), excluded, QString(), MatchContaining).accepts(system), c.accepted);
  }
}

TEST(RowFilters, EmptySystemsAreRefusedInEveryMode) {
  for (int mode : {MatchEqual, MatchAllAndOnly, MatchAnyAndNoElse, MatchContaining}) {
    // Every field is filled, so each test applies. Even so, an empty system is refused by all
    // three row tests in all four modes.
    const RowFilter filter(QStringLiteral("Fe"), QStringLiteral("O"), QStringLiteral("Fe"), mode);
    EXPECT_FALSE(filter.Validated(QString())) << mode;
    EXPECT_FALSE(filter.ValidatedForNotContainning(QString())) << mode;
    EXPECT_FALSE(filter.accepts(QString())) << mode;
  }
}

TEST(RowFilters, WhichTestsApply) {
  const struct {
    const char* chemField;
    const char* excludedField;
    const char* system;
    bool accepted;
  } cases[] = {
      {"", "", "", true},                 // no filter at all: even an empty system is listed
      {"  ", "", "Cu-Ni", true},          // blanks only count as empty
      {"-", "", "Cu-Ni", true},           // so does a lone hyphen
      {"Fe", "", "Cu-Ni", false},         // the match mode applies
      {"", "Ni", "Cu-Ni", false},         // the exclusion applies
      {"-", "- ", "Cu-Ni", true},
      {"Fe", "Ni", "Fe-Ni", false},       // both apply
      {"Fe", "Ni", "Fe-O", true},
  };
  for (const auto& c : cases) {
    // The typed field, trimmed of blanks and hyphens, only decides whether the mode applies; what
    // is looked for is the canonical text "Fe". So "Fe" with "Ni" refuses "Fe-Ni" through the
    // exclusion, even though the mode alone would accept it.
    const RowFilter filter(QString::fromLatin1(c.chemField), QString::fromLatin1(c.excludedField),
                           QStringLiteral("Fe"), MatchContaining);
    EXPECT_EQ(filter.accepts(QString::fromLatin1(c.system)), c.accepted)
        << "'" << c.chemField << "' '" << c.excludedField << "' " << c.system;
  }
}

TEST(RowFilters, OnlyTheFirstCanonicalFormCounts) {
  // Canonical forms are separated by '#', and only the text before the first '#' is used.
  const RowFilter filter(QStringLiteral("Zr-O"), QString(), QStringLiteral("O-Zr#Zr-O"), MatchAllAndOnly);
  EXPECT_TRUE(filter.accepts(QStringLiteral("O-Zr")));
  const RowFilter second(QStringLiteral("C-Fe"), QString(), QStringLiteral("C#Fe-C"), MatchContaining);
  EXPECT_TRUE(second.accepts(QStringLiteral("Ni-C"))) << "Fe, only in the second form, is not looked for";
}

TEST(RowFilters, ComponentsAreTextNotPatterns) {
  // Components are matched as literal text: '*' and brackets carry no pattern meaning, so "K[x]"
  // is found in "K[x]-O".
  EXPECT_FALSE(ValidateContaining(QStringLiteral("Al2O3"), QStringLiteral("A*3")));
  EXPECT_TRUE(ValidateNotContaining(QStringLiteral("Al2O3"), QStringLiteral("[A]l")));
  EXPECT_FALSE(ValidateNotContaining(QStringLiteral("K[x]-O"), QStringLiteral("K[x]")));
}

} // namespace
