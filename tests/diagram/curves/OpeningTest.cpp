// Figure-order lists and the opening of a diagram: what the window is told,
// the tool flags per type letter, and where the diagram is read from.

#include "CurveFixture.h"
#include "diagram/curves/PreviewFrames.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using curvetest::DiagramText;
using curvetest::FakeWindow;
using curvetest::Pen;

namespace {

// getFigOrderNum counts the comma-separated items and trims the caller's string in place. "  A,B "
// becomes "A,B" and counts 2, an empty list counts 0, and a list of blanks counts 1 even though it
// is left empty.
TEST(FigureOrders, Counting) {
  Pen p;
  struct Case {
    QString list;
    int16_t count;
    QString after;
  };
  const Case cases[] = {{"", 0, ""}, {"A,B,C", 3, "A,B,C"}, {"  A,B ", 2, "A,B"}, {"   ", 1, ""}};
  // Each case is copied so that the in-place trimming of c.list can be compared with c.after.
  for (Case c : cases) {
    EXPECT_EQ(p.getFigOrderNum(c.list), c.count) << '"' << c.list.toStdString() << '"';
    EXPECT_EQ(c.list, c.after) << "trimmed in the caller's variable";
  }
}

// getFigOrderStr returns the 1-based item untrimmed, so " B" keeps its blank. Asking for item 4 of
// three returns empty and shows one message box reporting error 9 under the caption asserted
// below.
TEST(FigureOrders, ItemsPositionsAndTheChoice) {
  Pen p;
  EXPECT_EQ(p.getFigOrderStr("A,B,C", 2), "B");
  EXPECT_EQ(p.getFigOrderStr("A, B", 2), " B");
  EXPECT_TRUE(testsupport::messages().calls.empty());
  EXPECT_EQ(p.getFigOrderStr("A,B,C", 4), "");
  ASSERT_EQ(testsupport::messages().calls.size(), 1u);
  EXPECT_EQ(testsupport::messages().calls[0].prompt,
            QString("error in getFigOrderStr() \r\nerror No.9 \r\nerror description: Subscript out of range"));
  EXPECT_EQ(testsupport::messages().calls[0].caption, QString("Veduz CD-Rom"));

  // GetIndex returns a 1-based position or 0. These cases pin its matching: "b" and "Bx" both give
  // 2 in "A,B,C", while "BB" in "A,BB" and "D" in "A,B" both give 0.
  struct Position {
    QString list, order;
    int16_t at;
  };
  for (const Position& c : {Position{"A,B,C", "b", 2}, Position{"A,B,C", "Bx", 2}, Position{"A,BB", "BB", 0},
                            Position{"A,B", "D", 0}})
    EXPECT_EQ(p.GetIndex(c.list, c.order), c.at) << c.order.toStdString() << " in " << c.list.toStdString();

  // An empty order chooses the first item and an empty list chooses nothing. "b" is not chosen
  // from "A,B", while "B" is returned from both "A,B" and "AB,C".
  struct Choice {
    QString list, order, chosen;
  };
  for (const Choice& c : {Choice{"A,B", "", "A"}, Choice{"A,B", "B", "B"}, Choice{"A,B", "b", ""},
                          Choice{"AB,C", "B", "B"}, Choice{"", "A", ""}})
    EXPECT_EQ(p.chooseFigOrder(c.list, c.order), c.chosen) << c.order.toStdString() << " of " << c.list.toStdString();
}

// Each test logs the canvas calls from SetUp to TearDown. fileWith writes a two-point
// ternary-framed diagram with the given title and x caption to opened.PD in the app folder and
// returns its path.
class Opening : public testing::Test {
protected:
  void SetUp() override { canvas->setCallLog(&canvasLog); }
  void TearDown() override { canvas->setCallLog(nullptr); }

  QString fileWith(const QString& title, const QString& xCaption = QStringLiteral("Wt % B")) {
    DiagramText t;
    t.title = title;
    t.topX = 50, t.topY = 100;
    t.curves = {{0, {{10, 10}, {90, 90}}}};
    t.xCaption = xCaption;
    const QString path = testsupport::appFolder() + QStringLiteral("/opened.PD");
    testsupport::writeFile(path, t.text().toLatin1());
    return path;
  }
  // These are the window calls of a successful open: diagramOpen, buttons 0 through 9 enabled,
  // then isMolOrWt with the argument. The tests pass the x caption as that argument.
  static QStringList toolbarOpened(const QString& title) {
    QStringList calls{QStringLiteral("diagramOpen=1")};
    for (int i = 0; i <= 9; ++i) calls << QStringLiteral("ButtonEnabled(%1)=1").arg(i);
    calls << QStringLiteral("isMolOrWt(%1)").arg(title);
    return calls;
  }
  // The six flags are joined as digits, 1 for true and 0 for false, in the order shown in the
  // before column below.
  QString flags() const {
    return QStringLiteral("%1%2%3%4%5%6")
        .arg(pen.LEVERRULEF)
        .arg(pen.ROTATEF)
        .arg(pen.MOLTOWTF)
        .arg(pen.WTTOMOLF)
        .arg(pen.MIRRORF)
        .arg(pen.NOCHANGEMOLWT);
  }

  Pen pen;
  FakeWindow window;
  std::unique_ptr<surface::PictureBox> canvas = curvetest::pixelBox();
  gdi::CallLog canvasLog;
};

TEST_F(Opening, FlagsAndToolbarPerTypeLetter) {
  struct Case {
    const char* title;
    const char* caption;
    const char* before; // LEVERRULEF ROTATEF MOLTOWTF WTTOMOLF MIRRORF NOCHANGEMOLWT, 1 true
    const char* after;
  };
  // The result depends on the earlier flags as well as on the letter. For instance "T x" with "Wt
  // % B" ends as 111010 from 010001 but as 101010 from 000000.
  const Case cases[] = {
      {"B x", "Wt % B", "101010", "011000"},  {"B x", "Mol % B", "000000", "010100"},
      {"B x", "Other", "001100", "011100"},   {"T x", "Wt % B", "010001", "111010"},
      {"T x", "Wt % B", "000000", "101010"},  {"P x", "Wt % B", "000000", "111111"},
      {"Q x", "", "000000", "111111"},        {"S x", "", "000000", "111111"},
      {"X x", "Mol % B", "101010", "100110"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title + std::string(" ") + c.caption);
    bool* f[] = {&pen.LEVERRULEF, &pen.ROTATEF, &pen.MOLTOWTF, &pen.WTTOMOLF, &pen.MIRRORF, &pen.NOCHANGEMOLWT};
    // Each case starts from its own flag values, a cleared curve array and empty logs, so nothing
    // carries over from the previous open.
    for (int k = 0; k < 6; ++k) *f[k] = c.before[k] == '1';
    pen.clearArray(0);
    window.calls.clear();
    canvasLog.clear();
    QString type;
    EXPECT_TRUE(pen.OpenFile(&window, canvas.get(), 2, "01", "101", "A", type, fileWith(c.title, c.caption)));
    EXPECT_EQ(window.calls, toolbarOpened(c.caption));
    EXPECT_EQ(flags(), c.after);
    // Each open clears the canvas exactly once.
    EXPECT_EQ(curvetest::callsNamed(canvasLog, QStringLiteral("Cls")).size(), 1);
    const QString letter = diagram::letterText(pen.typeLetter);
    // An "X" title leaves the type letter empty; any other title gives its first letter.
    EXPECT_EQ(letter, QString(c.title).left(1) == "X" ? "" : QString(c.title).left(1));
    EXPECT_EQ(type, letter) << "a file's type is the letter of its text";
    EXPECT_EQ(pen.gSignV, 1);
    EXPECT_EQ(pen.gSwitchV, pen.HAxStartXTmp);
  }
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

// Mode 1 draws on what ReadFileFromDrive already loaded into the pen. It first selects node 3,
// then tells the window the same calls as OpenFile. figNumABC becomes the figure number joined to
// the order with "-".
TEST_F(Opening, ModeOneOpensWhatTheObjectHolds) {
  ASSERT_TRUE(pen.ReadFileFromDrive(fileWith("P held")));
  QString type;
  pen.openSelectedDiagram(&window, &window, canvas.get(), "01", "101", "A,B", "B", 1, type);
  EXPECT_EQ(window.calls.first(), "Nodes(3).Selected");
  EXPECT_EQ(window.calls.mid(1), toolbarOpened("Wt % B"));
  EXPECT_EQ(diagram::letterText(pen.typeLetter), "P");
  EXPECT_EQ(pen.curVolumeNo, "01");
  EXPECT_EQ(pen.figNumABC, "101-B");
  // An unknown mode opens nothing; an empty order selects no node.
  window.calls.clear();
  // With mode 7 the window gets no calls, and figNumABC stays "101" with no order appended.
  pen.openSelectedDiagram(&window, &window, canvas.get(), "01", "101", "A,B", "", 7, type);
  EXPECT_TRUE(window.calls.isEmpty());
  EXPECT_EQ(pen.figNumABC, "101");
}

// Opening with a copy of the demo database, closed again however the test ends.
class OpeningFromTheDatabase : public Opening {
protected:
  // The base SetUp runs first and the database is opened after it. TearDown reverses this, closing
  // the connection before the canvas log is detached.
  void SetUp() override {
    Opening::SetUp();
    datatest::openCopyOf(QStringLiteral(VEDUZ_APP_DIR "/VeduzCD_v3_3_Demo_Encrypted.mdb"));
  }
  void TearDown() override {
    datatest::closeConnection();
    Opening::TearDown();
  }
};

TEST_F(OpeningFromTheDatabase, WhenTheFileIsMissing) {
  QString type;
  // A missing file in mode 2 still sets type "B", selects node 3 and takes the file title from the
  // database record, without showing any message.
  pen.openSelectedDiagram(&window, &window, canvas.get(), "01", "00102", "A,B", "B", 2, type,
                          testsupport::appFolder() + QStringLiteral("/missing.PD"));
  EXPECT_EQ(type, "B");
  ASSERT_FALSE(window.calls.isEmpty());
  EXPECT_EQ(window.calls.first(), "Nodes(3).Selected");
  EXPECT_TRUE(pen.fileTitle.startsWith("B CaO-SiO2")) << pen.fileTitle.toStdString();
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

// A figure the database does not hold: nothing is opened, the window is not told.
TEST_F(OpeningFromTheDatabase, AFigureItDoesNotHoldOpensNothing) {
  QString type;
  pen.ROTATEF = false;
  // A figure number with no database record and no file path makes OpenFile return false. The
  // window gets no calls and ROTATEF keeps its earlier value.
  EXPECT_FALSE(pen.OpenFile(&window, canvas.get(), 2, "01", "99999", "A", type, QString()));
  EXPECT_TRUE(window.calls.isEmpty());
  EXPECT_FALSE(pen.ROTATEF);
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

// The preview of the search window: mode 0 reads and draws into its box.
TEST_F(OpeningFromTheDatabase, ThePreviewDrawsIntoItsBox) {
  QString type;
  // The preview frames are set for a 400 by 300 box before mode 0 runs. The frame start then
  // matches previewFrameAlt, and more than five lines in colour &HFF0000 reach the canvas.
  diagram::PreviewFrames = diagram::previewFramesOf(400, 300);
  pen.openSelectedDiagram(nullptr, nullptr, canvas.get(), "01", "00104", "A", "A", 0, type);
  EXPECT_EQ(diagram::letterText(pen.typeLetter), "Q");
  EXPECT_EQ(pen.myStartLTX, diagram::PreviewFrames.previewFrameAlt.startX);
  EXPECT_GT(curvetest::summary(canvasLog).filter(QStringLiteral("line &HFF0000")).size(), 5);
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

} // namespace
