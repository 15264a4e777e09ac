/*
 * Builds the database file in the test application folder from a named SQL fixture and connects
 * the program's global connection to it. closeConnection releases that connection again.
 */
#include "DataTestSupport.h"

#include "data/Database.h"
#include "data/ErrorLog.h"
#include "platform/db/DatabaseBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace datatest {

void openFixture(const QString& name) {
  // The old connection goes first, so the builder works on the file with no connection open on it.
  closeConnection();
  {
    // The builder's scope ends before the connection opens.
    db::DatabaseBuilder builder(testsupport::appFolder() + QLatin1Char('/') + Module_Main_CD::kDatabaseFileName);
    builder.execFile(testsupport::sourcePath(QStringLiteral("tests/data/fixtures/") + name + QStringLiteral(".sql")));
  }
  Module_Main_CD::gDBConnection = std::make_unique<db::Connection>();
  Module_Main_CD::gDBConnection->Open(Module_Main_CD::GetConnectionString());
}

void closeConnection() { Module_Main_CD::gDBConnection.reset(); }

namespace {
// Every trap of this test program logs through the program's error log.
struct LogEnvironment : testing::Environment {
  void SetUp() override { Module_Main_CD::installErrorLog(); }
};
// Registered during static initialisation, so the log is installed before the first test runs.
[[maybe_unused]] testing::Environment* const logEnvironment = testing::AddGlobalTestEnvironment(new LogEnvironment);
} // namespace

} // namespace datatest
