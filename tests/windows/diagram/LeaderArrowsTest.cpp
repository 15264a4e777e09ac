// The tools on the leaders of C-Fe, the δ corner (03-00304-B): black lines
// with an arrowhead (line-type bit 4) that point from a number to where its
// curves meet. The leader from (0.17, 1495) down to (0.3, 1460) lies over
// the top of the curve from (0.17, 1495) to (0.8, 1382), its head on the
// curve's top end. A leader is not a line of the diagram, as the label it
// belongs to is not: a lever bar on a row across it ends on the curves and
// the frame the text puts there (LeverRows), and a walk up the curve comes
// to the curve's top (CurveWalks), at 1x and at 2x.

#include "CurveWalks.h"
#include "LeverRows.h"

#include <algorithm>

using namespace windowtest;

namespace {

using enum diagramwindow::Button;

// The text's curves, from 1: the curve under the leader and the leader.
constexpr size_t kCurveUnder = 4, kLeader = 9;

// The diagram opened in a window of the default size, and each level the
// tools are tried at: 1x, and 2x about a point right of the leader, so that
// the view holds the leader and, on the rows near its head, the curve that
// ends the bars right of it.
template <class Tools>
class OnTheDeltaCorner : public Tools {
protected:
  static constexpr const char* kLevels[] = {"1x", "2x"};

  void SetUp() override {
    Tools::SetUp();
    ASSERT_NE(text.curves[kLeader - 1].lineType & 4, 0) << "the leader";
    ASSERT_EQ(text.curves[kLeader - 1].points.front(), text.curves[kCurveUnder - 1].points.front());
    w = Tools::open("03", "00304", "A,B", "B");
    ASSERT_TRUE(w);
  }
  void show(const char* level) {
    if (level == std::string("2x")) {
      Tools::press(w, ZoomIn);
      const QPointF centre = text.worldOf({(0.17 + 0.733) / 2, (1495 + 1460) / 2.0});
      Tools::dragBox(w, centre - QPointF(300, 300), centre + QPointF(300, 300));
    }
    ASSERT_EQ(Tools::zoomLabel(w), level);
  }

  const BinaryText text = readBinaryText(QStringLiteral("03-00304-B"));
  MainQORGUIFrm_CD* w = nullptr;
};

using LeverAcrossALeader = OnTheDeltaCorner<LeverRows>;
using WalkUnderALeader = OnTheDeltaCorner<CurveWalks>;

// Every row of pixels from a little above the leader's head to a little
// below its tail, each space between two lines of the text clicked once.
TEST_F(LeverAcrossALeader, ABarEndsOnTheCurvesUnderTheLeader) {
  for (const char* level : kLevels) {
    SCOPED_TRACE(level);
    show(level);
    leverOn(w);
    const QPointF pixel = pixelSize(w);
    const int headRow = pixelOf(w, text.worldOf(text.curves[kLeader - 1].points[0])).y();
    const int tailRow = pixelOf(w, text.worldOf(text.curves[kLeader - 1].points[1])).y();
    const int first = headRow - 3, last = tailRow + 3;
    int bars = 0;
    for (int y = first; y <= last; ++y) {
      const double row = w->picCanvas->fromPixels(QPointF(0, y)).y();
      SCOPED_TRACE(testing::Message() << "row " << y << ", "
                                      << text.bottomY + (7080 - row) / (7080 - 700) * (text.topY - text.bottomY)
                                      << " °C");
      const std::vector<Line> lines = linesOnRow(text, row, pixel);
      for (const Space& space : spacesOnRow(lines)) bars += expectBarIn(w, lines, row, space.from, space.to);
    }
    EXPECT_GE(bars, last - first + 1) << "a bar on every row at least";
    if (level == std::string("2x")) saveScreenshot(*outer(w), "lever-rule-across-a-leader-2x");
  }
}

// From where the curve leaves the canvas below up to its top, where the
// leader's head is.
TEST_F(WalkUnderALeader, AWalkUpTheCurveComesToItsTop) {
  std::vector<QPointF> curve;
  for (const QPointF& p : drawnLine(text.curves[kCurveUnder - 1])) curve.push_back(text.worldOf(p));
  std::reverse(curve.begin(), curve.end());
  for (const char* level : kLevels) {
    SCOPED_TRACE(level);
    show(level);
    expectWalk(w, inPixels(w, curve, false));
    if (level == std::string("1x")) saveScreenshot(*outer(w), "curve-following-under-a-leader");
  }
}

} // namespace
