/*
 * Checks the spacing of tick marks along a segment and the tie lines and cross ticks drawn between
 * the points of one curve. getTestDLenV turns a spacing style and a segment into a tick count and
 * step, and the tick-drawing routine uses them. The TieLines fixture stores a single curve in
 * 1-based arrays, draws it on a chosen target, and reads the segments back from that target's call
 * log. On the screen a segment is a MoveToEx start paired with a LineTo end, and on the printer it
 * is one Line call.
 */
#include "LabelFixture.h"
#include "support/TestSupport.h"

namespace {

using enum diagram::OutputTarget;

class TickSpacing : public labeltest::Targets {};

TEST_F(TickSpacing, SpacingStyleAndSegmentGiveTicksAndStep) {
  // "M" is 6 pixels wide: the unit is 6 / 60.2037.
  struct Case {
    // The reference goes in as the length and comes back as the segment length: (0,0) to (30,40)
    // is 50.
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
    // Each step is the length divided by one less than the ticks. For example, 13 ticks give 12
    // steps of 50/12.
    pen.getTestDLenV(box.get(), Screen, c.style, 0, 0, 30, 40, length, ticks, step);
    EXPECT_EQ(length, 50) << c.style;
    EXPECT_EQ(ticks, c.ticks) << c.style;
    EXPECT_NEAR(step, c.step, 1e-4) << c.style;
  }
}

TEST_F(TickSpacing, ZeroLengthSegmentIsLoggedOnly) {
  float length = 10, ticks = -1, step = -1;
  // Both end points are (5,5). The outputs stay untouched, and the zero length goes to the error
  // log, not to a message box.
  pen.getTestDLenV(box.get(), Screen, 0, 5, 5, 5, 5, length, ticks, step);
  EXPECT_EQ(ticks, -1);
  EXPECT_EQ(step, -1);
  EXPECT_TRUE(testsupport::messages().calls.empty());
  EXPECT_TRUE(labeltest::errorLogText().contains("error in userPen_CD.getTestDLenV() "));
}

} // namespace

namespace {

class TieLines : public labeltest::Targets {
protected:
  void SetUp() override {
    Targets::SetUp();
    // Diagram values are pixels of the box and of the printer.
    plotUnitsAsDiagramValues();
    // One curve of at most five points, X, Y and C each indexed (curve, point) from 1.
    counts.ReDim(1, 1);
    X.ReDim(1, 1, 1, 5), Y.ReDim(1, 1, 1, 5), C.ReDim(1, 1, 1, 5);
  }
  void curve(std::initializer_list<std::pair<float, float>> points, float c) {
    int i = 0;
    // The points fill indices 1 upward. counts(1) takes the count, and C(1,1) picks how the tie
    // lines divide the edges.
    for (auto [x, y] : points) ++i, X(1, i) = x, Y(1, i) = y;
    counts(1) = int16_t(i);
    C(1, 1) = c;
  }
  // The segments drawn on the picture box, in pixels.
  QList<QList<double>> segments(bool ticks, diagram::OutputTarget mode = Screen) {
    gdi::CallLog& log = logOf(mode);
    // The log is cleared so that only this draw's calls are read.
    log.clear();
    pen.startDrawing(mode);
    if (ticks) pen.DrawRRtieLine(box.get(), targetOf(mode), mmDC(), mode, 1, 0, 0, 0, 0, 0, counts, X, Y, C);
    else pen.DrawTieLine(box.get(), targetOf(mode), mmDC(), mode, 1, 0, 5, 0, 0, 0, counts, X, Y, C);
    QList<QList<double>> out;
    if (mode == Printer) {
      for (const gdi::RecordedCall& c : log.named("Line")) out.append(c.args);
      return out;
    }
    QList<double> start;
    // A LineTo without its own MoveToEx reuses the last start, so several lines can share one
    // origin.
    for (const gdi::RecordedCall& c : log.calls()) {
      if (c.name == QLatin1String("MoveToEx")) start = c.args;
      if (c.name == QLatin1String("LineTo")) out.append(start + c.args);
    }
    return out;
  }
  vb::VbArray<int16_t> counts;
  vb::VbArray2<float> X, Y, C;
};

TEST_F(TieLines, FansAndLadders) {
  curve({{100, 100}, {200, 300}, {500, 300}}, 0);
  EXPECT_EQ(segments(false), (QList<QList<double>>{{100, 100, 250, 300}, {100, 100, 300, 300}, {100, 100, 350, 300},
                                                   {100, 100, 400, 300}, {100, 100, 450, 300}}))
      << "five tie lines dividing the edge into six";
  curve({{100, 100}, {200, 300}, {500, 300}}, 2);
  EXPECT_EQ(segments(false), (QList<QList<double>>{{100, 100, 300, 300}, {100, 100, 400, 300}})) << "at thirds";
  curve({{100, 100}, {100, 500}, {400, 100}, {400, 500}}, 3);
  EXPECT_EQ(segments(false), (QList<QList<double>>{{100, 200, 400, 200}, {100, 300, 400, 300}, {100, 400, 400, 400}}))
      << "three rungs at quarters, the edges themselves not drawn";
  // With two points or five, no tie lines are drawn.
  curve({{100, 100}, {200, 300}}, 0);
  EXPECT_TRUE(segments(false).isEmpty());
  curve({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, 0);
  EXPECT_TRUE(segments(false).isEmpty());
}

TEST_F(TieLines, CrossTicksAlongASegment) {
  // 50 long, spacing style 0: "M" is 6 pixels, 52 steps of 50/52.
  curve({{100, 200}, {150, 200}}, 0);
  const auto horizontal = segments(true);
  // The end point at 150 also gets a tick, so 52 steps give 53 ticks.
  ASSERT_EQ(horizontal.size(), 53) << "both end points get a tick";
  EXPECT_EQ(horizontal.first()[0], 100);
  EXPECT_EQ(horizontal.last()[0], 150);
  curve({{100, 200}, {130, 240}}, 0);
  const auto sloped = segments(true);
  ASSERT_EQ(sloped.size(), 52) << "the far end gets none";
  curve({{100, 200}, {100, 250}}, 0);
  EXPECT_EQ(segments(true).size(), 53);
  // A zero-length segment draws no ticks.
  curve({{100, 200}, {100, 200}}, 0);
  EXPECT_TRUE(segments(true).isEmpty());
  EXPECT_TRUE(testsupport::messages().calls.empty()) << "the zero length is logged only";

  // On paper the ticks are 30 times longer: 0.5 x 30 below, 1.5 times that above.
  curve({{100, 200}, {150, 200}}, 0);
  const auto printed = segments(true, Printer);
  ASSERT_EQ(printed.size(), 51) << "the printer's unit: 35 / 34.2037 gives 50 steps of 1";
  // From the line at y 200, the tick runs 15 (0.5 x 30) down to 215 and 22.5 (1.5 x 15) up to
  // 177.5.
  EXPECT_EQ(printed[1], (QList<double>{101, 215, 101, 177.5}));
  // A diagram whose working x range is 0 to 100 has ticks twice as long.
  pen.fileRightXTmp = 100;
  const auto doubled = segments(true, Printer);
  ASSERT_FALSE(doubled.isEmpty());
  EXPECT_EQ(doubled[0][1], 230);
}

} // namespace
