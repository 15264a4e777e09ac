#pragma once
// What the search tests share: the rows a search's queries return.

#include "windows/search/SearchCriteria.h"

#include <QStringList>

namespace searchtest {

// Opens a database of the demo schema holding tests/data/fixtures/search.sql
// and what `moreSql` adds.
void openSearchFixture(const QString& moreSql = QString());

// The Commentary_ID of every row the commentary query returns for the
// criteria (before the row filters), in query order; empty when it does not run.
QStringList commentaryIds(const search::SearchCriteria& criteria);
// The Related_Citation_No of every row the reference query returns.
QStringList citations(const search::SearchCriteria& criteria);

} // namespace searchtest
