// The whole-diagram drivers: the frame each target gets, the order of the
// parts (axes, curves, labels, boxes, overlay), the copy each target draws
// from, and what a printout leaves behind.

#include "CurveFixture.h"
#include "platform/gdi/RecordingDC.h"
#include "support/OutputTargetNames.h"
#include "support/PdfPrinter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using curvetest::DiagramText;
using curvetest::Pen;

namespace {

using enum diagram::OutputTarget;

// Holds a frame in the pen's order: start X, end X, start Y, end Y. The defaulted == lets
// EXPECT_EQ compare whole frames.
struct Frame {
  float startX, endX, startY, endY;
  bool operator==(const Frame&) const = default;
};
// Prints a frame so that a failed EXPECT_EQ shows all four coordinates.
std::ostream& operator<<(std::ostream& os, const Frame& f) {
  return os << f.startX << ", " << f.endX << ", " << f.startY << ", " << f.endY;
}
Frame frameOf(const Pen& p) { return {p.myStartLTX, p.myEndLTX, p.myStartLTY, p.myEndLTY}; }

// A binary diagram with one curve, one label, one box and both captions.
DiagramText binary(const QString& title = QStringLiteral("B")) {
  // Curve type 0 decodes as solid in table 0, and a label whose second anchor is (0, 0) reads
  // across; the driver tests rely on both.
  DiagramText t;
  t.title = title;
  t.curves = {{0, {{20, 30}, {40, 50}, {60, 40}, {80, 70}}}};
  t.labels = {{50, 80, 0, 0, QStringLiteral("Liquid")}};
  t.xCaption = QStringLiteral("Mol % B");
  t.yCaption = QStringLiteral("Temperature");
  t.boxes = {{std::array<float, 4>{45, 85, 60, 75}}};
  return t;
}

class Drivers : public testing::Test {
protected:
  // The stored frames (such as myStartQX and myStartSX) must exist before any driver runs, and the
  // canvas logs every screen call into screenLog.
  void SetUp() override {
    curvetest::setWindowFrames(pen);
    canvas->setCallLog(&screenLog);
    curvetest::clearErrorLog();
  }
  // The log is detached because screenLog is destroyed before the canvas, which would otherwise
  // keep a dangling pointer to it.
  void TearDown() override { canvas->setCallLog(nullptr); }
  // Turns the recorded calls into tokens such as "text Liquid", "line &HFF0000 x4" or "stroke".
  QStringList screen() { return curvetest::summary(screenLog); }

  Pen pen;
  std::unique_ptr<surface::PictureBox> canvas = curvetest::windowCanvas();
  gdi::CallLog screenLog;
  gdi::RecordingDC metafile;
};

// Each case first sets the frame to the marker {1, 2, 3, 4}, so a target that sets no frame, such
// as the screen with selector 2, shows up as kept. Metafile frames are fixed numbers, while screen
// and printer frames come from the frames the fixture stored.
TEST_F(Drivers, TheFrameOfEachTarget) {
  curvetest::read(pen, binary());
  const Frame standard{1250, 6750, 7080, 700}, alternative{pen.myStartQX, pen.myEndQX, pen.myStartQY, pen.myEndQY},
      sFrame{pen.myStartSX, pen.myEndSX, pen.myStartSY, pen.myEndSY};
  struct Case {
    char driver;
    int16_t zoom;
    diagram::OutputTarget mode;
    int16_t selector;
    Frame frame;
  };
  const Frame kept{1, 2, 3, 4};
  const Case cases[] = {
      {'B', 0, Metafile, 0, {100000, 500000, 725720, 38680}},
      {'B', 0, Metafile, 1, {100000, 550000, 760000, 150000}},
      {'B', 0, Screen, 0, standard},
      {'B', 0, Printer, 1, alternative},
      {'B', 0, Screen, 2, kept},
      {'B', -1, Screen, 0, standard}, // nothing drawn, the frame set all the same
      {'S', 0, Metafile, 0, {90000, 580000, 840000, 52000}},
      {'S', 0, Screen, 0, sFrame},
      {'S', -1, Printer, 0, sFrame},
  };
  for (const Case& c : cases) {
    pen.myStartLTX = kept.startX, pen.myEndLTX = kept.endX, pen.myStartLTY = kept.startY, pen.myEndLTY = kept.endY;
    surface::Surface* target = canvas.get();
    // Only the binary driver takes a selector; the S driver's frame does not depend on one.
    if (c.driver == 'B') pen.drawBBDiagram(target, target, c.zoom, metafile.handle(), c.mode, c.selector);
    else pen.drawSSDiagram(target, target, c.zoom, metafile.handle(), c.mode);
    EXPECT_EQ(frameOf(pen), c.frame) << c.driver << " zoom " << c.zoom << " mode " << c.mode << " selector "
                                     << c.selector;
  }
  screenLog.clear();
  metafile.log().clear();
  // Both logs were cleared just before, so any call recorded here would come from these two draws.
  pen.drawBBDiagram(canvas.get(), canvas.get(), -1, metafile.handle(), Screen, 0);
  pen.drawBBDiagram(canvas.get(), canvas.get(), 0, metafile.handle(), ScreenAlias, 0);
  EXPECT_TRUE(screenLog.calls().isEmpty()) << "a negative zoom or an unknown target draws nothing";

  // The ternary driver leaves the frame to its axes: the stored triangle on the screen.
  DiagramText ternary = binary(QStringLiteral("T"));
  ternary.topX = 50, ternary.topY = 100, ternary.rightY = 0;
  // The frame must come from the triangle stored for this ternary diagram, which is why the corner
  // values are set on the text.
  curvetest::read(pen, ternary);
  pen.drawTTDiagram(canvas.get(), canvas.get(), 0, 0, Screen, 0);
  EXPECT_EQ(pen.myStartLTX, pen.myStartTX);
  EXPECT_EQ(pen.myStartLTY, pen.myStartTY);
  EXPECT_TRUE(curvetest::errorLogText().isEmpty()) << curvetest::errorLogText().toStdString();
}

// The screen as the diagram window draws it: the diagram by its driver,
// then the overlay by the overlay's driver.
TEST_F(Drivers, AxesCurvesLabelsBoxesThenTheOverlay) {
  curvetest::read(pen, binary());
  DiagramText overlay = binary();
  overlay.curves = {{0, {{10, 10}, {90, 90}}}};
  overlay.labels = {{20, 60, 0, 0, QStringLiteral("Other")}};
  curvetest::readOverlay(pen, overlay);
  // Reading the diagram again replaces the working copy but keeps the overlay read before it.
  curvetest::read(pen, binary()); // the overlay stays; the working copy is the diagram's
  pen.drawBBDiagram(canvas.get(), canvas.get(), 0, 0, Screen, 0);
  EXPECT_FALSE(screen().contains(QStringLiteral("text Other"))) << "the diagram's driver draws no overlay";
  pen.drawOverlayBBDiagram(canvas.get(), canvas.get(), 0);
  const QStringList drawn = screen();
  // indexOf returns -1 for a missing token, which is why the caption's presence is asserted before
  // any positions are compared.
  const auto first = [&](const QString& token) { return drawn.indexOf(token); };
  const qsizetype caption = first(QStringLiteral("text Mol % B")), curve = first(QStringLiteral("line &HFF0000 x4")),
                  label = first(QStringLiteral("text Liquid")), overlayCurve = first(QStringLiteral("line &HFF x1")),
                  overlayLabel = first(QStringLiteral("text Other"));
  ASSERT_GE(caption, 0) << drawn.join(" | ").toStdString();
  EXPECT_GT(curve, caption);
  EXPECT_GT(label, curve);
  // The box is drawn as exactly four strokes right after the label, and the overlay begins only
  // after them.
  EXPECT_EQ(drawn.mid(label + 1, 4), QStringList(4, QStringLiteral("stroke"))) << "the box after the labels";
  EXPECT_GT(overlayCurve, label + 4);
  EXPECT_GT(overlayLabel, overlayCurve);

  // The metafile draws the diagram as read, never the overlay.
  canvas->Scale(0, 0, 80000, 80000);
  // Metafile output goes to the recording DC, not to the canvas log, so it is checked through
  // metafile.log().
  pen.drawBBDiagram(canvas.get(), canvas.get(), 0, metafile.handle(), Metafile, 0);
  const QStringList exported = curvetest::summary(metafile.log());
  EXPECT_TRUE(exported.contains(QStringLiteral("text Liquid")));
  EXPECT_FALSE(exported.contains(QStringLiteral("text Other")));
  EXPECT_TRUE(curvetest::errorLogText().isEmpty()) << curvetest::errorLogText().toStdString();
}

TEST_F(Drivers, AZoomedViewIsAlwaysTheScreen) {
  curvetest::read(pen, binary());
  // With zoom 2, the Metafile target is ignored: nothing is recorded on the metafile and the
  // screen gets the drawing, with curves drawn in another way than the normal four-segment line.
  pen.drawBBDiagram(canvas.get(), canvas.get(), 2, metafile.handle(), Metafile, 0);
  EXPECT_TRUE(metafile.log().calls().isEmpty());
  const QStringList drawn = screen();
  EXPECT_TRUE(drawn.contains(QStringLiteral("text Liquid")));
  EXPECT_FALSE(drawn.contains(QStringLiteral("line &HFF0000 x4"))) << "zoomed curves are drawn with the box's Line";
}

TEST_F(Drivers, TheOverlayDriversAddToTheScreen) {
  curvetest::read(pen, binary());
  DiagramText overlay = binary();
  overlay.curves = {{0, {{10, 10}, {90, 90}}}};
  overlay.labels = {{20, 60, 0, 0, QStringLiteral("Other")}};
  curvetest::readOverlay(pen, overlay);
  curvetest::read(pen, binary());
  pen.drawBBDiagram(canvas.get(), canvas.get(), 0, 0, Screen, 0);
  const Frame before = frameOf(pen);
  screenLog.clear();
  pen.drawOverlayBBDiagram(canvas.get(), canvas.get(), 0);
  // The overlay driver adds only its own curve and label, and it leaves the frame set by the
  // diagram's driver untouched.
  EXPECT_EQ(screen(), (QStringList{"line &HFF x1", "text Other"}));
  EXPECT_EQ(frameOf(pen), before);
  screenLog.clear();
  // A negative zoom makes the ternary overlay driver draw nothing at all.
  pen.drawOverlayTTDiagram(canvas.get(), canvas.get(), -1);
  EXPECT_TRUE(screenLog.calls().isEmpty());
}

TEST_F(Drivers, AnSDiagramHasNoAxes) {
  DiagramText s = binary(QStringLiteral("S"));
  s.boxes.clear();
  curvetest::read(pen, s);
  // Although both captions are set, the S driver draws only the curve and the label.
  pen.drawSSDiagram(canvas.get(), canvas.get(), 0, 0, Screen);
  EXPECT_EQ(screen(), (QStringList{"line &HFF0000 x4", "text Liquid"}));
}

TEST_F(Drivers, TheTernaryDriverOnEachTarget) {
  DiagramText t = binary(QStringLiteral("T"));
  t.topX = 50, t.topY = 100, t.rightY = 0;
  t.curves = {{0, {{20, 10}, {40, 30}, {50, 20}}}};
  t.labels = {{30, 20, 0, 0, QStringLiteral("Liquid")}};
  curvetest::read(pen, t);
  // On the screen, selector -1 leaves nothing after the label, and selector 0 adds the box's four
  // strokes.
  pen.drawTTDiagram(canvas.get(), canvas.get(), 0, 0, Screen, -1);
  QStringList drawn = screen();
  qsizetype label = drawn.indexOf(QStringLiteral("text Liquid"));
  EXPECT_EQ(drawn.mid(label + 1), QStringList()) << "rotated: no box on the screen";
  screenLog.clear();
  pen.drawTTDiagram(canvas.get(), canvas.get(), 0, 0, Screen, 0);
  drawn = screen();
  label = drawn.indexOf(QStringLiteral("text Liquid"));
  EXPECT_EQ(drawn.mid(label + 1), QStringList(4, QStringLiteral("stroke")));

  // The metafile draws its boxes whatever the rotation says, from the copy as read.
  pen.pointXTmp(1, 1) = 33;
  canvas->Scale(0, 0, 80000, 80000);
  pen.drawTTDiagram(canvas.get(), canvas.get(), 0, metafile.handle(), Metafile, -1);
  const QStringList exported = curvetest::summary(metafile.log());
  label = exported.indexOf(QStringLiteral("text Liquid"));
  ASSERT_GE(label, 0);
  EXPECT_EQ(exported.mid(label + 1), QStringList{"line &H0 x4"});
  EXPECT_EQ(pen.pointXTmp(1, 1), 33) << "the working copy is not what a metafile draws";
  EXPECT_TRUE(curvetest::errorLogText().isEmpty()) << curvetest::errorLogText().toStdString();
}

TEST_F(Drivers, APrintoutOfABinaryDiagramIsTheWorkingCopyAndKeepsIt) {
  DiagramText t = binary();
  t.curves = {{0, {{20, 30}, {30, 30}}}};
  curvetest::read(pen, t);
  // The mirror maps the working copy's x 20 and 30 to 80 and 70. Over the frame 1250..6750 (width
  // 5500), x 80 lands at 1250 + 0.8 × 5500 = 5650 and x 70 at 5100, whereas the unmirrored 20 and
  // 30 would land at 2350 and 2900.
  pen.changeDataForMirror();
  const QString pdf = testsupport::appFolder() + QStringLiteral("/mirrored.pdf");
  auto printer = testsupport::pdfPrinter(pdf);
  printer->Scale(0, 0, 10000, 13000);
  gdi::CallLog log;
  printer->setCallLog(&log);
  pen.drawBBDiagram(printer.get(), printer.get(), 0, 0, Printer, 0);
  printer->EndDoc();
  printer->setCallLog(nullptr);

  // The segment from x 80 to 70 of the mirrored copy, over the frame 1250..6750.
  bool mirrored = false, asRead = false;
  for (const gdi::RecordedCall& c : log.named(QStringLiteral("Line"))) {
    // The first and third arguments of each Line call are compared against both pairs, within one
    // unit.
    mirrored |= std::abs(c.args[0] - 5650) < 1 && std::abs(c.args[2] - 5100) < 1;
    asRead |= std::abs(c.args[0] - 2350) < 1 && std::abs(c.args[2] - 2900) < 1;
  }
  EXPECT_TRUE(mirrored);
  EXPECT_FALSE(asRead);
  EXPECT_EQ(pen.pointXTmp(1, 1), 80) << "the mirror stays after printing";
  const QString text = testsupport::runProgram(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  EXPECT_TRUE(text.contains(QStringLiteral("Liquid")));
  EXPECT_TRUE(text.contains(QStringLiteral("Mol % B")));
  EXPECT_TRUE(curvetest::errorLogText().isEmpty()) << curvetest::errorLogText().toStdString();
}

TEST_F(Drivers, AMetafileIsTheDiagramAsReadWhateverTheScreenShows) {
  curvetest::read(pen, binary());
  canvas->Scale(0, 0, 80000, 80000);
  auto exported = [&] {
    // The log is cleared before each export, so the two runs are compared on their own calls
    // alone.
    metafile.log().clear();
    pen.drawBBDiagram(canvas.get(), canvas.get(), 0, metafile.handle(), Metafile, 0);
    return metafile.log().lines();
  };
  const QStringList asRead = exported();
  pen.changeDataForMirror();
  EXPECT_EQ(exported(), asRead) << "curves, labels and boxes as read, not mirrored";
}

TEST_F(Drivers, ATernaryDrawingGivesTheWorkingCornersBack) {
  DiagramText t = binary(QStringLiteral("T"));
  t.topX = 50, t.topY = 100, t.rightY = 0;
  curvetest::read(pen, t);
  // A metafile drawing leaves this changed corner as it is, while a screen drawing sets it back to
  // 100.
  pen.fileRightXTmp = 70;
  canvas->Scale(0, 0, 80000, 80000);
  pen.drawTTDiagram(canvas.get(), canvas.get(), 0, metafile.handle(), Metafile, 0);
  EXPECT_EQ(pen.fileRightXTmp, 70) << "not on the metafile";
  canvas->Scale(0, 0, 8000, 8000);
  pen.drawTTDiagram(canvas.get(), canvas.get(), 0, 0, Screen, 0);
  EXPECT_EQ(pen.fileRightXTmp, 100);
}

} // namespace
