// The diagram window's tools used as a user uses them, on drawn demo
// diagrams: curve following and the lever rule on the canvas, the
// toolbar's rules, the overlay picker, the rotation dialog and the
// formula-weight calculator. Screenshots of each tool are left in
// tests/windows.

#include "DiagramWindowFixture.h"

#include "platform/controls/ListView.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/TreeView.h"
#include "support/UserInput.h"
#include "support/ModalWindows.h"
#include "support/TestSupport.h"
#include "windows/diagram/PeriodicKeypad.h"
#include "windows/diagram/RotateTT_CD.h"
#include "windows/diagram/frmOverly_CD.h"
#include "windows/diagram/periodicTableFrm_CD.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace windowtest;
using testsupport::whenShown;

namespace {

using enum diagramwindow::Button;

QStringList messages() {
  QStringList texts;
  for (const auto& call : testsupport::messages().calls) texts << call.prompt;
  testsupport::messages().clear();
  return texts;
}

bool hasPixel(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == colour) return true;
  return false;
}

// The composition of Pb-Sn under a world x of the standard frame.
double compositionAt(float worldX) { return (worldX - 1250.0) / (6750 - 1250) * 100; }

using DiagramTools = DiagramWindow;

TEST_F(DiagramTools, CurveFollowingLandsOnTheEutecticLineAndReadsItsValue) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A"); // Pb-Sn, eutectic 183 °C from 19.2 to 97.5 wt% Sn
  press(w, CurveFollow);
  EXPECT_TRUE(pressed(w, CurveFollow));
  clickCanvas(w, worldOfValue(w, 40, 183) - QPointF(0, 30));
  const QStringList found = readOut(w, 1);
  ASSERT_EQ(found.size(), 7);
  EXPECT_EQ(found[0], "Curve Follow");
  EXPECT_EQ(found[1], "Wt%:");
  EXPECT_NEAR(found[2].toDouble(), 40, 0.3) << "a pixel is 0.25 wt% wide";
  EXPECT_NEAR(found[4].toDouble(), 183, 1.0) << "and 0.8 °C high";
  EXPECT_TRUE(w->crossIco->isVisible());

  // The arrow keys walk along the line.
  for (int i = 0; i < 10; ++i) key(w, Qt::Key_Right);
  EXPECT_GT(readOut(w, 1)[2].toDouble(), 41);
  EXPECT_NEAR(readOut(w, 1)[4].toDouble(), 183, 1.0);
  saveScreenshot(*outer(w), "tool-curve-following");
  EXPECT_TRUE(messages().isEmpty());
}

// Pb-Sn at 230 °C: the alpha + liquid field runs from the solidus at 14.5
// to the liquidus at 44.3 wt% Sn (the text's points on either side of the
// row: (14, 235)-(16.975, 205.875) and (37.381, 248.812)-(45, 228)).
TEST_F(DiagramTools, ALeverBarEndsOnTheCurvesEitherSideOfThePoint) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  press(w, LeverRule);
  clickCanvas(w, worldOfValue(w, 30, 230));
  ASSERT_TRUE(w->modes().lever.bar()) << "a bar between the two curves";
  const diagramwindow::LeverBar bar = *w->modes().lever.bar();
  EXPECT_NEAR(compositionAt(bar.leftX), 14.5, 0.75) << "a pixel is 0.25 wt% wide; the curve is smoothed";
  EXPECT_NEAR(compositionAt(bar.rightX), 44.3, 0.75);
  EXPECT_EQ(readOut(w, 1), QStringList(7, QString())) << "no shares before an arrow key";
  key(w, Qt::Key_Right);
  const QStringList shares = readOut(w, 1);
  EXPECT_EQ(shares[0], "Level Rule");
  const double left = compositionAt(bar.leftX), right = compositionAt(bar.rightX);
  const double point = compositionAt(float(w->modes().lever.point().x()));
  EXPECT_NEAR(shares[4].toDouble(), (point - left) / (right - left) * 100, 0.01) << "the right phase's share";
  EXPECT_NEAR(shares[6].toDouble(), 230, 1.0);
  EXPECT_EQ(readOut(w, 0)[0], "Binary") << "the pointer read-out follows the point";
  saveScreenshot(*outer(w), "tool-lever-rule");

  const QImage withBar = w->picCanvas->Image();
  press(w, LeverRule);
  EXPECT_FALSE(w->modes().lever.bar());
  EXPECT_NE(w->picCanvas->Image(), withBar) << "the bar went with the tool";
  EXPECT_EQ(readOut(w, 1), QStringList(7, QString()));
  EXPECT_TRUE(messages().isEmpty());
}

// A second and a third click on the same row find the same curves, not
// the bar before.
TEST_F(DiagramTools, ClickingTheSameRowAgainGivesTheSameBar) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  press(w, LeverRule);
  clickCanvas(w, worldOfValue(w, 30, 230));
  ASSERT_TRUE(w->modes().lever.bar());
  const diagramwindow::LeverBar first = *w->modes().lever.bar();
  for (int click = 2; click <= 3; ++click) {
    clickCanvas(w, worldOfValue(w, 30, 230));
    ASSERT_TRUE(w->modes().lever.bar()) << "click " << click;
    EXPECT_EQ(w->modes().lever.bar()->leftX, first.leftX) << "click " << click;
    EXPECT_EQ(w->modes().lever.bar()->rightX, first.rightX) << "click " << click;
  }
  saveScreenshot(*outer(w), "sequence-lever-rule-twice");
  press(w, LeverRule);
  const QImage without = w->picCanvas->Image();
  w->reDrawDiagram();
  EXPECT_EQ(w->picCanvas->Image(), without) << "no bar is left behind";
}

// The shares belong to one bar: a new bar shows none until an arrow key,
// and a bar of no length (a click on a curve) never shows another's.
TEST_F(DiagramTools, TheSharesShownAreThoseOfTheBarShown) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  press(w, LeverRule);
  clickCanvas(w, worldOfValue(w, 30, 230));
  key(w, Qt::Key_Right);
  ASSERT_FALSE(readOut(w, 1)[2].isEmpty());
  // The liquidus's own pixel on the row of 250 °C, before a bar lies on that row.
  const QImage image = w->picCanvas->Image();
  const QPoint start = pixelOf(w, worldOfValue(w, 30, 250));
  QPoint onCurve;
  for (int x = start.x(); x < image.width() && onCurve.isNull(); ++x)
    if (image.pixel(x, start.y()) == qRgb(0, 0, 255)) onCurve = QPoint(x, start.y());
  ASSERT_FALSE(onCurve.isNull());

  clickCanvas(w, worldOfValue(w, 30, 250));
  ASSERT_TRUE(w->modes().lever.bar());
  EXPECT_EQ(readOut(w, 1), QStringList(7, QString())) << "a new bar, no shares yet";
  key(w, Qt::Key_Right);
  ASSERT_FALSE(readOut(w, 1)[2].isEmpty());

  // A click on the curve itself: both searches stop where they start.
  sendMouse(w->picCanvas, QEvent::MouseButtonPress, onCurve, Qt::LeftButton);
  sendMouse(w->picCanvas, QEvent::MouseButtonRelease, onCurve, Qt::LeftButton);
  ASSERT_TRUE(w->modes().lever.bar());
  EXPECT_EQ(w->modes().lever.bar()->leftX, w->modes().lever.bar()->rightX);
  key(w, Qt::Key_Right);
  const QStringList shares = readOut(w, 1);
  EXPECT_EQ(shares[0], "Level Rule");
  EXPECT_EQ(shares[2], "") << "no left share of a bar of no length";
  EXPECT_EQ(shares[4], "");
  EXPECT_NEAR(shares[6].toDouble(), 250, 1.0);
  EXPECT_TRUE(messages().isEmpty());
}

// A key that takes the bar away takes its shares with it: another key, or
// Up until no curves lie on both sides of the row.
TEST_F(DiagramTools, TheSharesGoWithTheirBar) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  press(w, LeverRule);
  const struct {
    const char* what;
    QPointF at;
    Qt::Key key;
  } cases[] = {{"another key", worldOfValue(w, 30, 230), Qt::Key_A},
               {"Up past the frame's top", worldOfValue(w, 60, 325), Qt::Key_Up}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clickCanvas(w, c.at);
    ASSERT_TRUE(w->modes().lever.bar());
    key(w, Qt::Key_Right);
    ASSERT_EQ(readOut(w, 1)[0], "Level Rule");
    for (int k = 0; k < 100 && w->modes().lever.bar(); ++k) key(w, c.key);
    ASSERT_FALSE(w->modes().lever.bar());
    EXPECT_EQ(readOut(w, 1), QStringList(7, QString()));
  }
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(DiagramTools, OneToolAtATimeAndNoToolWhereItDoesNotApply) {
  MainQORGUIFrm_CD* b = open("03", "00302", "A", "A");
  press(b, CurveFollow);
  press(b, LeverRule);
  EXPECT_FALSE(pressed(b, CurveFollow));
  EXPECT_TRUE(pressed(b, LeverRule));
  EXPECT_EQ(b->modes().toolOn(), diagramwindow::PointerTool::LeverRule);
  press(b, ZoomIn);
  EXPECT_FALSE(pressed(b, LeverRule));
  EXPECT_EQ(b->modes().toolOn(), diagramwindow::PointerTool::ZoomBox);

  // 00201-A is a whole triangle in wt%, 00201-B a part of one.
  struct Case {
    const char *volume, *figure, *order;
    diagramwindow::Button button;
  };
  const Case refused[] = {
      {"02", "00201", "A", LeverRule}, {"02", "00201", "A", Mirror},  {"03", "00302", "A", Rotation},
      {"03", "00302", "A", MolToWt},   {"03", "00301", "A", WtToMol}, {"01", "00104", "A", MolToWt},
      {"01", "00106", "A", Mirror},    {"03", "00310", "A", LeverRule}, {"02", "00201", "A", MolToWt},
      {"02", "00201", "B", WtToMol},   {"02", "00201", "B", Rotation},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(std::string(c.figure) + c.order + " button " + std::to_string(int(c.button)));
    MainQORGUIFrm_CD* w = open(c.volume, c.figure, "A,B", c.order);
    ASSERT_EQ(w->SelectedFigOrder, c.order);
    bool calculator = false;
    QPointer<QTimer> watch = whenShown<periodicTableFrm_CD>([&](periodicTableFrm_CD& shown) {
      calculator = true;
      shown.CloseBut->click();
    });
    press(w, c.button);
    delete watch.data();
    EXPECT_FALSE(calculator);
    EXPECT_EQ(messages(), QStringList{"No such function exists for this type of diagram!"});
    EXPECT_FALSE(pressed(w, c.button));
    outer(w)->close();
    settle();
  }
}

// A click that finds no curve leaves the marker and the point where they
// were: the arrow keys go on from the point the marker shows.
TEST_F(DiagramTools, ACurveFollowingClickThatFindsNothingKeepsThePoint) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  press(w, CurveFollow);
  clickCanvas(w, worldOfValue(w, 40, 183) - QPointF(0, 30));
  const QStringList found = readOut(w, 1);
  const QPoint marker = w->crossIco->pos();
  clickCanvas(w, worldOfValue(w, 70, 300)); // in the liquid, far from every line
  EXPECT_EQ(readOut(w, 1), found);
  EXPECT_EQ(w->crossIco->pos(), marker);
  EXPECT_TRUE(w->crossIco->isVisible());
  key(w, Qt::Key_Right);
  EXPECT_GT(readOut(w, 1)[2].toDouble(), found[2].toDouble()) << "along the eutectic line from the marker";
  EXPECT_NEAR(readOut(w, 1)[4].toDouble(), 183, 1.0);
}

// Mirrored, the Pb-Sn axis is numbered 100 to 0: the eutectic, drawn where
// 38.1 was, reads 61.9 wt% Sn under the pointer as on the axis.
TEST_F(DiagramTools, AMirroredDiagramReadsAsItsAxisIsNumbered) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  press(w, Mirror);
  sendMouse(w->picCanvas, QEvent::MouseMove, pixelOf(w, worldOfValue(w, 100 - 61.9, 183)), Qt::NoButton);
  const QStringList pointer = readOut(w, 0);
  EXPECT_EQ(pointer[1], "Wt%:");
  EXPECT_NEAR(pointer[2].toDouble(), 61.9, 0.3) << "a pixel is 0.25 wt% wide";
  EXPECT_NEAR(pointer[4].toDouble(), 183, 1.0);
  press(w, CurveFollow);
  clickCanvas(w, worldOfValue(w, 100 - 61.9, 183) - QPointF(0, 30));
  EXPECT_NEAR(readOut(w, 1)[2].toDouble(), 61.9, 0.6) << "curve following reads the same way";
}

TEST_F(DiagramTools, ZoomInAt4xLeavesCurveFollowingOn) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  for (int level = 0; level < 2; ++level) {
    press(w, ZoomIn);
    dragBox(w, {4000, 4000}, {4000, 4000});
  }
  ASSERT_EQ(zoomLabel(w), "4x");
  press(w, CurveFollow);
  press(w, ZoomIn);
  EXPECT_TRUE(pressed(w, CurveFollow));
  EXPECT_EQ(w->modes().toolOn(), diagramwindow::PointerTool::CurveFollow);
  press(w, ZoomOut);
  EXPECT_FALSE(pressed(w, CurveFollow)) << "zooming out switches it off";
}

TEST_F(DiagramTools, MirrorTwiceRestoresTheDiagram) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  const QImage before = w->picCanvas->Image();
  press(w, Mirror);
  EXPECT_TRUE(w->mirrorClicked());
  EXPECT_EQ(w->myPen->gSignV, -1);
  EXPECT_EQ(w->myPen->gSwitchV, w->myPen->HAxEndXTmp);
  EXPECT_NE(w->picCanvas->Image(), before);
  saveScreenshot(*outer(w), "tool-mirror");
  press(w, Mirror);
  EXPECT_FALSE(w->mirrorClicked());
  EXPECT_EQ(w->myPen->gSignV, 1);
  EXPECT_EQ(w->picCanvas->Image(), before) << "every X back where it was";
}

TEST_F(DiagramTools, OverlayOfTheSameKindAndItsRefusals) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A"); // Pb-Sn, wt%
  const QRgb red = qRgb(255, 0, 0);
  auto watch = whenShown<frmOverly_CD>([](frmOverly_CD& picker) {
    saveScreenshot(picker, "tool-overlay-picker");
    EXPECT_EQ(picker.lstWFigNums->ColumnCount(), 4);
    EXPECT_GT(picker.lstWFigNums->columnWidth(1), picker.lstWFigNums->width() / 4);
    pick("00303")(picker); // Ag-Cu, wt%, 0..100
  });
  press(w, Overlay);
  EXPECT_TRUE(w->overlayClick());
  EXPECT_TRUE(pressed(w, Overlay));
  EXPECT_TRUE(hasPixel(w->picCanvas->Image(), red)) << "the overlay in red";
  saveScreenshot(*outer(w), "tool-overlay");
  press(w, Overlay);
  EXPECT_FALSE(w->overlayClick());
  EXPECT_FALSE(hasPixel(w->picCanvas->Image(), red));
  EXPECT_TRUE(messages().isEmpty());

  watch = whenShown<frmOverly_CD>(pick("00301")); // Cu-Ni in mol%
  press(w, Overlay);
  EXPECT_EQ(messages(), QStringList{"A mol%(or wt%) diagram can not be overlaid on a wt%(or mol%) diagram!"});
  EXPECT_FALSE(pressed(w, Overlay));

  watch = whenShown<frmOverly_CD>([](frmOverly_CD& picker) { testsupport::clickButton(picker.cmdCancel); });
  press(w, Overlay);
  EXPECT_TRUE(messages().isEmpty()) << "a cancelled pick overlays nothing, not the last one";
  EXPECT_FALSE(w->overlayClick());

  MainQORGUIFrm_CD* part = open("01", "00102", "A,B", "B"); // 60..100 wt%, 1400..2100 °C
  watch = whenShown<frmOverly_CD>([](frmOverly_CD& picker) {
    picker.lstWFigNums->setCurrentItem(nullptr);
    picker.cmdOk->click();
    EXPECT_EQ(messages(), QStringList{"Please Select a Diagram For Overlay!"});
    pick("00102")(picker); // itself (order B is listed after A: the last match)
    EXPECT_EQ(messages(), QStringList{"Please Select Other than the Original Diagram For Overlay!"});
    testsupport::clickButton(picker.cmdCancel);
  });
  press(part, Overlay);
  watch = whenShown<frmOverly_CD>([](frmOverly_CD& picker) {
    picker.trwVolumes->SelectNode(picker.trwVolumes->Node("Key_03"));
    emit picker.trwVolumes->NodeClick(picker.trwVolumes->Node("Key_03"));
    pick("00302")(picker);
  });
  press(part, Overlay);
  EXPECT_EQ(messages(), QStringList{"These two diagrams have no common range!"});
  EXPECT_FALSE(part->overlayClick());
}

// Sn-Zn (150..450 °C) over Pb-Sn (0..350 °C): the overlay's liquidus
// rises past the frame's 350 °C edge; it is drawn inside the frame only,
// as the base's own curves are, at any zoom.
TEST_F(DiagramTools, AnOverlayIsDrawnInsideThePlotFrameOnly) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  auto watch = whenShown<frmOverly_CD>(pick("00316"));
  press(w, Overlay);
  ASSERT_TRUE(w->overlayClick());
  const auto redOutsideTheFrame = [w] {
    const QImage image = w->picCanvas->Image();
    const diagram::userPen_CD& pen = *w->myPen;
    const QRectF frame = QRectF(w->picCanvas->toPixels(pen.myStartLTX, pen.myEndLTY),
                                w->picCanvas->toPixels(pen.myEndLTX, pen.myStartLTY))
                             .adjusted(-1, -1, 1, 1);
    int outside = 0, inside = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == qRgb(255, 0, 0)) ++(frame.contains(x, y) ? inside : outside);
    EXPECT_GT(inside, 0) << "the overlay is drawn";
    return outside;
  };
  EXPECT_EQ(redOutsideTheFrame(), 0);
  saveScreenshot(*outer(w), "tool-overlay-clipped");
  press(w, ZoomIn);
  dragBox(w, worldOfValue(w, 50, 330), worldOfValue(w, 50, 330));
  ASSERT_EQ(zoomLabel(w), "2x");
  EXPECT_EQ(redOutsideTheFrame(), 0) << "zoomed in at the frame's top";
  EXPECT_TRUE(messages().isEmpty());
}

// The overlay's point at (67 wt%, 1594 °C), and where it is drawn now.
struct OverlayPoint {
  int curve = 0, point = 0;
  QPointF drawnAt(const diagram::userPen_CD& pen) const {
    diagram::userPen_CD& p = const_cast<diagram::userPen_CD&>(pen);
    return {p.overSet().pointX(curve, point), p.overSet().pointY(curve, point)};
  }
};
OverlayPoint overlayPointAt(diagram::userPen_CD& pen, QPointF asRead) {
  const diagram::DiagramSet read = pen.overlayAsRead.refs();
  for (int c = 1; c <= read.numCurves; ++c)
    for (int p = 1; p <= read.numPoints(c); ++p)
      if (std::abs(read.pointX(c, p) - asRead.x()) < 1e-3 && std::abs(read.pointY(c, p) - asRead.y()) < 1e-3)
        return {c, p};
  ADD_FAILURE() << "no overlay point at " << asRead.x() << ", " << asRead.y();
  return {};
}

bool redNear(MainQORGUIFrm_CD* w, QPointF world) {
  const QImage image = w->picCanvas->Image();
  const QPoint at = testsupport::pixelOf(*w->picCanvas, world);
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
      if (image.pixel(at.x() + dx, at.y() + dy) == qRgb(255, 0, 0)) return true;
  return false;
}

// 00102-B over 00102-A (CaO-SiO2, both in wt% SiO2), then Mirror: the
// overlay's liquidus through (67 wt%, 1594 °C) is drawn where the mirrored
// axis reads 67, and read there as 67.
TEST_F(DiagramTools, TheOverlayIsMirroredWithTheDiagram) {
  MainQORGUIFrm_CD* w = openWithOverlay("01", "00102", "A,B", "00102");
  ASSERT_TRUE(w->overlayClick());
  const OverlayPoint liquidus = overlayPointAt(*w->myPen, {67, 1594.074f});
  press(w, Mirror);
  EXPECT_TRUE(w->overlayClick());
  EXPECT_TRUE(w->mirrorClicked());
  EXPECT_NEAR(liquidus.drawnAt(*w->myPen).x(), 100 - 67, 1e-4);
  const QPointF where = worldOfValue(w, 100 - 67, 1594.074); // the place that reads 67 while mirrored
  EXPECT_TRUE(redNear(w, where));
  w->ShowBTXYTAtStBar(where);
  EXPECT_NEAR(readOut(w, 0)[2].toDouble(), 67, 0.2);
  saveScreenshot(*outer(w), "overlay-mirrored");
  press(w, Mirror);
  EXPECT_NEAR(liquidus.drawnAt(*w->myPen).x(), 67, 1e-4) << "and back";
  EXPECT_TRUE(redNear(w, worldOfValue(w, 67, 1594.074)));
  EXPECT_TRUE(messages().isEmpty());
}

// 02-00204-A over 02-00201-A (CaO-Al2O3-SiO2), Left <--> Right: the
// overlay's points and corner names are exchanged as the diagram's are.
TEST_F(DiagramTools, TheOverlayIsRotatedWithTheDiagram) {
  MainQORGUIFrm_CD* w = openWithOverlay("02", "00201", "A,B", "00204");
  ASSERT_TRUE(w->overlayClick());
  const diagram::DiagramSet read = w->myPen->overlayAsRead.refs();
  const QPointF first(read.pointX(1, 1), read.pointY(1, 1));
  auto watch = whenShown<RotateTT_CD>([](RotateTT_CD& dialog) {
    dialog.ABOption->click();
    dialog.okBut->click();
  });
  press(w, Rotation);
  ASSERT_TRUE(pressed(w, Rotation));
  EXPECT_TRUE(w->overlayClick());
  const diagram::DiagramSet drawn = w->myPen->overSet();
  EXPECT_NEAR(drawn.pointX(1, 1), 100 - first.x(), 1e-4);
  EXPECT_NEAR(drawn.pointY(1, 1), first.y(), 1e-4);
  const diagram::DiagramSet base = w->myPen->tmpSet();
  EXPECT_EQ(QStringList({drawn.strMess(1), drawn.strMess(2), drawn.strMess(3)}),
            QStringList({base.strMess(1), base.strMess(2), base.strMess(3)}))
      << "each corner named alike by both";
  EXPECT_EQ(base.strMess(2), "}}Al{-2O{-3");
  saveScreenshot(*outer(w), "overlay-rotated");
  EXPECT_TRUE(messages().isEmpty());
}

// 00304-B over 00304-A (C-Fe, both in wt% C), Wt% to Mol% with Fe and C:
// the overlay's peritectic at 0.17 wt% C goes to 0.79 at.% C, as the
// diagram's own does (55.847 and 12.011 g/mol).
TEST_F(DiagramTools, TheOverlayIsConvertedWithTheDiagram) {
  MainQORGUIFrm_CD* w = openWithOverlay("03", "00304", "A,B", "00304");
  ASSERT_TRUE(w->overlayClick());
  const OverlayPoint peritectic = overlayPointAt(*w->myPen, {0.17f, 1495});
  auto watch = whenShown<periodicTableFrm_CD>([](periodicTableFrm_CD& calculator) {
    EXPECT_EQ(calculator.leftName->text(), "Fe");
    EXPECT_EQ(calculator.rightName->text(), "C");
    weighElements({26, 6})(calculator);
  });
  press(w, WtToMol);
  const double atomic = 100 * 55.847 * 0.17 / (55.847 * 0.17 + 12.011 * (100 - 0.17));
  EXPECT_NEAR(atomic, 0.79, 0.005);
  EXPECT_TRUE(w->overlayClick());
  EXPECT_EQ(w->myPen->strHorLbTmp, "Mol %");
  EXPECT_EQ(w->myPen->strHorLbOver, "Mol %");
  EXPECT_NEAR(peritectic.drawnAt(*w->myPen).x(), atomic, 1e-4);
  saveScreenshot(*outer(w), "overlay-converted");
  press(w, MolToWt);
  EXPECT_NEAR(peritectic.drawnAt(*w->myPen).x(), 0.17, 1e-6) << "back in wt%";
  EXPECT_EQ(w->myPen->strHorLbOver, "Wt % C");
  EXPECT_TRUE(messages().isEmpty());
}

// A refusal leaves the diagram as shown: mirrored Pb-Sn (wt%) refuses Cu-Ni
// (mol%) and stays mirrored, its picture untouched.
TEST_F(DiagramTools, ARefusedOverlayLeavesTheCanvasAsItWas) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  press(w, Mirror);
  const QImage mirrored = w->picCanvas->Image();
  auto watch = whenShown<frmOverly_CD>(pick("00301"));
  press(w, Overlay);
  EXPECT_EQ(messages(), QStringList{"A mol%(or wt%) diagram can not be overlaid on a wt%(or mol%) diagram!"});
  EXPECT_FALSE(pressed(w, Overlay));
  EXPECT_TRUE(pressed(w, Mirror));
  EXPECT_EQ(w->myPen->gSignV, -1);
  EXPECT_EQ(w->picCanvas->Image(), mirrored);
}

// Pb-Sn converted to mol% takes Cu-Ni (mol%): the units are compared as
// shown. Converted back, Cu-Ni (not a diagram of Pb and Sn) cannot follow:
// it is taken off, and the user told why. Ag-Cu (wt%) is refused on the
// converted view, which stays as it was.
TEST_F(DiagramTools, TheOverlayMeetsTheUnitShown) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  auto watch = whenShown<periodicTableFrm_CD>(weighElements({82, 50}));
  press(w, WtToMol);
  ASSERT_EQ(w->myPen->strHorLbTmp, "Mol %");
  const QImage converted = w->picCanvas->Image();
  watch = whenShown<frmOverly_CD>(pick("00303"));
  press(w, Overlay);
  EXPECT_EQ(messages(), QStringList{"A mol%(or wt%) diagram can not be overlaid on a wt%(or mol%) diagram!"});
  EXPECT_EQ(w->picCanvas->Image(), converted);
  EXPECT_EQ(w->myPen->strHorLbTmp, "Mol %");

  watch = whenShown<frmOverly_CD>(pick("00301"));
  press(w, Overlay);
  EXPECT_TRUE(messages().isEmpty());
  ASSERT_TRUE(w->overlayClick());
  EXPECT_EQ(w->myPen->strHorLbOver, "Mol % Ni");

  press(w, MolToWt);
  EXPECT_EQ(messages(), QStringList{"The overlay was taken off: its end members are not this diagram's, so it can "
                                    "not be converted with their formula weights."});
  EXPECT_FALSE(w->overlayClick());
  EXPECT_FALSE(pressed(w, Overlay));
  EXPECT_EQ(w->myPen->strHorLbTmp, "Wt % Sn");
  EXPECT_FALSE(hasPixel(w->picCanvas->Image(), qRgb(255, 0, 0)));
}

// Taking the overlay off shows the diagram as the other tools say: a
// mirror chosen while the overlay was on stays, with its button.
TEST_F(DiagramTools, TheOverlayOffKeepsAMirrorChosenWhileItWasOn) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  auto watch = whenShown<frmOverly_CD>(pick("00303"));
  press(w, Overlay);
  ASSERT_TRUE(w->overlayClick());
  press(w, Mirror);
  press(w, Overlay);
  EXPECT_FALSE(w->overlayClick());
  EXPECT_TRUE(pressed(w, Mirror));
  EXPECT_EQ(w->myPen->gSignV, -1);
  EXPECT_NEAR(w->myPen->tmpSet().pointX(1, 9), 100 - 61.9, 1e-4) << "the eutectic liquid mirrored";
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(DiagramTools, RotationOfATernaryDiagram) {
  MainQORGUIFrm_CD* w = open("02", "00201", "A,B", "A");
  const QImage asRead = w->picCanvas->Image();
  auto watch = whenShown<RotateTT_CD>([](RotateTT_CD& dialog) {
    EXPECT_FALSE(dialog.okBut->isEnabled()) << "no order chosen yet";
    EXPECT_FALSE(dialog.DefaultOption->isEnabled()) << "the default is in force";
    dialog.ACOption->click();
    saveScreenshot(dialog, "tool-rotation-dialog");
    dialog.okBut->click();
  });
  press(w, Rotation);
  EXPECT_TRUE(pressed(w, Rotation)) << "pressed while the view is rotated";
  EXPECT_TRUE(w->myPen->ACopClicked);
  // Lime (left) and silica (top) exchanged: 94.5 % SiO2 and 5.5 % Al2O3
  // lies on the base now, and the corner names moved with them.
  const diagram::DiagramSet shown = w->myPen->tmpSet();
  EXPECT_NEAR(shown.pointX(1, 1), 5.5, 1e-4);
  EXPECT_NEAR(shown.pointY(1, 1), 0, 1e-4);
  EXPECT_EQ(QStringList({shown.strMess(1), shown.strMess(2), shown.strMess(3)}),
            (QStringList{"{rCaO", "}}{cSiO{-2", "}}Al{-2O{-3"}));
  const QImage rotated = w->picCanvas->Image();
  EXPECT_NE(rotated, asRead);
  saveScreenshot(*outer(w), "tool-rotation");
  outer(w)->resize(outer(w)->size() + QSize(1, 0));
  outer(w)->resize(outer(w)->size() - QSize(1, 0));
  settle();
  EXPECT_EQ(w->picCanvas->Image(), rotated) << "a resize draws it the same way";

  watch = whenShown<RotateTT_CD>([](RotateTT_CD& dialog) {
    EXPECT_TRUE(dialog.DefaultOption->isEnabled());
    dialog.DefaultOption->click();
    dialog.okBut->click();
  });
  press(w, Rotation);
  EXPECT_FALSE(pressed(w, Rotation)) << "every click opens the dialog; the stored order releases the button";
  // The stored order again, with its boxes (its labels lose their slant:
  // after any rotation no label keeps its second anchor).
  EXPECT_EQ(shown.pointX(1, 1), 52.75f);
  EXPECT_EQ(shown.pointY(1, 1), 94.5f);
  EXPECT_EQ(QStringList({shown.strMess(1), shown.strMess(2), shown.strMess(3)}),
            (QStringList{"{cSiO{-2", "}}{rCaO", "}}Al{-2O{-3"}));
  EXPECT_EQ(shown.messX2(10), 0) << "Pseudo-wollastonite written level";
  EXPECT_NE(w->picCanvas->Image(), rotated);
  EXPECT_TRUE(messages().isEmpty());
}

// A cancelled dialog leaves the order as it was: the flags, the picture,
// and "Default" offered only while the triangle is shown rotated.
TEST_F(DiagramTools, ACancelledRotationChangesNoOrder) {
  MainQORGUIFrm_CD* w = open("02", "00201", "A,B", "A");
  using Flags = std::vector<bool>; // Left <--> Right, Left <--> Top, Right <--> Top, Default
  const auto flags = [w] {
    const diagram::userPen_CD& pen = *w->myPen;
    return Flags{pen.ABopClicked, pen.ACopClicked, pen.BCopClicked, pen.defaultOpClicked};
  };
  struct Step {
    const char* what;
    QRadioButton* RotateTT_CD::*option;
    bool ok, defaultOffered;
    Flags after;
    bool rotated;
  };
  const Step steps[] = {
      {"Left <--> Right cancelled", &RotateTT_CD::ABOption, false, false, {false, false, false, false}, false},
      {"Left <--> Top cancelled", &RotateTT_CD::ACOption, false, false, {false, false, false, false}, false},
      {"Left <--> Top taken", &RotateTT_CD::ACOption, true, false, {false, true, false, false}, true},
      {"Default cancelled", &RotateTT_CD::DefaultOption, false, true, {false, true, false, false}, true},
      {"Right <--> Top cancelled", &RotateTT_CD::BCOption, false, true, {false, true, false, false}, true},
  };
  QImage shown = w->picCanvas->Image();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    auto watch = whenShown<RotateTT_CD>([&step](RotateTT_CD& dialog) {
      EXPECT_EQ(dialog.DefaultOption->isEnabled(), step.defaultOffered);
      (dialog.*step.option)->click();
      (step.ok ? dialog.okBut : dialog.cancelBut)->click();
    });
    press(w, Rotation);
    EXPECT_EQ(flags(), step.after);
    EXPECT_EQ(pressed(w, Rotation), step.rotated);
    if (step.ok) EXPECT_NE(w->picCanvas->Image(), shown);
    else EXPECT_EQ(w->picCanvas->Image(), shown) << "nothing drawn anew";
    shown = w->picCanvas->Image();
  }
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(DiagramTools, ConversionThroughTheCalculatorAndDirectlyBack) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A"); // Pb-Sn in wt%; eutectic at 61.9 wt% Sn
  auto watch = whenShown<periodicTableFrm_CD>([](periodicTableFrm_CD& calculator) {
    EXPECT_EQ(calculator.windowTitle(), "Wt% to Mol%");
    EXPECT_FALSE(calculator.topOption->isEnabled());
    for (int element : {82, 50}) { // Pb on the left, Sn on the right
      calculator.elementCom->key(element)->click();
      calculator.numberCom[0]->click();
      calculator.calculateCom->click();
    }
    EXPECT_EQ(calculator.leftText->text(), "207.19");
    EXPECT_EQ(calculator.rightText->text(), "118.69");
    calculator.doCom->click();
  });
  press(w, WtToMol);
  const QPointF eutectic = worldOfValue(w, 40, 183); // the eutectic line's world row
  // 61.9 wt% Sn is 73.9 at.% Sn: the liquidus now meets the eutectic line there.
  auto& pen = *w->myPen;
  EXPECT_FLOAT_EQ(pen.LeftWTValue, 207.19f);
  w->ShowBTXYTAtStBar({worldOfValue(w, 73.93, 183).x(), eutectic.y()});
  EXPECT_EQ(readOut(w, 0)[2], "73.93");
  saveScreenshot(*outer(w), "tool-converted");

  const QImage converted = w->picCanvas->Image();
  press(w, MolToWt);
  EXPECT_TRUE(messages().isEmpty()) << "back without the calculator";
  EXPECT_NE(w->picCanvas->Image(), converted);
  press(w, MolToWt);
  EXPECT_EQ(messages(), QStringList{"No such function exists for this type of diagram!"}) << "it is in wt% again";
}

// The pointer read-out names the unit of the axis shown: converted while
// the pointer rests on the canvas, Cu-Ni reads in wt% at once (the axis
// runs 0..100 in either unit, so the number under the pointer stays).
TEST_F(DiagramTools, ThePointerReadOutFollowsAConversion) {
  MainQORGUIFrm_CD* w = open("03", "00301", "A", "A"); // Cu-Ni in mol% Ni
  sendMouse(w->picCanvas, QEvent::MouseMove, pixelOf(w, worldOfValue(w, 40, 1000)), Qt::NoButton);
  const QStringList before = readOut(w, 0);
  ASSERT_EQ(before[1], "Mol%:");
  auto watch = whenShown<periodicTableFrm_CD>(weighElements({29, 28}));
  press(w, MolToWt);
  ASSERT_EQ(w->myPen->strHorLbTmp, "Wt %");
  EXPECT_EQ(readOut(w, 0), (QStringList{"Binary", "Wt%:", before[2], "T:", before[4], "", ""}));
  press(w, WtToMol);
  EXPECT_EQ(readOut(w, 0), before) << "and back";
}

TEST_F(DiagramTools, AnAxisThatDoesNotRunFrom0To100IsConvertedToo) {
  MainQORGUIFrm_CD* w = open("03", "00305", "A", "A"); // Al-Cu, 0..60 wt% Cu
  auto watch = whenShown<periodicTableFrm_CD>([](periodicTableFrm_CD& calculator) {
    for (int element : {13, 29}) {
      calculator.elementCom->key(element)->click();
      calculator.numberCom[0]->click();
      calculator.calculateCom->click();
    }
    saveScreenshot(calculator, "tool-calculator");
    calculator.doCom->click();
  });
  press(w, WtToMol);
  // 60 wt% Cu is 38.91 at.% Cu (26.982 and 63.546 g/mol).
  EXPECT_NEAR(w->myPen->fileRightXTmp, 38.91, 0.01);
  w->ShowBTXYTAtStBar({6750, 4000});
  EXPECT_EQ(readOut(w, 0)[1], "Mol%:");
  EXPECT_EQ(readOut(w, 0)[2], "38.91");
}

TEST_F(DiagramTools, TheCalculatorRefusesAConversionWithoutWeights) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  auto watch = whenShown<periodicTableFrm_CD>([](periodicTableFrm_CD& calculator) {
    calculator.elementCom->key(82)->click();
    calculator.numberCom[0]->click();
    calculator.calculateCom->click();
    calculator.doCom->click();
    EXPECT_EQ(messages(),
              QStringList{"Every end member needs its formula weight before the diagram can be converted."});
    EXPECT_TRUE(calculator.isVisible()) << "stays open for the other weight";
    testsupport::clickButton(calculator.CloseBut);
  });
  const QImage before = w->picCanvas->Image();
  press(w, WtToMol);
  EXPECT_EQ(w->picCanvas->Image(), before);
}

// A weight typed by hand must be a positive number: anything else is a
// weight missing, said so, and nothing is converted.
TEST_F(DiagramTools, AWeightThatIsNoPositiveNumberConvertsNothing) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  const QImage before = w->picCanvas->Image();
  for (const char* typed : {"-118.69", "0", "abc", "1e39", "-0", "1e-50"}) {
    SCOPED_TRACE(typed);
    auto watch = whenShown<periodicTableFrm_CD>([typed](periodicTableFrm_CD& calculator) {
      calculator.elementCom->key(82)->click();
      calculator.numberCom[0]->click();
      calculator.calculateCom->click();
      testsupport::retype(calculator.rightText, QString::fromLatin1(typed));
      calculator.doCom->click();
      EXPECT_EQ(messages(),
                QStringList{"Every end member needs its formula weight before the diagram can be converted."});
      EXPECT_TRUE(calculator.isVisible());
      testsupport::clickButton(calculator.CloseBut);
    });
    press(w, WtToMol);
    EXPECT_EQ(w->picCanvas->Image(), before);
    EXPECT_EQ(w->myPen->strHorLbTmp, "Wt % Sn");
  }
}

} // namespace
