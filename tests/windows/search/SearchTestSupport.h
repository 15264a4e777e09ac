#pragma once
// What the search tests share: the rows a search's queries return, and the
// answering of the modal dialogs a window opens.

#include "windows/search/SearchCriteria.h"

#include <QStringList>
#include <functional>

class QWidget;

namespace searchtest {

// Opens a database of the demo schema holding tests/data/fixtures/search.sql.
void openSearchFixture();

// The Commentary_ID of every row the commentary query returns for the
// criteria (before the row filters), in query order; empty when it does not run.
QStringList commentaryIds(const search::SearchCriteria& criteria);
// The Related_Citation_No of every row the reference query returns.
QStringList citations(const search::SearchCriteria& criteria);

// Runs `action` on the next modal dialog as soon as it shows (inside the
// modal loop that shows it). A dialog still open after five seconds fails
// the test and is closed, so no test hangs.
void whenModalShown(const std::function<void(QWidget&)>& action);

} // namespace searchtest
