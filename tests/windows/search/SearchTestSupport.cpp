/*
 * Builds a test database and lists one column of what a search's queries return. Call
 * openSearchFixture first, because commentaryIds and citations query through Module_Main_CD's
 * connection. Each of them plans the criteria with planSearch and runs a query only when the plan
 * runs it.
 */
#include "SearchTestSupport.h"

#include "data/Queries.h"
#include "platform/db/DatabaseBuilder.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"
#include "windows/search/SearchPlan.h"


namespace searchtest {
namespace {

// A null recordset gives an empty list; otherwise the values come in the order the query returns
// its rows.
QStringList column(Module_Main_CD::RecordsetPtr rows, const QString& field) {
  QStringList values;
  for (; rows && !rows->eof(); rows->MoveNext()) values << db::fieldText(rows->field(field));
  return values;
}

} // namespace

void openSearchFixture(const QString& moreSql) {
  datatest::openDatabase([&](db::DatabaseBuilder& builder) {
    builder.execFile(testsupport::sourcePath(QStringLiteral("data/demo/schema.sql")));
    builder.execFile(testsupport::sourcePath(QStringLiteral("tests/data/fixtures/search.sql")));
    // The extra SQL runs after the schema and the fixture, so it can add rows to the fixture's
    // tables.
    if (!moreSql.isEmpty()) builder.exec(moreSql);
  });
}

QStringList commentaryIds(const search::SearchCriteria& criteria) {
  const search::SearchPlan plan = search::planSearch(criteria);
  if (!plan.runsCommentaries()) return {};
  return column(Module_Main_CD::DB_SearchCommentaries(*plan.commentaries), QStringLiteral("Commentary_ID"));
}

QStringList citations(const search::SearchCriteria& criteria) {
  const search::SearchPlan plan = search::planSearch(criteria);
  if (!plan.runsInfos()) return {};
  return column(Module_Main_CD::DB_SearchInfos(*plan.infos), QStringLiteral("Related_Citation_No"));
}

} // namespace searchtest
