#pragma once
// The pattern rules of LIKE as the original database engine applied them:
// % any run, _ one character, [abc] and ranges [A-z], [!...] negated, all
// without regard to case. Installed on every connection in place of
// SQLite's own like().

#include <QString>

struct sqlite3;

namespace db {

bool jetLike(const QString& text, const QString& pattern);

// Registers like(pattern, text) on a connection.
void installJetLike(sqlite3* handle);

} // namespace db
