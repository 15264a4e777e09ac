#include "TernaryFixture.h"
#include "platform/gdi/RecordingDC.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using diagram::DiagramDrawing;
using drawtest::argsOf;
using drawtest::detailsOf;
using drawtest::Drawing;
using drawtest::TernaryAxes;

namespace {

using enum diagram::OutputTarget;

// The window of the demo diagram of K2O-Al2O3-SiO2: 4 to 76 along the base,
// up to 72, numbered from 10 to 70.
class BaseLineWindow : public drawtest::TernaryOnScreen {
protected:
  BaseLineWindow() {
    d.setCorners(4, 0, 76, 0, 40, 72);
    d.gSignV = -1;
    axes.HStartX = 10;
    axes.HStopX = 70;
  }
  double plotX(float v) const { return plot(v, 0).x(); }
};

} // namespace

TEST(BaseLineWindowRange, MadeAsHighAsWideForTheDrawingOnly) {
  struct Case {
    const char* name;
    float L, R, Lb, Tx, Ty;
    float newL, newR, newTy;
  };
  const Case cases[] = {
      {"wider than high: made higher", 20, 60, 0, 30, 30, 20, 60, 40},
      {"narrower than high, top right of the middle: widened to the right", 20, 40, 0, 35, 50, 20, 70, 50},
      {"narrower than high, top left of the middle: widened to the left", 20, 40, 0, 25, 50, -10, 40, 50},
      {"topped in its middle: as it is", 20, 60, 0, 40, 30, 20, 60, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Drawing d;
    drawtest::useWindowFrame(d);
    d.setCorners(c.L, c.Lb, c.R, 0, c.Tx, c.Ty);
    auto box = drawtest::squareCanvas();
    TernaryAxes axes;
    axes.baseLine(d, box.get(), box.get(), 0, Screen);
    const auto& w = d.drawnWindow(DiagramDrawing::AxisCopy::Working);
    EXPECT_EQ(std::make_tuple(w.leftX, w.rightX, w.leftY, w.topX, w.topY),
              std::make_tuple(c.newL, c.newR, c.Lb, c.Tx, c.newTy));
    // The model keeps its numbers; the diagram as read keeps its window too.
    EXPECT_EQ(std::make_tuple(d.fileLeftXTmp, d.fileRightXTmp, d.fileTopYTmp), std::make_tuple(c.L, c.R, c.Ty));
    EXPECT_EQ(std::make_tuple(d.fileLeftX, d.fileRightX, d.fileTopY), std::make_tuple(c.L, c.R, c.Ty));
    const auto& read = d.drawnWindow(DiagramDrawing::AxisCopy::Read);
    EXPECT_EQ(std::make_tuple(read.leftX, read.rightX, read.topY), std::make_tuple(c.L, c.R, c.Ty));
    // The caption maps over the adjusted window.
    ASSERT_EQ(d.captions.size(), 1);
    EXPECT_EQ((QList<float>{d.captions[0].xStart, d.captions[0].xEnd, d.captions[0].yStart, d.captions[0].yEnd}),
              (QList<float>{c.newL, c.newR, c.Lb, c.newTy}));

    // A second drawing starts from the model again and comes out the same.
    d.startDrawing(Screen);
    axes.baseLine(d, box.get(), box.get(), 0, Screen);
    EXPECT_EQ(std::make_tuple(w.leftX, w.rightX, w.topY), std::make_tuple(c.newL, c.newR, c.newTy));
  }
}

TEST_F(BaseLineWindow, BaseLineTicksNumbersAndArrowsOnTheScreen) {
  axes.baseLine(d, box.get(), box.get(), 0, Screen);
  EXPECT_EQ(d.gSignV, 1);
  const double u = 2 * textWidth(QStringLiteral("O"));
  const auto lines = argsOf(log, QStringLiteral("Line"));
  ASSERT_EQ(lines.size(), 1 + 7 * 2);
  // The base line reaches u past both ends of the window.
  drawtest::expectNear({lines[0]}, {{d.myStartLTX - u, d.myStartLTY, d.myEndLTX + u, d.myStartLTY}}, 0.01);
  // A tick at every spacing from the start of the X axis to its end, each numbered.
  for (int k = 0; k < 7; ++k)
    drawtest::expectNear({lines[1 + 2 * k]},
                         {{plotX(10 + 10 * k), d.myStartLTY, plotX(10 + 10 * k) - 80, d.myStartLTY - 160}}, 0.01);
  EXPECT_EQ(detailsOf(log, QStringLiteral("Print")),
            (QStringList{"\" 10\"", "\" 20\"", "\" 30\"", "\" 40\"", "\" 50\"", "\" 60\"", "\" 70\""}));
  // The heads sit at the two ends and point outwards.
  const auto heads = argsOf(log, QStringLiteral("Polygon"));
  ASSERT_EQ(heads.size(), 2);
  EXPECT_NEAR(heads[0][0], (d.myStartLTX - u) / 10, 0.6);
  EXPECT_NEAR(heads[0][4], (d.myStartLTX - u + 100) / 10, 0.6);
  EXPECT_NEAR(heads[1][0], (d.myEndLTX + u) / 10, 0.6);
  EXPECT_NEAR(heads[1][4], (d.myEndLTX + u - 100) / 10, 0.6);

  // -1 ticks per number: the ticks, no numbers; no caption without its text.
  log.clear();
  d.captions.clear();
  axes.HAxTicsPerLb = -1;
  axes.strHorLb.clear();
  axes.baseLine(d, box.get(), box.get(), 0, Screen);
  EXPECT_TRUE(log.named(QStringLiteral("Print")).isEmpty());
  EXPECT_EQ(log.named(QStringLiteral("Line")).size(), 15);
  EXPECT_EQ(log.named(QStringLiteral("Polygon")).size(), 2);
  EXPECT_TRUE(d.captions.isEmpty());
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(BaseLineWindow, PrinterAndMetafile) {
  box->setDrawWidth(2);
  axes.baseLine(d, box.get(), box.get(), 0, Printer);
  const double u = 3.5 * textWidth(QStringLiteral("O"));
  drawtest::expectNear({argsOf(log, QStringLiteral("Line")).first()},
                       {{d.myStartLTX - u, d.myStartLTY, d.myEndLTX + u, d.myStartLTY}}, 0.01);
  EXPECT_TRUE(detailsOf(log, QStringLiteral("Line")).first().endsWith("width=3"));
  EXPECT_EQ(box->DrawWidth(), 2);

  // The metafile: both heads at the outer ends of the line, pointing outwards.
  auto reference = drawtest::metafileReference();
  gdi::RecordingDC wmf;
  axes.baseLine(d, reference.get(), reference.get(), wmf.handle(), Metafile);
  const double U = 30 * reference->TextWidth(QStringLiteral("O"));
  const double left = 75000 - U, right = d.myEndLTX + U;
  EXPECT_EQ(argsOf(wmf.log(), QStringLiteral("MoveToEx")).first(), (QList<double>{std::round(left / 100), 5458}));
  EXPECT_EQ(argsOf(wmf.log(), QStringLiteral("LineTo")).first(), (QList<double>{std::round(right / 100), 5458}));
  const auto heads = argsOf(wmf.log(), QStringLiteral("Polygon"));
  ASSERT_EQ(heads.size(), 2);
  EXPECT_NEAR(heads[0][0], left / 100, 0.6);
  EXPECT_NEAR(heads[0][4], (left + 10000) / 100, 0.6);
  EXPECT_NEAR(heads[1][0], right / 100, 0.6);
  EXPECT_NEAR(heads[1][4], (right - 10000) / 100, 0.6);
  EXPECT_EQ(d.curPen, 0);
  EXPECT_TRUE(testsupport::messages().calls.empty());
}
