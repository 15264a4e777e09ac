/*
 * Checks the working-copy transforms of DiagramModel: mirroring, mol to weight conversion of
 * points and axis values, ternary corner exchanges, the overlay's common-range test, and the
 * clearing and copying between the read, working and overlay copies. Two fixtures read a diagram
 * through the database reader before each test. One is a binary diagram edited to give round
 * results, and the other is a full ternary triangle with corner names as labels. Each test runs a
 * transform on the working (Tmp) arrays, compares with values worked out by hand, and checks the
 * captured messages for one error or none.
 */
#include "ModelFixture.h"
#include "diagram/model/SetTransforms.h"
#include "support/TestSupport.h"

#include <QPointF>
#include <cmath>
#include <gtest/gtest.h>

using diagram::DiagramModel;

namespace {

// Lifts the protected per-copy arrays into public view so the tests can read and set single
// points, labels and boxes.
struct Model : DiagramModel {
  using DiagramModel::boxX1Tmp;
  using DiagramModel::boxX2Tmp;
  using DiagramModel::boxY1Tmp;
  using DiagramModel::messX1Tmp;
  using DiagramModel::messX2Tmp;
  using DiagramModel::messY1Tmp;
  using DiagramModel::messY2Tmp;
  using DiagramModel::pointX;
  using DiagramModel::pointXOver;
  using DiagramModel::pointXTmp;
  using DiagramModel::pointYOver;
  using DiagramModel::pointYTmp;
  using DiagramModel::numPointsOver;
};

// A binary diagram 0..100 with curve points at 30 and 0, labels, a box at 0.
struct BinaryTransforms : testing::Test {
  Model m;
  void SetUp() override {
    QStringList lines = modeltest::binaryLines();
    // The first curve's first two points move to x 30 and 0, so the mirror gives 70 and 100 and
    // the mol conversion meets an end value.
    lines[4] = QStringLiteral("30,1084,0,0");
    lines[5] = QStringLiteral("0,1300,0,0");
    lines[11] = QStringLiteral("40,1400,0,0,L");  // second anchor 0
    // The second label keeps both anchors, 10 and 60, so its mirrored second anchor is 100 - 60 =
    // 40.
    lines[12] = QStringLiteral("10,500,60,500,S");
    // The box runs from x 0 to 25, which mirrors to 100 and 75.
    lines[16] = QStringLiteral("0,0,25,1500");
    ASSERT_TRUE(modeltest::readText(m, modeltest::text(lines)));
  }
};

// The full triangle with its corner names as labels 1 (top), 2 (left), 3 (right).
struct TernaryTransforms : testing::Test {
  Model m;
  void SetUp() override {
    // Frame corners left (0,0), right (100,0) and top (50,100); one curve through the three
    // corners and then (40,20); labels 2 and 3 begin with two braces.
    const QStringList lines = {
        QStringLiteral("T CaO-Al2O3-SiO2"), QStringLiteral("0,0,100,0,50,100"), QStringLiteral("1,4"),
        QStringLiteral("4,1,0"), QStringLiteral("0,0,0,0"), QStringLiteral("100,0,0,0"), QStringLiteral("50,100,0,0"),
        QStringLiteral("40,20,0,0"), QStringLiteral("4"), QStringLiteral("50,100,0,0,SiO2"),
        QStringLiteral("0,0,5,5,}}CaO"), QStringLiteral("100,0,0,0,}}Al2O3"), QStringLiteral("10,4,0,0,lime field"), QStringLiteral("0,0,100,10,1,0,50,Mol %"),
        QStringLiteral("0,0,100,10,1,0,50,"), QStringLiteral("1"), QStringLiteral("0,0,50,100")};
    ASSERT_TRUE(modeltest::readText(m, modeltest::text(lines)));
    // The working horizontal axis gets the full 0..100 span before each test.
    m.HAxStartXTmp = 0;
    m.HAxEndXTmp = 100;
  }
};

} // namespace

TEST_F(BinaryTransforms, MirrorMovesXAboutTheMiddleAndTwiceRestores) {
  // Each x becomes 100 - x: point 30 goes to 70, 0 to 100, label anchor 40 to 60, and box 0..25 to
  // 100..75.
  m.changeDataForMirror();
  EXPECT_EQ(m.pointXTmp(1, 1), 70.0f);
  EXPECT_EQ(m.pointXTmp(1, 2), 100.0f);
  EXPECT_EQ(m.messX1Tmp(1), 60.0f);
  EXPECT_EQ(m.messX2Tmp(1), 0.0f); // no second anchor stays none
  EXPECT_EQ(m.messX2Tmp(2), 40.0f);
  EXPECT_EQ(m.boxX1Tmp(1), 100.0f);
  EXPECT_EQ(m.boxX2Tmp(1), 75.0f);
  EXPECT_EQ(m.pointX(1, 1), 30.0f); // the copy as read is untouched
  // A second mirror maps 70 back to 30 and the box's 100 back to 0.
  m.changeDataForMirror();
  EXPECT_EQ(m.pointXTmp(1, 1), 30.0f);
  EXPECT_EQ(m.boxX1Tmp(1), 0.0f);
  // setOrgAraToTemAra copies the read copy over the working copy, and after two mirrors both hold
  // 30.
  m.setOrgAraToTemAra();
  EXPECT_EQ(m.pointXTmp(1, 1), 30.0f);
}

TEST_F(BinaryTransforms, MolToWtAndBack) {
  m.LeftWTValue = 58.69f;  // Ni
  m.RightWTValue = 63.55f; // Cu
  int16_t toWt = 0, toMol = 1;
  // toWt is 0 and toMol 1, and the call takes its direction from that value.
  m.exchangeMolWt(toWt);
  // 30 mol% of the right component: 100 * 63.55 * 30 / (63.55 * 30 + 58.69 * 70)
  EXPECT_NEAR(m.pointXTmp(1, 1), 31.6968, 0.001);
  // End points stay, since 0 and 100 hold nothing of one component to weigh.
  EXPECT_EQ(m.pointXTmp(1, 2), 0.0f);
  EXPECT_EQ(m.pointXTmp(1, 3), 100.0f);
  EXPECT_EQ(m.strHorLbTmp, "Wt %");
  // Back to mol with the same masses gives 30 again within 1e-4, and the label anchor returns to
  // 40.
  m.exchangeMolWt(toMol);
  EXPECT_NEAR(m.pointXTmp(1, 1), 30.0, 1e-4);
  EXPECT_NEAR(m.messX1Tmp(1), 40.0, 1e-4);
  EXPECT_EQ(m.strHorLbTmp, "Mol %");
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(BinaryTransforms, EqualMassesKeepValuesAndUnknownMassesDoNothing) {
  int16_t toWt = 0;
  m.exchangeMolWt(toWt); // masses 0: nothing, not even the title
  EXPECT_EQ(m.strHorLbTmp, "Ni (wt%)");
  // Equal masses make 100 * 40 * 30 / (40 * 30 + 40 * 70) = 30, so the values stay while the title
  // still turns to "Wt %".
  m.LeftWTValue = m.RightWTValue = 40;
  m.exchangeMolWt(toWt);
  EXPECT_FLOAT_EQ(m.pointXTmp(1, 1), 30.0f);
  EXPECT_EQ(m.strHorLbTmp, "Wt %");
}

TEST_F(BinaryTransforms, ZeroDenominatorLeavesTheWorkingCopyAsItWas) {
  m.LeftWTValue = 1;
  m.RightWTValue = 3;
  m.pointXTmp(1, 3) = -50; // 3 * -50 + 1 * 150 = 0
  int16_t toWt = 0;
  // The zero denominator ends in the call's trap with error 11, and the test expects one message
  // with the first point and the title still as they were.
  m.exchangeMolWt(toWt);
  ASSERT_EQ(testsupport::messages().calls.size(), 1u);
  EXPECT_TRUE(testsupport::messages().calls[0].prompt.startsWith("error in exchangeMolWt() \r\nerror No.11 "));
  EXPECT_EQ(m.pointXTmp(1, 1), 30.0f);
  EXPECT_EQ(m.strHorLbTmp, "Ni (wt%)");
}

TEST_F(BinaryTransforms, AxisValuesConvert) {
  m.LeftWTValue = 1;
  m.RightWTValue = 3;
  m.HAxStartXTmp = 0;
  m.HAxEndXTmp = 100;
  m.HorAxLbXTmp = 50;
  int16_t toWt = 0;
  // With masses 1 and 3, the axis ends 0 and 100 stay and the label position 50 becomes 100 * 3 *
  // 50 / (3 * 50 + 1 * 50) = 75.
  m.exchangeXaxisV(toWt);
  EXPECT_EQ(m.HAxStartXTmp, 0.0f);
  EXPECT_EQ(m.HAxEndXTmp, 100.0f);
  EXPECT_EQ(m.HorAxLbXTmp, 75.0f);
  EXPECT_EQ(m.fileRightXTmp, 100.0f);
  EXPECT_EQ(m.strHorLbTmp, "Ni (wt%)"); // the title is not this conversion's
}

TEST_F(TernaryTransforms, MolWtOfTheTriangle) {
  int16_t toWt = 0;
  // Three equal masses leave (40,20) where it is.
  m.LeftWTValue = m.RightWTValue = m.TopWTValue = 56;
  m.exchangeMolWtForT(toWt);
  EXPECT_NEAR(m.pointXTmp(1, 4), 40.0, 1e-4);
  EXPECT_NEAR(m.pointYTmp(1, 4), 20.0, 1e-4);
  EXPECT_EQ(m.strHorLbTmp, "Wt %");
  // Corners stay corners whatever the masses.
  m.LeftWTValue = 56.08f;
  m.RightWTValue = 101.96f;
  m.TopWTValue = 60.08f;
  // This conversion runs on the copy already converted once, and each corner, being all of one
  // component, stays put.
  m.exchangeMolWtForT(toWt);
  EXPECT_NEAR(m.pointXTmp(1, 3), 50.0, 1e-4);
  EXPECT_NEAR(m.pointYTmp(1, 3), 100.0, 1e-4);
  EXPECT_NEAR(m.pointYTmp(1, 2), 0.0, 1e-4);
  // There and back again.
  int16_t toMol = 1;
  // The point after two weight conversions is kept, to be compared within 1e-3 after a trip to mol
  // and back.
  const float x = m.pointXTmp(1, 4), y = m.pointYTmp(1, 4);
  m.exchangeMolWtForT(toMol);
  m.exchangeMolWtForT(toWt);
  EXPECT_NEAR(m.pointXTmp(1, 4), x, 1e-3);
  EXPECT_NEAR(m.pointYTmp(1, 4), y, 1e-3);
}

TEST(CommonRange, BinaryAndTernaryWindows) {
  Model m;
  // Replaces the overlay copy with one curve through the given points, each array counted from 1.
  auto overlay = [&](std::initializer_list<std::pair<float, float>> points) {
    m.numCurvesOver = 1;
    m.numPointsOver.ReDim(1, 1);
    m.numPointsOver(1) = int16_t(points.size());
    m.pointXOver.ReDim(1, 1, 1, int(points.size()));
    m.pointYOver.ReDim(1, 1, 1, int(points.size()));
    int p = 1;
    for (auto [x, y] : points) {
      m.pointXOver(1, p) = x;
      m.pointYOver(1, p++) = y;
    }
  };
  using diagram::TypeLetter;
  const TypeLetter B = TypeLetter::B, T = TypeLetter::T;
  // The binary window is 0..100 by 0..1000: the corner (100,1000) counts as inside (-1), and a
  // point just past x or y gives 0.
  m.fileLeftXTmp = 0, m.fileLeftYTmp = 0, m.fileRightXTmp = 100, m.fileRightYTmp = 1000;
  const struct { float x, y; int16_t inside; } binary[] = {{100, 1000, -1}, {100.5f, 500, 0}, {50, -1, 0}};
  for (const auto& c : binary) {
    overlay({{c.x, c.y}});
    EXPECT_EQ(m.hasCommonRange(B), c.inside) << c.x << "," << c.y;
  }
  EXPECT_EQ(m.hasCommonRange(TypeLetter::P), 0); // only B and T are tested
  EXPECT_EQ(m.hasCommonRange(TypeLetter::Q), 0);

  // The window becomes the triangle (0,0), (100,0), (50,100): (25,50) on the left edge counts as
  // inside, while (75,50) on the right edge and the corner (100,0) do not.
  m.fileRightYTmp = 0, m.fileTopXTmp = 50, m.fileTopYTmp = 100;
  const struct { float x, y; int16_t inside; } ternary[] = {
      {25, 50, -1}, {75, 40, -1}, {75, 50, 0}, {50, 0, -1}, {100, 0, 0}};
  for (const auto& c : ternary) {
    overlay({{c.x, c.y}});
    EXPECT_EQ(m.hasCommonRange(T), c.inside) << c.x << "," << c.y;
  }
  overlay({{200, 0}, {25, 50}});
  EXPECT_EQ(m.hasCommonRange(T), -1); // a later point may pass
  EXPECT_TRUE(testsupport::messages().calls.empty());

  m.fileTopXTmp = 0; // the left edge cannot be worked out
  // The failed edge goes through the trap's message, and the result is 0.
  EXPECT_EQ(m.hasCommonRange(T), 0);
  ASSERT_EQ(testsupport::messages().calls.size(), 1u);
  EXPECT_TRUE(testsupport::messages().calls[0].prompt.startsWith("error in hasCommonRange() \r\nerror No."));
}

TEST_F(TernaryTransforms, ExchangeLeftAndRight) {
  int16_t choice = 0;
  // Choice 0 exchanges left and right, so x becomes 100 - x: the left corner goes to 100 and the
  // top stays at (50,100).
  m.SwitchXYForRotateTD(choice);
  EXPECT_EQ(m.pointXTmp(1, 1), 100.0f);
  EXPECT_EQ(m.pointXTmp(1, 3), 50.0f);
  EXPECT_EQ(m.pointYTmp(1, 3), 100.0f);
  EXPECT_EQ(m.gSignV, -1);
  EXPECT_EQ(m.gSwitchV, 100.0f);
  // Labels 2 and 3 keep their corners and exchange their texts.
  EXPECT_EQ(m.strMessTmp(2), "}}Al2O3");
  EXPECT_EQ(m.strMessTmp(3), "}}CaO");
  EXPECT_EQ(m.messX2Tmp(2), 0.0f); // second anchors go
  EXPECT_EQ(m.messY2Tmp(2), 0.0f);
  // A second exchange brings the left corner back to x 0.
  m.SwitchXYForRotateTD(choice);
  EXPECT_EQ(m.pointXTmp(1, 1), 0.0f);
  EXPECT_EQ(m.gSignV, -1); // only the stored orientation resets it
}

TEST_F(TernaryTransforms, ExchangeWithTheTop) {
  int16_t choice = 1;
  // Choice 1 exchanges the left corner with the top: the top label reads CaO without braces and
  // label 2 takes }}SiO2.
  m.SwitchXYForRotateTD(choice);
  EXPECT_EQ(m.pointXTmp(1, 3), 0.0f); // top to left
  EXPECT_EQ(m.pointYTmp(1, 3), 0.0f);
  EXPECT_EQ(m.pointXTmp(1, 1), 50.0f); // left to top
  EXPECT_EQ(m.pointYTmp(1, 1), 100.0f);
  EXPECT_EQ(m.strMessTmp(1), "CaO");
  EXPECT_EQ(m.strMessTmp(2), "}}SiO2");
  // The box's first corner (0,0) moves to the top like any point.
  EXPECT_EQ(m.boxX1Tmp(1), 50.0f);
  EXPECT_EQ(m.boxY1Tmp(1), 100.0f);

  // Choice 3 returns to the stored orientation: points, names and gSignV 1 come back, and label 2
  // still has no second anchor.
  choice = 3;
  m.SwitchXYForRotateTD(choice);
  EXPECT_EQ(m.pointXTmp(1, 3), 50.0f);
  EXPECT_EQ(m.strMessTmp(1), "SiO2");
  EXPECT_EQ(m.strMessTmp(2), "}}CaO");
  EXPECT_EQ(m.messX1Tmp(2), 0.0f);
  EXPECT_EQ(m.messX2Tmp(2), 0.0f); // still no second anchor
  EXPECT_EQ(m.gSignV, 1);

  // Choice 2, applied to the stored orientation, exchanges the right corner with the top, sending
  // the top point to (100,0).
  choice = 2;
  m.SwitchXYForRotateTD(choice);
  EXPECT_EQ(m.pointXTmp(1, 3), 100.0f); // top to right
  EXPECT_EQ(m.pointYTmp(1, 3), 0.0f);
  EXPECT_EQ(m.strMessTmp(1), "Al2O3");
  EXPECT_EQ(m.strMessTmp(3), "}}SiO2");
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

// Each corner name names the component whose corner it stands at after the
// exchange: the names stay at the corners and exchange their texts, while
// every other label moves with its composition.
TEST_F(TernaryTransforms, CornerNamesNameTheComponentNowAtTheirCorner) {
  // components[p - 1] names the component at curve point p; corners[label - 1] is where corner
  // name label stands.
  const QString components[] = {QStringLiteral("CaO"), QStringLiteral("Al2O3"), QStringLiteral("SiO2")}; // points 1..3
  const QPointF corners[] = {{50, 100}, {0, 0}, {100, 0}};                                           // labels 1..3
  // For each exchange, every name stays at its corner and must equal, braces removed, the
  // component whose point now lies there.
  for (int16_t choice : {0, 1, 2}) {
    SCOPED_TRACE(choice);
    int16_t c = choice;
    m.SwitchXYForRotateTD(c);
    for (int label = 1; label <= 3; ++label) {
      EXPECT_EQ(QPointF(m.messX1Tmp(label), m.messY1Tmp(label)), corners[label - 1]) << label;
      for (int p = 1; p <= 3; ++p) {
        if (QPointF(m.pointXTmp(1, p), m.pointYTmp(1, p)) == corners[label - 1]) {
          EXPECT_EQ(QString(m.strMessTmp(label)).remove(QStringLiteral("}}")), components[p - 1]) << label;
        }
      }
    }
    // The lime field (10, 4) goes with the lime corner.
    const QPointF lime = choice == 0 ? corners[2] : choice == 1 ? corners[0] : corners[1];
    // CaO starts at the left corner: exchange 0 takes it right, 1 to the top, and 2 leaves it
    // left, and label 4 must end within 15 of it.
    EXPECT_LT(std::hypot(m.messX1Tmp(4) - lime.x(), m.messY1Tmp(4) - lime.y()), 15);
    // Choice 3 restores the stored orientation before the next exchange.
    c = 3;
    m.SwitchXYForRotateTD(c);
  }
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

// A copy whose first labels are no corner names (an overlay of part of
// the triangle) has every label moved with its composition, none renamed.
TEST_F(TernaryTransforms, WithoutCornerNamesEveryLabelMoves) {
  // rotateSet writes the read copy, turned by choice 1, into the working copy, with false so that
  // label 1 moves with its composition instead of being renamed.
  diagram::rotateSet(m.tmpSet(), m.readSet(), 1, false); // left and top exchanged
  EXPECT_EQ(QPointF(m.messX1Tmp(1), m.messY1Tmp(1)), QPointF(0, 0)) << "the top's label to the left corner";
  EXPECT_EQ(QPointF(m.messX1Tmp(2), m.messY1Tmp(2)), QPointF(50, 100));
  EXPECT_EQ(QPointF(m.messX1Tmp(3), m.messY1Tmp(3)), QPointF(100, 0));
  EXPECT_EQ(QStringList({m.strMessTmp(1), m.strMessTmp(2), m.strMessTmp(3)}), (QStringList{"SiO2", "}}CaO", "}}Al2O3"}));
  EXPECT_EQ(m.messX2Tmp(2), 0.0f) << "no second anchor";
  // Choice 3 brings label 1 and the top point back from the read copy.
  diagram::rotateSet(m.tmpSet(), m.readSet(), 3, false);
  EXPECT_EQ(QPointF(m.messX1Tmp(1), m.messY1Tmp(1)), QPointF(50, 100));
  EXPECT_EQ(m.pointXTmp(1, 3), 50.0f);
}

TEST_F(TernaryTransforms, ShortCornerNameFailsInItsOwnTrap) {
  // A one-character name cannot lose two braces, so moving it with choice 1 makes
  // dropFirstTwoChars fail in its own trap.
  m.strMessTmp(2) = QStringLiteral("A");
  int16_t choice = 1;
  m.SwitchXYForRotateTD(choice);
  ASSERT_EQ(testsupport::messages().calls.size(), 1u);
  EXPECT_TRUE(testsupport::messages().calls[0].prompt.startsWith("error in dropFirstTwoChars() \r\nerror No.5 "));
  EXPECT_EQ(m.strMessTmp(1), ""); // the failed piece goes on as empty text
}

TEST(ModelCopies, ClearArrayKeepsTheWorkingBoxes) {
  Model m;
  ASSERT_TRUE(modeltest::readText(m, modeltest::text(modeltest::binaryLines())));
  // Argument 2 leaves the read copy's two curves in place.
  m.clearArray(2);
  EXPECT_EQ(m.numCurves, 2);
  m.LeftWTValue = 5;
  // Argument 0 empties the read curves and boxes and the working curves and labels, and zeroes the
  // masses, but leaves the working box count at 1.
  m.clearArray(0);
  EXPECT_EQ(m.numCurves, 0);
  EXPECT_EQ(m.numCurvesTmp, 0);
  EXPECT_EQ(m.numMessTmp, 0);
  EXPECT_EQ(m.numBox, 0);
  EXPECT_EQ(m.numBoxTmp, 1);
  EXPECT_EQ(m.LeftWTValue, 0.0f);
  // Only copying the emptied read copy over the working copy takes its box away.
  m.setOrgAraToTemAra();
  EXPECT_EQ(m.numBoxTmp, 0);
}

TEST(ModelCopies, OverlayCopyKeepsTheWorkingTitleAndFrame) {
  Model m;
  ASSERT_TRUE(modeltest::readText(m, modeltest::text(modeltest::binaryLines())));
  QStringList over = modeltest::binaryLines();
  over[0] = QStringLiteral("B other");
  // The overlay's frame reaches x 50 where the base reaches 100.
  over[1] = QStringLiteral("0,0,50,900,0,0");
  ASSERT_TRUE(modeltest::readText(m, modeltest::text(over), true));
  // The overlay's curves go into the working copy, which keeps the base's title and right edge.
  m.setOverAraToTemAra();
  EXPECT_EQ(m.fileTitleTmp, "B Cu-Ni");
  EXPECT_EQ(m.fileRightXTmp, 100.0f);
  EXPECT_EQ(m.numCurvesTmp, 2);
  // clearArray(1) empties the overlay's curves, while its title and frame stay as read.
  m.clearArray(1);
  EXPECT_EQ(m.numCurvesOver, 0);
  EXPECT_EQ(m.fileTitleOver, "B other");
  EXPECT_EQ(m.fileRightXOver, 50.0f);
}
