#include "ModelFixture.h"
#include "platform/vb/App.h"
#include "support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

using diagram::DiagramModel;
using modeltest::binaryLines;
using modeltest::readText;
using modeltest::text;

namespace {

// Exposes the per-copy arrays to the tests.
struct Model : DiagramModel {
  using DiagramModel::boxX2;
  using DiagramModel::lineType;
  using DiagramModel::numPoints;
  using DiagramModel::numPointsOver;
  using DiagramModel::pointAttrA;
  using DiagramModel::pointX;
  using DiagramModel::pointXTmp;
  using DiagramModel::pointY;
  using DiagramModel::pointYTmp;
  using DiagramModel::ReadFilePre;
  using DiagramModel::messX1;
  using DiagramModel::messX1Over;
};

const QString kFormat = QStringLiteral("The diagram file format is incorrect!");

QString logText() {
  return QString::fromLatin1(testsupport::readFile(vb::App::Path() + QStringLiteral("/Log/ErrorLog.txt")));
}

// The one message shown: the label of 2 MB refused.
void expectTheOneMessageRefusesALabel(int label) {
  ASSERT_EQ(testsupport::messages().calls.size(), 1u);
  const auto& message = testsupport::messages().calls[0];
  EXPECT_EQ(message.prompt, QStringLiteral("Label %1 of the diagram file holds 2097152 characters, more than any "
                                           "target can show (65536 at most). The file is not read.")
                                .arg(label));
  EXPECT_EQ(message.style, ui::vbInformation);
  EXPECT_EQ(message.caption, "Veduz CD-Rom");
}

} // namespace

TEST(Readers, DatabaseTextFillsTheReadAndWorkingCopies) {
  Model m;
  ASSERT_TRUE(readText(m, text(binaryLines())));
  EXPECT_TRUE(testsupport::messages().calls.empty());
  EXPECT_EQ(m.fileTitle, "B Cu-Ni"); // enclosing quotes go
  EXPECT_EQ(m.fileTypeCheck(m.fileTitle), "B");
  EXPECT_EQ(m.fileRightY, 1500.0f);
  EXPECT_EQ(m.fileRightY_Orig, 1500.0f);
  EXPECT_EQ(m.numCurves, 2);
  EXPECT_EQ(m.maxNumPoints, 3);
  EXPECT_EQ(m.numPoints(2), 2);
  EXPECT_EQ(m.lineType(2), 2);
  EXPECT_FLOAT_EQ(m.pointY(1, 1), 1084.87f);
  EXPECT_EQ(m.pointAttrA(1, 3), 16384.0f);
  EXPECT_EQ(m.numMess, 2);
  EXPECT_EQ(m.strMess(2), "(Cu,Ni)");
  EXPECT_EQ(m.strHorLb, "Ni (wt%)");
  EXPECT_EQ(m.VAxEndY, 1500.0f);
  EXPECT_EQ(m.strVorLb, "Temperature");
  EXPECT_EQ(m.numBox, 1);
  EXPECT_EQ(m.boxX2(1), 100.0f);
  // The working copy starts as the diagram read.
  EXPECT_EQ(m.fileTitleTmp, m.fileTitle);
  EXPECT_EQ(m.pointXTmp(1, 2), 50.0f);
  EXPECT_EQ(m.numBoxTmp, 1);
  EXPECT_EQ(m.strHorLbTmp, m.strHorLb);
}

TEST(Readers, FieldConversionOfTheDatabaseText) {
  QStringList lines = binaryLines();
  lines[3] = QStringLiteral("2.5,3.5,0");           // point count rounds half to even: 2; type 4
  lines[4] = QStringLiteral(" 12.5abc , 1 0 84 ,x,0"); // numeric prefix, inner blanks ignored, letters 0
  lines.removeAt(6);                                // the curve now has two points
  lines[10] = QStringLiteral("1,2,3,4,A, B");        // the label keeps its comma
  lines[11] = QStringLiteral("1,2,3,4,");            // an empty label
  Model m;
  ASSERT_TRUE(readText(m, text(lines)));
  EXPECT_EQ(m.numPoints(1), 2);
  EXPECT_EQ(m.lineType(1), 4);
  EXPECT_EQ(m.pointX(1, 1), 12.5f);
  EXPECT_EQ(m.pointY(1, 1), 1084.0f);
  EXPECT_EQ(m.pointAttrA(1, 1), 0.0f);
  EXPECT_EQ(m.strMess(1), "A, B");
  EXPECT_EQ(m.strMess(2), "");
}

TEST(Readers, NothingStoredGivesFalseWithoutAMessage) {
  Model m;
  m.fileTitle = QStringLiteral("kept");
  EXPECT_FALSE(readText(m, QStringLiteral("   ")));
  EXPECT_EQ(m.fileTitle, "kept");
  QString type = QStringLiteral("before");
  bool overlay = false;
  EXPECT_FALSE(m.ReadFile_DB(QStringLiteral("99"), QStringLiteral("1"), QStringLiteral("A"), overlay, type));
  EXPECT_EQ(type, ""); // no row: the type output is emptied
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST(Readers, FormatFailuresShowTheFormatMessage) {
  const struct { int line; const char* replacement; } cases[] = {
      {0, "\"\""},          // empty title
      {0, "  "},            // blank title
      {1, "0,0,0,0,0,0"},   // six zero frame numbers
  };
  for (const auto& c : cases) {
    testsupport::messages().clear();
    QStringList lines = binaryLines();
    lines[c.line] = QString::fromLatin1(c.replacement);
    Model m;
    EXPECT_FALSE(readText(m, text(lines))) << c.replacement;
    ASSERT_EQ(testsupport::messages().calls.size(), 1u) << c.replacement;
    EXPECT_EQ(testsupport::messages().calls[0].prompt, kFormat);
    EXPECT_EQ(testsupport::messages().calls[0].style, 64);
    EXPECT_EQ(testsupport::messages().calls[0].caption, "Veduz CD-Rom");
    EXPECT_EQ(m.numCurvesTmp, 0); // emptied first, never copied
  }
}

TEST(Readers, BrokenRecordsEndInTheTrap) {
  const struct { int line; const char* replacement; int error; } cases[] = {
      {2, "2,2", 9},                 // a curve with more points than the largest count
      {4, "0,1084.87,0", 9},         // a point line with three fields
      {11, "1,2,3,4", 9},            // a label line without its text field
      {10, "two", 13},               // a label count that is not a number
      {13, "0,0,100,10,2,0,50", 9},  // an axis line without its title
      {2, "40000,1", 6},             // a count beyond the Integer range
      {2, "32767,32767", 9},         // counts the text cannot fill: its lines run out
  };
  for (const auto& c : cases) {
    testsupport::messages().clear();
    QStringList lines = binaryLines();
    lines[c.line] = QString::fromLatin1(c.replacement);
    Model m;
    EXPECT_FALSE(readText(m, text(lines))) << c.replacement;
    ASSERT_EQ(testsupport::messages().calls.size(), 1u) << c.replacement;
    EXPECT_TRUE(testsupport::messages().calls[0].prompt.startsWith(
        QStringLiteral("error in ReadFile_DB() \r\nerror No.%1 \r\nerror description: ").arg(c.error)))
        << qPrintable(testsupport::messages().calls[0].prompt);
    EXPECT_EQ(testsupport::messages().calls[0].style, 48);
  }
  EXPECT_TRUE(logText().contains("error in userPen_CD.ReadFile_DB() \r\nerr No.: 6\r\n"));
  // A text cut short: the missing box line.
  QStringList lines = binaryLines();
  lines.removeLast();
  Model m;
  EXPECT_FALSE(readText(m, text(lines)));
}

TEST(Readers, CountLineOfZerosHasNoCurveLines) {
  QStringList lines = binaryLines();
  lines[2] = QStringLiteral("0,0");
  lines.erase(lines.begin() + 3, lines.begin() + 10);
  Model m;
  ASSERT_TRUE(readText(m, text(lines)));
  EXPECT_EQ(m.numCurves, 0);
  EXPECT_EQ(m.numMess, 2);
}

TEST(Readers, LargeDiagramsReadPastLine32767) {
  QStringList lines = {QStringLiteral("B big"), QStringLiteral("0,0,100,100,0,0"), QStringLiteral("2,20000")};
  for (int c = 0; c < 2; ++c) {
    lines << QStringLiteral("20000,1,0");
    for (int p = 0; p < 20000; ++p) lines << QStringLiteral("%1,%2,0,0").arg(p % 100).arg(c);
  }
  lines << QStringLiteral("0") << QStringLiteral("0,0,100,10,1,0,50,x") << QStringLiteral("0,0,100,10,1,0,50,y")
        << QStringLiteral("0");
  Model m;
  ASSERT_TRUE(readText(m, text(lines)));
  EXPECT_EQ(m.pointY(2, 20000), 1.0f);
}

TEST(Readers, EveryTextWhosePointsAreAllThereReadsWhateverItsCounts) {
  // One curve of 2,000 points among 99 of 20: far fewer points than the
  // count line's rectangle of 100 by 2,000.
  QStringList uneven = {QStringLiteral("B uneven"), QStringLiteral("0,0,100,100,0,0"), QStringLiteral("100,2000")};
  for (int c = 1; c <= 100; ++c) {
    const int n = c == 50 ? 2000 : 20;
    uneven << QStringLiteral("%1,0,0").arg(n);
    for (int p = 1; p <= n; ++p) uneven << QStringLiteral("%1,%2,0,0").arg(p % 100).arg(c);
  }
  uneven << QStringLiteral("0") << QStringLiteral("0,0,100,10,1,0,50,x") << QStringLiteral("0,0,100,10,1,0,50,y")
         << QStringLiteral("0");
  // A largest point count that no curve reaches.
  QStringList generous = binaryLines();
  generous[2] = QStringLiteral("2,32767");

  const struct {
    QStringList lines;
    float lastX; // x of the last curve's last point
  } cases[] = {{uneven, 20}, {generous, 70}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines[0].toStdString());
    Model m;
    ASSERT_TRUE(readText(m, text(c.lines)));
    EXPECT_TRUE(testsupport::messages().calls.empty());
    const int last = m.numCurves;
    EXPECT_EQ(m.pointX(last, m.numPoints(last)), c.lastX);
    // Points past a curve's count read 0, inside the bounds the count line gives.
    EXPECT_EQ(m.pointY(1, m.maxNumPoints), 0.0f);
    EXPECT_EQ(m.pointYTmp(1, m.maxNumPoints), 0.0f);
  }
}

TEST(Readers, OverlayOfTheSameType) {
  Model m;
  ASSERT_TRUE(readText(m, text(binaryLines())));
  m.changeDataForMirror();
  ASSERT_NE(m.pointXTmp(1, 1), m.pointX(1, 1));
  QStringList over = binaryLines();
  over[0] = QStringLiteral("B overlay");
  over[4] = QStringLiteral("5,1100,0,0");
  ASSERT_TRUE(readText(m, text(over), true));
  EXPECT_TRUE(m.candoOverlay);
  EXPECT_EQ(m.fileTitleOver, "B overlay");
  EXPECT_EQ(m.numPointsOver(1), 3);
  EXPECT_EQ(m.messX1Over(1), 40.0f);
  EXPECT_EQ(m.fileTitle, "B Cu-Ni");
  // The working copy is the diagram as read again.
  EXPECT_EQ(m.pointXTmp(1, 1), m.pointX(1, 1));
}

// The overlay as read stays beside the overlay as drawn, which the window
// transforms; a refused read keeps the one accepted before.
TEST(Readers, TheOverlayAsReadIsKept) {
  Model m;
  ASSERT_TRUE(readText(m, text(binaryLines())));
  QStringList over = binaryLines();
  over[0] = QStringLiteral("B overlay");
  ASSERT_TRUE(readText(m, text(over), true));
  diagram::DiagramSet kept = m.overlayAsRead.refs();
  EXPECT_EQ(kept.title, "B overlay");
  EXPECT_EQ(kept.numCurves, 2);
  EXPECT_EQ(kept.pointX(1, 3), 100.0f);
  EXPECT_EQ(kept.strMess(1), m.strMessOver(1));
  EXPECT_EQ(kept.xAxis.caption, m.strHorLbOver);
  m.overSet().pointX(1, 3) = 0;
  diagram::copySet(kept, m.overSet(), true);
  EXPECT_EQ(m.overSet().pointX(1, 3), 100.0f);

  over[0] = QStringLiteral("T ternary");
  EXPECT_FALSE(readText(m, text(over), true));
  EXPECT_EQ(m.overlayAsRead.title, "B overlay");
  m.clearArray(1);
  EXPECT_EQ(m.overlayAsRead.numCurves, 0);
}

TEST(Readers, OverlayOfAnotherTypeIsRefused) {
  Model m;
  ASSERT_TRUE(readText(m, text(binaryLines())));
  QStringList over = binaryLines();
  over[0] = QStringLiteral("T ternary");
  EXPECT_FALSE(readText(m, text(over), true));
  ASSERT_EQ(testsupport::messages().calls.size(), 1u);
  EXPECT_EQ(testsupport::messages().calls[0].prompt, "Can not overlay a different type diagram!");
  EXPECT_FALSE(m.candoOverlay);
  EXPECT_EQ(m.fileTitleOver, "T ternary");
  EXPECT_EQ(m.numCurvesOver, 0);

  // A title of two quotes passes the overlay's emptiness test, then fails the type.
  over[0] = QStringLiteral("\"\"");
  testsupport::messages().clear();
  EXPECT_FALSE(readText(m, text(over), true));
  EXPECT_EQ(testsupport::messages().calls.back().prompt, "Can not overlay a different type diagram!");
}

// The overlay's type is the first letter of its title, compared with the
// base's: a letter of another case is another type (it is no type at all),
// two titles without a type letter count as the same type.
TEST(Readers, OverlayTypeRefusals) {
  struct Case {
    const char *base, *overlay;
    bool accepted;
  };
  const Case cases[] = {
      {"\"B Cu-Ni\"", "B another binary", true}, {"\"B Cu-Ni\"", "b a lower-case letter", false},
      {"\"B Cu-Ni\"", "P the same frame", false}, {"\"B Cu-Ni\"", "T ternary", false},
      {"\"T ternary\"", "t ternary", false},        {"\"X no letter\"", "Y nor here", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.base) + " under " + c.overlay);
    Model m;
    QStringList base = binaryLines();
    base[0] = QString::fromLatin1(c.base);
    ASSERT_TRUE(readText(m, text(base)));
    QStringList over = binaryLines();
    over[0] = QString::fromLatin1(c.overlay);
    testsupport::messages().clear();
    EXPECT_EQ(readText(m, text(over), true), c.accepted);
    EXPECT_EQ(bool(m.candoOverlay), c.accepted);
    const QStringList said = [] {
      QStringList prompts;
      for (const auto& call : testsupport::messages().calls) prompts << call.prompt;
      return prompts;
    }();
    EXPECT_EQ(said, c.accepted ? QStringList() : QStringList{"Can not overlay a different type diagram!"});
  }
}

TEST(Readers, PreviewReaderKeepsOldArraysAndSetsPreviewFrame) {
  Model m;
  ASSERT_TRUE(readText(m, text(binaryLines())));
  modeltest::storeDiagrams({{"01", "00002", "A", "B", text(binaryLines()).replace("0,0,100,1500,0,0", "1,2,3,4,5,6")}});
  ASSERT_TRUE(m.ReadFilePre_DB(QStringLiteral("01"), QStringLiteral("00002"), QStringLiteral("A")));
  EXPECT_EQ(m.fileLeftXPre, 1.0f);
  EXPECT_EQ(m.fileRightXPre, 3.0f);
  EXPECT_EQ(m.fileLeftYPre, 2.0f);
  EXPECT_EQ(m.fileTopYPre, 6.0f);
}

TEST(Readers, TypeLetters) {
  Model m;
  const struct { const char* title; const char* letter; } cases[] = {
      {"B x", "B"}, {"T", "T"}, {"P", "P"}, {"S", "S"}, {"Q", "Q"}, {"b x", ""}, {"", ""}, {"X", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(m.fileTypeCheck(QString::fromLatin1(c.title)), c.letter) << c.title;
}

namespace {
QString writePd(const QByteArray& bytes) {
  const QString path = testsupport::appFolder() + QStringLiteral("/test.PD");
  testsupport::writeFile(path, bytes);
  return path;
}
const QByteArray kPd = "\"B Pb-Sn, eutectic\"\r\n0,0,100,350,0,0\r\n1,2\r\n2,1,0\r\n0, 327.5,0,0\r\n61.9 183 0 0\r\n"
                       "1\r\n10,200,0,0,\"L + (Pb), liquid\"\r\n0,0,100,10,2,0,50,\"Sn, wt%\"\r\n"
                       "0,0,350,50,2,0,175,T\r\n0\r\n";
} // namespace

TEST(Readers, PdFileItems) {
  Model m;
  ASSERT_TRUE(m.ReadFileFromDrive(writePd(kPd)));
  EXPECT_EQ(m.fileTitle, "B Pb-Sn, eutectic");
  EXPECT_EQ(m.pointY(1, 1), 327.5f);
  EXPECT_EQ(m.pointX(1, 2), 61.9f); // items also end at blanks
  EXPECT_EQ(m.pointY(1, 2), 183.0f);
  EXPECT_EQ(m.strMess(1), "L + (Pb), liquid");
  EXPECT_EQ(m.strHorLb, "Sn, wt%");
  EXPECT_EQ(m.fileRightY_Orig, 350.0f);
  EXPECT_EQ(m.pointXTmp(1, 2), 61.9f);
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST(Readers, PdFileHeaderWithABareCommaShiftsTheItems) {
  QByteArray shifted = kPd;
  shifted.replace("\"B Pb-Sn, eutectic\"", "B Pb-Sn, 7");
  Model m;
  m.ReadFileFromDrive(writePd(shifted));
  EXPECT_EQ(m.fileTitle, "B Pb-Sn");
  EXPECT_EQ(m.fileLeftX, 7.0f);
}

TEST(Readers, PdFileFailuresOnlyLog) {
  Model m;
  EXPECT_FALSE(m.ReadFileFromDrive(writePd("")));
  EXPECT_FALSE(m.ReadFileFromDrive(testsupport::appFolder() + QStringLiteral("/missing.PD")));
  EXPECT_TRUE(testsupport::messages().calls.empty());
  EXPECT_TRUE(logText().contains("error in userPen_CD.ReadFileFromDrive \r\nerr No.: 62\r\n"));
  EXPECT_TRUE(logText().contains("error in userPen_CD.ReadFileFromDrive \r\nerr No.: 53\r\n"));

  // Zero frame numbers: the file reader reads on, the preview reader refuses.
  QByteArray zero = kPd;
  zero.replace("0,0,100,350,0,0", "0,0,0,0,0,0");
  EXPECT_TRUE(m.ReadFileFromDrive(writePd(zero)));
  EXPECT_FALSE(m.ReadFilePre(writePd(zero)));
  ASSERT_EQ(testsupport::messages().calls.size(), 1u);
  EXPECT_EQ(testsupport::messages().calls[0].prompt, kFormat);
  EXPECT_FALSE(m.ReadFilePre(writePd("")));
  EXPECT_TRUE(logText().contains("error in userPen_CD.ReadFilePre() \r\nerr No.: 62\r\n"));
}

// A ".PD" file with a label of 100 MB once stalled the window for seconds
// while it was drawn. A label longer than any target can show (2 MB here)
// is refused while the file is read, with a message that says so, and not
// kept; a label of some thousand characters is read as any other.
TEST(Readers, PdFileLabelLongerThanAnyTargetCanShowIsRefused) {
  QByteArray huge = kPd;
  huge.replace("\"L + (Pb), liquid\"", "\"" + QByteArray(2 * 1024 * 1024, 'L') + "\"");
  const QString path = writePd(huge);
  for (const bool preview : {false, true}) {
    SCOPED_TRACE(preview ? "preview" : "file");
    testsupport::messages().clear();
    Model m;
    EXPECT_FALSE(preview ? m.ReadFilePre(path) : m.ReadFileFromDrive(path));
    expectTheOneMessageRefusesALabel(1);
    EXPECT_TRUE(m.strMess.UBound() < 1 || m.strMess(1).size() <= 65536) << "the label is kept";
  }
  QByteArray long5000 = kPd;
  long5000.replace("\"L + (Pb), liquid\"", QByteArray(5000, 'L'));
  Model m;
  EXPECT_TRUE(m.ReadFileFromDrive(writePd(long5000)));
  EXPECT_EQ(m.strMess(1).size(), 5000);
}

// A 10 MB label in a diagram text of the database once stalled the window
// for seconds, as one in a ".PD" file did: the text is refused alike, with
// the same message, whether it opens as the diagram, as its overlay or as
// the search window's preview, and the label is not kept.
TEST(Readers, DatabaseLabelLongerThanAnyTargetCanShowIsRefused) {
  QStringList huge = binaryLines();
  huge[12] = QStringLiteral("10,500,60,500,") + QString(2 * 1024 * 1024, QLatin1Char('L'));
  enum class Opened { Diagram, Overlay, Preview };
  for (const Opened opened : {Opened::Diagram, Opened::Overlay, Opened::Preview}) {
    SCOPED_TRACE(int(opened));
    Model m;
    ASSERT_TRUE(readText(m, text(binaryLines())));
    testsupport::messages().clear();
    if (opened == Opened::Preview) {
      modeltest::storeDiagrams({{"01", "00002", "A", "B", text(huge)}});
      EXPECT_FALSE(m.ReadFilePre_DB(QStringLiteral("01"), QStringLiteral("00002"), QStringLiteral("A")));
    } else {
      EXPECT_FALSE(readText(m, text(huge), opened == Opened::Overlay));
    }
    expectTheOneMessageRefusesALabel(2);
    for (const auto* labels : {&m.strMess, &m.strMessTmp, &m.strMessOver}) {
      if (labels->size() == 0) continue;
      for (int i = labels->LBound(); i <= labels->UBound(); ++i)
        EXPECT_LE((*labels)(i).size(), 65536) << "the label is kept";
    }
    if (opened == Opened::Overlay) {
      EXPECT_FALSE(m.candoOverlay) << "no overlay to draw";
    }
  }
  QStringList long5000 = binaryLines();
  long5000[12] = QStringLiteral("10,500,60,500,") + QString(5000, QLatin1Char('L'));
  Model m;
  EXPECT_TRUE(readText(m, text(long5000)));
  EXPECT_EQ(m.strMess(2).size(), 5000);
}

// Each demo diagram text serves both as a ".PD" file and as the database's
// text: both readers take it whole and give the same labels and curves.
TEST(Readers, EveryDemoDiagramReadsTheSameFromItsFileAsFromTheDatabase) {
  const QDir demo(testsupport::sourcePath(QStringLiteral("data/demo/diagrams")));
  const QStringList files = demo.entryList({QStringLiteral("*.PD")}, QDir::Files, QDir::Name);
  ASSERT_FALSE(files.isEmpty());
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    Model fromFile, fromText;
    EXPECT_TRUE(fromFile.ReadFileFromDrive(demo.filePath(name)));
    // The database keeps the text with CR LF line ends.
    const QString stored =
        QString::fromLatin1(testsupport::readFile(demo.filePath(name))).remove(QLatin1Char('\r')).replace(
            QLatin1Char('\n'), QStringLiteral("\r\n"));
    ASSERT_TRUE(readText(fromText, stored));
    EXPECT_EQ(fromFile.fileTitle, fromText.fileTitle);
    EXPECT_EQ(fromFile.numCurves, fromText.numCurves);
    ASSERT_EQ(fromFile.numMess, fromText.numMess);
    for (int label = 1; label <= fromText.numMess; ++label) EXPECT_EQ(fromFile.strMess(label), fromText.strMess(label));
    EXPECT_EQ(fromFile.strHorLb, fromText.strHorLb);
    EXPECT_EQ(fromFile.numBox, fromText.numBox);
  }
  EXPECT_TRUE(testsupport::messages().calls.empty());
}
