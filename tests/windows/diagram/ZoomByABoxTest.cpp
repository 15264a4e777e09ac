// A zoom by a box with the mouse and the keyboard as a user's desktop
// delivers them: each event goes to the frame's window and Qt routes it (to
// the widget under the mouse, to the canvas while it holds the mouse, to a
// pop-up menu while one is open, to the widget with the focus). A box that
// does not end with its button's release leaves the canvas as it was and
// zooms nothing; Zoom Out comes back to the view a box gave.

#include "DiagramWindowFixture.h"

#include "support/ModalWindows.h"
#include "support/RasterComparison.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

using namespace windowtest;

namespace {

using enum diagramwindow::Button;

// The composition of a binary diagram (0..100 %) under a world x of the standard frame.
double compositionAt(float worldX) { return (worldX - 1250.0) / (6750 - 1250) * 100; }

class ZoomByABox : public DiagramWindow {
protected:
  void SetUp() override {
    DiagramWindow::SetUp();
    frame->activateWindow();
    ASSERT_TRUE(testsupport::processEventsUntil([this] { return QApplication::activeWindow() == frame; }, 2000));
  }
  void TearDown() override {
    // The mouse lets go of what a test left held.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
      if (held_.testFlag(button)) releaseAt({1, 1}, button);
    DiagramWindow::TearDown();
  }

  // The point of the frame's window over a pixel of the canvas (which may
  // lie beyond the canvas's edge).
  QPoint onFrame(MainQORGUIFrm_CD* w, QPoint canvasPixel) const {
    return frame->mapFromGlobal(w->picCanvas->mapToGlobal(canvasPixel));
  }
  void mousePress(MainQORGUIFrm_CD* w, QPoint canvasPixel, Qt::MouseButton button) {
    held_ |= button;
    QTest::mousePress(frame->windowHandle(), button, {}, onFrame(w, canvasPixel));
  }
  void mouseMove(MainQORGUIFrm_CD* w, QPoint canvasPixel) {
    QTest::mouseMove(frame->windowHandle(), onFrame(w, canvasPixel));
  }
  void mouseRelease(MainQORGUIFrm_CD* w, QPoint canvasPixel, Qt::MouseButton button) {
    releaseAt(onFrame(w, canvasPixel), button);
  }
  // A release at a point of the frame's window.
  void releaseAt(QPoint onFrame, Qt::MouseButton button) {
    held_ &= ~Qt::MouseButtons(button);
    QTest::mouseRelease(frame->windowHandle(), button, {}, onFrame);
  }
  // A box dragged with the left button from one canvas pixel to another.
  void drag(MainQORGUIFrm_CD* w, QPoint from, QPoint to) {
    mousePress(w, from, Qt::LeftButton);
    mouseMove(w, (from + to) / 2);
    mouseMove(w, to);
    mouseRelease(w, to, Qt::LeftButton);
  }

  // The right button pressed at a point while the left one drags: the
  // pop-up menu opens and takes both releases, and Escape closes it.
  void rightClickDuringADrag(MainQORGUIFrm_CD* w, QPoint at) {
    mousePress(w, at, Qt::RightButton);
    EXPECT_EQ(QApplication::activePopupWidget(), w->mnuClipBoard) << "the pop-up menu is open";
    mouseRelease(w, at, Qt::LeftButton);
    mouseRelease(w, at, Qt::RightButton);
    QTest::keyClick(w->mnuClipBoard, Qt::Key_Escape);
    EXPECT_FALSE(w->mnuClipBoard->isVisible());
  }

private:
  Qt::MouseButtons held_;
};

// CaO-SiO2 (01-00102-A): the liquidus of SiO2 runs through the text's
// points (66, 1560) and (67.5, 1609.75), so at 1565 °C it lies at
// 66 + 5 / 49.75 x 1.5 = 66.15 wt% SiO2, and a lever bar at 80 wt% runs
// from there to the frame at 100 wt%.
constexpr double kLiquidusAt1565 = 66 + 5 / 49.75 * 1.5;

// Zoom In, a drag begun with the left button and the right button pressed
// on the way: the pop-up menu opens and takes the left button's release.
// With the menu closed the box is gone; the canvas draws with the copy pen
// (Mirror twice gives back the picture of the diagram as opened), no zoom
// happened, and the lever rule finds the liquidus and the frame.
TEST_F(ZoomByABox, ARightClickDuringADragRemovesTheBox) {
  MainQORGUIFrm_CD* w = open("01", "00102", "A,B", "A");
  const QImage asOpened = w->picCanvas->Image();
  press(w, ZoomIn);
  const QPoint from = pixelOf(w, worldOfValue(w, 30, 2000)), to = pixelOf(w, worldOfValue(w, 60, 1500));
  mousePress(w, from, Qt::LeftButton);
  mouseMove(w, (from + to) / 2);
  mouseMove(w, to);
  ASSERT_NE(w->picCanvas->Image(), asOpened) << "the box is drawn while it is dragged";
  rightClickDuringADrag(w, to);
  mouseMove(w, pixelOf(w, worldOfValue(w, 45, 1700)));

  EXPECT_EQ(w->picCanvas->Image(), asOpened) << "no box is left on the canvas";
  EXPECT_EQ(w->picCanvas->DrawMode(), surface::vbCopyPen);
  press(w, Mirror);
  press(w, Mirror);
  EXPECT_EQ(w->picCanvas->DrawMode(), surface::vbCopyPen);
  EXPECT_EQ(w->picCanvas->Image(), asOpened) << "the frame and the axes drawn with the copy pen";
  EXPECT_EQ(zoomLabel(w), "1x");
  EXPECT_EQ(scaleOf(w), QRectF(0, 0, 8000, 8000));

  press(w, LeverRule);
  const QPoint point = pixelOf(w, worldOfValue(w, 80, 1565));
  mousePress(w, point, Qt::LeftButton);
  mouseRelease(w, point, Qt::LeftButton);
  ASSERT_TRUE(w->modes().lever.bar()) << "a bar from the liquidus to the frame";
  EXPECT_NEAR(compositionAt(w->modes().lever.bar()->leftX), kLiquidusAt1565, 0.3) << "a pixel is 0.25 wt% wide";
  EXPECT_NEAR(compositionAt(w->modes().lever.bar()->rightX), 100, 0.3);
  saveScreenshot(*outer(w), "zoom-box-right-click-then-lever-rule");
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

// What the canvas shows and draws with at a moment.
struct CanvasState {
  QImage picture;
  int drawMode = 0;
};

// Catches the canvas of a window as it is when the window is deleted.
class AtDeletion : public QObject {
public:
  explicit AtDeletion(MainQORGUIFrm_CD* w) : w_(w) { w->installEventFilter(this); }
  std::optional<CanvasState> seen;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == w_ && event->type() == QEvent::DeferredDelete)
      seen = CanvasState{w_->picCanvas->Image(), w_->picCanvas->DrawMode()};
    return false;
  }

private:
  MainQORGUIFrm_CD* w_;
};

// A drag on 03-00302-A cut short by a key, by the focus going to another
// control or another window, or by the window closing: the box goes and
// the canvas keeps the copy pen; where the window stays, the mouse moving
// on and its button released draw and zoom nothing.
TEST_F(ZoomByABox, ADragCutShortLeavesTheCanvasAsItWas) {
  struct Case {
    const char* what;
    // Cuts the drag short; the canvas as the cut leaves it.
    std::function<CanvasState(MainQORGUIFrm_CD*)> cut;
    bool windowStays;
  };
  const auto now = [](MainQORGUIFrm_CD* w) { return CanvasState{w->picCanvas->Image(), w->picCanvas->DrawMode()}; };
  QWidget other;
  other.setWindowTitle(QStringLiteral("another program"));
  const Case cases[] = {
      {"Escape",
       [&](MainQORGUIFrm_CD* w) {
         QTest::keyClick(frame->windowHandle(), Qt::Key_Escape);
         return now(w);
       },
       true},
      {"Tab: the focus goes to the next control",
       [&](MainQORGUIFrm_CD* w) {
         QTest::keyClick(frame->windowHandle(), Qt::Key_Tab);
         EXPECT_FALSE(w->picCanvas->hasFocus());
         return now(w);
       },
       true},
      {"another window activated",
       [&](MainQORGUIFrm_CD* w) {
         other.show();
         other.activateWindow();
         EXPECT_TRUE(testsupport::processEventsUntil([&] { return QApplication::activeWindow() == &other; }, 2000));
         return now(w);
       },
       true},
      {"the window closed",
       [&](MainQORGUIFrm_CD* w) {
         AtDeletion deletion(w);
         outer(w)->close();
         settle();
         EXPECT_TRUE(windows().isEmpty());
         return deletion.seen.value_or(CanvasState{});
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
    const QImage asOpened = w->picCanvas->Image();
    press(w, ZoomIn);
    const QPoint from = pixelOf(w, worldOfValue(w, 20, 300)), to = pixelOf(w, worldOfValue(w, 60, 150));
    const QPoint releasedAt = onFrame(w, (from + to) / 2);
    mousePress(w, from, Qt::LeftButton);
    mouseMove(w, to);
    ASSERT_TRUE(w->picCanvas->hasFocus()) << "the canvas takes the keyboard with the press";
    ASSERT_NE(w->picCanvas->Image(), asOpened) << "the box is drawn while it is dragged";

    const CanvasState cut = c.cut(w);
    EXPECT_EQ(cut.picture, asOpened) << "the box is gone";
    EXPECT_EQ(cut.drawMode, surface::vbCopyPen);
    if (!c.windowStays) {
      releaseAt(releasedAt, Qt::LeftButton);
    } else {
      mouseMove(w, (from + to) / 2);
      releaseAt(releasedAt, Qt::LeftButton);
      EXPECT_EQ(w->picCanvas->Image(), asOpened) << "nothing drawn after the cut";
      EXPECT_EQ(w->picCanvas->DrawMode(), surface::vbCopyPen);
      EXPECT_EQ(zoomLabel(w), "1x") << "no zoom";
      EXPECT_EQ(scaleOf(w), QRectF(0, 0, 8000, 8000));
      other.hide();
      frame->activateWindow();
      testsupport::processEventsUntil([this] { return QApplication::activeWindow() == frame; }, 2000);
      outer(w)->close();
      settle();
    }
  }
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

// A drag on CaO-SiO2 (01-00102-A) from (30 wt%, 2300 °C) towards (60, 1700)
// with the window resized while the button is held: the resize draws the
// diagram anew, and the box goes with the picture it was drawn on. The
// mouse dragging on, then each way of giving a box up, draws nothing over
// the new picture, and nothing zooms.
TEST_F(ZoomByABox, AResizeDuringADragGivesTheBoxUpWithThePicture) {
  struct Case {
    const char* what;
    std::function<void(MainQORGUIFrm_CD*, QPoint)> giveUp;
  };
  const Case cases[] = {
      {"Escape, then the release",
       [&](MainQORGUIFrm_CD* w, QPoint at) {
         QTest::keyClick(frame->windowHandle(), Qt::Key_Escape);
         mouseRelease(w, at, Qt::LeftButton);
       }},
      {"the right button and its menu, then the releases",
       [&](MainQORGUIFrm_CD* w, QPoint at) { rightClickDuringADrag(w, at); }},
      {"the release", [&](MainQORGUIFrm_CD* w, QPoint at) { mouseRelease(w, at, Qt::LeftButton); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MainQORGUIFrm_CD* w = open("01", "00102", "A,B", "A");
    press(w, ZoomIn);
    const QPoint from = pixelOf(w, worldOfValue(w, 30, 2300)), towards = pixelOf(w, worldOfValue(w, 60, 1700));
    mousePress(w, from, Qt::LeftButton);
    mouseMove(w, (from + towards) / 2);
    const QImage dragged = w->picCanvas->Image();

    outer(w)->resize(outer(w)->size() + QSize(80, 60));
    settle();
    const QImage redrawn = w->picCanvas->Image();
    ASSERT_NE(redrawn.size(), dragged.size()) << "the canvas was resized";
    mouseMove(w, towards);
    EXPECT_EQ(w->picCanvas->Image(), redrawn) << "no box is dragged on the new picture: "
                                              << testsupport::compareRasters(w->picCanvas->Image(), redrawn).describe();

    c.giveUp(w, towards);
    mouseMove(w, pixelOf(w, worldOfValue(w, 45, 1900)));
    EXPECT_EQ(w->picCanvas->Image(), redrawn) << "no outline is left on the new picture: "
                                              << testsupport::compareRasters(w->picCanvas->Image(), redrawn).describe();
    EXPECT_EQ(w->picCanvas->DrawMode(), surface::vbCopyPen);
    EXPECT_EQ(zoomLabel(w), "1x") << "no zoom";
    outer(w)->close();
    settle();
  }
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

// Pb-Sn (03-00302-A) as it opens shows the world's 8000 by 8000 units on the
// canvas. A box dragged there is grown to a square about its centre, and
// one that reaches past one edge of the world is moved back inside it,
// keeping its size; the 2x view, 8000 / 1.75 units wide, is centred on that
// window. Zoom In with another box and Zoom Out show the same view again:
// the zoom out from 4x ends by panning to the scroll bars' whole values, so
// within half a unit.
TEST_F(ZoomByABox, ZoomOutComesBackToTheViewABoxGave) {
  struct Case {
    const char* what;
    QPointF from;          // diagram values: wt% Sn, °C
    QPointF to;            // diagram values, or
    std::optional<QPoint> toPastAnEdge; // the canvas pixel to end on, beyond its edge
  };
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  const int width = w->picCanvas->width(), height = w->picCanvas->height();
  const Case cases[] = {
      {"inside", {30, 250}, {50, 150}, {}},
      {"40 px past the left edge", {10, 200}, {}, QPoint(-40, pixelOf(w, worldOfValue(w, 10, 150)).y())},
      {"40 px past the bottom edge", {60, 50}, {}, QPoint(pixelOf(w, worldOfValue(w, 80, 50)).x(), height + 40)},
      {"40 px past the right edge", {90, 300}, {}, QPoint(width + 40, pixelOf(w, worldOfValue(w, 90, 250)).y())},
  };
  const float half = 8000 / 1.75f / 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    press(w, ZoomOut);
    ASSERT_EQ(scaleOf(w), QRectF(0, 0, 8000, 8000));
    const QPoint from = pixelOf(w, worldOfValue(w, c.from.x(), c.from.y()));
    const QPoint to = c.toPastAnEdge ? *c.toPastAnEdge : pixelOf(w, worldOfValue(w, c.to.x(), c.to.y()));

    // The box in world units: the canvas shows 8000 units over its pixels.
    const double x1 = from.x() * 8000.0 / width, x2 = to.x() * 8000.0 / width;
    const double y1 = from.y() * 8000.0 / height, y2 = to.y() * 8000.0 / height;
    const double side = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    const auto inside = [side](double centre) { return std::clamp(centre, side / 2, 8000 - side / 2); };
    const double cx = inside((x1 + x2) / 2), cy = inside((y1 + y2) / 2);

    press(w, ZoomIn);
    drag(w, from, to);
    ASSERT_EQ(zoomLabel(w), "2x");
    const QRectF shown = scaleOf(w);
    EXPECT_NEAR(shown.left(), cx - half, 0.01);
    EXPECT_NEAR(shown.top(), cy - half, 0.01);

    press(w, ZoomIn);
    const QPoint middle(width / 2, height / 2);
    drag(w, middle - QPoint(20, 20), middle + QPoint(20, 20));
    ASSERT_EQ(zoomLabel(w), "4x");
    press(w, ZoomOut);
    ASSERT_EQ(zoomLabel(w), "2x");
    EXPECT_NEAR(scaleOf(w).left(), shown.left(), 0.5) << "the view the box gave";
    EXPECT_NEAR(scaleOf(w).top(), shown.top(), 0.5);
    EXPECT_NEAR(scaleOf(w).width(), shown.width(), 0.01);
  }
  saveScreenshot(*outer(w), "zoom-out-after-a-box-past-the-edge");
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

} // namespace
