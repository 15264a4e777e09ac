#pragma once
// Creates a database file from SQL scripts: the build's demo-database
// generator and the tests' fixtures use it. Scripts can read files with
// readfile('name') (bytes) and textfile('name') (UTF-8 text), names taken
// relative to the file root.

#include <QString>
#include <QVariantList>

struct sqlite3;

namespace db {

class DatabaseBuilder {
public:
  // Replaces any file at the path with an empty database.
  explicit DatabaseBuilder(const QString& path);
  ~DatabaseBuilder();
  DatabaseBuilder(const DatabaseBuilder&) = delete;
  DatabaseBuilder& operator=(const DatabaseBuilder&) = delete;

  void setFileRoot(const QString& folder) { fileRoot_ = folder; }
  const QString& fileRoot() const { return fileRoot_; }

  // Runs a script; raises a VbError naming the failing statement.
  void exec(const QString& script);
  void execFile(const QString& path);
  // Runs one statement with bound values.
  void execBound(const QString& sql, const QVariantList& params);
  // Finishes the file (closes it); further calls raise.
  void close();

  sqlite3* handle() const { return handle_; }

private:
  sqlite3* handle_ = nullptr;
  QString fileRoot_;
};

} // namespace db
