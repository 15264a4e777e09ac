// The read-out boxes' texts: where the pointer is, what curve following
// found, and the lever rule's shares, for each type of diagram.

#include "windows/diagram/ReadOuts.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace diagramwindow;

namespace {

// A diagram object whose last screen drawing showed the corner numbers
// given, in the plot frame given.
struct DrawnPen : diagram::userPen_CD {
  // The corners run left X, left Y, right X, right Y, top X, top Y. The frame fields are set after
  // startDrawing, so the values passed in are the ones the read-outs see.
  DrawnPen(const char* title, std::array<float, 6> corners, std::array<float, 4> frame) {
    fileTitle = QString::fromLatin1(title);
    fileLeftXTmp = corners[0], fileLeftYTmp = corners[1], fileRightXTmp = corners[2];
    fileRightYTmp = corners[3], fileTopXTmp = corners[4], fileTopYTmp = corners[5];
    startDrawing(diagram::OutputTarget::Screen);
    myStartLTX = frame[0], myEndLTX = frame[1], myStartLTY = frame[2], myEndLTY = frame[3];
    // The screen frame is fixed for every pen. Screen Y falls upward, from 7080 at the bottom to
    // 700 at the top.
    myStartX = 1250, myEndX = 6750, myStartY = 7080, myEndY = 700;
  }
};

// Equal to the screen frame above, so a pointer at a frame edge reads exactly the corner value at
// that edge.
constexpr std::array<float, 4> kStandard{1250, 6750, 7080, 700};

TEST(ReadOutValue, TwoPlacesHalvesToEvenNeverMinusZero) {
  // Halves go to the even digit: 0.125 gives "0.12" and 0.375 gives "0.38". Trailing zeros are
  // dropped, and -0.001 reads "0", not "-0".
  const std::pair<float, const char*> cases[] = {
      {12.5f, "12.5"}, {0, "0"}, {-0.001f, "0"}, {0.125f, "0.12"}, {0.375f, "0.38"},
      {1234.5678f, "1234.57"}, {-7.254f, "-7.25"}, {123456.79f, "123456.8"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(readOutValue(value), text) << value;
}

TEST(PointerReadOut, BinaryValuesOverTheFrame) {
  DrawnPen pen("B Pb-Sn", {0, 0, 100, 350, 0, 0}, kStandard);
  pen.strHorLbTmp = "Wt % Sn";
  EXPECT_EQ(pointerReadOut(pen, 1250, 7080), (ReadOut{"Binary", "Wt%:", "0", "T:", "0", "", ""}));
  EXPECT_EQ(pointerReadOut(pen, 6750, 700), (ReadOut{"Binary", "Wt%:", "100", "T:", "350", "", ""}));
  // Worked: (4000-1250)/(6750-1250) = 0.5 gives 50 wt%, and (7080-3890)/(7080-700) = 0.5 gives 0.5
  // × 350 = 175.
  EXPECT_EQ(pointerReadOut(pen, 4000, 3890), (ReadOut{"Binary", "Wt%:", "50", "T:", "175", "", ""}));
  pen.strHorLbTmp = "at.% Sn";
  // Index 1 is the unit label, which is left empty for an axis title whose unit is not recognised.
  EXPECT_EQ(pointerReadOut(pen, 4000, 3890)[1], "") << "a unit neither mol% nor wt%";
  pen.fileTitle = "X no type";
  EXPECT_EQ(pointerReadOut(pen, 4000, 3890)[0], "Binary") << "read as a binary diagram";
}

// The composition is read in the unit and numbering the axis shows: a
// diagram converted to mol% reads "Mol%:", a mirrored one from the axis end.
TEST(PointerReadOut, AConvertedOrMirroredAxisReadsAsItIsNumbered) {
  DrawnPen pen("B Pb-Sn", {0, 0, 100, 350, 0, 0}, kStandard);
  pen.IsWtPer = true; // as opened
  pen.strHorLbTmp = "Mol %";
  EXPECT_EQ(pointerReadOut(pen, 1800, 3890)[1], "Mol%:");
  pen.HAxStartXTmp = 0, pen.gSwitchV = 100, pen.gSignV = -1;
  // 1800 is (1800-1250)/5500 = 0.1 along the axis, so 10. With gSwitchV 100 and gSignV -1 it reads
  // 100 - 10 = 90.
  EXPECT_EQ(pointerReadOut(pen, 1800, 3890)[2], "90") << "10 from the left end of a mirrored 0..100 axis";
  EXPECT_EQ(curveFollowReadOut(pen, 1800, 3890)[2], "90");
}

TEST(PointerReadOut, QAndSOnlyInsideTheirBounds) {
  DrawnPen s("S SiO2", {400, 0, 2800, 50, 0, 0}, {float(68630.0 / 64), float(68630.0 / 9.8), float(89550.0 / 13.5), 895.5f});
  const ReadOut inside = pointerReadOut(s, 900, 6925);
  EXPECT_EQ(inside[0], "S");
  EXPECT_EQ(inside[1], "S:");
  EXPECT_NE(inside[2], "0");
  // Just outside the S bounds every value falls back to "0". At 6926 only the temperature drops to
  // "0".
  EXPECT_EQ(pointerReadOut(s, 899.9f, 6925), (ReadOut{"S", "S:", "0", "T:", "0", "", ""}));
  EXPECT_EQ(pointerReadOut(s, 900, 6926)[4], "0");

  DrawnPen q("Q CaO-Al2O3", {0, 1300, 100, 2200, 0, 0}, kStandard);
  EXPECT_EQ(pointerReadOut(q, 1250, 7080), (ReadOut{"Q", "Q:", "0", "T:", "0", "", ""})) << "below 6600";
  // Worked: the composition is 0.5 × 100 = 50, and the temperature is 1300 + 0.5 × (2200 - 1300) =
  // 1750.
  EXPECT_EQ(pointerReadOut(q, 4000, 3890), (ReadOut{"Q", "Q:", "50", "T:", "1750", "", ""}));
  DrawnPen p("P Na2O-SiO2", {40, 700, 100, 1750, 0, 0}, kStandard);
  // A P diagram reads its bottom-left corner values even at the frame corner.
  EXPECT_EQ(pointerReadOut(p, 1250, 7080), (ReadOut{"P", "P:", "40", "T:", "700", "", ""})) << "no bounds";
}

TEST(PointerReadOut, TernarySharesInsideTheTriangleOnly) {
  DrawnPen t("T CaO-Al2O3-SiO2", {0, 0, 100, 0, 50, 100}, {1000, 7000, 7000, 1000});
  // The triangle's apex sits at (4000, 1000). Halfway up, Top is 50 and the other 50 splits evenly
  // between Left and Right.
  EXPECT_EQ(pointerReadOut(t, 4000, 4000), (ReadOut{"Ternary", "Left:", "25", "Top:", "50", "Right:", "25"}));
  // Worked: Top is (7000-1100)/6000 = 98.33%, and Left and Right each get (100-98.33)/2 = 0.83.
  EXPECT_EQ(pointerReadOut(t, 4000, 1100), (ReadOut{"Ternary", "Left:", "0.83", "Top:", "98.33", "Right:", "0.83"}))
      << "just below the apex";
  EXPECT_EQ(pointerReadOut(t, 1000, 1000), (ReadOut{"Ternary", "Left:", "0", "Top:", "0", "Right:", "0"})) << "outside";
  // A point on the base edge counts as outside.
  EXPECT_EQ(pointerReadOut(t, 4000, 7000), (ReadOut{"Ternary", "Left:", "0", "Top:", "0", "Right:", "0"})) << "on the base";
}

TEST(CurveFollowReadOut, BinaryAndTernaryOnly) {
  DrawnPen b("B Pb-Sn", {0, 0, 100, 350, 0, 0}, kStandard);
  b.strHorLbTmp = "Mol % Sn";
  EXPECT_EQ(curveFollowReadOut(b, 4000, 3890), (ReadOut{"Curve Follow", "Mol%:", "50", "T:", "175", "", ""}));
  DrawnPen t("T x", {0, 0, 100, 0, 50, 100}, {1000, 7000, 7000, 1000});
  EXPECT_EQ(curveFollowReadOut(t, 4000, 4000), (ReadOut{"Curve Follow", "Left:", "25", "Top:", "50", "Right:", "25"}))
      << "the same values as the pointer read-out";
  // Each type other than B and T gets an empty read-out from curve following.
  for (const char* title : {"P x", "Q x", "S x", "X x"}) {
    DrawnPen other(title, {0, 0, 100, 350, 0, 0}, kStandard);
    EXPECT_EQ(curveFollowReadOut(other, 4000, 3890), ReadOut{}) << title;
  }
  // With all-zero corners and frame, the read-out is empty.
  DrawnPen undrawn("B never drawn", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0});
  EXPECT_EQ(pointerReadOut(undrawn, 10, 10), ReadOut{});
  EXPECT_TRUE(testsupport::messages().calls.empty()) << "nothing drawn: no value, no message";
}

TEST(LeverRuleReadOut, SharesOfTheEndsAndTheTemperature) {
  DrawnPen pen("B Pb-Sn", {0, 0, 100, 350, 0, 0}, kStandard);
  LeverShares shares;
  // The bar runs from x 2000 to x 4000. A pointer at its left end gives Left 100%, and the
  // temperature comes from the pointer's Y.
  EXPECT_EQ(leverRuleReadOut(pen, 2000, 4000, 2000, 7080, shares),
            (ReadOut{"Level Rule", "Left%:", "100", "Right%:", "0", "T:", "0"}));
  EXPECT_EQ(leverRuleReadOut(pen, 2000, 4000, 4000, 3890, shares),
            (ReadOut{"Level Rule", "Left%:", "0", "Right%:", "100", "T:", "175"}));
  // Worked: (2500-2000)/(4000-2000) = 0.25 of the way along, so Left is 75%.
  EXPECT_EQ(leverRuleReadOut(pen, 2000, 4000, 2500, 700, shares)[2], "75");
  // The shares object carries the last measured shares from one call to the next.
  EXPECT_EQ(leverRuleReadOut(pen, 3000, 3000, 3000, 700, shares)[2], "75") << "a bar of no length keeps the shares";
  LeverShares none;
  EXPECT_EQ(leverRuleReadOut(pen, 3000, 3000, 3000, 3890, none),
            (ReadOut{"Level Rule", "Left%:", "", "Right%:", "", "T:", "175"}))
      << "and shows none where none were measured";
}

} // namespace
