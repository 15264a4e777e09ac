#include "platform/db/Connection.h"

#include "platform/db/Binding.h"
#include "platform/db/JetLike.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Command.h"
#include "platform/vb/VbError.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFileInfo>
#include <sqlite3.h>
#include <thread>

namespace db {
namespace {

const QString kSource = QStringLiteral("SQLite database engine");
std::chrono::milliseconds busyWaitLimit(5000);
// A command's scope: whether one is alive, and whether it has found the
// database busy.
bool inCommand = false;
bool commandFoundBusy = false;

// The database held by another program, told to the user as it is.
[[noreturn]] void raiseBusy() {
  commandFoundBusy = inCommand;
  throw vb::VbError::toldAsItIs(
      errDatabaseBusy,
      QStringLiteral("The database is busy: another program is using it. Please try again in a moment."), kSource);
}

[[noreturn]] void raiseSqlite(sqlite3* handle, int number) {
  if (handle && (sqlite3_errcode(handle) & 0xFF) == SQLITE_BUSY) raiseBusy();
  vb::Raise(number, QString::fromUtf8(handle ? sqlite3_errmsg(handle) : "out of memory"), kSource);
}

// Runs a call into the database again while another program holds it, up
// to the wait's limit; its last result. The wait is not left to the
// database's own busy handler, as it would keep the windows from painting:
// between tries they paint. The wait is a command of its own, or part of
// the one that runs it: no other command starts inside it, and a window
// closed meanwhile closes after the command.
template <class Call>
int whileBusy(Call&& call) {
  int rc = call();
  if (rc != SQLITE_BUSY) return rc;
  QElapsedTimer waited;
  waited.start();
  const vb::Command waiting;
  while (rc == SQLITE_BUSY && waited.elapsed() < busyWaitLimit.count()) {
    vb::Command::runEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    rc = call();
  }
  return rc;
}

sqlite3_stmt* prepare(sqlite3* handle, const QString& sql, const QVariantList& params) {
  if (!handle) vb::Raise(errConnectionClosed, QStringLiteral("Operation is not allowed when the object is closed."),
                         QStringLiteral("ADODB.Connection"));
  if (commandFoundBusy) raiseBusy();
  const QByteArray text = sql.toUtf8();
  sqlite3_stmt* statement = nullptr;
  if (whileBusy([&] { return sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &statement, nullptr); }) !=
      SQLITE_OK)
    raiseSqlite(handle, errCommandFailure);
  if (!statement) vb::Raise(errCommandFailure, QStringLiteral("The command text holds no statement."), kSource);
  if (sqlite3_bind_parameter_count(statement) != int(params.size())) {
    sqlite3_finalize(statement);
    vb::Raise(errCommandFailure, QStringLiteral("No value given for one or more required parameters."), kSource);
  }
  if (bindValues(statement, params) != SQLITE_OK) {
    sqlite3_finalize(statement);
    raiseSqlite(handle, errCommandFailure);
  }
  return statement;
}

} // namespace

void setBusyWaitLimit(std::chrono::milliseconds limit) { busyWaitLimit = limit; }

BusyOnce::BusyOnce() : owner_(!inCommand) { inCommand = true; }

BusyOnce::~BusyOnce() {
  if (owner_) inCommand = commandFoundBusy = false;
}

bool BusyOnce::found() const { return commandFoundBusy; }

Connection::Connection() = default;

Connection::~Connection() { Close(); }

QString Connection::connectionStringValue(const QString& connectionString, const QString& key) {
  const QString& s = connectionString;
  for (qsizetype at = 0; at < s.size();) {
    const qsizetype eq = s.indexOf(QLatin1Char('='), at), semicolon = s.indexOf(QLatin1Char(';'), at);
    if (eq < 0) break;
    if (semicolon >= 0 && semicolon < eq) { // a part without "="
      at = semicolon + 1;
      continue;
    }
    const QString name = s.mid(at, eq - at).trimmed();
    qsizetype v = eq + 1;
    while (v < s.size() && s[v].isSpace()) ++v;
    QString value;
    if (v < s.size() && (s[v] == QLatin1Char('"') || s[v] == QLatin1Char('\''))) {
      const QChar quote = s[v];
      for (++v; v < s.size(); ++v) {
        if (s[v] != quote) value += s[v];
        else if (v + 1 < s.size() && s[v + 1] == quote) value += s[++v];
        else break;
      }
      const qsizetype end = s.indexOf(QLatin1Char(';'), v);
      at = end < 0 ? s.size() : end + 1;
    } else {
      const qsizetype end = s.indexOf(QLatin1Char(';'), v);
      value = s.mid(v, end < 0 ? -1 : end - v).trimmed();
      at = end < 0 ? s.size() : end + 1;
    }
    if (name.compare(key, Qt::CaseInsensitive) == 0) return value;
  }
  return QString();
}

QString Connection::connectionStringQuoted(const QString& value) {
  const bool plain = !value.contains(QLatin1Char(';')) && !value.startsWith(QLatin1Char('"')) &&
                     !value.startsWith(QLatin1Char('\'')) && value.trimmed() == value;
  if (plain) return value;
  return QLatin1Char('"') + QString(value).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

void Connection::Open(const QString& connectionString) {
  if (!connectionString.isEmpty()) ConnectionString = connectionString;
  Close();
  const QString path = connectionStringValue(ConnectionString, QStringLiteral("Data Source"));
  if (path.isEmpty() || !QFileInfo(path).isFile())
    vb::Raise(errProviderFailure, QStringLiteral("Could not find file '%1'.").arg(path), kSource);
  sqlite3* handle = nullptr;
  const QByteArray file = QFileInfo(path).absoluteFilePath().toUtf8();
  const int rc = sqlite3_open_v2(file.constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
  if (rc != SQLITE_OK) {
    const QString message = QString::fromUtf8(handle ? sqlite3_errmsg(handle) : "out of memory");
    sqlite3_close_v2(handle);
    vb::Raise(errProviderFailure, message, kSource);
  }
  // A file that is not a database fails on first use; find out now.
  try {
    sqlite3_finalize(prepare(handle, QStringLiteral("SELECT count(*) FROM sqlite_schema"), {}));
  } catch (const vb::VbError& e) {
    sqlite3_close_v2(handle);
    if (e.isToldAsItIs()) throw;
    vb::Raise(errProviderFailure, e.description(), kSource);
  }
  // The file is read, not mapped: the searches read indexes of some
  // megabytes, and a mapping paid a page fault for each of their pages on
  // the first search after opening (four times the reading). The work
  // tables of a search live in memory, as they are written on every search.
  sqlite3_exec(handle, "PRAGMA temp_store = MEMORY;", nullptr, nullptr, nullptr);
  installJetLike(handle);
  handle_ = handle;
}

void Connection::Close() {
  if (handle_) sqlite3_close_v2(handle_);
  handle_ = nullptr;
}

int Connection::Execute(const QString& sql, const QVariantList& params) {
  sqlite3_stmt* statement = prepare(handle_, sql, params);
  int rc = whileBusy([&] { return sqlite3_step(statement); });
  while (rc == SQLITE_ROW) rc = sqlite3_step(statement);
  sqlite3_finalize(statement);
  if (rc != SQLITE_DONE) raiseSqlite(handle_, errProviderFailure);
  return sqlite3_changes(handle_);
}

std::unique_ptr<Recordset> Connection::OpenRecordset(const QString& sql, const QVariantList& params) {
  sqlite3_stmt* statement = prepare(handle_, sql, params);
  std::unique_ptr<Recordset> rs(new Recordset(handle_, statement));
  rs->MoveFirst();
  return rs;
}

void Connection::BeginTrans() { Execute(QStringLiteral("BEGIN")); }
void Connection::CommitTrans() { Execute(QStringLiteral("COMMIT")); }
void Connection::RollbackTrans() {
  if (handle_ && !sqlite3_get_autocommit(handle_)) Execute(QStringLiteral("ROLLBACK"));
}

Recordset::Recordset(sqlite3* handle, sqlite3_stmt* statement) : handle_(handle), statement_(statement) {
  const int n = sqlite3_column_count(statement);
  for (int i = 0; i < n; ++i) names_ << QString::fromUtf8(sqlite3_column_name(statement, i));
}

Recordset::~Recordset() { Close(); }

void Recordset::Close() {
  if (statement_) sqlite3_finalize(statement_);
  statement_ = nullptr;
  bof_ = eof_ = true;
}

// The first row is waited for while another program holds the database;
// once rows are read the database is the recordset's to read.
void Recordset::step(bool first) {
  const int rc = first ? whileBusy([&] { return sqlite3_step(statement_); }) : sqlite3_step(statement_);
  if (rc == SQLITE_DONE) {
    eof_ = true;
    return;
  }
  if (rc != SQLITE_ROW) raiseSqlite(handle_, errProviderFailure);
}

void Recordset::MoveFirst() {
  if (!statement_) vb::Raise(errConnectionClosed, QStringLiteral("Operation is not allowed when the object is closed."),
                             QStringLiteral("ADODB.Recordset"));
  sqlite3_reset(statement_);
  eof_ = false;
  step(true);
  bof_ = eof_; // an empty result is at both ends
}

void Recordset::MoveNext() {
  if (eof_ || !statement_)
    vb::Raise(errNoCurrentRecord,
              QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. Requested operation "
                             "requires a current record."),
              QStringLiteral("ADODB.Recordset"));
  bof_ = false;
  step(false);
}

QString Recordset::fieldName(int index) const {
  if (index < 0 || index >= int(names_.size()))
    vb::Raise(errItemNotFound,
              QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal."),
              QStringLiteral("ADODB.Fields"));
  return names_[index];
}

void Recordset::requireCurrent(int index) const {
  if (index < 0 || index >= int(names_.size())) fieldName(index);
  if (bof_ || eof_)
    vb::Raise(errNoCurrentRecord,
              QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. Requested operation "
                             "requires a current record."),
              QStringLiteral("ADODB.Field"));
}

QString Recordset::text(int index) const {
  requireCurrent(index);
  const auto bytes = [&] { return sqlite3_column_bytes(statement_, index); };
  switch (sqlite3_column_type(statement_, index)) {
  case SQLITE_INTEGER: return QString::number(qlonglong(sqlite3_column_int64(statement_, index)));
  case SQLITE_FLOAT: return vb::CStr(sqlite3_column_double(statement_, index));
  case SQLITE_TEXT: return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement_, index)), bytes());
  case SQLITE_BLOB: return QString::fromLatin1(reinterpret_cast<const char*>(sqlite3_column_blob(statement_, index)), bytes());
  default: return QString(); // Null
  }
}

QVariant Recordset::field(int index) const {
  requireCurrent(index);
  // Read from the statement when asked for: a row that is passed over costs nothing.
  switch (sqlite3_column_type(statement_, index)) {
  case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(statement_, index)));
  case SQLITE_FLOAT: return QVariant(sqlite3_column_double(statement_, index));
  case SQLITE_TEXT:
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement_, index)),
                             sqlite3_column_bytes(statement_, index));
  case SQLITE_BLOB:
    return QByteArray(reinterpret_cast<const char*>(sqlite3_column_blob(statement_, index)),
                      sqlite3_column_bytes(statement_, index));
  default: return QVariant(); // Null
  }
}

QVariant Recordset::field(const QString& name) const {
  for (int i = 0; i < int(names_.size()); ++i)
    if (names_[i].compare(name, Qt::CaseInsensitive) == 0) return field(i);
  return field(-1);
}

QString fieldText(const QVariant& value) {
  if (value.isNull() || !value.isValid()) return QString();
  switch (value.typeId()) {
  case QMetaType::Double: return vb::CStr(value.toDouble());
  case QMetaType::QByteArray: return QString::fromLatin1(value.toByteArray());
  default: return value.toString();
  }
}

bool sameTextKey(const QString& a, const QString& b) {
  if (a.size() != b.size()) return false;
  const auto fold = [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? QChar(c.unicode() + 32) : c; };
  for (qsizetype i = 0; i < a.size(); ++i)
    if (fold(a[i]) != fold(b[i])) return false;
  return true;
}

} // namespace db
