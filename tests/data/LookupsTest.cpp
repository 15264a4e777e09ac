#include "data/Database.h"
#include "data/Lookups.h"
#include "data/Queries.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Module_Main_CD;

namespace {
struct Item {
  QString text;
  long data;
  bool operator==(const Item&) const = default;
};
std::vector<Item> items(const controls::ComboBox& list) {
  std::vector<Item> all;
  for (int i = 0; i < list.ListCount(); ++i) all.push_back({list.List(i), list.ItemData(i)});
  return all;
}
void PrintTo(const Item& item, std::ostream* os) { *os << item.text.toStdString() << "/" << item.data; }

// Each test opens the connection it needs; it is closed after the test
// however the test ends, so none reaches the tests after it.
class LoadLookup : public testing::Test {
protected:
  void TearDown() override { datatest::closeConnection(); }
};
} // namespace

TEST_F(LoadLookup, FillsEachListBehindItsFixedFirstItem) {
  datatest::openFixture(QStringLiteral("lookups"));
  controls::ComboBox list;
  LoadLookup_CD(list, LookupLanguages);
  EXPECT_EQ(items(list), (std::vector<Item>{{"All", 0}, {"English", 1}, {"German", 2}, {"Russian", 3}, {"Japanese", 4}}));
  EXPECT_EQ(list.Tag.toInt(), 8); // "Japanese"; the fixed item does not count
  EXPECT_EQ(list.ListIndex(), 0);

  LoadLookup_CD(list, LookupVolumes);
  EXPECT_EQ(items(list), (std::vector<Item>{{"All Volumes", 0}, {"01", 0}, {"02", 0}, {"INFO", 0}, {"Annual 91", 0}}));
  EXPECT_EQ(list.Tag.toInt(), 9);

  LoadLookup_CD(list, LookupComponents);
  EXPECT_EQ(items(list), (std::vector<Item>{{"--Choose a Component--", 0}, {"CaO", 12}, {"Al2O3", 11}, {"SiO2", 10}}));
  EXPECT_EQ(list.Tag.toInt(), 5);
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(LoadLookup, EmptyTablesLeaveTheFixedItemAndUnknownKindsNothing) {
  datatest::openFixture(QStringLiteral("empty_lookups"));
  controls::ComboBox list;
  LoadLookup_CD(list, LookupComponents);
  EXPECT_EQ(items(list), (std::vector<Item>{{"--Choose a Component--", 0}}));
  EXPECT_EQ(list.Tag.toInt(), 0);
  LoadLookup_CD(list, 3);
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

// Without a connection the query reports first, then the list's own trap.
TEST_F(LoadLookup, FailingQueryIsReportedTwice) {
  datatest::openFixture(QStringLiteral("empty"));
  controls::ComboBox list;
  LoadLookup_CD(list, LookupLanguages);
  ASSERT_EQ(testsupport::messages().calls.size(), 2u);
  EXPECT_TRUE(testsupport::messages().calls[0].prompt.startsWith("error in DB_GetLookup() "));
  EXPECT_TRUE(testsupport::messages().calls[1].prompt.startsWith("error in LoadLookup_CD() \r\nerr No.: 91\r\n"));
  EXPECT_EQ(items(list), (std::vector<Item>{{"All", 0}}));
}

// Without the database (the start has told it once) a list holds its first
// item, and nothing more is said.
TEST_F(LoadLookup, WithoutTheDatabaseTheFirstItemOnly) {
  datatest::closeConnection();
  controls::ComboBox list;
  LoadLookup_CD(list, LookupVolumes);
  EXPECT_TRUE(testsupport::messages().calls.empty());
  EXPECT_EQ(list.ListCount(), 1);
  EXPECT_EQ(list.List(0), "All Volumes");
}

// The drop-down lists the search window fills from the demo database.
TEST_F(LoadLookup, DemoDatabaseLists) {
  const QString demo = QStringLiteral(VEDUZ_APP_DIR "/") + kDatabaseFileName;
  ASSERT_TRUE(QFile::exists(demo)) << qPrintable(demo);
  gDBConnection = std::make_unique<db::Connection>();
  gDBConnection->Open(QStringLiteral("Data Source=") + demo);
  controls::ComboBox list;
  LoadLookup_CD(list, LookupLanguages);
  ASSERT_GT(list.ListCount(), 3);
  EXPECT_EQ(items(list)[1], (Item{"English", 1}));
  LoadLookup_CD(list, LookupVolumes);
  QStringList volumes;
  for (int i = 0; i < list.ListCount(); ++i) volumes << list.List(i);
  EXPECT_EQ(volumes, (QStringList{"All Volumes", "01", "02", "03", "ZR", "INFO"}));
  LoadLookup_CD(list, LookupComponents);
  EXPECT_GT(list.ListCount(), 50);
  EXPECT_EQ(list.List(1), "Ag");
  EXPECT_EQ(list.ItemData(1), 47); // an element's identifier is its atomic number
  EXPECT_TRUE(testsupport::messages().calls.empty());
}
