#pragma once
// The database connection and its recordsets over SQLite, with the shape the
// program's queries expect: a connection string, SQL with bound values,
// forward reading with BOF/EOF, fields by name, Null. A statement that finds
// the database held by another program runs the event loop while it waits
// for it, as a command (platform/vb/Command.h).

#include "platform/db/SqlFragment.h"
#include "platform/vb/Trap.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <chrono>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

enum CursorType { adOpenUnspecified = -1, adOpenForwardOnly = 0, adOpenKeyset = 1, adOpenDynamic = 2, adOpenStatic = 3 };
enum LockType { adLockUnspecified = -1, adLockReadOnly = 1, adLockPessimistic = 2, adLockOptimistic = 3 };

// Error numbers the connection raises (negative, as the provider's are).
constexpr int errProviderFailure = -2147467259; // the database cannot be opened or used
constexpr int errCommandFailure = -2147217900;  // the SQL text is not valid
constexpr int errNoCurrentRecord = 3021;
constexpr int errItemNotFound = 3265;
constexpr int errConnectionClosed = 3709;
constexpr int errDatabaseBusy = 3045; // another program holds the database

class Recordset;

// How long a statement waits for a database that another program holds
// before it fails as busy: five seconds, unless set otherwise (tests).
void setBusyWaitLimit(std::chrono::milliseconds limit);

// One command of the user that reads the database (choosing a row, opening
// a window): a database that another program holds is waited for once and
// told once. After a statement has failed busy, every further statement of
// the command fails busy at once, without trying or waiting, and what fails
// after the message is silent. A scope inside another joins the outer one.
class BusyOnce {
public:
  BusyOnce();
  ~BusyOnce();
  BusyOnce(const BusyOnce&) = delete;
  BusyOnce& operator=(const BusyOnce&) = delete;
  // Whether the command has found the database busy.
  bool found() const;

private:
  vb::SilentAfterToldAsItIs silent_;
  bool owner_;
};

class Connection {
public:
  Connection();
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  QString ConnectionString;

  // Opens the database file that the connection string names in
  // "Data Source=", read-only; temporary tables of the connection stay
  // writable. Raises a VbError when the file cannot be opened. A database
  // that another program holds is waited for, the windows painting
  // meanwhile, up to the wait's limit; then a statement fails with
  // errDatabaseBusy, whose text is written for the user.
  void Open(const QString& connectionString = QString());
  void Close();
  bool isOpen() const { return handle_ != nullptr; }

  // Runs a statement that returns no rows; returns the rows it changed.
  int Execute(const QString& sql, const QVariantList& params = {});
  int Execute(const SqlFragment& sql) { return Execute(sql.text, sql.params); }

  std::unique_ptr<Recordset> OpenRecordset(const QString& sql, const QVariantList& params = {});
  std::unique_ptr<Recordset> OpenRecordset(const SqlFragment& sql) { return OpenRecordset(sql.text, sql.params); }

  void BeginTrans();
  void CommitTrans();
  void RollbackTrans();

  sqlite3* handle() const { return handle_; }

  // The value of one key of a connection string ("Data Source"), or empty.
  // A value in double or single quotes is taken as it stands between them,
  // ";" and blanks included (a doubled quote is one quote).
  static QString connectionStringValue(const QString& connectionString, const QString& key);
  // A value as a connection string holds it: as it is, or in double quotes
  // when its ";", a quote first or blanks around it would be misread.
  static QString connectionStringQuoted(const QString& value);

private:
  sqlite3* handle_ = nullptr;
};

class Recordset {
public:
  ~Recordset();
  Recordset(const Recordset&) = delete;
  Recordset& operator=(const Recordset&) = delete;

  // BOF and EOF of the recordset (named in lower case: EOF is a C macro).
  bool bof() const { return bof_; }
  bool eof() const { return eof_; }
  void MoveNext();
  void MoveFirst();
  void Close();

  int fieldCount() const { return int(names_.size()); }
  QString fieldName(int index) const;
  // The current row's value; a Null column gives an invalid QVariant.
  // Raises 3265 for an unknown name, 3021 when there is no current row.
  QVariant field(const QString& name) const;
  QVariant field(int index) const;
  // The current row's value as fieldText gives it, read without a QVariant
  // (a search lists thousands of rows of text); raises as field does.
  QString text(int index) const;

private:
  friend class Connection;
  Recordset(sqlite3* handle, sqlite3_stmt* statement);
  void step(bool first);
  void requireCurrent(int index) const;

  sqlite3* handle_;
  sqlite3_stmt* statement_;
  QStringList names_;
  bool bof_ = true;
  bool eof_ = true;
};

// The text a field reads as when joined with an empty string: Null gives "",
// whole numbers have no decimal point.
QString fieldText(const QVariant& value);

// Whether two text keys are one key to the database: its text keys compare
// without regard to the case of the letters A to Z.
bool sameTextKey(const QString& a, const QString& b);

} // namespace db
