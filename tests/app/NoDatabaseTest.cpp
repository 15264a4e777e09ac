// The program started without a usable database: the file missing, empty,
// damaged or held by another program. The start says once, clearly, that
// the database could not be opened, where it was looked for and why;
// afterwards each command that needs it tries it again and, where it still
// cannot, says so in one message, and the rest of the program works.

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
