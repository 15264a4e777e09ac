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
  const QString folder = vb::App::Path();
  return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;") + QStringLiteral("Data Source=") + folder +
         QLatin1Char('/') + kDatabaseFileName + QStringLiteral(";") + QStringLiteral("Persist Security Info=False;") +
         QStringLiteral(";User ID=") + user + QStringLiteral(";Password=") + password + QStringLiteral(";") +
         QStringLiteral("Jet OLEDB:System Database=") + folder + QLatin1Char('/') + kWorkgroupFileName;
}

db::Connection& connection() {
  if (!gDBConnection) vb::Raise(vb::err::ObjectNotSet);
  return *gDBConnection;
}

} // namespace Module_Main_CD
