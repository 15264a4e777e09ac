// The diagram window's tools pressed one after another, in the orders a
// user presses them: a conversion, a rotation and the conversion back; a
// mirror before or after a conversion. Whatever the order, the curves stay
// where the diagram as read and the tools in force put them. Screenshots of
// the sequences are left in tests/windows.

#include "DiagramWindowFixture.h"

#include "platform/controls/Toolbar.h"
#include "support/ModalWindows.h"
#include "support/TestSupport.h"
#include "windows/diagram/PeriodicKeypad.h"
#include "windows/diagram/RotateTT_CD.h"
#include "windows/diagram/periodicTableFrm_CD.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

using namespace windowtest;
using testsupport::whenShown;

namespace {

using enum diagramwindow::Button;

const QString kRefusal = QStringLiteral("No such function exists for this type of diagram!");

QStringList messages() {
  QStringList texts;
  for (const auto& call : testsupport::messages().calls) texts << call.prompt;
  testsupport::messages().clear();
  return texts;
}

// An element key and how many of its atoms.
using Formula = std::vector<std::pair<int, int>>;
const Formula kCaO{{20, 1}, {8, 1}}, kAl2O3{{13, 2}, {8, 3}}, kSiO2{{14, 1}, {8, 2}};
const Formula kPb{{82, 1}}, kSn{{50, 1}};

// Enters the end members' formulas in the calculator's order (left, right,
// top) and converts.
std::function<void(periodicTableFrm_CD&)> convertWith(std::vector<Formula> members) {
  return [members](periodicTableFrm_CD& calculator) {
    for (const Formula& formula : members) {
      for (auto [element, count] : formula) {
        calculator.elementCom->key(element)->click();
        calculator.numberCom[count - 1]->click();
      }
      calculator.calculateCom->click();
    }
    calculator.doCom->click();
  };
}

// Presses a button and answers the calculator if it shows; true when it did.
bool pressWithCalculator(MainQORGUIFrm_CD* w, diagramwindow::Button button,
                         const std::function<void(periodicTableFrm_CD&)>& answer) {
  bool shown = false;
  QPointer<QTimer> watch = whenShown<periodicTableFrm_CD>([&](periodicTableFrm_CD& calculator) {
    shown = true;
    answer(calculator);
  });
  w->asxToolbar1->Button(int(button))->click();
  delete watch.data();
  return shown;
}

void rotate(MainQORGUIFrm_CD* w, QRadioButton* RotateTT_CD::*option) {
  auto watch = whenShown<RotateTT_CD>([option](RotateTT_CD& dialog) {
    (dialog.*option)->click();
    dialog.okBut->click();
  });
  w->asxToolbar1->Button(int(Rotation))->click();
}

// The first point of the first curve as the window shows it.
QPointF firstPoint(MainQORGUIFrm_CD* w) {
  const diagram::DiagramSet shown = w->myPen->tmpSet();
  return {shown.pointX(1, 1), shown.pointY(1, 1)};
}

QStringList cornerNames(MainQORGUIFrm_CD* w) {
  return {w->myPen->strMessTmp(1), w->myPen->strMessTmp(2), w->myPen->strMessTmp(3)};
}

void expectNear(QPointF actual, QPointF expected, double tolerance, const char* what = "") {
  EXPECT_NEAR(actual.x(), expected.x(), tolerance) << what;
  EXPECT_NEAR(actual.y(), expected.y(), tolerance) << what;
}

using ToolSequences = DiagramWindow;

// 02-00201-A in wt%: CaO on the left, Al2O3 on the right, SiO2 at the top.
// Its first point (52.75, 94.5) holds 0 % CaO, 5.5 % Al2O3 and 94.5 % SiO2
// by weight: 3.316 and 96.684 mol% with the molar masses 101.961 and 60.084.
constexpr double kAsReadX = 52.75, kAsReadY = 94.5, kMolX = 51.658, kMolY = 96.684;

TEST_F(ToolSequences, ATernaryDiagramIsConvertedOnceAndBackToTheDiagramAsRead) {
  MainQORGUIFrm_CD* w = open("02", "00201", "A,B", "A");
  ASSERT_TRUE(pressWithCalculator(w, WtToMol, convertWith({kCaO, kAl2O3, kSiO2})));
  expectNear(firstPoint(w), {kMolX, kMolY}, 0.01);
  EXPECT_EQ(w->myPen->strHorLbTmp, "Mol %");

  EXPECT_FALSE(pressWithCalculator(w, WtToMol, convertWith({kCaO, kAl2O3, kSiO2})));
  EXPECT_EQ(messages(), QStringList{kRefusal}) << "it is in mol% already";
  expectNear(firstPoint(w), {kMolX, kMolY}, 0.01);

  EXPECT_FALSE(pressWithCalculator(w, MolToWt, convertWith({})));
  EXPECT_TRUE(messages().isEmpty()) << "back without the calculator";
  EXPECT_EQ(firstPoint(w), QPointF(kAsReadX, kAsReadY)) << "the diagram as read";
  EXPECT_EQ(w->myPen->strHorLbTmp, "Wt %");
  EXPECT_FALSE(pressWithCalculator(w, MolToWt, convertWith({})));
  EXPECT_EQ(messages(), QStringList{kRefusal}) << "it is in wt% again";
}

// The calculator opened and closed without converting leaves every refusal
// as it was: a wt% diagram refuses "Mol% to Wt%" before and after.
TEST_F(ToolSequences, AClosedCalculatorChangesNoRefusal) {
  MainQORGUIFrm_CD* w = open("02", "00201", "A,B", "A");
  const auto close = [](periodicTableFrm_CD& calculator) { calculator.CloseBut->click(); };
  EXPECT_FALSE(pressWithCalculator(w, MolToWt, close));
  EXPECT_EQ(messages(), QStringList{kRefusal});
  for (int time = 0; time < 2; ++time) {
    EXPECT_TRUE(pressWithCalculator(w, WtToMol, close)) << time;
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_FALSE(pressWithCalculator(w, MolToWt, close));
    EXPECT_EQ(messages(), QStringList{kRefusal});
  }
  EXPECT_EQ(firstPoint(w), QPointF(kAsReadX, kAsReadY));
}

// A rotation keeps the conversion, and the conversion back keeps the
// rotation: the weights go with the corners their components are shown at.
TEST_F(ToolSequences, ConvertRotateAndConvertBack) {
  MainQORGUIFrm_CD* w = open("02", "00201", "A,B", "A");
  ASSERT_TRUE(pressWithCalculator(w, WtToMol, convertWith({kCaO, kAl2O3, kSiO2})));
  saveScreenshot(*outer(w), "sequence-1-converted");
  rotate(w, &RotateTT_CD::ABOption);
  expectNear(firstPoint(w), {100 - kMolX, kMolY}, 0.01, "left and right exchanged, still in mol%");
  EXPECT_EQ(w->myPen->strHorLbTmp, "Mol %");
  saveScreenshot(*outer(w), "sequence-2-rotated");

  EXPECT_FALSE(pressWithCalculator(w, MolToWt, convertWith({})));
  expectNear(firstPoint(w), {100 - kAsReadX, kAsReadY}, 1e-4, "the rotated diagram as read");
  EXPECT_EQ(w->myPen->strHorLbTmp, "Wt %");
  EXPECT_EQ(cornerNames(w), (QStringList{"{cSiO{-2", "}}Al{-2O{-3", "}}{rCaO"}));
  saveScreenshot(*outer(w), "sequence-3-converted-back");

  // Converted again while rotated: the left corner shows Al2O3 now.
  ASSERT_TRUE(pressWithCalculator(w, WtToMol, convertWith({kAl2O3, kCaO, kSiO2})));
  expectNear(firstPoint(w), {100 - kMolX, kMolY}, 0.01);
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ToolSequences, TheDefaultOrderKeepsTheConversion) {
  MainQORGUIFrm_CD* w = open("02", "00201", "A,B", "A");
  ASSERT_TRUE(pressWithCalculator(w, WtToMol, convertWith({kCaO, kAl2O3, kSiO2})));
  rotate(w, &RotateTT_CD::ABOption);
  rotate(w, &RotateTT_CD::DefaultOption);
  expectNear(firstPoint(w), {kMolX, kMolY}, 0.01);
  EXPECT_EQ(w->myPen->strHorLbTmp, "Mol %");
  EXPECT_FALSE(pressWithCalculator(w, MolToWt, convertWith({})));
  EXPECT_EQ(firstPoint(w), QPointF(kAsReadX, kAsReadY));
  EXPECT_EQ(w->myPen->strHorLbTmp, "Wt %");
  EXPECT_TRUE(messages().isEmpty());
}

// Each order of the rotation dialog is taken from the diagram as read: a
// new one replaces the last one, as the order the dialog keeps says.
TEST_F(ToolSequences, ARotationReplacesTheOneBefore) {
  MainQORGUIFrm_CD* w = open("02", "00201", "A,B", "A");
  rotate(w, &RotateTT_CD::ABOption);
  rotate(w, &RotateTT_CD::ABOption);
  EXPECT_EQ(firstPoint(w), QPointF(100 - kAsReadX, kAsReadY)) << "still left and right exchanged";
  EXPECT_EQ(w->myPen->gSignV, -1) << "and the base numbered from its end";
  EXPECT_TRUE(pressed(w, Rotation));

  // Left and top exchanged: the point of 94.5 % SiO2 moves to the left corner's side.
  rotate(w, &RotateTT_CD::ACOption);
  expectNear(firstPoint(w), {5.5, 0}, 1e-4);
  EXPECT_EQ(cornerNames(w), (QStringList{"{rCaO", "}}{cSiO{-2", "}}Al{-2O{-3"}));
  EXPECT_EQ(w->myPen->gSignV, 1);
  EXPECT_TRUE(w->myPen->ACopClicked);
  EXPECT_TRUE(messages().isEmpty());
}

// Pb-Sn in wt%: 61.9 wt% Sn is 73.93 at.% Sn (207.19 and 118.69 g/mol);
// mirrored on the 0..100 axis it lies at 26.07. The calculator's Left and
// Right are the end members as shown, and it names them: mirrored, Sn is
// on the left. In every order the eutectic is drawn and read at 73.93.
TEST_F(ToolSequences, AMirrorAndAConversionInEitherOrder) {
  const auto eutecticAt = [](MainQORGUIFrm_CD* w) {
    const diagram::DiagramSet shown = w->myPen->tmpSet();
    return shown.pointX(1, 9); // the liquidus ends at the eutectic
  };
  // The pointer read-out where the eutectic is drawn.
  const auto readAtEutectic = [&](MainQORGUIFrm_CD* w) {
    w->ShowBTXYTAtStBar(worldOfValue(w, eutecticAt(w), 183));
    return readOut(w, 0).mid(1, 2);
  };
  const auto convertAsShown = [](MainQORGUIFrm_CD* w, const QStringList& names) {
    return pressWithCalculator(w, WtToMol, [names](periodicTableFrm_CD& calculator) {
      EXPECT_EQ(QStringList({calculator.leftName->text(), calculator.rightName->text()}), names);
      convertWith({names[0] == "Pb" ? kPb : kSn, names[1] == "Pb" ? kPb : kSn})(calculator);
    });
  };
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  press(w, Mirror);
  ASSERT_TRUE(convertAsShown(w, {"Sn", "Pb"}));
  EXPECT_NEAR(eutecticAt(w), 100 - 73.93, 0.01) << "mirror, then convert";
  EXPECT_EQ(readAtEutectic(w), (QStringList{"Mol%:", "73.93"}));
  saveScreenshot(*outer(w), "sequence-mirrored-converted");
  press(w, Mirror);
  EXPECT_NEAR(eutecticAt(w), 73.93, 0.01) << "the mirror off keeps the conversion";
  EXPECT_EQ(readAtEutectic(w), (QStringList{"Mol%:", "73.93"}));
  press(w, Mirror);
  EXPECT_NEAR(eutecticAt(w), 100 - 73.93, 0.01);
  EXPECT_FALSE(pressWithCalculator(w, MolToWt, convertWith({})));
  EXPECT_NEAR(eutecticAt(w), 100 - 61.9, 1e-4) << "back to wt%, still mirrored";
  EXPECT_EQ(readAtEutectic(w), (QStringList{"Wt%:", "61.9"}));
  EXPECT_TRUE(w->mirrorClicked());
  ASSERT_TRUE(convertAsShown(w, {"Sn", "Pb"})) << "converted again while mirrored";
  EXPECT_NEAR(eutecticAt(w), 100 - 73.93, 0.01);

  outer(w)->close();
  settle();
  w = open("03", "00302", "A", "A");
  ASSERT_TRUE(convertAsShown(w, {"Pb", "Sn"}));
  press(w, Mirror);
  EXPECT_NEAR(eutecticAt(w), 100 - 73.93, 0.01) << "convert, then mirror";
  EXPECT_EQ(readAtEutectic(w), (QStringList{"Mol%:", "73.93"}));
  EXPECT_TRUE(messages().isEmpty());
}

} // namespace
