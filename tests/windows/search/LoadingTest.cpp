// The walk over a query's rows: one result row per commentary or
// reference, repeats and Null identifiers, Null cells, filtered rows.

#include "data/Database.h"
#include "support/DatabaseFixture.h"
#include "windows/search/ResultLoading.h"
#include "windows/search/SearchCriteria.h"

#include <gtest/gtest.h>

using namespace search;

namespace {

struct Loading : testing::Test {
  void SetUp() override {
    datatest::openDatabase([](db::DatabaseBuilder&) {});
  }
  void TearDown() override { datatest::closeConnection(); }

  // Rows shaped as the commentary query's: id, system, authors; the other
  // cells follow from the id.
  std::unique_ptr<db::Recordset> commentaries(const QString& values, const QString& where = QStringLiteral("1")) {
    return Module_Main_CD::connection().OpenRecordset(
        QStringLiteral("SELECT column1 AS Commentary_ID, 'V' || column1 AS VIVI_Volume_No, 'F' || column1 AS "
                       "VIVI_Fig_No, column2 AS Sorted_Chemical_System, column3 AS AuthorNames_forSearch, NULL AS "
                       "PubYears_forSearch FROM (VALUES ") +
        values + QStringLiteral(") WHERE ") + where);
  }
  std::unique_ptr<db::Recordset> infos(const QString& values) {
    return Module_Main_CD::connection().OpenRecordset(
        QStringLiteral("SELECT column1 AS Related_Citation_No, 'INFO' AS VIVI_Volume_No, '' AS VIVI_Fig_No, column2 "
                       "AS Sorted_Chemical_System, column3 AS AuthorNames_forSearch, '1964' AS PubYears_forSearch "
                       "FROM (VALUES ") +
        values + QStringLiteral(")"));
  }
  int load(db::Recordset& rows, const RowFilter& filter, bool info = false) {
    listed.clear();
    const auto add = [&](const ResultRow& row) { listed.push_back(row); };
    return info ? loadInfoRows(rows, filter, add) : loadCommentaryRows(rows, filter, add);
  }
  QStringList keys() const {
    QStringList k;
    for (const ResultRow& row : listed) k << row.key;
    return k;
  }

  const RowFilter everything{QString(), QString(), QString(), MatchContaining};
  std::vector<ResultRow> listed;
};

TEST_F(Loading, OneRowPerCommentary) {
  auto rows = commentaries(QStringLiteral("(5, 'Cu-Ni', 'first'), (5, 'Cu-Ni', 'second'), (5, 'Cu-Ni', 'third'), "
                                          "(7, 'Fe-O', 'A. Muan')"));
  EXPECT_EQ(load(*rows, everything), 2);
  EXPECT_EQ(keys(), (QStringList{"KEY_5", "KEY_7"}));
  EXPECT_EQ(listed[0].authors, "first") << "the first accepted row gives the cells";
  EXPECT_EQ(listed[1].volume, "V7");
  EXPECT_EQ(listed[1].figNo, "F7");
  EXPECT_EQ(listed[1].years, "") << "Null cells are empty";
}

TEST_F(Loading, ARefusedRowLeavesItsCommentaryToTheNext) {
  const RowFilter noOxygen(QString(), QStringLiteral("O"), QString(), MatchContaining);
  auto rows = commentaries(QStringLiteral("(5, 'Fe-O', 'refused'), (5, 'Cu-Ni', 'accepted'), (6, NULL, 'no system')"));
  EXPECT_EQ(load(*rows, noOxygen), 1);
  ASSERT_EQ(keys(), (QStringList{"KEY_5"}));
  EXPECT_EQ(listed[0].authors, "accepted");
}

TEST_F(Loading, NullAndZeroIdentifiers) {
  // Nothing accepted before: a Null or 0 id counts as a repeat of the start value.
  auto first = commentaries(QStringLiteral("(NULL, 'Cu-Ni', 'a'), (0, 'Cu-Ni', 'b'), (3, 'Cu-Ni', 'c')"));
  EXPECT_EQ(load(*first, everything), 1);
  EXPECT_EQ(keys(), (QStringList{"KEY_3"}));
  // After another id it is listed with the key of 0.
  auto later = commentaries(QStringLiteral("(-1, 'Cu-Ni', 'a'), (NULL, 'Cu-Ni', 'b')"));
  EXPECT_EQ(load(*later, everything), 2);
  EXPECT_EQ(keys(), (QStringList{"KEY_-1", "KEY_0"}));
}

// The database compares citation numbers without regard to case: rows of
// "R-1" and "r-1" arrive side by side in any order and are one reference.
TEST_F(Loading, ReferencesKeyedByTheirCitation) {
  auto rows = infos(QStringLiteral("(NULL, 'Cu-Ni', 'x'), ('R-1', 'Fe-O', 'a'), ('r-1', 'Cu-Ni', 'b'), "
                                   "('R-1', 'Cu-Ni', 'c'), ('7', 'Cu-Ni', 'd')"));
  EXPECT_EQ(load(*rows, everything, true), 3);
  EXPECT_EQ(keys(), (QStringList{"KEY_Info_0", "KEY_Info_R-1", "KEY_Info_7"}));
  EXPECT_EQ(listed[1].system, "Fe-O") << "the first row of the reference gives the cells";
  EXPECT_EQ(listed[1].volume, "INFO");
  EXPECT_EQ(listed[1].figNo, "");
}

TEST_F(Loading, NoRowsNoItems) {
  auto rows = commentaries(QStringLiteral("(1, 'Cu-Ni', 'y')"), QStringLiteral("0"));
  EXPECT_EQ(load(*rows, everything), 0);
  EXPECT_TRUE(listed.empty());
}

TEST_F(Loading, CountsPastTheSixteenBitRange) {
  auto rows = Module_Main_CD::connection().OpenRecordset(QStringLiteral(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 33000) "
      "SELECT i AS Commentary_ID, '01' AS VIVI_Volume_No, '' AS VIVI_Fig_No, 'Cu-Ni' AS Sorted_Chemical_System, "
      "NULL AS AuthorNames_forSearch, NULL AS PubYears_forSearch FROM n"));
  EXPECT_EQ(load(*rows, everything), 33000);
}

} // namespace
