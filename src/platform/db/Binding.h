#pragma once
// Binds values to the "?" placeholders of a prepared statement, in order.
// Whole doubles bind as integers so that they compare with integer keys.

#include <QVariantList>

struct sqlite3_stmt;

namespace db {

// Returns the first SQLite error code, or SQLITE_OK.
int bindValues(sqlite3_stmt* statement, const QVariantList& params);

} // namespace db
