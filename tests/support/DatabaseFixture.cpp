#include "support/DatabaseFixture.h"

#include "data/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "support/TestSupport.h"

#include <QFile>

namespace datatest {
namespace {

QString databasePath() { return testsupport::appFolder() + QLatin1Char('/') + Module_Main_CD::kDatabaseFileName; }

void openConnection() {
  Module_Main_CD::gDBConnection = std::make_unique<db::Connection>();
  Module_Main_CD::gDBConnection->Open(Module_Main_CD::GetConnectionString());
}

} // namespace

void openDatabase(const std::function<void(db::DatabaseBuilder&)>& fill) {
  closeConnection();
  {
    db::DatabaseBuilder builder(databasePath());
    fill(builder);
  }
  openConnection();
}

void openCopyOf(const QString& databaseFile) {
  closeConnection();
  QFile::remove(databasePath());
  if (!QFile::copy(databaseFile, databasePath())) vb::Raise(75, QStringLiteral("cannot copy ") + databaseFile);
  QFile(databasePath()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  openConnection();
}

void openFixture(const QString& name) {
  openDatabase([&](db::DatabaseBuilder& builder) {
    builder.execFile(testsupport::sourcePath(QStringLiteral("tests/data/fixtures/") + name + QStringLiteral(".sql")));
  });
}

void closeConnection() { Module_Main_CD::gDBConnection.reset(); }

} // namespace datatest
