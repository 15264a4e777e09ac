/*
 * Tests the sorting of a typed chemical system and the component lookups against databases built
 * from SQL fixtures. Each test opens the "queries" fixture, and some replace it with another.
 * Message boxes are checked through the recorded calls. After every call, whether it worked,
 * failed or hit a database error, the two work tables must be empty.
 */
#include "support/DatabaseFixture.h"
#include "data/ChemicalSystem.h"
#include "data/Database.h"
#include "support/TestSupport.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Module_Main_CD;

namespace {
struct ChemicalSystemTest : testing::Test {
  // Every test starts from the "queries" fixture and ends with the global connection released.
  void SetUp() override { datatest::openFixture(QStringLiteral("queries")); }
  void TearDown() override { datatest::closeConnection(); }

  int rowsIn(const QString& table) {
    // One row with a single count, read as an integer.
    return gDBConnection->OpenRecordset(QStringLiteral("SELECT count(*) FROM ") + table)->field(0).toInt();
  }
  void expectWorkTablesEmpty() {
    EXPECT_EQ(rowsIn(QStringLiteral("Temp_Sort")), 0);
    EXPECT_EQ(rowsIn(QStringLiteral("Temp_Sort_Oxide")), 0);
  }
};
} // namespace

TEST_F(ChemicalSystemTest, Normalisation) {
  // The sorted text joins two orders with '#' when the specific order differs, as "Zr-O" shows.
  // Empty or blank elements drop out.
  const struct { const char* typed; const char* sorted; } cases[] = {
      {"SiO2-CaO", "CaO-SiO2"},
      {"SiO2-Al2O3-CaO", "CaO-Al2O3-SiO2"},
      {"SiO2--CaO", "CaO-SiO2"},         // an empty element is skipped
      {"SiO2- -CaO", "CaO-SiO2"},        // so is one of blanks
      {"Fe-O", "Fe-O"},                  // both orders agree
      {"Zr-O", "O-Zr#Zr-O"},             // the specific order differs
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DB_GetChemicalSystemSorted(QString::fromLatin1(c.typed)), c.sorted) << c.typed;
    expectWorkTablesEmpty();
  }
  // None of the cases above may show a message box.
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(ChemicalSystemTest, UnknownComponentFails) {
  // The element is named as typed. A leading blank is kept, while an element of blanks alone is
  // skipped.
  const struct { const char* typed; const char* shown; } cases[] = {
      {"CaO-Xx", "Chemical component: \"Xx\" is not in the Database!"},
      {"cao-SiO2", "Chemical component: \"cao\" is not in the Database!"}, // case must match
      {"O'Neil-CaO", "Chemical component: \"O'Neil\" is not in the Database!"},
      {"CaO- SiO2", "Chemical component: \" SiO2\" is not in the Database!"},
  };
  for (const auto& c : cases) {
    testsupport::messages().clear();
    EXPECT_EQ(DB_GetChemicalSystemSorted(QString::fromLatin1(c.typed)), "Failed") << c.typed;
    ASSERT_EQ(testsupport::messages().calls.size(), 1u) << c.typed;
    EXPECT_EQ(testsupport::messages().calls[0].prompt, c.shown);
    // The box's style and caption must be exactly these values.
    EXPECT_EQ(testsupport::messages().calls[0].style, 64);
    EXPECT_EQ(testsupport::messages().calls[0].caption, "Veduz CD-Rom");
    expectWorkTablesEmpty();
  }
}

TEST_F(ChemicalSystemTest, LookupsCompareWithExactCase) {
  // Preset to −1, so a lookup that fails is seen to leave it as it was.
  int16_t id = -1;
  EXPECT_TRUE(DB_ExistedInComponentTable(QStringLiteral("O'Brien"), id));
  EXPECT_EQ(id, 7);
  id = -1;
  EXPECT_FALSE(DB_ExistedInComponentTable(QStringLiteral("sio2"), id));
  EXPECT_EQ(id, -1); // unchanged
  EXPECT_TRUE(DB_ExistedInSpecificComponentTable(QStringLiteral("O"), id));
  EXPECT_EQ(id, 1);
  EXPECT_FALSE(DB_ExistedInSpecificComponentTable(QStringLiteral("Fe"), id));
}

// A lookup that fails is the database failure its trap reports, never a
// component missing from the database: no lookup table, a damaged one.
TEST_F(ChemicalSystemTest, AFailedLookupIsADatabaseFailureNotAMissingComponent) {
  const struct {
    const char* name;
    std::function<void()> open;
    const char* cause;
  } cases[] = {
      {"no lookup table", [] { datatest::openFixture(QStringLiteral("empty")); }, "no such table"},
      {"a damaged lookup table",
       [] {
         datatest::openFixture(QStringLiteral("queries"));
         datatest::damageTable(QStringLiteral("ChemComponent_Lookup"));
       },
       "malformed"},
  };
  // Each case opens its own fixture, which closes the connection the fixture set up and rebuilds
  // the file.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::messages().clear();
    c.open();
    EXPECT_EQ(DB_GetChemicalSystemSorted(QStringLiteral("CaO-SiO2")), "Failed");
    ASSERT_EQ(testsupport::messages().calls.size(), 1u) << testsupport::messages().calls[1].prompt.toStdString();
    const QString shown = testsupport::messages().calls[0].prompt;
    EXPECT_TRUE(shown.startsWith("error in DB_ExistedInComponentTable() ")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QLatin1String(c.cause))) << shown.toStdString();
    expectWorkTablesEmpty();
  }
}

// A database another program holds for a moment is waited for.
TEST_F(ChemicalSystemTest, ADatabaseHeldForAMomentIsWaitedFor) {
  // A second connection holds the database for 300 ms while the sort runs. The sort must still
  // succeed, with no message.
  datatest::DatabaseHolder holder(std::chrono::milliseconds(300));
  EXPECT_EQ(DB_GetChemicalSystemSorted(QStringLiteral("SiO2-CaO")), "CaO-SiO2");
  EXPECT_TRUE(testsupport::messages().calls.empty()) << testsupport::messages().calls.front().prompt.toStdString();
  EXPECT_TRUE(holder.held()) << "the other connection held the lock";
}

TEST_F(ChemicalSystemTest, DatabaseErrorIsTrappedAndLeavesTablesEmpty) {
  datatest::openFixture(QStringLiteral("chemical_error"));
  // A trapped error in the sort itself gives an empty string, not the "Failed" of an unknown
  // component.
  EXPECT_EQ(DB_GetChemicalSystemSorted(QStringLiteral("CaO-SiO2")), "");
  ASSERT_EQ(testsupport::messages().calls.size(), 1u);
  EXPECT_TRUE(testsupport::messages().calls[0].prompt.startsWith("error in DB_GetChemicalSystemSorted() "));
  expectWorkTablesEmpty();
  // The next call works on clean tables.
  EXPECT_EQ(DB_GetChemicalSystemSorted(QStringLiteral("SiO2")), "SiO2");
}
