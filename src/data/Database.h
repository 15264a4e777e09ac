#pragma once
// The one database connection of the program and its connection string.

#include "platform/db/Connection.h"

#include <QString>
#include <memory>

namespace Module_Main_CD {

// The demo database and the workgroup file, in the application folder.
inline const QString kDatabaseFileName = QStringLiteral("VeduzCD_v3_3_Demo_Encrypted.mdb");
inline const QString kWorkgroupFileName = QStringLiteral("QOR_Infos_v3_3.mdw");

extern QString gConnectionString;
// Opened once at start-up, used by every query, never closed by the program.
extern std::unique_ptr<db::Connection> gDBConnection;

// The connection string: provider, data source, security, workgroup user
// and password, workgroup file. User and password come from the settings
// (application "RUZOZE", section "Database", keys "WorkgroupUser" and
// "WorkgroupPassword"), defaulting to the delivered values.
QString GetConnectionString();

// The connection, or error 91 when none was opened.
db::Connection& connection();

} // namespace Module_Main_CD
