// The helpers no driver calls: the frame outline, the piece lists, the
// arrowhead of a straight two-point curve, and the small questions about a
// curve's points and samples.

#include "CurveFixture.h"
#include "platform/gdi/RecordingDC.h"

#include <gtest/gtest.h>

using curvetest::CurveArrays;
using curvetest::Pen;

namespace {

using enum diagram::OutputTarget;

// On the screen drawSSAxis draws the frame as four separate Line calls through the corners
// (10,80), (90,80), (90,20), (10,20) and back to (10,80). Into a metafile it draws the same four
// lines in colour &H0, with a width of 6 recorded.
TEST(Helpers, TheFrameOutlineOnEachTarget) {
  Pen pen;
  pen.myStartLTX = 10, pen.myEndLTX = 90, pen.myStartLTY = 80, pen.myEndLTY = 20;
  auto box = curvetest::pixelBox();
  gdi::CallLog log;
  box->setCallLog(&log);
  pen.drawSSAxis(box.get(), box.get(), 0, Screen);
  EXPECT_EQ(curvetest::argsOf(log, QStringLiteral("Line")),
            (QList<QList<double>>{{10, 80, 90, 80}, {90, 80, 90, 20}, {90, 20, 10, 20}, {10, 20, 10, 80}}));
  // The box log is detached here, so the metafile pass is checked only through the RecordingDC's
  // own log.
  box->setCallLog(nullptr);
  gdi::RecordingDC metafile;
  pen.drawSSAxis(box.get(), box.get(), metafile.handle(), Metafile);
  EXPECT_EQ(curvetest::summary(metafile.log()), QStringList{"line &H0 x4"});
  EXPECT_TRUE(metafile.log().lines().join(' ').contains("width=6"));
}

TEST(Helpers, PieceListsWithTheirEndPoints) {
  Pen pen;
  vb::VbArray<float> sx(0, 4), sy(0, 4), outX, outY;
  // The samples are x = 10·i and y = i for indexes 1 to 4; index 0 is left at its initial value
  // and none of the calls below reads it.
  for (int i = 1; i <= 4; ++i) sx(i) = float(10 * i), sy(i) = float(i);
  pen.fillDataToNewArray(2, outX, outY, sx, sy, 2, 3, 99, 9, 0, 0);
  EXPECT_EQ(std::make_tuple(outX(2), outX(3), outX(4), outY(4)), std::make_tuple(20.f, 30.f, 99.f, 9.f));
  pen.fillDataToNewArray(3, outX, outY, sx, sy, 2, 3, 1, 1, 7, 7);
  EXPECT_EQ(std::make_tuple(outX(2), outX(3), outX(4), outX(5)), std::make_tuple(1.f, 20.f, 30.f, 7.f));
  pen.fillDataToNewArray(4, outX, outY, sx, sy, 1, 2, 5, 5, 0, 0);
  EXPECT_EQ(std::make_tuple(outX(1), outX(2), outX(3)), std::make_tuple(5.f, 10.f, 20.f));
}

TEST(Helpers, QuestionsAboutPointsAndSamples) {
  Pen pen;
  // One curve of three points, all at y 50, where only the second point carries a nonzero
  // attribute code (8).
  curvetest::setDiagram(pen, QStringLiteral("B"), 0, 100, 0, 100, {{0, {{10, 50, 0, 0}, {20, 50, 0, 8}, {30, 50, 0, 0}}}});
  pen.myStartLTX = 0, pen.myEndLTX = 100, pen.myStartLTY = 100, pen.myEndLTY = 0;
  pen.startDrawing(Screen);
  const auto set = pen.workingCurves();
  // Gives 2 here, the index of the only point whose attribute code is nonzero.
  EXPECT_EQ(pen.getLastAttriIndex(1, set.numPoints, set.curveA), 2);
  // With 0 every y (all 50) matches the first point's. With 1 the result is false, since the x
  // values 10, 20 and 30 differ.
  EXPECT_TRUE(pen.isSLineWithAttriV(1, 0, set.numPoints, set.curveX, set.curveY)) << "every y the first's";
  EXPECT_FALSE(pen.isSLineWithAttriV(1, 1, set.numPoints, set.curveX, set.curveY));
  // The fifth argument picks which coordinate of point 2 is returned: x (20) with 0, y (50) with
  // 1.
  EXPECT_EQ(pen.getXYFromArray(1, 1, 2, 0, 0, set.curveX, set.curveY), 20);
  EXPECT_EQ(pen.getXYFromArray(1, 1, 2, 0, 1, set.curveX, set.curveY), 50);

  auto box = curvetest::pixelBox();
  const float half = float(box->TextWidth(QStringLiteral("0")) / 2);
  // The sign of getDxy follows the two x values. From x 10 to 20 the second is not less, giving
  // minus half the width of "0"; from 20 to 10 it gives plus half.
  EXPECT_FLOAT_EQ(pen.getDxy(box.get(), Screen, 10, 10, 20, 5, 0, 0), -half) << "the second point's x not less";
  EXPECT_FLOAT_EQ(pen.getDxy(box.get(), Screen, 20, 10, 10, 5, 0, 0), half);

  // The samples 1..3 are 10, 20 and 15. At index 2, 15 lies within the samples around it and 25
  // lies beyond them. At index 1 both ends are sample 1, so 10 still counts as within.
  pen.splineY.ReDim(0, 3);
  pen.splineY(1) = 10, pen.splineY(2) = 20, pen.splineY(3) = 15;
  EXPECT_FALSE(pen.checkYVforIndex(15, 2));
  EXPECT_TRUE(pen.checkYVforIndex(25, 2));
  EXPECT_FALSE(pen.checkYVforIndex(10, 1)) << "index 1: both ends are sample 1";

  // Three points are copied into plotX starting at index 0. splineLastIndex becomes 2, the last
  // index written.
  pen.LoadXYtoWMFArray(3, 1, set.curveX, set.curveY, 1);
  EXPECT_EQ(std::make_tuple(pen.plotX(0), pen.plotX(2), pen.splineLastIndex), std::make_tuple(10.f, 30.f, 2.f));
}

// doAttributeForSL draws one Polygon arrowhead for point 1, whose code is 64, with the tip on
// (10,50). Point 2 has code 0, so no polygon is drawn for it.
TEST(Helpers, TheArrowheadOfAStraightCurve) {
  Pen pen;
  curvetest::setDiagram(pen, QStringLiteral("B"), 0, 100, 0, 100, {{0, {{10, 50, 0, 64}, {90, 50, 0, 0}}}});
  pen.myStartLTX = 0, pen.myEndLTX = 100, pen.myStartLTY = 100, pen.myEndLTY = 0;
  pen.startDrawing(Screen);
  auto box = curvetest::pixelBox();
  gdi::CallLog log;
  box->setCallLog(&log);
  const auto set = pen.workingCurves();
  pen.doAttributeForSL(box.get(), box.get(), 0, Screen, 1, 1, 0, 0, set.curveX, set.curveY, set.curveA);
  const auto heads = curvetest::argsOf(log, QStringLiteral("Polygon"));
  ASSERT_EQ(heads.size(), 1);
  EXPECT_EQ(heads[0].mid(0, 2), (QList<double>{10, 50})) << "the tip on the coded point";
  log.clear();
  pen.doAttributeForSL(box.get(), box.get(), 0, Screen, 1, 2, 0, 0, set.curveX, set.curveY, set.curveA);
  EXPECT_TRUE(curvetest::argsOf(log, QStringLiteral("Polygon")).isEmpty()) << "a point without an arrow code";
  box->setCallLog(nullptr);
}

} // namespace
