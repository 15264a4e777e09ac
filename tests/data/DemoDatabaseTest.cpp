#include "data/Database.h"
#include "data/Queries.h"
#include "platform/db/Connection.h"

#include <QFile>
#include <gtest/gtest.h>

// The demo database the build places beside the viewer answers the
// program's queries.
TEST(DemoDatabase, HoldsEveryTableTheQueriesRead) {
  const QString path = QStringLiteral(VEDUZ_APP_DIR "/") + Module_Main_CD::kDatabaseFileName;
  ASSERT_TRUE(QFile::exists(path)) << qPrintable(path);
  db::Connection c;
  c.Open(QStringLiteral("Data Source=") + path);
  for (const char* table : {"Publish_Diagram_Commentary", "InfoRef", "CommentaryPDF", "Commentary_Working_Nos",
                            "RTFHeader", "DiagramFile", "ChemComponent_Lookup", "Specific_ChemComponent_Lookup",
                            "VolNo_Lookup", "Language_Lookup"}) {
    auto rs = c.OpenRecordset(QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(table));
    EXPECT_FALSE(rs->eof()) << table;
  }
}
