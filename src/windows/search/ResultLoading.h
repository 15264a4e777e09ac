#pragma once
// The walk over a search query's rows: each row the filters accept becomes
// one result row, except a repeat of the row accepted just before (the
// queries deliver the rows of one commentary or reference side by side).

#include "platform/db/Connection.h"
#include "windows/search/ResultRows.h"
#include "windows/search/RowFilters.h"

#include <functional>

namespace search {

using AddResultRow = std::function<void(const ResultRow&)>;

// Rows of the commentary query, keyed by Commentary_ID (Null as 0); returns
// how many it added.
int loadCommentaryRows(db::Recordset& rows, const RowFilter& filter, const AddResultRow& add);
// Rows of the information query, keyed by Related_Citation_No (Null as "0");
// citations that differ only in the case of their letters are one reference.
int loadInfoRows(db::Recordset& rows, const RowFilter& filter, const AddResultRow& add);

} // namespace search
