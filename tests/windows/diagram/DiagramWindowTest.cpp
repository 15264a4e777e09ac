// The diagram window driven as a user drives it, offscreen, on the demo
// database: opening a figure, its tree, another diagram from the tree, the
// window's size and layout, the redraw per type letter, zooming and
// panning. Screenshots of the window are left in tests/windows.

#include "DiagramWindowFixture.h"

#include "platform/controls/ScrollBar.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/TreeView.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"
#include "windows/diagram/ToolbarButtons.h"
#include "windows/diagram/frmOverly_CD.h"
#include "support/ModalWindows.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace windowtest;
using enum diagramwindow::Button;
using diagramwindow::Button;

TEST_F(DiagramWindow, OpensAFigureWithItsTreeAndTheChosenDiagram) {
  MainQORGUIFrm_CD* w = open("01", "00102", "A,B", "B");
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Diagram(s) For Fig. No. 00102");
  EXPECT_EQ(nodeTexts(w->fileTree), (QStringList{"Fig: 00102", "00102-A", "00102-B"}));
  EXPECT_TRUE(w->fileTree->Node(3)->Selected());
  EXPECT_EQ(w->myPen->fileTitle, "B CaO-SiO2 silica-rich part (B. Phillips and A. Muan 1959)");
  EXPECT_TRUE(w->diagramOpen);
  EXPECT_EQ(zoomLabel(w), "1x");
  EXPECT_EQ(w->Text(15)->text(), "Zoom:");
  for (int b = 1; b <= 9; ++b) EXPECT_TRUE(w->asxToolbar1->ButtonEnabled(b)) << b;
  EXPECT_EQ(scaleOf(w), QRectF(0, 0, 8000, 8000));
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

// Nine buttons with their keys and tool tips; Zoom In at least 200 and
// Rotation 150 twips wide, Rotation alone in group 7, 3 pixels between
// neighbours.
TEST_F(DiagramWindow, TheToolbarIsLaidOutAsDesigned) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  const controls::Toolbar& bar = *w->asxToolbar1;
  ASSERT_EQ(bar.ButtonCount(), 9);
  const QStringList keys{"MAG-UP", "UNMAG-UP", "CF-UP", "LR-UP", "OVER-DS", "REV-UP", "VIVI4", "MW-UP", "MW-UP"};
  const QStringList tips{"Zoom In", "Zoom Out", "Curve Follow", "Lever Rule", "OverLay",
                         "Mirror",  "Rotation", "Mol% to Wt%",  "Wt% to Mol% "};
  for (int b = 1; b <= 9; ++b) {
    SCOPED_TRACE(b);
    EXPECT_EQ(bar.ButtonKey(b), keys[b - 1]);
    EXPECT_EQ(bar.Button(b)->toolTip(), tips[b - 1]);
    const int width = b == int(Button::ZoomIn) ? 200 : b == int(Button::Rotation) ? 150 : 0;
    EXPECT_EQ(bar.ButtonWidth(b), width);
    EXPECT_GE(bar.Button(b)->width(), width / 15) << "15 twips to a pixel";
    EXPECT_EQ(bar.ButtonGroup(b), b == int(Button::Rotation) ? 7 : 0);
    if (b > 1) {
      EXPECT_EQ(bar.Button(b)->x() - bar.Button(b - 1)->geometry().right() - 1, 3);
    }
  }
}

TEST_F(DiagramWindow, ANodeClickOpensThatOrderAndTheRootChangesNothing) {
  MainQORGUIFrm_CD* w = open("01", "00102", "A,B", "B");
  clickNode(w->fileTree, w->fileTree->Node(1));
  EXPECT_EQ(w->SelectedFigOrder, "B") << "the root opens nothing";
  clickNode(w->fileTree, w->fileTree->Node(2));
  EXPECT_EQ(w->SelectedFigOrder, "A");
  EXPECT_EQ(w->myPen->fileTitle, "B CaO-SiO2 (B. Phillips and A. Muan 1959)");
  EXPECT_EQ(w->myPen->figNumABC, "00102-A");
  EXPECT_EQ(w->myPen->fileLeftY, 1000) << "the axis of diagram A";
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

// A diagram whose text cannot be read is said so and leaves the canvas
// cleared, its node chosen. (A database that another program holds is
// another matter: the diagram can be read once it is free, and the window
// goes on showing the diagram it showed, BusyDatabaseTest.)
TEST_F(DiagramWindow, ANodeWhoseDiagramCannotBeReadLeavesTheCanvasCleared) {
  // A header, and a frame of zeros.
  datatest::changeDatabase(QStringLiteral("UPDATE DiagramFile SET DiagramText = 'B CaO-SiO2' || char(13, 10) || "
                                          "'0,0,0,0,0,0' WHERE VolumeNo = '01' AND FigNo = '00102' AND FigOrder = 'B'"));
  MainQORGUIFrm_CD* w = open("01", "00102", "A,B", "A");
  ASSERT_GT(testsupport::inkPixels(w->picCanvas->Image()), 1000);
  clickNode(w->fileTree, w->fileTree->Node(3));
  settle();
  EXPECT_EQ(testsupport::prompts(), QStringList{"The diagram file format is incorrect!"});
  EXPECT_EQ(testsupport::inkPixels(w->picCanvas->Image()), 0);
  EXPECT_EQ(w->fileTree->SelectedItem(), w->fileTree->Node(3));
  EXPECT_EQ(w->SelectedFigOrder, "B");
}

// The diagram opened from the tree starts afresh: no overlay, mirror or
// rotation of the one before, its own units and axis numbering.
TEST_F(DiagramWindow, ANodeClickReleasesTheToolsOfTheDiagramBefore) {
  MainQORGUIFrm_CD* w = open("01", "00102", "A,B", "B"); // 60..100 wt% SiO2
  auto watch = testsupport::whenShown<frmOverly_CD>(pick("00101"));
  press(w, Overlay);
  ASSERT_TRUE(w->overlayClick());
  press(w, Mirror);
  press(w, CurveFollow);
  ASSERT_TRUE(w->mirrorClicked());
  ASSERT_EQ(w->myPen->gSignV, -1);
  clickNode(w->fileTree, w->fileTree->Node(2));
  for (int b = 3; b <= 7; ++b) EXPECT_FALSE(w->asxToolbar1->ButtonPressed(b)) << b;
  EXPECT_FALSE(w->overlayClick());
  EXPECT_FALSE(w->mirrorClicked());
  EXPECT_FALSE(w->myPen->IsMolPer);
  EXPECT_TRUE(w->myPen->IsWtPer) << "Wt % SiO2";
  EXPECT_EQ(w->myPen->gSignV, 1);
  EXPECT_EQ(w->myPen->gSwitchV, 0) << "numbered from the start of diagram A's axis";
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(DiagramWindow, AnOpenFigureIsBroughtForwardAndKeepsItsDiagram) {
  MainQORGUIFrm_CD* first = open("01", "00102", "A,B", "B");
  open("03", "00302", "A", "A");
  outer(first)->showMaximized();
  EXPECT_EQ(open("01", "00102", "A,B", "A"), first);
  EXPECT_EQ(windows().size(), 2);
  EXPECT_FALSE(outer(first)->isMaximized()) << "set to the normal state";
  EXPECT_EQ(first->SelectedFigOrder, "B") << "the order asked for now does not change it";

  // Minimised, it is restored and made the active window again.
  outer(first)->showMinimized();
  settle();
  ASSERT_FALSE(first->isVisible()) << "Qt hides the window inside a minimised frame";
  saveScreenshot(*frame, "sequence-minimised");
  EXPECT_EQ(open("01", "00102", "A,B", "A"), first);
  EXPECT_EQ(windows().size(), 2) << "no twin";
  EXPECT_FALSE(outer(first)->isMinimized());
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(frame->mdiArea->activeSubWindow(), outer(first));
  saveScreenshot(*frame, "sequence-reopened");

  // The same figure number in another volume is another figure.
  MainQORGUIFrm_CD* other = open("02", "00102", "A", "A");
  EXPECT_NE(other, first);
  EXPECT_EQ(windows().size(), 3);
}

TEST_F(DiagramWindow, KeepsItsMinimumSizeAndItsWorld) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  QMdiSubWindow* sub = outer(w);
  const QSize minimum(10545 / 15, 9210 / 15); // twips at 96 dots per inch
  for (const QSize size : {QSize(300, 200), QSize(900, 500), QSize(650, 700), QSize(1000, 740), QSize(703, 614)}) {
    sub->resize(size);
    settle();
    EXPECT_EQ(sub->size(), size.expandedTo(minimum)) << size.width() << "x" << size.height();
    EXPECT_EQ(scaleOf(w), QRectF(0, 0, 8000, 8000)) << "the canvas shows the whole world";
  }
  EXPECT_EQ(w->HScrollBar->geometry().left(), w->picCanvas->geometry().left());
  EXPECT_EQ(w->HScrollBar->width(), w->picCanvas->width()) << "the scroll bar spans the canvas only";
  for (int n = 1; n <= 16; ++n) EXPECT_EQ(w->Text(n)->y(), w->height() - int(32 * 0.6)) << n;

  frame->resize(600, 500);
  sub->showMaximized();
  settle();
  EXPECT_LT(sub->width(), minimum.width()) << "a maximised window is left as it is";
}

TEST_F(DiagramWindow, EachTypeLetterIsDrawnByItsDriverInItsFrame) {
  struct Case {
    const char *volume, *figure, *letter;
    float frameLeft;
  };
  const Case cases[] = {
      {"03", "00302", "B", 1250},
      {"01", "00106", "P", 1250},
      {"01", "00104", "Q", float(68630.0 / 64)},
      {"02", "00201", "T", float(68630.0 / 68)},
      {"03", "00310", "S", float(68630.0 / 64)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    MainQORGUIFrm_CD* w = open(c.volume, c.figure, "A", "A");
    ASSERT_EQ(w->myPen->fileTypeCheck(w->myPen->fileTitle), c.letter);
    EXPECT_EQ(w->myPen->myStartLTX, c.frameLeft) << "the frame the drawing used";
    saveScreenshot(*outer(w), QStringLiteral("diagram-window-%1-1x").arg(c.letter));
    EXPECT_TRUE(testsupport::messages().calls.empty());
  }

  // A header of no known type: nothing is cleared or drawn.
  MainQORGUIFrm_CD* w = windows().last();
  const QImage before = w->picCanvas->Image();
  w->myPen->fileTitle = QStringLiteral("X not a diagram");
  w->reDrawDiagram();
  EXPECT_EQ(w->picCanvas->Image(), before);
}

// A whole triangle keeps its shape on a canvas of any proportions: its
// right corner is placed for the canvas's pixels (the base 2 % short of an
// equilateral triangle's), not at a fixed x of the world.
TEST_F(DiagramWindow, AWholeTriangleKeepsItsShapeOnAnyCanvas) {
  MainQORGUIFrm_CD* w = open("02", "00201", "A,B", "A");
  for (const QSize size : {QSize(703, 614), QSize(1000, 614), QSize(703, 740)}) {
    outer(w)->resize(size);
    settle();
    const auto& pen = *w->myPen;
    const double across = w->picCanvas->width() / 8000.0, down = w->picCanvas->height() / 8000.0;
    const double base = (pen.myEndLTX - pen.myStartLTX) * across, height = (pen.myStartLTY - pen.myEndLTY) * down;
    EXPECT_NEAR(base, height * 0.98 / 0.866, 0.5) << size.width() << "x" << size.height();
  }
  // A square world would put it at x 6981 (the triangle's left x and
  // height in the world, 1009.3 and 5277.1).
  const double square = 68630.0 / 68 + (89550.0 / 14 - 89550.0 / 80) * 0.98 / 0.866;
  EXPECT_GT(std::abs(w->myPen->myEndLTX - square), 100) << "not the corner of a square world";
}

TEST_F(DiagramWindow, TheCanvasShowsTheCurvesWhereTheTextPutsThem) {
  // Pb-Sn, 0..100 wt% by 0..350 °C: the liquidus runs from Pb's melting
  // point (0, 327.5) down to the eutectic, the Sn side ends at (100, 231.9).
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  const QImage image = w->picCanvas->Image();
  auto pixelOf = [&](double x, double t) {
    const double plotX = 1250 + x / 100 * (6750 - 1250), plotY = 7080 + t / 350 * (700 - 7080);
    return QPointF(plotX / 8000 * image.width(), plotY / 8000 * image.height());
  };
  auto blueNear = [&](QPointF p) {
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (image.pixel(int(p.x()) + dx, int(p.y()) + dy) == qRgb(0, 0, 255)) return true;
    return false;
  };
  EXPECT_TRUE(blueNear(pixelOf(0, 327.5)));
  EXPECT_TRUE(blueNear(pixelOf(100, 231.9)));
  EXPECT_FALSE(blueNear(pixelOf(50, 320))) << "above the liquidus: no curve";
}

TEST_F(DiagramWindow, ADraggedBoxZoomsInAndZoomOutRestoresTheWholeWorld) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  dragBox(w, {5000, 5000}, {5000, 5000});
  EXPECT_EQ(zoomLabel(w), "1x") << "no box without the zoom command";

  press(w, ZoomIn);
  EXPECT_FALSE(pressed(w, ZoomIn)) << "the buttons do not stay down";
  dragBox(w, {2000, 3000}, {4000, 4000});
  EXPECT_EQ(zoomLabel(w), "2x");
  EXPECT_EQ(w->getZoomIndex(), 1);
  const QRectF level1 = scaleOf(w);
  EXPECT_NEAR(level1.width(), 8000 / 1.75, 0.01);
  EXPECT_NEAR(level1.center().x(), 3000, 40) << "centred on the box (to the pixel it was dragged to)";
  EXPECT_NEAR(level1.center().y(), 3500, 40);
  dragBox(w, {3000, 3500}, {3000, 3500});
  EXPECT_EQ(zoomLabel(w), "2x") << "each box takes the zoom command";

  press(w, ZoomIn);
  dragBox(w, {3000, 3500}, {3000, 3500});
  EXPECT_EQ(zoomLabel(w), "4x");
  saveScreenshot(*outer(w), QStringLiteral("diagram-window-B-4x"));
  press(w, ZoomIn);
  dragBox(w, {3000, 3500}, {3100, 3600});
  EXPECT_EQ(zoomLabel(w), "4x") << "no deeper level";

  press(w, ZoomOut);
  EXPECT_EQ(zoomLabel(w), "2x");
  EXPECT_EQ(w->getZoomIndex(), 1) << "drawn at the level it shows";
  EXPECT_NEAR(scaleOf(w).width(), 8000 / 1.75, 0.01);
  press(w, ZoomOut);
  EXPECT_EQ(zoomLabel(w), "1x");
  EXPECT_EQ(w->getZoomIndex(), 0);
  EXPECT_EQ(scaleOf(w), QRectF(0, 0, 8000, 8000));
  press(w, ZoomOut);
  EXPECT_EQ(scaleOf(w), QRectF(0, 0, 8000, 8000)) << "nothing below 1x";

  // A zoom asked for, then another tool taken: a drag with that tool zooms nothing.
  press(w, ZoomIn);
  w->modes().zoomInFF(false, false);
  w->modes().curveFollowFF(true, true);
  dragBox(w, {2000, 3000}, {4000, 4000});
  EXPECT_EQ(zoomLabel(w), "1x");
  EXPECT_EQ(w->getZoomIndex(), 0);
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

// Level 1 views are 4571.43 units wide: the left edge pans from 700 to
// 2729 and the top edge from 62 to 3147 (a tenth of the frame beyond it on
// each side). A zoom near an edge may put the view beyond that: the range
// then reaches to where the view is, so the thumb stands where the view is.
TEST_F(DiagramWindow, ScrollBarsPanAZoomedViewInsideTheFrame) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  EXPECT_EQ(w->HScrollBar->Min(), 0);
  EXPECT_EQ(w->HScrollBar->Max(), 0);
  EXPECT_EQ(w->HScrollBar->Value(), 0);

  struct Case {
    QPointF centre;
    int left, top; // where the zoom puts the view
    int hMin, hMax, vMin, vMax;
  };
  const Case cases[] = {{{4000, 4000}, 1714, 1714, 700, 2729, 62, 3147},
                        {{1000, 1000}, -1286, -1286, -1286, 2729, -1286, 3147},
                        {{7500, 7500}, 5214, 5214, 700, 5214, 62, 5214}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.centre.x());
    press(w, ZoomOut);
    press(w, ZoomIn);
    dragBox(w, c.centre, c.centre);
    EXPECT_NEAR(scaleOf(w).left(), c.left, 30);
    EXPECT_NEAR(scaleOf(w).top(), c.top, 30);
    EXPECT_NEAR(w->HScrollBar->Min(), c.hMin, 30);
    EXPECT_NEAR(w->HScrollBar->Max(), c.hMax, 30);
    EXPECT_NEAR(w->VScrollBar->Min(), c.vMin, 30);
    EXPECT_NEAR(w->VScrollBar->Max(), c.vMax, 30);
    EXPECT_EQ(w->HScrollBar->Value(), std::lround(scaleOf(w).left()));
    EXPECT_EQ(w->VScrollBar->Value(), std::lround(scaleOf(w).top()));
  }
  const QRectF before = scaleOf(w);
  w->HScrollBar->SetValue(1500);
  EXPECT_EQ(scaleOf(w), QRectF(1500, before.top(), before.width(), before.height())) << "a scroll pans the left edge";
  w->VScrollBar->SetValue(100);
  EXPECT_EQ(scaleOf(w).top(), 100);
}

// A zoom about a point near the frame's corner, then one step of each bar.
TEST_F(DiagramWindow, TheFirstScrollStepAfterAZoomMovesOneStep) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  press(w, ZoomIn);
  dragBox(w, {1000, 1000}, {1000, 1000});
  const QRectF zoomed = scaleOf(w);
  w->HScrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_NEAR(scaleOf(w).left(), zoomed.left() + 50, 1) << "one small step";
  w->VScrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_NEAR(scaleOf(w).top(), zoomed.top() + 50, 1);
  w->HScrollBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_NEAR(scaleOf(w).left(), zoomed.left() + 150, 1) << "and a large one";
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

} // namespace
