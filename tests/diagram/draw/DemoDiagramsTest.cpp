// The demo diagrams as the viewer meets them: every DiagramFile row of the
// built demo database and every ".PD" file of the demo diagram folder reads,
// uses up its whole text, and is of the type, ternary section and
// composition unit that its figure is meant to show.

#include "data/Database.h"
#include "data/FileHelpers.h"
#include "data/Queries.h"
#include "diagram/draw/DiagramDrawing.h"
#include "platform/db/Connection.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <tuple>

using diagram::DiagramModel;
using diagram::DiagramSet;

namespace {

struct Intended {
  const char* type;  // the type letter
  int section;       // the shape of a ternary diagram's shown part, 0 for other types
  const char* unit;  // "Mol" or "Wt" in the X-axis title, "" for neither
};

// Keyed by volume, figure number and order, as the catalogue lists them.
const std::map<QString, Intended> kIntended = {
    {"01/00101/A", {"B", 0, "Wt"}},  {"01/00102/A", {"B", 0, "Wt"}},  {"01/00102/B", {"B", 0, "Wt"}},
    {"01/00103/A", {"B", 0, "Wt"}},  {"01/00104/A", {"Q", 0, "Wt"}},  {"01/00105/A", {"B", 0, "Wt"}},
    {"01/00106/A", {"P", 0, "Wt"}},  {"01/00107/A", {"B", 0, "Mol"}},
    // Corners (0,0) (100,0) (50,100): the full triangle.
    {"02/00201/A", {"T", 1, "Wt"}},
    // Corners (0,0) (60,0) (30,60): top on the left side, right corner short of 100.
    {"02/00201/B", {"T", 2, "Wt"}},
    // Corners (0,0) (100,0) (25,50): top on the left side, right corner at 100, a band along the base.
    {"02/00202/A", {"T", 4, "Wt"}},
    // Corners (50,0) (100,0) (75,50): top on the right side, left corner off 0.
    {"02/00203/A", {"T", 3, "Mol"}},
    {"02/00204/A", {"T", 1, "Wt"}},
    // Corners (4,0) (76,0) (40,72): the top on neither side, a window.
    {"02/00205/A", {"T", 5, "Wt"}},
    {"03/00301/A", {"B", 0, "Mol"}}, {"03/00302/A", {"B", 0, "Wt"}},  {"03/00303/A", {"B", 0, "Wt"}},
    {"03/00304/A", {"B", 0, "Wt"}},  {"03/00304/B", {"B", 0, "Wt"}},  {"03/00305/A", {"B", 0, "Wt"}},
    {"03/00306/A", {"B", 0, "Mol"}}, {"03/00307/A", {"B", 0, "Wt"}},  {"03/00308/A", {"B", 0, "Mol"}},
    {"03/00309/A", {"B", 0, "Mol"}}, {"03/00310/A", {"S", 0, ""}},    {"03/00311/A", {"B", 0, "Mol"}},
    {"03/00312/A", {"B", 0, "Mol"}}, {"03/00313/A", {"B", 0, "Wt"}},  {"03/00314/A", {"B", 0, "Wt"}},
    {"03/00315/A", {"B", 0, "Wt"}},  {"03/00316/A", {"B", 0, "Wt"}},  {"ZR/00401/A", {"B", 0, "Mol"}},
    {"ZR/00402/A", {"B", 0, "Mol"}}, {"ZR/00403/A", {"B", 0, "Mol"}}, {"ZR/00404/A", {"B", 0, "Mol"}},
};

// A diagram object with the drawing layer, whose classification of the shown
// part of a ternary diagram the test asks for; the label services it does not use.
class Classified : public diagram::DiagramDrawing {
public:
  using DiagramDrawing::checkTDType;
  void DrawHxInfor(surface::Surface*, surface::Surface*, gdi::HDC, int16_t&, float&, float&, QString&,
                   diagram::OutputTarget&, float&, float&, float&, float&, int16_t&) override {}
  void DrawVyInFor(surface::Surface*, surface::Surface*, gdi::HDC, int16_t&, float&, float&, QString&,
                   diagram::OutputTarget&, float&, float&) override {}
  void getNextXYAPI(float&, float&, float&, float&, float&, float&, int16_t&, float&) override {}
};

// The lines the records of a diagram as read take up, to be compared with the
// lines of its text: a count that does not match its records shows here even
// where the reader itself reads on.
qsizetype recordLines(DiagramSet s) {
  qsizetype lines = 3 + 1 + s.numMess + 2 + 1 + s.numBox;
  for (int c = 1; c <= s.numCurves; ++c) lines += 1 + s.numPoints(c);
  return lines;
}

QString unitOf(const QString& xTitle) {
  if (xTitle.contains(QLatin1String("Mol"))) return QStringLiteral("Mol");
  if (xTitle.contains(QLatin1String("Wt"))) return QStringLiteral("Wt");
  return QString();
}

void expectSameDiagram(DiagramSet a, DiagramSet b) {
  EXPECT_EQ(a.title, b.title);
  EXPECT_EQ(std::make_tuple(a.leftX, a.leftY, a.rightX, a.rightY, a.topX, a.topY),
            std::make_tuple(b.leftX, b.leftY, b.rightX, b.rightY, b.topX, b.topY));
  ASSERT_EQ(a.numCurves, b.numCurves);
  for (int c = 1; c <= a.numCurves; ++c) {
    ASSERT_EQ(std::make_tuple(a.numPoints(c), a.lineType(c), a.lineAttr(c)),
              std::make_tuple(b.numPoints(c), b.lineType(c), b.lineAttr(c)));
    for (int p = 1; p <= a.numPoints(c); ++p)
      EXPECT_EQ(std::make_tuple(a.pointX(c, p), a.pointY(c, p), a.pointAttrA(c, p), a.pointAttrB(c, p)),
                std::make_tuple(b.pointX(c, p), b.pointY(c, p), b.pointAttrA(c, p), b.pointAttrB(c, p)));
  }
  ASSERT_EQ(a.numMess, b.numMess);
  for (int i = 1; i <= a.numMess; ++i)
    EXPECT_EQ(std::make_tuple(a.strMess(i), a.messX1(i), a.messY1(i), a.messX2(i), a.messY2(i)),
              std::make_tuple(b.strMess(i), b.messX1(i), b.messY1(i), b.messX2(i), b.messY2(i)));
  EXPECT_EQ(a.xAxis.caption, b.xAxis.caption);
  EXPECT_EQ(a.yAxis.caption, b.yAxis.caption);
  EXPECT_EQ(std::make_tuple(a.xAxis.start, a.xAxis.end, a.xAxis.tickSpacing, a.yAxis.start, a.yAxis.end),
            std::make_tuple(b.xAxis.start, b.xAxis.end, b.xAxis.tickSpacing, b.yAxis.start, b.yAxis.end));
  ASSERT_EQ(a.numBox, b.numBox);
}

class DemoDiagrams : public ::testing::Test {
protected:
  void SetUp() override { datatest::openCopyOf(QStringLiteral(VEDUZ_APP_DIR "/VeduzCD_v3_3_Demo_Encrypted.mdb")); }
  void TearDown() override { datatest::closeConnection(); }

  // Reads one figure order from the database into a model; true when read.
  static bool readFromDatabase(DiagramModel& m, const QString& volume, const QString& figure, const QString& order,
                               QString& type) {
    bool overlay = false;
    return m.ReadFile_DB(volume, figure, order, overlay, type);
  }
};

} // namespace

TEST_F(DemoDiagrams, EveryDatabaseDiagramReadsAsIntended) {
  const auto rs = Module_Main_CD::gDBConnection->OpenRecordset(
      QStringLiteral("SELECT VolumeNo, FigNo, FigOrder, DiagramType FROM DiagramFile ORDER BY DiagramID"));
  std::set<QString> rows, types;
  std::set<int> sections;
  for (; !rs->eof(); rs->MoveNext()) {
    const QString volume = db::fieldText(rs->field(QStringLiteral("VolumeNo")));
    const QString figure = db::fieldText(rs->field(QStringLiteral("FigNo")));
    const QString order = db::fieldText(rs->field(QStringLiteral("FigOrder")));
    const QString key = volume + '/' + figure + '/' + order;
    SCOPED_TRACE(key.toStdString());
    rows.insert(key);
    const auto intended = kIntended.find(key);
    ASSERT_NE(intended, kIntended.end()) << "a diagram the catalogue does not list";

    Classified m;
    QString type;
    ASSERT_TRUE(readFromDatabase(m, volume, figure, order, type));
    EXPECT_TRUE(testsupport::messages().calls.empty());
    EXPECT_EQ(type, intended->second.type);
    EXPECT_EQ(db::fieldText(rs->field(QStringLiteral("DiagramType"))), type);
    EXPECT_EQ(m.fileTypeCheck(m.fileTitle), type);
    const int section = type == "T" ? m.checkTDType() : 0;
    EXPECT_EQ(section, intended->second.section);
    EXPECT_EQ(unitOf(m.strHorLb), intended->second.unit);

    QString ignored;
    const QStringList lines = Module_Main_CD::DB_GetDiagramFile(volume, figure, order, ignored).split("\r\n");
    EXPECT_EQ(lines.size() - 1, recordLines(m.readSet())) << "every line of the text is one record";
    EXPECT_TRUE(lines.last().isEmpty());
    types.insert(type);
    sections.insert(section);
  }
  EXPECT_EQ(rows.size(), kIntended.size()) << "every figure order of the catalogue has its diagram";
  const auto withoutDiagram = Module_Main_CD::gDBConnection->OpenRecordset(
      QStringLiteral("SELECT VIVI_Volume_No, VIVI_Fig_No, VIVI_Fig_Order FROM Publish_Diagram_Commentary "
                     "EXCEPT SELECT VolumeNo, FigNo, FigOrder FROM DiagramFile"));
  EXPECT_TRUE(withoutDiagram->eof()) << "a commentary's figure order without its diagram";
  EXPECT_EQ(types, (std::set<QString>{"B", "P", "Q", "S", "T"}));
  EXPECT_EQ(sections, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(DemoDiagrams, EveryDiagramFileReadsAsItsDatabaseRow) {
  // The viewer finds a diagram file under the diagram root, in the volume's
  // folder, named by the figure order's working number without its hyphens.
  const QString root = QStringLiteral(VEDUZ_APP_DIR "/Diagrams");
  QDirIterator files(root, {QStringLiteral("*.PD")}, QDir::Files, QDirIterator::Subdirectories);
  std::set<QString> typesOfFiles;
  int count = 0;
  while (files.hasNext()) {
    const QFileInfo file(files.next());
    SCOPED_TRACE(file.filePath().toStdString());
    ++count;
    const auto figure = Module_Main_CD::gDBConnection->OpenRecordset(
        QStringLiteral("SELECT c.VIVI_Volume_No, c.VIVI_Fig_No, c.VIVI_Fig_Order FROM Commentary_Working_Nos w "
                       "JOIN Publish_Diagram_Commentary c ON c.Commentary_ID = w.Commentary_ID "
                       "AND w.SortOrder = unicode(c.VIVI_Fig_Order) - 64 "
                       "WHERE replace(w.VIVI_Working_Nos, '-', '') = ?"),
        {file.completeBaseName()});
    ASSERT_FALSE(figure->eof()) << "a file named by no working number";
    const QString volume = db::fieldText(figure->field(0));
    EXPECT_EQ(QDir(root).absoluteFilePath(File_CD::GetVolumeFolderName(volume)), file.absolutePath());

    DiagramModel fromFile, fromDatabase;
    ASSERT_TRUE(fromFile.ReadFileFromDrive(file.filePath()));
    EXPECT_TRUE(testsupport::messages().calls.empty());
    QString type;
    ASSERT_TRUE(readFromDatabase(fromDatabase, volume, db::fieldText(figure->field(1)),
                                 db::fieldText(figure->field(2)), type));
    expectSameDiagram(fromFile.readSet(), fromDatabase.readSet());
    typesOfFiles.insert(fromFile.fileTypeCheck(fromFile.fileTitle));
  }
  EXPECT_GE(count, 4);
  EXPECT_EQ(typesOfFiles, (std::set<QString>{"B", "Q", "S", "T"}));
}
