/*
 * Opens the program's global connection on databases the tests build, copy or damage, and acts as
 * another program that changes or locks the same file. Each opener closes the connection, puts the
 * file in place, then reopens it. DatabaseHolder keeps a second SQLite connection in an exclusive
 * transaction on its own thread until its time runs out or release() is called. LetGoWhenTold
 * calls release() from the first message box.
 */
#include "support/DatabaseFixture.h"

#include "data/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QWidget>
#include <future>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace datatest {
namespace {

QString databasePath() { return testsupport::appFolder() + QLatin1Char('/') + Module_Main_CD::kDatabaseFileName; }

void openConnection() {
  Module_Main_CD::gDBConnection = std::make_unique<db::Connection>();
  Module_Main_CD::gDBConnection->Open(Module_Main_CD::GetConnectionString());
}

} // namespace

void openDatabase(const std::function<void(db::DatabaseBuilder&)>& fill) {
  // The connection is closed before the builder writes the file, and reopened only once the
  // builder's block has ended and destroyed it.
  closeConnection();
  {
    db::DatabaseBuilder builder(databasePath());
    fill(builder);
  }
  openConnection();
}

void openCopyOf(const QString& databaseFile) {
  closeConnection();
  // QFile::copy does not overwrite an existing file, so the old database is removed first.
  QFile::remove(databasePath());
  if (!QFile::copy(databaseFile, databasePath())) vb::Raise(75, QStringLiteral("cannot copy ") + databaseFile);
  QFile(databasePath()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  openConnection();
}

void openFixture(const QString& name) {
  openDatabase([&](db::DatabaseBuilder& builder) {
    builder.execFile(testsupport::sourcePath(QStringLiteral("tests/data/fixtures/") + name + QStringLiteral(".sql")));
  });
}

void closeConnection() { Module_Main_CD::gDBConnection.reset(); }

void damageTable(const QString& table) {
  const qint64 root =
      Module_Main_CD::connection()
          .OpenRecordset(QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = ?"), {table})
          ->field(0)
          .toLongLong();
  closeConnection();
  QFile file(databasePath());
  if (!file.open(QIODevice::ReadWrite)) vb::Raise(75, databasePath());
  const QByteArray header = file.read(100);
  // The SQLite header keeps the page size big-endian at offset 16, with 1 standing for 65536:
  // bytes 0x10 0x00 give 4096.
  const int pageSize = (uchar(header[16]) << 8 | uchar(header[17])) == 1 ? 65536 : uchar(header[16]) << 8 | uchar(header[17]);
  // Pages count from 1, so root page 3 of a database with 4096-byte pages starts at byte 8192.
  file.seek((root - 1) * pageSize);
  file.write(QByteArray(pageSize, char(0xFF)));
  file.close();
  openConnection();
}

void changeDatabase(const QString& sql) {
  sqlite3* other = nullptr;
  const bool ok = sqlite3_open_v2(QFile::encodeName(databasePath()).constData(), &other, SQLITE_OPEN_READWRITE,
                                  nullptr) == SQLITE_OK &&
                  sqlite3_exec(other, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
  // The message is read before the handle is freed; a failed open still leaves a handle that holds
  // its error.
  const QString why = QString::fromUtf8(sqlite3_errmsg(other));
  sqlite3_close_v2(other);
  if (!ok) vb::Raise(75, why);
}

BusyWaitLimit::BusyWaitLimit(std::chrono::milliseconds limit) { db::setBusyWaitLimit(limit); }

// Sets back five seconds, not whatever limit was in force before the constructor ran.
BusyWaitLimit::~BusyWaitLimit() { db::setBusyWaitLimit(std::chrono::milliseconds(5000)); }

DatabaseHolder::DatabaseHolder(std::chrono::milliseconds duration) : DatabaseHolder(databasePath(), duration) {}

DatabaseHolder::DatabaseHolder(const QString& file, std::chrono::milliseconds duration) {
  std::promise<bool> locked;
  std::future<bool> lockedNow = locked.get_future();
  // `locked` lives on the constructor's stack; the thread sets it first, and get() below waits for
  // that value.
  thread_ = std::thread([this, path = QFile::encodeName(file), duration, &locked] {
    sqlite3* other = nullptr;
    const bool ok = sqlite3_open_v2(path.constData(), &other, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                    sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    locked.set_value(ok);
    if (ok) {
      std::unique_lock lock(mutex_);
      // Holds the lock for `duration` unless release() sets releaseAsked_; the predicate also
      // covers a release asked before the wait began.
      changed_.wait_for(lock, duration, [this] { return releaseAsked_; });
      sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    }
    // The handle is closed even when opening or locking failed, and released_ is set only
    // afterwards, so release() returns once the lock is really gone.
    sqlite3_close_v2(other);
    const std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  });
  held_ = lockedNow.get();
}

DatabaseHolder::~DatabaseHolder() { thread_.join(); }

void DatabaseHolder::release() {
  std::unique_lock lock(mutex_);
  releaseAsked_ = true;
  changed_.notify_all();
  changed_.wait(lock, [this] { return released_; });
}

LetGoWhenTold::LetGoWhenTold(DatabaseHolder& holder) : holder_(holder), previous_(ui::setMessageBoxService(this)) {}

LetGoWhenTold::~LetGoWhenTold() { ui::setMessageBoxService(previous_); }

int LetGoWhenTold::show(const QString& prompt, int style, const QString& caption) {
  holder_.release();
  return previous_->show(prompt, style, caption);
}

QSize sizeWhenResizedWhileWaiting(QWidget& window, QSize size, const QWidget& part, const std::function<void()>& command) {
  QSize sizeThen;
  DatabaseHolder holder(std::chrono::milliseconds(600));
  EXPECT_TRUE(holder.held());
  // Because it is queued, the resize runs only when an event loop turns, which is while the
  // command waits on the held database.
  QMetaObject::invokeMethod(
      &window,
      [&] {
        window.resize(size);
        sizeThen = part.size();
      },
      Qt::QueuedConnection);
  command();
  EXPECT_EQ(window.size(), size) << "the window was resized while the command waited";
  return sizeThen;
}

} // namespace datatest
