// The lever rule on the rows of the y axis's tick marks, on every binary
// demo diagram: the ticks are drawn inwards from the frame's sides in the
// frame's colour, and are part of the frame, not lines a bar ends on. Each
// bar on a tick row runs from the line left of the click to the line right
// of it, a curve or the frame's side, as the diagram's text puts them
// (DrawnCurves), and the shares of a point on it follow from those ends.

#include "DiagramWindowFixture.h"
#include "DrawnCurves.h"

#include "support/TestSupport.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <vector>

using namespace windowtest;

namespace {

using enum diagramwindow::Button;

// The frame's sides and the lengths of its tick marks, in canvas units.
constexpr double kLeftSide = 1250, kRightSide = 6750, kMajorTick = 160, kMinorTick = 80;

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

// A line of the text on the clicked row, in canvas units: where its pixels
// may lie, and whether a bar reaching it must end on it. One that runs
// across the row must; one that only reaches it (turns back or ends there)
// may have its pixels on the next row, and a curve drawn in styled pieces
// (a point code other than 0 and 16384) may leave the row white where it
// crosses, so a bar may pass either.
struct Line {
  double from, to;
  bool ends;
};

class LeverOnTickRows : public DiagramWindow {
protected:
  // The lines on the row: the frame's sides, and each stretch of a curve
  // within a pixel and a half of its middle, a pixel and a half wider on
  // each side (the curve is drawn through samples rounded to pixels).
  static std::vector<Line> linesOnRow(const BinaryText& text, double row, QPointF pixel) {
    std::vector<Line> lines{{kLeftSide, kLeftSide, true}, {kRightSide, kRightSide, true}};
    for (const TextCurve& curve : text.curves) {
      std::vector<QPointF> drawn;
      for (const QPointF& p : drawnLine(curve)) drawn.push_back(text.worldOf(p));
      const bool pieces =
          std::any_of(curve.codes.begin(), curve.codes.end(), [](int c) { return c != 0 && c != 16384; });
      for (const OnRow& on : onRow(drawn, row, 1.5 * pixel.y()))
        lines.push_back({on.from - 1.5 * pixel.x(), on.to + 1.5 * pixel.x(), on.across && !pieces});
    }
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.from < b.from; });
    return lines;
  }

  // The lines a bar from x may end on, towards the left (way -1) or the
  // right (1): each one it meets, nearest first, up to the first it must
  // end on.
  static std::vector<Line> reachable(const std::vector<Line>& lines, double x, int way) {
    std::vector<Line> met;
    for (const Line& l : lines)
      if (way < 0 ? l.to < x : l.from > x) met.push_back(l);
    if (way < 0) std::sort(met.begin(), met.end(), [](const Line& a, const Line& b) { return a.to > b.to; });
    const auto last = std::find_if(met.begin(), met.end(), [](const Line& l) { return l.ends; });
    if (last != met.end()) met.erase(last + 1, met.end());
    return met;
  }

  static bool shown(MainQORGUIFrm_CD* w, const Line& line) {
    return w->picCanvas->pixelAt(line.from, 0).x() >= 0 &&
           w->picCanvas->pixelAt(line.to, 0).x() < w->picCanvas->width();
  }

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
      double spaceFrom = kLeftSide;
      for (const Line& next : lines) {
        const double spaceTo = next.from, spaceStart = spaceFrom;
        spaceFrom = std::max(spaceFrom, next.to);
        const double from = std::max(spaceStart, kLeftSide + tick) + 2 * pixel.x();
        const double to = std::min(spaceTo, kRightSide - tick) - 2 * pixel.x();
        if (to < from) continue;
        const double tickEnd = side == kLeftSide ? kLeftSide + tick : kRightSide - tick;
        if (side && !(spaceStart <= tickEnd && tickEnd <= spaceTo)) continue;
        const double x = (from + to) / 2;
        const std::vector<Line> left = reachable(lines, x, -1), right = reachable(lines, x, 1);
        if (!std::all_of(left.begin(), left.end(), [&](const Line& l) { return shown(w, l); }) ||
            !std::all_of(right.begin(), right.end(), [&](const Line& l) { return shown(w, l); }))
          continue;
        expectBar(w, x, row, left, right);
        ++bars;
      }
    }
    return bars;
  }

  // A click at (x, row) gives a bar from one of the lines on the left to
  // one on the right, and the first Right key the shares of the point
  // between the ends.
  static void expectBar(MainQORGUIFrm_CD* w, double x, double row, const std::vector<Line>& left,
                        const std::vector<Line>& right) {
    SCOPED_TRACE(testing::Message() << "clicked at " << x << ", ends expected from " << left.front().to << " to "
                                    << left.back().from << " and from " << right.front().from << " to "
                                    << right.back().to);
    clickCanvas(w, {x, row});
    const std::optional<diagramwindow::LeverBar> bar = w->modes().lever.bar();
    ASSERT_TRUE(bar) << "no bar";
    const auto onOne = [](const std::vector<Line>& lines, double end) {
      return std::find_if(lines.begin(), lines.end(), [end](const Line& l) { return l.from <= end && end <= l.to; });
    };
    const auto l = onOne(left, bar->leftX), r = onOne(right, bar->rightX);
    EXPECT_TRUE(l != left.end()) << "the left end at " << bar->leftX;
    EXPECT_TRUE(r != right.end()) << "the right end at " << bar->rightX;
    if (l == left.end() || r == right.end()) return;

    key(w, Qt::Key_Right);
    const double point = w->modes().lever.point().x();
    if (!(l->to < point && point < r->from)) return;
    // The right share falls as either end moves right; read-outs have two places.
    const double most = (point - l->from) / (r->from - l->from) * 100, least = (point - l->to) / (r->to - l->to) * 100;
    const double rightShare = readOut(w, 1)[4].toDouble();
    EXPECT_TRUE(least - 0.005 <= rightShare && rightShare <= most + 0.005)
        << "Right% " << rightShare << ", not in " << least << ".." << most;
    EXPECT_NEAR(readOut(w, 1)[2].toDouble(), 100 - rightShare, 0.01) << "Left%";
  }

  static void leverOn(MainQORGUIFrm_CD* w) {
    if (!pressed(w, LeverRule)) press(w, LeverRule);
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
