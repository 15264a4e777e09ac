/*
 * Checks how a Drawing sorts a ternary diagram into a shape code with checkTDType, and what the
 * axis dispatch does with that code. The codes are 0 for no corner data, 1 for the full triangle,
 * 2 and 3 for a left or right corner, 4 for a band and 5 for a window. The dispatch tests check
 * several things for each shape: the three tool flags, that lines are drawn, that one caption is
 * made, how a zoomed call reuses the last unzoomed shape, and that tick runs with a spacing of
 * zero still end. Every test that loops over its cases also checks that no message was raised.
 */
#include "TernaryFixture.h"
#include "platform/gdi/RecordingDC.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using drawtest::Drawing;
using drawtest::TernaryAxes;

namespace {

using enum diagram::OutputTarget;

// Left, right and top corner coordinates in diagram values, in the order setCorners takes them.
struct Corners {
  float leftX, leftY, rightX, rightY, topX, topY;
};

// A diagram with these corners, in the diagram window's ternary frame.
void useCorners(Drawing& d, const Corners& k) {
  // The frame is set first and the corners after it, so each case is classified as a drawing in
  // the diagram window would be.
  drawtest::useWindowFrame(d);
  d.setCorners(k.leftX, k.leftY, k.rightX, k.rightY, k.topX, k.topY);
}

struct ShapeCase {
  const char* name;
  Corners corners;
  // The code checkTDType should return for these corners.
  int16_t type;
};

// The cases with a top at 75.02 and at 75.275 sit just off the right side, testing the tolerance
// the names state. The last case shows that corners cut above the bottom still count as the full
// triangle.
const ShapeCase kShapes[] = {
    {"the full triangle", {0, 0, 100, 0, 50, 100}, 1},
    {"no corner data", {0, 0, 0, 0, 0, 0}, 0},
    {"a base not centred under the top", {0, 0, 90, 0, 50, 100}, 2},
    {"the top on the left side", {0, 0, 60, 0, 30, 60}, 2},
    {"a window as wide as the base, topped in its middle", {0, 0, 100, 0, 50, 80}, 2},
    {"the top on the right side", {50, 0, 100, 0, 75, 50}, 3},
    {"the top just off the right side, within 0.1 below", {10, 0, 100, 0, 75.02f, 50}, 3},
    {"the top just off the right side, within 0.1 above", {10, 0, 100, 0, 75.275f, 50}, 3},
    {"a right half with its top above the left corner", {50, 0, 100, 0, 50, 50}, 3},
    {"a band along the base", {0, 0, 100, 0, 25, 50}, 4},
    {"a window", {4, 0, 76, 0, 40, 72}, 5},
    {"the full triangle cut above the bottom", {10, 20, 90, 20, 50, 100}, 1},
};

} // namespace

TEST(TernaryShape, EachShapeFromTheCornersAsRead) {
  for (const ShapeCase& c : kShapes) {
    Drawing d;
    useCorners(d, c.corners);
    // The case name is streamed with the failure so a table row can be told apart.
    EXPECT_EQ(d.checkTDType(), c.type) << c.name;
  }
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

// checkTDType reads the corner copies kept as read (the _Orig fields that setCorners fills), not
// the working or Tmp copies.
TEST(TernaryShape, OnlyTheCornersKeptAsReadCount) {
  Drawing d;
  d.setCorners(0, 0, 100, 0, 50, 100);
  // Both copies changed since (an axis switch, a transform): still the full triangle.
  d.fileLeftX = d.fileLeftXTmp = 30;
  d.fileTopY = d.fileTopYTmp = 60;
  EXPECT_EQ(d.checkTDType(), 1);
}

namespace {

// toolsOff is the value all three tool flags must hold after dispatch: false for the full
// triangle, true for every partial shape.
struct DispatchCase {
  const char* name;
  Corners corners;
  int16_t type;
  bool toolsOff;
};

const DispatchCase kDispatch[] = {
    {"full triangle", {0, 0, 100, 0, 50, 100}, 1, false},
    {"left corner", {0, 0, 60, 0, 30, 60}, 2, true},
    {"right corner", {50, 0, 100, 0, 75, 50}, 3, true},
    {"band", {0, 0, 100, 0, 25, 50}, 4, true},
    {"window", {4, 0, 76, 0, 40, 72}, 5, true},
};

} // namespace

TEST(TernaryDispatch, ToolFlagsFollowTheShapeAndEveryShapeGetsItsAxes) {
  for (const DispatchCase& c : kDispatch) {
    SCOPED_TRACE(c.name);
    Drawing d;
    useCorners(d, c.corners);
    // The flags as an opening left them: the opposite of what the shape gives.
    d.ROTATEF = d.MOLTOWTF = d.WTTOMOLF = !c.toolsOff;
    auto box = drawtest::windowCanvas();
    gdi::CallLog log;
    box->setCallLog(&log);
    TernaryAxes axes;
    d.startDrawing(Screen);
    axes.dispatch(d, box.get(), box.get(), 0, Screen);
    EXPECT_EQ(d.TernaryType, c.type);
    EXPECT_EQ(d.ROTATEF, c.toolsOff);
    EXPECT_EQ(d.MOLTOWTF, c.toolsOff);
    EXPECT_EQ(d.WTTOMOLF, c.toolsOff);
    EXPECT_FALSE(log.named(QStringLiteral("Line")).isEmpty());
    ASSERT_EQ(d.captions.size(), 1);
    EXPECT_EQ(d.captions[0].axisSet, 1);
    // The caption string is handed over by reference and comes back with "{c" appended.
    EXPECT_EQ(axes.strHorLb, "Wt %{c");
  }
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

// With all corners at zero, dispatch makes no canvas call and no caption, and leaves each flag as
// it found it.
TEST(TernaryDispatch, NoCornerDataDrawsNothingAndKeepsTheFlags) {
  Drawing d;
  d.setCorners(0, 0, 0, 0, 0, 0);
  d.ROTATEF = true;
  d.MOLTOWTF = false;
  d.WTTOMOLF = true;
  auto box = drawtest::windowCanvas();
  gdi::CallLog log;
  box->setCallLog(&log);
  TernaryAxes axes;
  axes.dispatch(d, box.get(), box.get(), 0, Screen);
  EXPECT_TRUE(log.calls().isEmpty());
  EXPECT_TRUE(d.captions.isEmpty());
  EXPECT_EQ(std::make_tuple(d.ROTATEF, d.MOLTOWTF, d.WTTOMOLF), std::make_tuple(true, false, true));
}

TEST(TernaryDispatch, AZoomedDrawingUsesTheShapeOfTheLastUnzoomedOne) {
  Drawing d;
  drawtest::useWindowFrame(d);
  d.setCorners(0, 0, 100, 0, 50, 100);
  auto box = drawtest::windowCanvas();
  gdi::CallLog log;
  box->setCallLog(&log);
  TernaryAxes axes;

  // Zoomed before any unzoomed drawing: the shape is not known, nothing is drawn.
  axes.dispatch(d, box.get(), box.get(), 0, Screen, 2);
  EXPECT_TRUE(log.calls().isEmpty());

  axes.dispatch(d, box.get(), box.get(), 0, Screen, 0);
  EXPECT_EQ(d.TernaryType, 1);
  // The corners kept as read now say "window"; a zoomed drawing does not look.
  d.fileTopX_Orig = 40;
  d.fileTopY_Orig = 72;
  log.clear();
  // Zoom 1 keeps type 1 and its flags, even though the _Orig corners now describe a window.
  axes.dispatch(d, box.get(), box.get(), 0, Screen, 1);
  EXPECT_EQ(d.TernaryType, 1);
  EXPECT_FALSE(log.named(QStringLiteral("Line")).isEmpty());
  EXPECT_FALSE(d.ROTATEF);
  // An unzoomed call reclassifies from the _Orig corners, giving 5, and sets the tools off.
  axes.dispatch(d, box.get(), box.get(), 0, Screen, 0);
  EXPECT_EQ(d.TernaryType, 5);
  EXPECT_TRUE(d.ROTATEF);
}

TEST(TernaryDispatch, EveryTickRunEnds) {
  // Spacings of 0, and one too small to move the first value of the special
  // window's run on: runs that would never end as counted loops.
  for (const float spacing : {0.0f, 1e-9f}) {
    for (const DispatchCase& c : kDispatch) {
      // The 1e-9 spacing is tried only on the window shape; in float, 10 + 1e-9 rounds back to 10,
      // so a counted run from HStartX would never move on.
      if (spacing != 0 && c.type != 5) continue;
      SCOPED_TRACE(c.name);
      Drawing d;
      useCorners(d, c.corners);
      auto reference = drawtest::metafileReference();
      gdi::RecordingDC wmf;
      TernaryAxes axes;
      axes.HStartX = 10;
      axes.xBigStep = axes.yBigStep = spacing;
      axes.VAxTicsPerLb = 1;
      d.startDrawing(Metafile);
      axes.dispatch(d, reference.get(), reference.get(), wmf.handle(), Metafile);
      // The frame and at most one tick leave fewer than ten LineTo records; an endless run would
      // never get here.
      EXPECT_LT(wmf.log().named(QStringLiteral("LineTo")).size(), 10) << "the frame, and a tick or none";
    }
  }
  EXPECT_TRUE(testsupport::messages().calls.empty());
}
