// The search queries of every kind of search read an index that holds the
// columns they test and list, never the commentary table itself: its rows
// carry the RTF bodies, so a scan of the table reads the whole database.
// Checked on the demo database, whose indexes the schema script builds.

#include "data/Database.h"
#include "data/Queries.h"
#include "support/DatabaseFixture.h"
#include "windows/search/SearchPlan.h"

#include <gtest/gtest.h>

using namespace search;

namespace {

// The lines of SQLite's plan for a query with its values bound.
QStringList queryPlan(const db::SqlFragment& query) {
  QStringList lines;
  auto rows = Module_Main_CD::connection().OpenRecordset(QStringLiteral("EXPLAIN QUERY PLAN ") + query.text,
                                                         query.params);
  for (; !rows->eof(); rows->MoveNext()) lines << rows->field(QStringLiteral("detail")).toString();
  return lines;
}

// A step that reads a table's rows: a scan or search that names no
// covering index.
bool readsTableRows(const QString& line) {
  return (line.startsWith(QLatin1String("SCAN ")) || line.startsWith(QLatin1String("SEARCH "))) &&
         !line.contains(QLatin1String("COVERING INDEX"));
}

struct QueryPlan : testing::Test {
  void SetUp() override { datatest::openCopyOf(QStringLiteral(VEDUZ_APP_DIR "/VeduzCD_v3_3_Demo_Encrypted.mdb")); }
  void TearDown() override { datatest::closeConnection(); }
};

TEST_F(QueryPlan, EverySearchReadsOnlyIndexes) {
  const struct {
    const char* what;
    std::function<void(SearchCriteria&)> fill;
  } cases[] = {
      {"nothing filled", [](SearchCriteria&) {}},
      {"equals", [](SearchCriteria& c) { c.chemMatchMode = MatchEqual, c.chemSystem = "SiO2-Al2O3"; }},
      {"all and only", [](SearchCriteria& c) { c.chemMatchMode = MatchAllAndOnly, c.chemSystem = "Si-Ge"; }},
      {"any but nothing else", [](SearchCriteria& c) { c.chemMatchMode = MatchAnyAndNoElse, c.chemSystem = "Bi-Sb"; }},
      {"containing", [](SearchCriteria& c) { c.chemSystem = "Zn"; }},
      {"author", [](SearchCriteria& c) { c.author = "Roy"; }},
      {"year range", [](SearchCriteria& c) { c.yearFrom = "1950", c.yearTo = "1970"; }},
      {"one year", [](SearchCriteria& c) { c.yearTo = "2004"; }},
      {"language", [](SearchCriteria& c) { c.languageIndex = 1, c.languageId = 2; }},
      {"volume", [](SearchCriteria& c) { c.volumeIndex = 1, c.volume = "01"; }},
      {"figure number", [](SearchCriteria& c) { c.figNo = "304b"; }},
      {"volume and figure", [](SearchCriteria& c) { c.volumeIndex = 3, c.volume = "03", c.figNo = "304"; }},
      {"equals, references too",
       [](SearchCriteria& c) { c.chemMatchMode = MatchEqual, c.chemSystem = "SiO2-Al2O3", c.includeInfo = true; }},
      {"containing, references too", [](SearchCriteria& c) { c.chemSystem = "SiO2", c.includeInfo = true; }},
      {"author, references too", [](SearchCriteria& c) { c.author = "McMurdie", c.includeInfo = true; }},
      {"language, references too", [](SearchCriteria& c) { c.languageIndex = 1, c.languageId = 1, c.includeInfo = true; }},
      {"volume INFO", [](SearchCriteria& c) { c.volumeIndex = 5, c.volume = kInfoVolume; }},
  };
  for (const auto& c : cases) {
    SearchCriteria criteria;
    c.fill(criteria);
    const SearchPlan plan = planSearch(criteria);
    QList<db::SqlFragment> queries;
    if (plan.runsCommentaries()) queries << Module_Main_CD::SearchCommentariesCommand(*plan.commentaries);
    if (plan.runsInfos()) queries << Module_Main_CD::SearchInfosCommand(*plan.infos);
    ASSERT_FALSE(queries.isEmpty()) << c.what;
    for (const db::SqlFragment& query : queries) {
      const QStringList plan = queryPlan(query);
      for (const QString& line : plan)
        EXPECT_FALSE(readsTableRows(line)) << c.what << ": " << plan.join(QStringLiteral(" | ")).toStdString();
    }
  }
}

} // namespace
