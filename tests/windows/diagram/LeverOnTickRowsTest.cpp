// The lever rule on the rows of the y axis's tick marks, on every binary
// demo diagram: the ticks are drawn inwards from the frame's sides in the
// frame's colour, and are part of the frame, not lines a bar ends on. Each
// bar on a tick row runs from the line left of the click to the line right
// of it, a curve or the frame's side, as the diagram's text puts them
// (DrawnCurves), and the shares of a point on it follow from those ends.

#include "LeverRows.h"

#include "support/TestSupport.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <vector>

using namespace windowtest;

namespace {

using enum diagramwindow::Button;

// The lengths of the frame's tick marks, in canvas units.
constexpr double kMajorTick = 160, kMinorTick = 80;

struct Diagram {
  QString name, volume, figure, orders;
};

// The demo's diagrams of type letter "B" (those the lever rule measures),
// each with its figure's orders.
std::vector<Diagram> binaryDiagrams() {
  const QStringList files = QDir(testsupport::sourcePath(QStringLiteral("data/demo/diagrams")))
                                .entryList({QStringLiteral("*.PD")}, QDir::Files, QDir::Name);
  std::vector<Diagram> found;
  for (const QString& name : binaryDemoDiagrams()) {
    const QStringList parts = name.split(QLatin1Char('-'));
    const QString figure = parts[0] + QLatin1Char('-') + parts[1] + QLatin1Char('-');
    QStringList orders;
    for (const QString& other : files)
      if (other.startsWith(figure)) orders << other.chopped(3).right(1);
    found.push_back({name, parts[0], parts[1], orders.join(QLatin1Char(','))});
  }
  return found;
}

class LeverOnTickRows : public LeverRows {
protected:
  // The bars on every tick row the canvas shows, one in each space between
  // two lines of the row, clicked in its middle clear of the ticks; with
  // `side`, only the bar whose space holds the end of that side's tick.
  // How many bars were clicked.
  int expectBarsOnTickRows(MainQORGUIFrm_CD* w, const BinaryText& text, std::optional<double> side) {
    const QPointF pixel = pixelSize(w);
    int bars = 0;
    for (int k = 1;; ++k) {
      const double t = text.firstTickY + k * text.tickSpacingY;
      if (t >= text.lastTickY - text.tickSpacingY / 1000) break;
      const bool major = k % text.ticksPerNumberY == 0;
      const double tick = major ? kMajorTick : kMinorTick;
      const QPoint rowPixel = pixelOf(w, text.worldOf({text.leftX, t}));
      if (rowPixel.y() < 0 || rowPixel.y() >= w->picCanvas->height()) continue;
      const double row = w->picCanvas->fromPixels(QPointF(rowPixel)).y();
      SCOPED_TRACE(testing::Message() << (major ? "major" : "minor") << " tick row " << t);
      const std::vector<Line> lines = linesOnRow(text, row, pixel);
      // The spaces between the lines, each clicked once.
      for (const Space& space : spacesOnRow(lines)) {
        const double tickEnd = side == kLeftSide ? kLeftSide + tick : kRightSide - tick;
        if (side && !(space.from <= tickEnd && tickEnd <= space.to)) continue;
        if (expectBarIn(w, lines, row, std::max(space.from, kLeftSide + tick), std::min(space.to, kRightSide - tick)))
          ++bars;
      }
    }
    return bars;
  }
};

// Every binary diagram at three canvas sizes (the default and two larger):
// at 1x every space of every tick row; at 2x, zoomed about the middle of
// each side in turn, the space that reaches that side's ticks.
TEST_F(LeverOnTickRows, ABarOnATickRowEndsOnACurveOrTheFrame) {
  frame->resize(1920, 1300);
  const QSize canvases[] = {{556, 539}, {800, 650}, {1100, 850}};
  const std::vector<Diagram> diagrams = binaryDiagrams();
  ASSERT_FALSE(diagrams.empty());
  for (const Diagram& d : diagrams) {
    SCOPED_TRACE(d.name.toStdString());
    const BinaryText text = readBinaryText(d.name);
    MainQORGUIFrm_CD* w = open(d.volume, d.figure, d.orders, d.name.right(1));
    ASSERT_TRUE(w);
    for (const QSize canvas : canvases) {
      SCOPED_TRACE(testing::Message() << canvas.width() << "x" << canvas.height());
      sizeCanvas(w, canvas);
      leverOn(w);
      EXPECT_GT(expectBarsOnTickRows(w, text, std::nullopt), 0) << "no tick row crossed";
      for (const double side : {kLeftSide, kRightSide}) {
        SCOPED_TRACE(testing::Message() << "2x about the side at " << side);
        press(w, ZoomIn);
        const QPointF centre(side, (7080 + 700) / 2.0);
        dragBox(w, centre - QPointF(300, 300), centre + QPointF(300, 300));
        ASSERT_EQ(zoomLabel(w), "2x");
        leverOn(w);
        expectBarsOnTickRows(w, text, side);
        if (d.name == "01-00102-A" && canvas.width() == 800 && side == kRightSide)
          saveScreenshot(*outer(w), "lever-rule-tick-row-2x");
        press(w, ZoomOut);
      }
    }
    outer(w)->close();
    settle();
  }
}

} // namespace
