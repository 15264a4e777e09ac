#pragma once
// Opens the program's connection on a fixture database in the test's
// application folder, as the start-up opens it on the demo database.

#include "platform/db/DatabaseBuilder.h"
#include "platform/ui/MessageBox.h"

#include <QSize>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class QWidget;

namespace datatest {

// Builds tests/data/fixtures/<name>.sql into the application folder under
// the database's file name and opens gDBConnection on it.
void openFixture(const QString& name);
// The same with a database that `fill` builds.
void openDatabase(const std::function<void(db::DatabaseBuilder&)>& fill);
// The same with a copy of a database file built elsewhere (the demo database).
void openCopyOf(const QString& databaseFile);
void closeConnection();

// Overwrites the first page of a table of the open database with bytes
// that are no page, and opens the connection again: reading the table
// finds the database damaged ("malformed").
void damageTable(const QString& table);

// Another program changing the open database (the program reads it only):
// runs the SQL on a connection of its own.
void changeDatabase(const QString& sql);

// What the user is told of a database that another program holds.
inline const QString kBusyMessage =
    QStringLiteral("The database is busy: another program is using it. Please try again in a moment.");

// While it lives, a statement waits `limit` for a database that another
// program holds, instead of the program's five seconds.
class BusyWaitLimit {
public:
  explicit BusyWaitLimit(std::chrono::milliseconds limit);
  ~BusyWaitLimit();
  BusyWaitLimit(const BusyWaitLimit&) = delete;
  BusyWaitLimit& operator=(const BusyWaitLimit&) = delete;
};

// Another program holding the open database (or the database file at
// `path`): a second connection takes the exclusive lock before the
// constructor returns (held() says whether it could) and lets it go after
// `duration`, from a thread of its own, or when release() asks for it first.
class DatabaseHolder {
public:
  explicit DatabaseHolder(std::chrono::milliseconds duration);
  DatabaseHolder(const QString& path, std::chrono::milliseconds duration);
  ~DatabaseHolder();
  DatabaseHolder(const DatabaseHolder&) = delete;
  DatabaseHolder& operator=(const DatabaseHolder&) = delete;
  bool held() const { return held_; }
  // Lets the lock go now; returns once it is gone.
  void release();

private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool releaseAsked_ = false;
  bool released_ = false;
  std::thread thread_;
  bool held_ = false;
};

// While it lives, the holder lets the database go as the first message box
// shows (the message goes on to the service installed before): whatever a
// command still reads after its message finds the database free, and shows.
class LetGoWhenTold : public ui::MessageBoxService {
public:
  explicit LetGoWhenTold(DatabaseHolder& holder);
  ~LetGoWhenTold() override;
  LetGoWhenTold(const LetGoWhenTold&) = delete;
  LetGoWhenTold& operator=(const LetGoWhenTold&) = delete;
  int show(const QString& prompt, int style, const QString& caption) override;

private:
  DatabaseHolder& holder_;
  ui::MessageBoxService* previous_;
};

// A window resized while a command of it waits for the database that
// another program holds for a moment: `command` runs while the database is
// held, and the resize to `size` is taken while it waits, as the window
// system's resize is. The size that `part` of the window had as the resize
// was taken.
QSize sizeWhenResizedWhileWaiting(QWidget& window, QSize size, const QWidget& part, const std::function<void()>& command);

} // namespace datatest
