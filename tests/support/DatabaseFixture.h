#pragma once
// Opens the program's connection on a fixture database in the test's
// application folder, as the start-up opens it on the demo database.

#include "platform/db/DatabaseBuilder.h"

#include <QString>
#include <chrono>
#include <functional>
#include <thread>

namespace datatest {

// Builds tests/data/fixtures/<name>.sql into the application folder under
// the database's file name and opens gDBConnection on it.
void openFixture(const QString& name);
// The same with a database that `fill` builds.
void openDatabase(const std::function<void(db::DatabaseBuilder&)>& fill);
// The same with a copy of a database file built elsewhere (the demo database).
void openCopyOf(const QString& databaseFile);
void closeConnection();

// Overwrites the first page of a table of the open database with bytes
// that are no page, and opens the connection again: reading the table
// finds the database damaged ("malformed").
void damageTable(const QString& table);

// Another program changing the open database (the program reads it only):
// runs the SQL on a connection of its own.
void changeDatabase(const QString& sql);

// Another program holding the open database: a second connection takes
// the exclusive lock before the constructor returns (held() says whether
// it could) and lets it go after `duration`, from a thread of its own.
// While it lives, a statement waits `limit` for a database that another
// program holds, instead of the program's five seconds.
class BusyWaitLimit {
public:
  explicit BusyWaitLimit(std::chrono::milliseconds limit);
  ~BusyWaitLimit();
  BusyWaitLimit(const BusyWaitLimit&) = delete;
  BusyWaitLimit& operator=(const BusyWaitLimit&) = delete;
};

class DatabaseHolder {
public:
  explicit DatabaseHolder(std::chrono::milliseconds duration);
  ~DatabaseHolder();
  DatabaseHolder(const DatabaseHolder&) = delete;
  DatabaseHolder& operator=(const DatabaseHolder&) = delete;
  bool held() const { return held_; }

private:
  std::thread thread_;
  bool held_ = false;
};

} // namespace datatest
