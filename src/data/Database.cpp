/*
 * Holds the program's one database connection and the connection string it is opened with.
 * tryOpening replaces gDBConnection, opens it, and rejects a file that has no tables or that
 * notAVeduzDatabase objects to. It keeps the reason in a static string, which noDatabaseText adds
 * to the user's message together with the path that was looked at. OpenDatabase is the start's
 * attempt and tells the user when it fails. DatabaseReady tries again without telling, and only
 * once gConnectionString has been set.
 */
#include "data/Database.h"

#include "data/DatabaseShape.h"
#include "platform/registry/AppSettings.h"
#include "platform/ui/MessageBox.h"
#include "platform/vb/App.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace Module_Main_CD {

QString gConnectionString;
std::unique_ptr<db::Connection> gDBConnection;

QString GetConnectionString() {
  const QString app = QStringLiteral("RUZOZE"), section = QStringLiteral("Database");
  // The user name and password come from the settings, with built-in values used when none is
  // stored.
  const QString user = reg::GetSetting(app, section, QStringLiteral("WorkgroupUser"), QStringLiteral("VeduzCDUser"));
  const QString password =
      reg::GetSetting(app, section, QStringLiteral("WorkgroupPassword"), QStringLiteral("tarvelq@482_71"));
  // A folder whose name holds ";" is quoted, so that it is read back whole.
  const auto inFolder = [](const QString& file) {
    // Both the database and the workgroup file are looked for in the program's own folder.
    return db::Connection::connectionStringQuoted(vb::App::Path() + QLatin1Char('/') + file);
  };
  return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;") + QStringLiteral("Data Source=") +
         inFolder(kDatabaseFileName) + QStringLiteral(";") + QStringLiteral("Persist Security Info=False;") +
         QStringLiteral(";User ID=") + user + QStringLiteral(";Password=") + password + QStringLiteral(";") +
         QStringLiteral("Jet OLEDB:System Database=") + inFolder(kWorkgroupFileName);
}

db::Connection& connection() {
  // Without a connection, callers get a trappable Object-not-set error instead of a reference.
  if (!gDBConnection) vb::Raise(vb::err::ObjectNotSet);
  return *gDBConnection;
}

namespace {

// Why the database could not be opened, as the opening said.
QString& openingFailure() {
  // Cleared by each successful open, so a later message never carries an old reason.
  static QString why;
  return why;
}

QString noDatabaseText(const QString& first) {
  QString text = first;
  const QString path = db::Connection::connectionStringValue(gConnectionString, QStringLiteral("Data Source"));
  if (!path.isEmpty()) text += QStringLiteral("\r\nIt was looked for at:\r\n") + QDir::toNativeSeparators(path);
  if (!openingFailure().isEmpty()) text += QStringLiteral("\r\nWhy: ") + openingFailure();
  return text;
}

// Opens gDBConnection on gConnectionString and checks that the file is a
// Veduz database; the error when it is not open, kept as why.
std::optional<vb::VbError> tryOpening() {
  // Each try starts from a new connection object and discards any earlier one.
  gDBConnection = std::make_unique<db::Connection>();
  gDBConnection->ConnectionString = gConnectionString;
  try {
    gDBConnection->Open();
    // An empty file opens as a database without tables.
    if (gDBConnection->OpenRecordset(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type = 'table'"))
            ->field(0)
            .toInt() == 0)
      vb::Raise(db::errProviderFailure, QStringLiteral("The file holds no database tables."));
    const QString notOurs = notAVeduzDatabase(*gDBConnection);
    if (!notOurs.isEmpty())
      vb::Raise(db::errProviderFailure, QStringLiteral("The file is not a Veduz database: ") + notOurs + QLatin1Char('.'));
    openingFailure().clear();
    return std::nullopt;
  } catch (...) {
    const vb::VbError e = vb::currentError();
    gDBConnection->Close();
    const QString path = db::Connection::connectionStringValue(gConnectionString, QStringLiteral("Data Source"));
    // A missing file is reported in plain words rather than with the provider's own message.
    openingFailure() = QFileInfo::exists(path) ? e.description() : QStringLiteral("No file of that name is there.");
    return e;
  }
}

} // namespace

void OpenDatabase(const vb::TrapSite& site) {
  if (const std::optional<vb::VbError> failure = tryOpening()) {
    // The error is only logged here, because the message box below tells the user the path and the
    // reason.
    vb::reportTrap(site.logOnly(), *failure);
    ui::MsgBox(noDatabaseText(QStringLiteral("The database could not be opened: searching, commentaries and "
                                             "diagrams from it are not available.")),
               ui::vbExclamation, QStringLiteral("Veduz CD-Rom"));
  }
}

bool DatabaseReady() {
  if (DatabaseOpen()) return true;
  // Tried again only where the start tried it (and said why it failed).
  return !gConnectionString.isEmpty() && !tryOpening();
}

bool DatabaseOpen() { return gDBConnection && gDBConnection->isOpen(); }

void TellNoDatabase() {
  ui::MsgBox(noDatabaseText(QStringLiteral("This needs the database, which could not be opened.")), ui::vbExclamation,
             QStringLiteral("Veduz CD-Rom"));
}

} // namespace Module_Main_CD
