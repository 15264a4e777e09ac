#include "data/Database.h"

#include "platform/registry/AppSettings.h"
#include "platform/vb/App.h"
#include "platform/vb/VbError.h"

namespace Module_Main_CD {

QString gConnectionString;
std::unique_ptr<db::Connection> gDBConnection;

QString GetConnectionString() {
  const QString app = QStringLiteral("RUZOZE"), section = QStringLiteral("Database");
  const QString user = reg::GetSetting(app, section, QStringLiteral("WorkgroupUser"), QStringLiteral("VeduzCDUser"));
  const QString password =
      reg::GetSetting(app, section, QStringLiteral("WorkgroupPassword"), QStringLiteral("tarvelq@482_71"));
  // A folder whose name holds ";" is quoted, so that it is read back whole.
  const auto inFolder = [](const QString& file) {
    return db::Connection::connectionStringQuoted(vb::App::Path() + QLatin1Char('/') + file);
  };
  return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;") + QStringLiteral("Data Source=") +
         inFolder(kDatabaseFileName) + QStringLiteral(";") + QStringLiteral("Persist Security Info=False;") +
         QStringLiteral(";User ID=") + user + QStringLiteral(";Password=") + password + QStringLiteral(";") +
         QStringLiteral("Jet OLEDB:System Database=") + inFolder(kWorkgroupFileName);
}

db::Connection& connection() {
  if (!gDBConnection) vb::Raise(vb::err::ObjectNotSet);
  return *gDBConnection;
}

} // namespace Module_Main_CD
