/*
 * Builds a small database file before each test and opens it through db::Connection with a
 * connection string that names the file as its Data Source. The tests then check recordsets, bound
 * values, the Jet LIKE rules, text key comparison, read-only access, busy handling and connection
 * string parsing. Each failure is checked by number through errorOf, which gives 0 when nothing is
 * raised. Several tests compare the database's answers with the library's own functions (jetLike,
 * sameTextKey, fieldText), so the two must agree.
 */
#include "platform/db/Connection.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/db/JetLike.h"
#include "platform/vb/VbError.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

using testsupport::errorOf;

namespace {


// A fresh connection.db is written for every test. Row 1 has every column set, row 2 has NULL
// amount and data, and row 3 has a NULL name; the name column compares with NOCASE.
struct ConnectionTest : testing::Test {
  QString path = testsupport::appFolder() + QStringLiteral("/connection.db");
  db::Connection connection;

  void SetUp() override {
    db::DatabaseBuilder builder(path);
    builder.exec(QStringLiteral("CREATE TABLE t (id INTEGER, name TEXT COLLATE NOCASE, amount REAL, data BLOB);"
                                "INSERT INTO t VALUES (1, 'Alumina', 1.5, x'0102');"
                                "INSERT INTO t VALUES (2, 'Silica', NULL, NULL);"
                                "INSERT INTO t VALUES (3, NULL, 2.0, NULL);"));
    // The builder is closed before the connection opens the same file.
    builder.close();
    // Only the Data Source part names the file; a Provider and a User ID are passed alongside it.
    connection.Open(QStringLiteral("Provider=X;Data Source=") + path + QStringLiteral(";User ID=u;"));
  }
};

} // namespace

// Field names match regardless of case. fieldText gives "1.5", "" for NULL and "2" for the real
// 2.0. Past the last row, both field and MoveNext raise 3021, MoveFirst still goes back to row 1,
// and an unknown name raises 3265.
TEST_F(ConnectionTest, ReadsRowsForwardWithBofAndEof) {
  auto rs = connection.OpenRecordset(QStringLiteral("SELECT id, name, amount FROM t ORDER BY id"));
  ASSERT_FALSE(rs->bof());
  EXPECT_EQ(rs->field(QStringLiteral("ID")).toInt(), 1); // names without regard to case
  EXPECT_EQ(db::fieldText(rs->field(QStringLiteral("amount"))), "1.5");
  rs->MoveNext();
  EXPECT_TRUE(rs->field(QStringLiteral("amount")).isNull());
  EXPECT_EQ(db::fieldText(rs->field(QStringLiteral("amount"))), "");
  rs->MoveNext();
  EXPECT_EQ(db::fieldText(rs->field(QStringLiteral("amount"))), "2");
  rs->MoveNext();
  EXPECT_TRUE(rs->eof());
  EXPECT_EQ(errorOf([&] { rs->field(0); }), 3021);
  EXPECT_EQ(errorOf([&] { rs->MoveNext(); }), 3021);
  rs->MoveFirst();
  EXPECT_EQ(rs->field(0).toInt(), 1);
  EXPECT_EQ(errorOf([&] { rs->field(QStringLiteral("nothing")); }), 3265);
}

// text(i) must equal fieldText of the same value for each kind: integer, whole real, real, text,
// blob, NULL, large integer and large real.
TEST_F(ConnectionTest, AFieldsTextIsTheTextOfItsValue) {
  auto rs = connection.OpenRecordset(QStringLiteral(
      "SELECT 7 AS whole, -2.0 AS wholeReal, 1.25 AS real, 'Al\u00e9' AS text, x'41e9' AS blob, NULL AS missing, "
      "123456789012345678 AS large, 1e15 AS largeReal"));
  for (int i = 0; i < rs->fieldCount(); ++i)
    EXPECT_EQ(rs->text(i), db::fieldText(rs->field(i))) << rs->fieldName(i).toStdString();
  EXPECT_EQ(rs->text(3), QStringLiteral("Al\u00e9"));
  // A NULL gives a null QString rather than the text of a value.
  EXPECT_EQ(rs->text(5), QString());
  // There are eight fields, 0 to 7, so 8 is out of range and raises 3265. After moving past the
  // only row, a valid index raises 3021 instead.
  EXPECT_EQ(errorOf([&] { rs->text(8); }), 3265);
  rs->MoveNext();
  EXPECT_EQ(errorOf([&] { rs->text(0); }), 3021);
}

TEST_F(ConnectionTest, EmptyResultIsAtBothEnds) {
  // No row has id 99, so the recordset is at BOF and EOF at once.
  auto rs = connection.OpenRecordset(QStringLiteral("SELECT * FROM t WHERE id = ?"), {99});
  EXPECT_TRUE(rs->bof());
  EXPECT_TRUE(rs->eof());
}

TEST_F(ConnectionTest, BoundValuesNeverChangeTheStatement) {
  // The quotes in the value are compared as text and never read as SQL, so no name matches and the
  // count is 0.
  auto rs = connection.OpenRecordset(QStringLiteral("SELECT count(*) FROM t WHERE name = ?"),
                                     {QStringLiteral("x' OR '1'='1")});
  EXPECT_EQ(rs->field(0).toInt(), 0);
  // The NOCASE column finds "Alumina" from "ALUMINA".
  rs = connection.OpenRecordset(QStringLiteral("SELECT id FROM t WHERE name = ?"), {QStringLiteral("ALUMINA")});
  EXPECT_EQ(rs->field(0).toInt(), 1); // NOCASE key column
  rs = connection.OpenRecordset(QStringLiteral("SELECT id FROM t WHERE id = ?"), {2.0});
  EXPECT_EQ(rs->field(0).toInt(), 2); // a whole double matches an integer key
  rs = connection.OpenRecordset(QStringLiteral("SELECT data FROM t WHERE id = 1"));
  EXPECT_EQ(rs->field(0).toByteArray(), QByteArray("\x01\x02", 2));
  // Two placeholders with one value raise errCommandFailure.
  EXPECT_EQ(errorOf([&] { connection.OpenRecordset(QStringLiteral("SELECT ? , ?"), {1}); }), db::errCommandFailure);
}

TEST_F(ConnectionTest, LikeFollowsTheJetRules) {
  // Of Alumina, Silica and NULL, only Alumina starts with a or b, so the count is 1.
  auto rs = connection.OpenRecordset(QStringLiteral("SELECT count(*) FROM t WHERE name LIKE ?"), {QStringLiteral("[a-b]%")});
  EXPECT_EQ(rs->field(0).toInt(), 1);
  // One pattern over many rows, ASCII and not: the same answers as the rule itself.
  // Letters beyond ASCII that fold to ASCII ones (the Kelvin sign, the long s) are
  // looked for in ASCII texts too.
  const QStringList texts{"Fe-Ni", "fe2o3", "Ni-O", "M\u00fcller, K.", "x\u212ay", "", "Feather", "Kaufman", "Osborn"};
  for (const QString& pattern :
       {QStringLiteral("%fe%"), QStringLiteral("%[!A-z]K[!A-z]%"), QStringLiteral("%XKY%"), QStringLiteral("Fe_%"),
        QStringLiteral("%M\u00dcller%"), QStringLiteral("\u212a%"), QStringLiteral("%\u017fb%"),
        QStringLiteral("%\u00fc%"), QStringLiteral("%u\u0308%")}) {
    // The expected count comes from db::jetLike over the texts. The same pattern is then sent to
    // the database as LIKE over those texts, so the database's LIKE must give the same count.
    int expected = 0;
    QString values;
    for (const QString& text : texts) {
      expected += db::jetLike(text, pattern);
      // None of the texts holds a quote, so putting each one between single quotes makes a valid
      // row. The empty text becomes ('').
      values += (values.isEmpty() ? "" : ", ") + QStringLiteral("('%1')").arg(text);
    }
    rs = connection.OpenRecordset(QStringLiteral("SELECT count(*) FROM (VALUES ") + values +
                                      QStringLiteral(") WHERE column1 LIKE ?"),
                                  {pattern});
    EXPECT_EQ(rs->field(0).toInt(), expected) << pattern.toStdString();
  }
}

// Text keys are one key exactly when the database's key column takes them for one.
TEST_F(ConnectionTest, SameTextKeyAsTheKeyColumnCompares) {
  const std::pair<QString, QString> pairs[] = {
      {"R-1", "r-1"}, {"INFO-01", "info-01"}, {"R-1", "R-1 "}, {"R-1", "R-2"},
      {"\u00c9", "\u00e9"}, {"", ""}, {"[", "{"}, {"Z", "z"},
  };
  for (const auto& [a, b] : pairs) {
    // The database compares each pair with NOCASE, and its answer is what sameTextKey must return.
    auto rs = connection.OpenRecordset(QStringLiteral("SELECT ? = ? COLLATE NOCASE"), {a, b});
    EXPECT_EQ(db::sameTextKey(a, b), rs->field(0).toInt() == 1) << a.toStdString() << " / " << b.toStdString();
  }
}

TEST_F(ConnectionTest, FileIsReadOnlyButTemporaryTablesWork) {
  // The file itself rejects writes with errProviderFailure, but a temporary table accepts them.
  EXPECT_EQ(errorOf([&] { connection.Execute(QStringLiteral("INSERT INTO t (id) VALUES (9)")); }),
            db::errProviderFailure);
  connection.Execute(QStringLiteral("CREATE TEMP TABLE w (x)"));
  connection.BeginTrans();
  // Execute returns the number of rows affected, here 1.
  EXPECT_EQ(connection.Execute(QStringLiteral("INSERT INTO w VALUES (?)"), {1}), 1);
  connection.CommitTrans();
  EXPECT_EQ(connection.OpenRecordset(QStringLiteral("SELECT count(*) FROM w"))->field(0).toInt(), 1);
}

TEST_F(ConnectionTest, BadSqlAndMissingFilesRaise) {
  EXPECT_EQ(errorOf([&] { connection.OpenRecordset(QStringLiteral("SELEC nothing")); }), db::errCommandFailure);
  db::Connection missing;
  // A missing file fails to open. The connection then stays closed, and querying it raises
  // errConnectionClosed.
  EXPECT_EQ(errorOf([&] { missing.Open(QStringLiteral("Data Source=/no/such/file.mdb;")); }), db::errProviderFailure);
  EXPECT_EQ(errorOf([&] { missing.OpenRecordset(QStringLiteral("SELECT 1")); }), db::errConnectionClosed);
  const QString junk = testsupport::appFolder() + QStringLiteral("/junk.mdb");
  testsupport::writeFile(junk, "this is not a database at all, not even close to one");
  // A file that is not a database also fails with errProviderFailure and leaves isOpen false.
  EXPECT_EQ(errorOf([&] { missing.Open(QStringLiteral("Data Source=") + junk); }), db::errProviderFailure);
  EXPECT_FALSE(missing.isOpen());
}

// A command waits for a database that another program holds once: after a
// statement has found it busy, the command's further statements fail busy
// at once, even where the database is free again; outside a command, and
// in the next one, statements ask the database again.
TEST_F(ConnectionTest, ACommandFindsTheDatabaseBusyOnce) {
  // The busy wait is cut to 50 ms, so reads of a held file fail quickly.
  const datatest::BusyWaitLimit shortWait(std::chrono::milliseconds(50));
  const auto read = [&] { connection.OpenRecordset(QStringLiteral("SELECT id FROM t")); };
  {
    datatest::DatabaseHolder holder(path, std::chrono::milliseconds(3000));
    ASSERT_TRUE(holder.held());
    EXPECT_EQ(errorOf(read), db::errDatabaseBusy);
    holder.release();
    EXPECT_EQ(errorOf(read), 0) << "without a command, a statement asks again";
  }
  {
    // BusyOnce is the command: found() reports whether any statement inside it has met the
    // database busy.
    const db::BusyOnce command;
    EXPECT_FALSE(command.found());
    datatest::DatabaseHolder holder(path, std::chrono::milliseconds(3000));
    ASSERT_TRUE(holder.held());
    EXPECT_EQ(errorOf(read), db::errDatabaseBusy);
    EXPECT_TRUE(command.found());
    holder.release();
    // The file is free again, but the command already found it busy, so both reads and Execute
    // fail at once.
    EXPECT_EQ(errorOf(read), db::errDatabaseBusy);
    EXPECT_EQ(errorOf([&] { connection.Execute(QStringLiteral("SELECT 1")); }), db::errDatabaseBusy);
    const db::BusyOnce inner;
    EXPECT_TRUE(inner.found()) << "a command inside another joins it";
  }
  // A new command starts with nothing found and asks the database again.
  const db::BusyOnce next;
  EXPECT_FALSE(next.found());
  EXPECT_EQ(errorOf(read), 0);
}

TEST(ConnectionString, ValuesByKey) {
  const QString s = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/a/b.mdb;Persist Security Info=False;;User ID=x");
  // Keys match regardless of case, the empty part between ";;" is skipped, and a key not present
  // gives "".
  EXPECT_EQ(db::Connection::connectionStringValue(s, QStringLiteral("data source")), "/a/b.mdb");
  EXPECT_EQ(db::Connection::connectionStringValue(s, QStringLiteral("User ID")), "x");
  EXPECT_EQ(db::Connection::connectionStringValue(s, QStringLiteral("Password")), "");
}

// A value in quotes is read back whole; a plain path stays as it is.
TEST(ConnectionString, QuotedValuesKeepTheirSemicolonsQuotesAndBlanks) {
  for (const char* value : {"/a;b/c.mdb", "\"q\";x", "'single'", " blanks ", "/plain/c.mdb"}) {
    SCOPED_TRACE(value);
    // Each value is quoted, placed between other parts and read back whole, including semicolons,
    // quotes and blanks.
    const QString s = QStringLiteral("Provider=X;Data Source=") +
                      db::Connection::connectionStringQuoted(QString::fromUtf8(value)) + QStringLiteral(";User ID=u");
    EXPECT_EQ(db::Connection::connectionStringValue(s, QStringLiteral("Data Source")), QString::fromUtf8(value));
    EXPECT_EQ(db::Connection::connectionStringValue(s, QStringLiteral("User ID")), "u");
  }
  EXPECT_EQ(db::Connection::connectionStringQuoted(QStringLiteral("/plain/c.mdb")), "/plain/c.mdb");
  // A single-quoted value followed by a blank before the semicolon is read as the text between the
  // quotes.
  EXPECT_EQ(db::Connection::connectionStringValue(QStringLiteral("Data Source='/x;y' ;Password=p"),
                                                  QStringLiteral("Data Source")),
            "/x;y");
}
