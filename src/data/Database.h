#pragma once
// The one database connection of the program and its connection string.

#include "platform/db/Connection.h"
#include "platform/vb/Trap.h"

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

// Opens gDBConnection on gConnectionString. A database that cannot be
// opened (missing, empty, damaged, busy, not a Veduz database: one that
// lacks a table or a column the program reads, or holds values of another
// kind in them) is told once, with where it was looked for and why, and
// logged under `site`; the connection stays closed, and the commands that
// need it try it again with DatabaseReady.
void OpenDatabase(const vb::TrapSite& site);
// Whether the database is open.
bool DatabaseOpen();
// Whether the database is open, or opens now: one that could not be opened
// at start (busy for a moment, replaced since) is tried again, quietly; a
// command that finds it still missing says so with TellNoDatabase.
bool DatabaseReady();
// The one message of a command that needs the database when it is not open.
void TellNoDatabase();

} // namespace Module_Main_CD
