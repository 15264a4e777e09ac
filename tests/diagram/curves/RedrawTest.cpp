// A diagram drawn again after a change of its view or of its data comes out
// as a fresh drawing of the changed diagram: what a redraw takes from the
// drawing before (the mapped curves and their pixels) follows every change.

#include "DemoFigures.h"
#include "support/DiagramWindow.h"

#include <QImage>
#include <QStringList>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using curvetest::Figure;
namespace {

struct Pen : curvetest::Pen {
  using DiagramModel::numPointsTmp;
  using DiagramModel::pointYTmp;
};

// One state of the view and data: what it changes before its drawing, and
// the window's zoom level it draws at.
struct Step {
  std::function<void(Pen&, surface::PictureBox&)> change;
  int16_t zoom = 0;
};

void wholeView(Pen&, surface::PictureBox& canvas) { canvas.Scale(0, 0, 8000, 8000); }
void zoomedIn(Pen&, surface::PictureBox& canvas) { canvas.Scale(3000, 3000, 5000, 5000); }
void scrolled(Pen&, surface::PictureBox& canvas) { canvas.Scale(3400, 3200, 5400, 5200); }
void resized(Pen&, surface::PictureBox& canvas) {
  canvas.resize(700, 540);
  canvas.Scale(0, 0, 8000, 8000);
}
void mirrored(Pen& pen, surface::PictureBox&) { pen.changeDataForMirror(); }
void rotated(Pen& pen, surface::PictureBox&) {
  int16_t choice = 1;
  pen.SwitchXYForRotateTD(choice);
}
void converted(Pen& pen, surface::PictureBox&) {
  int16_t direction = 1;
  pen.exchangeMolWt(direction);
}
// A point of the first curve moved, as an edit of the working copy does.
void edited(Pen& pen, surface::PictureBox&) {
  if (pen.numCurvesTmp >= 1 && pen.numPointsTmp(1) >= 3) pen.pointYTmp(1, 2) += 0.125f * (pen.fileRightY - pen.fileLeftY);
}

// The y axis shows a quarter more, as an edit of the axis range does.
void rangeWidened(Pen& pen, surface::PictureBox&) { pen.fileRightYTmp += (pen.fileRightYTmp - pen.fileLeftYTmp) / 4; }

struct Case {
  const char* name;
  std::vector<Step> steps;
};

const std::vector<Case>& cases() {
  static const std::vector<Case> all{
      {"zoom", {{wholeView}, {zoomedIn, 2}}},
      {"zoom out", {{zoomedIn, 2}, {wholeView}}},
      {"scroll", {{wholeView}, {zoomedIn, 2}, {scrolled, 2}}},
      {"resize", {{wholeView}, {resized}}},
      {"mirror", {{wholeView}, {mirrored}}},
      {"mirror back", {{wholeView}, {mirrored}, {mirrored}}},
      {"rotation", {{wholeView}, {rotated}}},
      {"conversion", {{wholeView}, {converted}}},
      {"edit", {{wholeView}, {edited}}},
      {"axis range", {{wholeView}, {rangeWidened}}},
  };
  return all;
}

// The pen's drawing of the steps' last state on a fresh canvas, after it
// drew the states before (on a canvas of its own, as the window shows them),
// or none of them; a zoomed view comes after the whole view the window
// draws on opening (what it shows depends on that drawing).
QImage drawn(Pen& pen, const std::vector<Step>& steps, bool everyStep) {
  auto earlier = curvetest::windowCanvas(900, 700), last = curvetest::windowCanvas(900, 700);
  for (std::size_t k = 0; k + 1 < steps.size(); ++k) {
    if (!everyStep && (k > 0 || steps.back().zoom == 0)) steps[k].change(pen, *earlier);
    else {
      steps[k].change(pen, *earlier);
      earlier->Cls();
      testsupport::drawWholeDiagram(pen, earlier.get(), 0, diagram::OutputTarget::Screen, steps[k].zoom);
    }
    // The last canvas takes the view's changes without the pen's.
    Pen bystander;
    steps[k].change(bystander, *last);
  }
  steps.back().change(pen, *last);
  testsupport::drawWholeDiagram(pen, last.get(), 0, diagram::OutputTarget::Screen, steps.back().zoom);
  return last->Image().convertToFormat(QImage::Format_RGB32);
}

// Curves of plain points (codes 0, the last 16384) in a solid and a dashed
// line: the curves a redraw takes from the drawing before.
void openPlainCurves(Pen& pen) {
  QStringList lines{QStringLiteral("B plain curves"), QStringLiteral("0,0,100,1500,0,0"), QStringLiteral("4,40")};
  for (int c = 1; c <= 4; ++c) {
    lines << QStringLiteral("40,%1,0").arg(c % 2 ? 0 : 512);
    for (int p = 1; p <= 40; ++p)
      lines << QStringLiteral("%1,%2,0,%3").arg(2.5 * p).arg(200 + 250 * c + 90 * std::sin(p * 0.3)).arg(p == 40 ? 16384 : 0);
  }
  lines << QStringLiteral("0") << QStringLiteral("0,0,100,5,2,0,50,Wt %") << QStringLiteral("0,0,1500,50,2,0,700,T")
        << QStringLiteral("0");
  ASSERT_TRUE(pen.readDatabaseText(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
                                   Pen::TextTarget::ReadCopy));
  pen.gSwitchV = pen.HAxStartXTmp;
  pen.gSignV = 1;
  pen.myStartX = 1250, pen.myEndX = 6750, pen.myStartY = 7080, pen.myEndY = 700;
}

using Redraw = curvetest::DemoDatabaseTest;

TEST_F(Redraw, AfterEveryChangeAsAFreshDrawing) {
  curvetest::FakeWindow window;
  // The plain curves, and one demo diagram of each type.
  std::vector<std::pair<QString, std::function<void(Pen&)>>> diagrams{{QStringLiteral("plain curves"), openPlainCurves}};
  QStringList typesSeen;
  for (const Figure& f : curvetest::demoFigures()) {
    auto open = [&window, f](Pen& pen) {
      auto canvas = curvetest::windowCanvas(900, 700);
      curvetest::openFigure(pen, window, f, canvas.get());
    };
    Pen probe;
    open(probe);
    const QString type = probe.fileTypeCheck(probe.fileTitleTmp);
    if (typesSeen.contains(type)) continue;
    typesSeen << type;
    diagrams.emplace_back(f.name(), open);
  }
  for (const auto& [name, open] : diagrams) {
    for (const Case& c : cases()) {
      Pen redrawn, fresh;
      open(redrawn);
      open(fresh);
      const QImage again = drawn(redrawn, c.steps, true);
      // The fresh pen makes the same changes and draws only the last state.
      const QImage once = drawn(fresh, c.steps, false);
      EXPECT_TRUE(again == once) << name.toStdString() << ": " << c.name;
    }
  }
}

} // namespace
