#include "support/DatabaseFixture.h"

#include "data/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "support/TestSupport.h"

namespace datatest {

void openDatabase(const std::function<void(db::DatabaseBuilder&)>& fill) {
  closeConnection();
  {
    db::DatabaseBuilder builder(testsupport::appFolder() + QLatin1Char('/') + Module_Main_CD::kDatabaseFileName);
    fill(builder);
  }
  Module_Main_CD::gDBConnection = std::make_unique<db::Connection>();
  Module_Main_CD::gDBConnection->Open(Module_Main_CD::GetConnectionString());
}

void openFixture(const QString& name) {
  openDatabase([&](db::DatabaseBuilder& builder) {
    builder.execFile(testsupport::sourcePath(QStringLiteral("tests/data/fixtures/") + name + QStringLiteral(".sql")));
  });
}

void closeConnection() { Module_Main_CD::gDBConnection.reset(); }

} // namespace datatest
