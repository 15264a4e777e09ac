// The canvas's tool switches, the zoom box dragged with its outline drawn
// by the XOR pen and ended by its release or cut short, each end leaving
// the canvas as it was and drawing with the pen it had, and the lever-rule
// bar removed when the tool goes off.

#include "windows/diagram/InteractionModes.h"

#include "platform/ui/MousePointer.h"
#include "support/TestSupport.h"
#include "windows/diagram/ZoomState.h"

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
  // A box armed, pressed at (5000, 5000) and dragged to (3000, 2000).
  void dragBox() {
    modes.zoomBox.arm();
    ASSERT_TRUE(modes.zoomBox.press({5000, 5000}));
    modes.zoomBox.move({3000, 2000});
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

// The zoom tool on arms a box; off, it disarms one that was never dragged,
// and removes one being dragged, with the canvas as it was.
TEST_F(Modes, TheZoomToolOffEndsItsBox) {
  modes.zoomInFF(true, true);
  EXPECT_EQ(modes.zoomBox.state(), ZoomBox::Armed);
  modes.zoomInFF(false, false);
  EXPECT_EQ(canvas.DrawMode(), surface::vbCopyPen);
  EXPECT_EQ(modes.zoomBox.state(), ZoomBox::Idle);

  modes.zoomInFF(true, true);
  ASSERT_TRUE(modes.zoomBox.press({5000, 5000}));
  modes.zoomBox.move({3000, 2000});
  ASSERT_NE(canvas.Image(), before);
  modes.zoomInFF(false, false);
  EXPECT_EQ(modes.zoomBox.state(), ZoomBox::Idle);
  EXPECT_EQ(canvas.Image(), before);
  EXPECT_EQ(state(), "mode=-1 pointer=0 drawMode=13 cross=1 bar=1");
}

// The zoom box's outline is drawn in green with the XOR pen (white becomes magenta,
// the blue curve cyan), one pen at a time: between outlines the canvas
// draws with its own.
TEST_F(Modes, TheZoomBoxOutlineFollowsTheMouseWithTheXorPen) {
  dragBox();
  EXPECT_EQ(modes.zoomBox.state(), ZoomBox::Dragging);
  EXPECT_EQ(canvas.Point(4000, 2000), 0xFFFFFF ^ 0x00FF00) << "the green pen over white";
  EXPECT_EQ(canvas.Point(3000, 4000), 0xFF0000 ^ 0x00FF00) << "crossing the curve";
  EXPECT_EQ(canvas.DrawMode(), surface::vbCopyPen);
  modes.zoomBox.move({2000, 1000});
  EXPECT_EQ(canvas.Point(4000, 2000), 0xFFFFFF) << "the outline before is gone";
  EXPECT_EQ(canvas.Point(4000, 1000), 0xFFFFFF ^ 0x00FF00);
}

// However a drag ends, the outline goes and the canvas keeps the pen it
// had, the copy pen or the XOR pen; only the release gives a window.
TEST_F(Modes, EveryEndOfAZoomDragRemovesItsOutline) {
  for (const int pen : {surface::vbCopyPen, surface::vbXorPen}) {
    SCOPED_TRACE(pen);
    canvas.setDrawMode(pen);

    dragBox();
    const auto window = modes.zoomBox.release({2500, 1500});
    ASSERT_TRUE(window);
    EXPECT_EQ(*window, (WorldWindow{2500, 1500, 5000, 5000})) << "the corners in order";
    EXPECT_EQ(canvas.Image(), before);
    EXPECT_EQ(canvas.DrawMode(), pen);
    EXPECT_EQ(modes.zoomBox.state(), ZoomBox::Idle);
    EXPECT_FALSE(modes.zoomBox.release({0, 0})) << "released once";
    EXPECT_FALSE(modes.zoomBox.press({5000, 5000})) << "the next box is armed anew";

    dragBox();
    EXPECT_TRUE(modes.zoomBox.cancel());
    EXPECT_EQ(canvas.Image(), before);
    EXPECT_EQ(canvas.DrawMode(), pen);
    EXPECT_FALSE(modes.zoomBox.cancel()) << "cut short once";
    modes.zoomBox.move({1000, 1000});
    EXPECT_FALSE(modes.zoomBox.release({1000, 1000})) << "a cut box is not released";
    EXPECT_EQ(canvas.Image(), before) << "nor drawn again";
  }
}

TEST_F(Modes, NoZoomBoxAt4xNorWithoutTheZoomCommand) {
  EXPECT_FALSE(modes.zoomBox.press({5000, 5000})) << "not armed";
  EXPECT_FALSE(modes.zoomBox.cancel());
  modes.zoomBox.arm();
  EXPECT_TRUE(modes.zoomBox.disarm());
  EXPECT_FALSE(modes.zoomBox.disarm()) << "nothing left to disarm";
  EXPECT_FALSE(modes.zoomBox.press({5000, 5000}));

  modes.zoomBox.arm();
  zoom.zoomIn({});
  zoom.zoomIn({});
  EXPECT_FALSE(modes.zoomBox.press({5000, 5000})) << "armed before the deepest level was reached";
  EXPECT_EQ(modes.zoomBox.state(), ZoomBox::Armed);
  modes.zoomBox.disarm();
  modes.zoomBox.arm();
  EXPECT_EQ(modes.zoomBox.state(), ZoomBox::Idle) << "no box is armed at the deepest level";
  EXPECT_EQ(canvas.Image(), before);
}

} // namespace
