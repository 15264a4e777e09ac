#include "LabelFixture.h"
#include "support/TestSupport.h"

namespace {

class TickSpacing : public labeltest::Targets {};

TEST_F(TickSpacing, SpacingStyleAndSegmentGiveTicksAndStep) {
  // "M" is 6 pixels wide: the unit is 6 / 60.2037.
  struct Case {
    float style, reference;
    float ticks, step;
  } cases[] = {
      {0, 10, 13, 50.f / 12},    // E = u: 10 / 0.0997 = 100.3, "10" + 2 = 12 steps
      {0.35f, 10, 43, 50.f / 42}, // a quarter of the unit
      {5, 10, 23, 50.f / 22},     // half
      {-1, 10, 33, 50.f / 32},    // a third
      {0, 0.05f, 4, 50.f / 3},    // two steps are too few: 3/4 of the step gives three
  };
  for (const Case& c : cases) {
    float length = c.reference, ticks = 0, step = 0;
    pen.getTestDLenV(box.get(), 1, c.style, 0, 0, 30, 40, length, ticks, step);
    EXPECT_EQ(length, 50) << c.style;
    EXPECT_EQ(ticks, c.ticks) << c.style;
    EXPECT_NEAR(step, c.step, 1e-4) << c.style;
  }
}

TEST_F(TickSpacing, ZeroLengthSegmentIsLoggedOnly) {
  float length = 10, ticks = -1, step = -1;
  pen.getTestDLenV(box.get(), 1, 0, 5, 5, 5, 5, length, ticks, step);
  EXPECT_EQ(ticks, -1);
  EXPECT_EQ(step, -1);
  EXPECT_TRUE(testsupport::messages().calls.empty());
  EXPECT_TRUE(labeltest::errorLogText().contains("error in userPen_CD.getTestDLenV() "));
}

} // namespace
