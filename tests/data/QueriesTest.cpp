/*
 * Runs each query function against the small "queries" fixture, which is opened before every test
 * and closed after it. Parameters are bound rather than pasted into the SQL, conditions arrive as
 * a fragment beginning with " AND" together with their values, and Null fields read as empty text
 * through db::fieldText. A failing query goes to its function's trap, which records one message
 * with caption "Veduz CD-Rom" and makes the function return no recordset or a default value.
 */
#include "support/DatabaseFixture.h"
#include "data/Database.h"
#include "data/Queries.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Module_Main_CD;

namespace {
struct QueriesTest : testing::Test {
  void SetUp() override { datatest::openFixture(QStringLiteral("queries")); }
  void TearDown() override { datatest::closeConnection(); }
};

// Like column() in the demo test, but reads the named field; a null recordset gives an empty list.
QStringList column(RecordsetPtr rs, const QString& name) {
  QStringList values;
  for (; rs && !rs->eof(); rs->MoveNext()) values << db::fieldText(rs->field(name));
  return values;
}
} // namespace

TEST_F(QueriesTest, SearchListsEveryRowByCommentaryIdWithoutConditions) {
  // Without conditions every row comes back ordered by Commentary_ID, with repeated ids kept.
  EXPECT_EQ(column(DB_SearchCommentaries({}), QStringLiteral("Commentary_ID")),
            (QStringList{"3", "7", "7", "7", "9"}));
  // The fragment is added to the WHERE clause and its value bound to its placeholder.
  auto rs = DB_SearchCommentaries({QStringLiteral(" AND c.VIVI_Volume_No = ? "), {QStringLiteral("02")}});
  ASSERT_TRUE(rs);
  EXPECT_EQ(rs->fieldCount(), 6);
  EXPECT_EQ(column(std::move(rs), QStringLiteral("Sorted_Chemical_System")),
            (QStringList{"CaO-SiO2", "CaO-SiO2", "CaO-SiO2"}));
}

TEST_F(QueriesTest, SearchInfosJoinsCitingCommentaries) {
  // The first row is an information reference: volume INFO, no figure number.
  auto rs = DB_SearchInfos({});
  ASSERT_TRUE(rs);
  EXPECT_EQ(db::fieldText(rs->field(QStringLiteral("VIVI_Volume_No"))), "INFO");
  EXPECT_EQ(db::fieldText(rs->field(QStringLiteral("VIVI_Fig_No"))), "");
  EXPECT_EQ(db::fieldText(rs->field(QStringLiteral("AuthorNames_forSearch"))), "E.M. Levin");
  // One row for each citing commentary, so R-1 appears four times.
  EXPECT_EQ(column(std::move(rs), QStringLiteral("Related_Citation_No")), (QStringList{"R-1", "R-1", "R-1", "R-1", "R-2"}));
}

TEST_F(QueriesTest, BadConditionsGoToTheTrapAndGiveNoRecordset) {
  // Invalid SQL gives a null recordset and a single message with a negative error number.
  EXPECT_FALSE(DB_SearchCommentaries({QStringLiteral(" AND nonsense ==== ")}));
  ASSERT_EQ(testsupport::messages().calls.size(), 1u);
  EXPECT_TRUE(testsupport::messages().calls[0].prompt.startsWith("error in DB_SearchCommentaries() \r\nerr No.: -"));
  EXPECT_EQ(testsupport::messages().calls[0].caption, "Veduz CD-Rom");
}

TEST_F(QueriesTest, Lookups) {
  EXPECT_EQ(column(DB_GetLookup(LookupLanguages), QStringLiteral("Language")), (QStringList{"English", "German"}));
  EXPECT_EQ(column(DB_GetLookup(LookupVolumes), QStringLiteral("VIVI_Volume_No")), (QStringList{"01", "02", "INFO"}));
  EXPECT_EQ(column(DB_GetLookup(LookupComponents), QStringLiteral("Component")).first(), "Al2O3");
  // An unknown kind returns no recordset and is reported once.
  EXPECT_FALSE(DB_GetLookup(3));
  ASSERT_EQ(testsupport::messages().calls.size(), 1u);
  EXPECT_TRUE(testsupport::messages().calls[0].prompt.startsWith("error in DB_GetLookup() "));
}

TEST_F(QueriesTest, RichTextBodiesAndHeader) {
  EXPECT_EQ(DB_GetRTFHeader(), "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}");
  EXPECT_EQ(DB_GetRTFCommentaryBody(7), "{\\b body 7}");
  EXPECT_EQ(DB_GetRTFCommentaryBody(9), "");   // Null
  EXPECT_EQ(DB_GetRTFCommentaryBody(42), "");  // no row
  // "r-1" finds R-1, so the citation is matched without regard to case.
  EXPECT_EQ(DB_GetRTFInfoRefBody(QStringLiteral("r-1")), "{reference one}");
  EXPECT_EQ(DB_GetRTFInfoRefBody(QStringLiteral("R-1' OR '1'='1")), ""); // a quote finds no row
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(QueriesTest, HeaderDefaultsWithoutARowAndAfterAFailure) {
  datatest::openFixture(QStringLiteral("empty"));
  EXPECT_EQ(DB_GetRTFHeader(), "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033"); // no table: trap, then default
  EXPECT_EQ(testsupport::messages().calls.size(), 1u);
  datatest::closeConnection();
  // With no connection at all the fallback is kDefaultRTFHeader, and the second message reports
  // error 91.
  EXPECT_EQ(DB_GetRTFHeader(), kDefaultRTFHeader); // no connection at all
  EXPECT_EQ(testsupport::messages().calls.size(), 2u);
  EXPECT_TRUE(testsupport::messages().calls[1].prompt.contains("err No.: 91"));
}

TEST_F(QueriesTest, FigureOrdersArePaddedToThreeAndSorted) {
  // The figure number argument plays no part in the result; orders come back padded to three
  // characters with leading spaces and sorted.
  EXPECT_EQ(column(DB_GetWorkingNoandFigOrderFromFigNo(7, QStringLiteral("ignored")), QStringLiteral("VIVI_Fig_Order")),
            (QStringList{"  A", "  B", "  C"}));
  auto rs = DB_GetWorkingNoandFigOrderFromFigNo(9, QString());
  ASSERT_TRUE(rs && !rs->eof());
  EXPECT_TRUE(rs->field(0).isNull()); // a Null order stays Null
}

TEST_F(QueriesTest, WorkingNumberBySortOrderOfTheFigureOrder) {
  // An empty order finds the first working number; "B" has no working number and gives empty text.
  EXPECT_EQ(DB_GetWorkingNoFromCommentaryIDandVIVI_Fig_Order(7, QStringLiteral("C")), "W-7C");
  EXPECT_EQ(DB_GetWorkingNoFromCommentaryIDandVIVI_Fig_Order(7, QString()), "W-7A");
  EXPECT_EQ(DB_GetWorkingNoFromCommentaryIDandVIVI_Fig_Order(7, QStringLiteral("B")), "");
  EXPECT_EQ(DB_GetWorkingNoFromCommentaryIDandVIVI_Fig_Order(9, QString()), ""); // Null reads as empty
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(QueriesTest, PdfContent) {
  auto rs = DB_GetCommentaryPDFByCommentaryID(3);
  ASSERT_TRUE(rs && !rs->bof() && !rs->eof());
  // The document is returned as raw bytes.
  EXPECT_EQ(rs->field(QStringLiteral("Commentary_PDFContent")).toByteArray(), "%PDF-");
  rs = DB_GetCommentaryPDFByCommentaryID(9);
  EXPECT_TRUE(rs->field(QStringLiteral("Commentary_PDFContent")).isNull());
  EXPECT_TRUE(DB_GetCommentaryPDFByCommentaryID(7)->eof());
  // A document, a Null one, no row.
  EXPECT_TRUE(DB_CommentaryPDFExists(3));
  EXPECT_FALSE(DB_CommentaryPDFExists(9));
  EXPECT_FALSE(DB_CommentaryPDFExists(7));
}

TEST_F(QueriesTest, DiagramFileAndItsType) {
  QString type = QStringLiteral("unchanged");
  // Order "a" matches the stored "A"; the type is written to the out parameter only when a row is
  // found.
  EXPECT_EQ(DB_GetDiagramFile(QStringLiteral("01"), QStringLiteral("00101"), QStringLiteral("a"), type), "B-text");
  EXPECT_EQ(type, "B");
  EXPECT_EQ(DB_GetDiagramFile(QStringLiteral("01"), QStringLiteral("00101"), QStringLiteral("B"), type), "");
  EXPECT_EQ(type, "T"); // Null text, type still read
  type = QStringLiteral("unchanged");
  EXPECT_EQ(DB_GetDiagramFile(QStringLiteral("01"), QStringLiteral("00999"), QStringLiteral("A"), type), "");
  EXPECT_EQ(type, "unchanged");
  // Lists the diagram file orders of one volume.
  EXPECT_EQ(column(DB_GetFileList(QStringLiteral("01")), QStringLiteral("FigOrder")), (QStringList{"A", "B"}));
}

TEST(ConnectionStringTest, KeepsTheCompositionAndTheSettings) {
  const QString s = GetConnectionString();
  // Both the data file and the workgroup file are looked for in the application folder, and the
  // provider settings and the user credentials between them are kept as written.
  EXPECT_TRUE(s.startsWith("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + testsupport::appFolder() +
                           "/VeduzCD_v3_3_Demo_Encrypted.mdb;Persist Security Info=False;;User ID=VeduzCDUser;Password="));
  EXPECT_TRUE(s.endsWith(";Jet OLEDB:System Database=" + testsupport::appFolder() + "/QOR_Infos_v3_3.mdw"));
  EXPECT_TRUE(s.contains(";Password=tarvelq@482_71;"));
}
