// The program started without a usable database: the file missing, empty,
// damaged, another program's or held by another program. The start says
// once, clearly, that the database could not be opened, where it was
// looked for and why; afterwards each command that needs it tries it again
// and, where it still cannot, says so in one message, and the rest of the
// program works.

#include "UserPath.h"

#include "data/Database.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListView.h"
#include "platform/vb/App.h"
#include "shell/MainWindow.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"
#include "windows/search/SearchWindow.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace apptest {
namespace {

class NoDatabase : public UserPath {
protected:
  void TearDown() override {
    UserPath::TearDown();
    // The next test finds the demo database where it belongs.
    QFile::remove(database());
    QFile::copy(QStringLiteral(VEDUZ_APP_DIR "/") + Module_Main_CD::kDatabaseFileName, database());
  }
  static QString database() { return vb::App::Path() + QLatin1Char('/') + Module_Main_CD::kDatabaseFileName; }
  // The messages shown since the last look: one, which says the database
  // could not be opened.
  void expectOneSayingSo(const QString& where) {
    const QStringList shown = messagesShown();
    EXPECT_EQ(shown.size(), 1) << shown.join(QStringLiteral("\n----\n")).toStdString();
    if (shown.isEmpty()) return;
    EXPECT_TRUE(shown[0].contains(QLatin1String("could not be opened"))) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(where)) << shown[0].toStdString();
  }
};

TEST_F(NoDatabase, TheStartSaysOnceWhereItLookedAndEachCommandSaysSoOnce) {
  const struct {
    const char* name;
    std::function<void()> spoil;
  } cases[] = {
      {"missing", [] { QFile::remove(database()); }},
      {"empty", [] { testsupport::writeFile(database(), QByteArray()); }},
      {"damaged", [] { testsupport::writeFile(database(), QByteArray(8192, 'x')); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.spoil();
    start();
    expectOneSayingSo(database());
    step(QStringLiteral("%1-start").arg(QLatin1String(c.name)));

    // A search by system, by author, and the whole list.
    frmSearch_CD* s = search();
    for (const auto& [box, text] : {std::pair{s->txtChemSystem, QStringLiteral("C-Fe")},
                                    std::pair{s->txtAuthorLastName, QStringLiteral("Smith")}, std::pair{s->txtAuthorLastName, QString()}}) {
      testsupport::clickButton(s->cmdClearAll);
      testsupport::retype(box, text);
      testsupport::clickButton(s->cmdSearch);
      settle();
      expectOneSayingSo(database());
      EXPECT_EQ(s->ListView1->ItemCount(), 0);
    }
    step(QStringLiteral("%1-search").arg(QLatin1String(c.name)));
    delete frame();
    settle();
  }
}

// Every table of the database made again with its values of one kind
// (typeof: "text", "integer", "real") stored as another (a CAST type),
// the columns without a declared type, as a careless copy stores them.
void storeAs(const QStringList& kinds, const QString& type) {
  QString sql;
  {
    db::Connection reading;
    reading.Open(QStringLiteral("Data Source=") + db::Connection::connectionStringQuoted(
                                                       vb::App::Path() + QLatin1Char('/') + Module_Main_CD::kDatabaseFileName));
    const auto columns = reading.OpenRecordset(QStringLiteral(
        "SELECT m.name, group_concat(p.name, char(10)) FROM sqlite_schema m JOIN pragma_table_info(m.name) p "
        "WHERE m.type = 'table' GROUP BY m.name"));
    const QString condition = QStringLiteral("typeof([%1]) IN ('") + kinds.join(QStringLiteral("', '")) + QStringLiteral("')");
    for (; !columns->eof(); columns->MoveNext()) {
      const QString table = columns->text(0);
      QStringList values;
      for (const QString& column : columns->text(1).split(QLatin1Char('\n')))
        values << QStringLiteral("CASE WHEN %1 THEN CAST([%2] AS %3) ELSE [%2] END AS [%2]")
                      .arg(condition.arg(column), column, type);
      sql += QStringLiteral("CREATE TABLE [copy] AS SELECT %1 FROM [%2]; DROP TABLE [%2]; "
                            "ALTER TABLE [copy] RENAME TO [%2];")
                 .arg(values.join(QStringLiteral(", ")), table);
    }
  }
  datatest::changeDatabase(sql);
}

// A database of the wrong shape is told once at the start as not the
// program's own, with the path and what it lacks; no search then claims
// that nothing matches or that a component is missing.
TEST_F(NoDatabase, AFileNotOfThisProgramIsToldOnceAsNotAVeduzDatabase) {
  const struct {
    const char* name;
    std::function<void()> spoil;
    const char* lacks;
  } cases[] = {
      {"another program's",
       [] {
         QFile::remove(database());
         db::DatabaseBuilder(database()).exec(QStringLiteral("CREATE TABLE Notes (Id INTEGER PRIMARY KEY, Body TEXT); "
                                                             "INSERT INTO Notes VALUES (1, 'a note');"));
       },
       "it has no table \"Publish_Diagram_Commentary\""},
      {"a column missing",
       [] { datatest::changeDatabase(QStringLiteral("ALTER TABLE DiagramFile RENAME COLUMN FigOrder TO Figure_Order")); },
       "its table \"DiagramFile\" has no column \"FigOrder\""},
      {"texts stored as bytes", [] { storeAs({QStringLiteral("text")}, QStringLiteral("BLOB")); }, "bytes where"},
      {"numbers stored as text",
       [] { storeAs({QStringLiteral("integer"), QStringLiteral("real")}, QStringLiteral("TEXT")); }, "text where"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.spoil();
    start();
    const QStringList shown = messagesShown();
    ASSERT_EQ(shown.size(), 1) << shown.join(QStringLiteral("\n----\n")).toStdString();
    EXPECT_TRUE(shown[0].contains(database())) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(QLatin1String("The file is not a Veduz database"))) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(QLatin1String(c.lacks))) << shown[0].toStdString();
    step(QStringLiteral("not-veduz-start"));

    frmSearch_CD* s = search();
    for (const auto& [box, text] : {std::pair{s->txtChemSystem, QStringLiteral("Pb-Sn")},
                                    std::pair{s->txtAuthorLastName, QStringLiteral("Smith")}}) {
      testsupport::clickButton(s->cmdClearAll);
      testsupport::retype(box, text);
      testsupport::clickButton(s->cmdSearch);
      settle();
      const QStringList told = messagesShown();
      ASSERT_EQ(told.size(), 1) << told.join(QStringLiteral("\n----\n")).toStdString();
      EXPECT_TRUE(told[0].contains(QLatin1String("The file is not a Veduz database"))) << told[0].toStdString();
    }
    delete frame();
    settle();
    QFile::remove(database());
    QFile::copy(QStringLiteral(VEDUZ_APP_DIR "/") + Module_Main_CD::kDatabaseFileName, database());
  }
}

// A database that another program holds while the program starts is told
// as busy; the next search, once it is free, opens it and finds as ever.
TEST_F(NoDatabase, ADatabaseHeldAtTheStartIsOpenedByTheNextSearch) {
  {
    const datatest::BusyWaitLimit shortWait(std::chrono::milliseconds(200));
    datatest::DatabaseHolder holder(std::chrono::milliseconds(1500));
    ASSERT_TRUE(holder.held());
    start();
    const QStringList shown = messagesShown();
    ASSERT_EQ(shown.size(), 1) << shown.join(QStringLiteral("\n----\n")).toStdString();
    EXPECT_TRUE(shown[0].contains(QLatin1String("The database is busy"))) << shown[0].toStdString();
  }
  frmSearch_CD* s = search();
  testsupport::retype(s->txtAuthorLastName, QStringLiteral("Roy"));
  testsupport::clickButton(s->cmdSearch);
  settle();
  EXPECT_TRUE(messagesShown().isEmpty());
  EXPECT_GT(s->ListView1->ItemCount(), 0);
  EXPECT_GT(s->cmbVolumeNo->ListCount(), 1) << "the lists are filled from the database";
  step(QStringLiteral("held-then-searched"));
}

} // namespace
} // namespace apptest
