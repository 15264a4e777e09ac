// The canvas's tool switches, the zoom box drawn with the XOR pen, and the
// lever-rule bar removed when the tool goes off.

#include "windows/diagram/InteractionModes.h"

#include "platform/ui/MousePointer.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace diagramwindow;

namespace {

class Modes : public testing::Test {
protected:
  Modes() {
    canvas.resize(800, 800);
    canvas.Scale(0, 0, 8000, 8000);
    canvas.Line(0, 4000, 8000, 4000, 0xFF0000); // a blue curve across
    before = canvas.Image();
    crossIco.setVisible(true);
    barIco.setVisible(true);
  }
  QString state() {
    return QStringLiteral("mode=%1 pointer=%2 drawMode=%3 cross=%4 bar=%5")
        .arg(modes.toolOn() ? int(*modes.toolOn()) : -1)
        .arg(ui::controlMousePointer(canvas))
        .arg(canvas.DrawMode())
        .arg(crossIco.isVisibleTo(&canvas))
        .arg(barIco.isVisibleTo(&canvas));
  }

  surface::PictureBox canvas;
  QLabel crossIco{&canvas}, barIco{&canvas};
  ZoomState zoom;
  InteractionModes modes{canvas, [this](float x, float y) { return canvas.Point(x, y); }, zoom, crossIco, barIco};
  QImage before;
};

TEST_F(Modes, TheSwitchesTable) {
  struct Step {
    const char* call;
    void (InteractionModes::*sw)(bool, bool);
    bool on, reset;
    const char* after;
  };
  const Step steps[] = {
      {"curve following on", &InteractionModes::curveFollowFF, true, true, "mode=0 pointer=2 drawMode=13 cross=1 bar=1"},
      {"curve following reset", &InteractionModes::curveFollowFF, false, true, "mode=0 pointer=2 drawMode=13 cross=0 bar=1"},
      {"curve following off", &InteractionModes::curveFollowFF, false, false, "mode=-1 pointer=0 drawMode=13 cross=0 bar=1"},
      {"lever rule on: the XOR pen", &InteractionModes::LevelRuleFF, true, true, "mode=1 pointer=2 drawMode=7 cross=0 bar=1"},
      {"(true, false) does nothing", &InteractionModes::LevelRuleFF, true, false, "mode=1 pointer=2 drawMode=7 cross=0 bar=1"},
      {"lever rule off", &InteractionModes::LevelRuleFF, false, false, "mode=-1 pointer=0 drawMode=13 cross=0 bar=0"},
      {"zoom on", &InteractionModes::zoomInFF, true, true, "mode=2 pointer=2 drawMode=13 cross=0 bar=0"},
      {"zoom off", &InteractionModes::zoomInFF, false, false, "mode=-1 pointer=0 drawMode=13 cross=0 bar=0"},
  };
  for (const Step& s : steps) {
    (modes.*s.sw)(s.on, s.reset);
    EXPECT_EQ(state(), s.after) << s.call;
  }
}

TEST_F(Modes, TheLeverRuleOffRemovesItsBar) {
  canvas.Line(2000, 1000, 2000, 7000, 0xFF0000);
  canvas.Line(6000, 1000, 6000, 7000, 0xFF0000);
  before = canvas.Image();
  modes.LevelRuleFF(true, true);
  const int32_t blue[] = {0xFF0000};
  modes.lever.click({4000, 3000}, {1250, 6750, {blue[0]}}, 0);
  ASSERT_TRUE(modes.lever.bar());
  EXPECT_NE(canvas.Image(), before);
  modes.LevelRuleFF(false, false);
  EXPECT_EQ(canvas.Image(), before) << "drawn twice with the XOR pen";
  EXPECT_FALSE(modes.lever.bar());
  EXPECT_EQ(state(), "mode=-1 pointer=0 drawMode=13 cross=1 bar=0");
}

TEST_F(Modes, AZoomBoxDraggedAndReleasedLeavesTheCanvasAsItWas) {
  modes.zoomInFF(true, true);
  EXPECT_EQ(zoom.box().state, ZoomBox::Armed);
  modes.zoomBoxPressed({5000, 5000});
  EXPECT_EQ(canvas.DrawMode(), surface::vbXorPen);
  modes.zoomBoxMoved({3000, 2000});
  EXPECT_EQ(canvas.Point(4000, 2000), 0xFFFFFF ^ 0x00FF00) << "the green pen over white";
  EXPECT_EQ(canvas.Point(3000, 4000), 0xFF0000 ^ 0x00FF00) << "crossing the curve";
  modes.zoomBoxMoved({2000, 1000});
  const auto box = modes.zoomBoxReleased({2500, 1500});
  ASSERT_TRUE(box);
  EXPECT_EQ(*box, (WorldWindow{2500, 1500, 5000, 5000})) << "the corners in order";
  EXPECT_EQ(canvas.Image(), before);
  EXPECT_EQ(canvas.DrawMode(), surface::vbCopyPen);
  EXPECT_FALSE(modes.zoomBoxReleased({0, 0})) << "no box is being dragged";
}

TEST_F(Modes, NoZoomBoxAt4xNorWithoutTheZoomCommand) {
  modes.zoomBoxPressed({5000, 5000});
  EXPECT_EQ(zoom.box().state, ZoomBox::Idle) << "not armed";
  modes.zoomInFF(true, true);
  zoom.zoomIn({});
  zoom.zoomIn({});
  modes.zoomBoxPressed({5000, 5000});
  EXPECT_EQ(zoom.box().state, ZoomBox::Armed);
  EXPECT_EQ(canvas.Image(), before);
}

// A box armed and disarmed without ever being drawn gives the canvas back
// the mode it had (there is no saved mode yet to give back).
TEST_F(Modes, DisarmingABoxThatWasNeverDrawnKeepsTheDrawingMode) {
  modes.zoomInFF(true, true);
  modes.zoomInFF(false, false);
  EXPECT_EQ(canvas.DrawMode(), surface::vbCopyPen);
  EXPECT_EQ(zoom.box().state, ZoomBox::Idle);
}

} // namespace
