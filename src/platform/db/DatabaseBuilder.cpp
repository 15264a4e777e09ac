/*
 * Builds a fresh SQLite file from scripts: the constructor deletes any file at the path, creates a
 * new writable database with syncing off, installs the like function and registers readfile and
 * textfile with the builder itself as their user data. exec runs a whole script, execFile reads a
 * file and passes it to exec, and execBound runs one statement with bound values. All of them
 * report failure as a VbError, and once close has run exec and execBound raise 3709.
 */
#include "platform/db/DatabaseBuilder.h"

#include "platform/db/Binding.h"
#include "platform/db/JetLike.h"
#include "platform/vb/VbError.h"

#include <QFile>
#include <sqlite3.h>

namespace db {
namespace {

const QString kSource = QStringLiteral("DatabaseBuilder");

void fileFunction(sqlite3_context* context, int, sqlite3_value** argv, bool asText) {
  // The builder was given as user data when the functions were registered, so the file root is
  // read at each call: a setFileRoot made after construction still applies.
  const auto* builder = static_cast<const DatabaseBuilder*>(sqlite3_user_data(context));
  const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])));
  QFile file(builder->fileRoot() + QLatin1Char('/') + name);
  if (!file.open(QIODevice::ReadOnly)) {
    const QByteArray message = ("cannot read " + file.fileName()).toUtf8();
    sqlite3_result_error(context, message.constData(), int(message.size()));
    return;
  }
  const QByteArray bytes = file.readAll();
  // SQLITE_TRANSIENT makes SQLite copy the bytes, since the QByteArray is freed when this function
  // returns.
  if (asText)
    sqlite3_result_text(context, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
  else
    sqlite3_result_blob(context, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

void readFile(sqlite3_context* c, int n, sqlite3_value** v) { fileFunction(c, n, v, false); }
void textFile(sqlite3_context* c, int n, sqlite3_value** v) { fileFunction(c, n, v, true); }

} // namespace

DatabaseBuilder::DatabaseBuilder(const QString& path) {
  // Removed first, so the open creates an empty database instead of adding to whatever was there.
  QFile::remove(path);
  const QByteArray file = path.toUtf8();
  if (sqlite3_open_v2(file.constData(), &handle_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // The message is taken before the handle is closed, as it lives in the handle.
    const QString message = QString::fromUtf8(sqlite3_errmsg(handle_));
    sqlite3_close_v2(handle_);
    handle_ = nullptr;
    vb::Raise(-2147467259, message, kSource);
  }
  // A file built from scratch needs no protection against a crash half-way:
  // without syncing every statement a fixture is built in milliseconds.
  sqlite3_exec(handle_, "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY;", nullptr, nullptr, nullptr);
  installJetLike(handle_);
  sqlite3_create_function(handle_, "readfile", 1, SQLITE_UTF8, this, readFile, nullptr, nullptr);
  sqlite3_create_function(handle_, "textfile", 1, SQLITE_UTF8, this, textFile, nullptr, nullptr);
}

DatabaseBuilder::~DatabaseBuilder() { close(); }

void DatabaseBuilder::exec(const QString& script) {
  if (!handle_) vb::Raise(3709, QStringLiteral("The database is closed."), kSource);
  char* error = nullptr;
  const QByteArray text = script.toUtf8();
  if (sqlite3_exec(handle_, text.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
    const QString message = QString::fromUtf8(error ? error : "unknown error");
    sqlite3_free(error);
    vb::Raise(-2147217900, message, kSource);
  }
}

void DatabaseBuilder::execFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) vb::Raise(53, QStringLiteral("File not found: ") + path, kSource);
  try {
    exec(QString::fromUtf8(file.readAll()));
  } catch (const vb::VbError& e) {
    // The number is kept and the script's path put before the text, so a failure names both the
    // file and the statement.
    vb::Raise(e.number(), path + QStringLiteral(": ") + e.description(), kSource);
  }
}

void DatabaseBuilder::execBound(const QString& sql, const QVariantList& params) {
  if (!handle_) vb::Raise(3709, QStringLiteral("The database is closed."), kSource);
  const QByteArray text = sql.toUtf8();
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(handle_, text.constData(), int(text.size()), &statement, nullptr) != SQLITE_OK)
    vb::Raise(-2147217900, QString::fromUtf8(sqlite3_errmsg(handle_)), kSource);
  if (bindValues(statement, params) != SQLITE_OK) {
    sqlite3_finalize(statement);
    vb::Raise(-2147217900, QString::fromUtf8(sqlite3_errmsg(handle_)), kSource);
  }
  // Only one step is taken: a statement that yields rows stops after its first row and counts as
  // done.
  const int rc = sqlite3_step(statement);
  sqlite3_finalize(statement);
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) vb::Raise(-2147467259, QString::fromUtf8(sqlite3_errmsg(handle_)), kSource);
}

void DatabaseBuilder::close() {
  if (handle_) sqlite3_close_v2(handle_);
  handle_ = nullptr;
}

} // namespace db
