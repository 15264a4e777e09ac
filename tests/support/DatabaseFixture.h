#pragma once
// Opens the program's connection on a fixture database in the test's
// application folder, as the start-up opens it on the demo database.

#include "platform/db/DatabaseBuilder.h"

#include <QString>
#include <functional>

namespace datatest {

// Builds tests/data/fixtures/<name>.sql into the application folder under
// the database's file name and opens gDBConnection on it.
void openFixture(const QString& name);
// The same with a database that `fill` builds.
void openDatabase(const std::function<void(db::DatabaseBuilder&)>& fill);
// The same with a copy of a database file built elsewhere (the demo database).
void openCopyOf(const QString& databaseFile);
void closeConnection();

} // namespace datatest
