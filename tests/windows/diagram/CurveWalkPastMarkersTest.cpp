// Curve following along the demo curves that carry the glyphs of data
// points (nine curves of six figures): a glyph drawn on a curve is a mark
// on it, as a label written over it is, not a line, and the arrow keys walk
// past it along the curve, from one end to the other (or to where the curve
// leaves the canvas), both ways, mirrored and not, at 1x and 2x. Where the
// curves lie comes from the diagrams' texts (DrawnCurves). A screenshot of a
// walk past the glyphs is left in tests/windows.

#include "DiagramWindowFixture.h"
#include "DrawnCurves.h"

#include "support/TestSupport.h"

#include <QLabel>
#include <algorithm>
#include <cmath>
#include <vector>

using namespace windowtest;

namespace {

using enum diagramwindow::Button;

// A glyph is drawn over its point some pixels across: a curve passing that
// near its point at the window's default size carries it.
constexpr double kGlyphReach = 4;
// Where a curve meets another line its pixels and the other's are one: a
// walk starts and ends this many pixels from a curve's ends.
constexpr int kFromTheEnds = 12;
const QSize kDefaultCanvas(556, 539);

// A curve of a binary demo diagram that carries glyphs, as drawn.
struct Carrier {
  QString diagram;
  int curve; // from 1, in the text's order
  std::vector<QPointF> line;
};

// Every curve of the binary demo diagrams with a glyph of a curve of marked
// points (line-type bit 1024) within reach of it at the default size.
std::vector<Carrier> carriers() {
  std::vector<Carrier> found;
  for (const QString& name : binaryDemoDiagrams()) {
    const BinaryText text = readBinaryText(name);
    const auto inPixels = [&](QPointF value) {
      const QPointF world = text.worldOf(value);
      return QPointF(world.x() * kDefaultCanvas.width() / 8000, world.y() * kDefaultCanvas.height() / 8000);
    };
    std::vector<QPointF> glyphs;
    for (const TextCurve& c : text.curves)
      if ((c.lineType & 1024) != 0)
        for (const QPointF& p : c.points) glyphs.push_back(inPixels(p));
    for (size_t k = 0; k < text.curves.size(); ++k) {
      const std::vector<QPointF> drawn = drawnLine(text.curves[k]);
      if (drawn.empty()) continue;
      std::vector<QPointF> pixels, world;
      for (const QPointF& p : drawn) pixels.push_back(inPixels(p)), world.push_back(text.worldOf(p));
      if (std::any_of(glyphs.begin(), glyphs.end(),
                      [&](QPointF g) { return distanceToPolyline(g, pixels) < kGlyphReach; }))
        found.push_back({name, int(k) + 1, world});
    }
  }
  return found;
}

class CurveWalkPastMarkers : public DiagramWindow {
protected:
  // The curve as the canvas shows it, in its pixels, mirrored or not.
  static std::vector<QPointF> inPixels(MainQORGUIFrm_CD* w, const std::vector<QPointF>& world, bool mirrored) {
    std::vector<QPointF> pixels;
    for (const QPointF& p : world)
      pixels.push_back(w->picCanvas->toPixels(mirrored ? QPointF(8000 - p.x(), p.y()) : p));
    return pixels;
  }
  static bool inside(MainQORGUIFrm_CD* w, QPointF pixel, double margin) {
    return pixel.x() >= margin && pixel.y() >= margin && pixel.x() <= w->picCanvas->width() - 1 - margin &&
           pixel.y() <= w->picCanvas->height() - 1 - margin;
  }
  // The curve's samples every half pixel along it, in its pixels.
  static std::vector<QPointF> along(const std::vector<QPointF>& line) {
    std::vector<QPointF> points;
    for (size_t k = 1; k < line.size(); ++k) {
      const QPointF d = line[k] - line[k - 1];
      const int steps = std::max(1, int(std::ceil(std::hypot(d.x(), d.y()) * 2)));
      for (int s = 0; s < steps; ++s) points.push_back(line[k - 1] + d * (double(s) / steps));
    }
    points.push_back(line.back());
    return points;
  }

  // A walk along the stretch of the curve the canvas shows, from its start
  // to its end, as a user walks it: a click on the curve some pixels in from
  // the start finds it, and the arrow key that points the way the curve goes
  // on moves the marker to a pixel on the curve, press by press; where a
  // press goes back along the curve or does not move, the user takes the
  // key of the other axis (Up on a steep rise). A walk that neither key
  // moves on has stopped.
  void expectWalk(MainQORGUIFrm_CD* w, const std::vector<QPointF>& curve) {
    std::vector<QPointF> shown;
    for (const QPointF& p : along(curve))
      if (inside(w, p, 2)) shown.push_back(p);
      else if (!shown.empty()) break;
    ASSERT_GT(shown.size(), size_t(8 * kFromTheEnds)) << "too little of the curve shown";
    const QPointF start = shown[2 * kFromTheEnds], end = shown.back();
    SCOPED_TRACE(testing::Message() << "from " << start.x() << "," << start.y() << " to " << end.x() << "," << end.y());
    if (pressed(w, CurveFollow)) press(w, CurveFollow); // off and on: a new walk
    press(w, CurveFollow);
    const QPoint click = start.toPoint();
    sendMouse(w->picCanvas, QEvent::MouseButtonPress, click, Qt::LeftButton);
    sendMouse(w->picCanvas, QEvent::MouseButtonRelease, click, Qt::LeftButton);
    ASSERT_TRUE(w->crossIco->isVisible()) << "the click found no curve";
    const auto marker = [w] { return w->picCanvas->toPixels(w->modes().follow.point()); };
    ASSERT_LE(distanceToPolyline(marker(), curve), 2.0) << "the click found another line";
    // How far along the curve the marker has come: the nearest sample ahead.
    size_t reached = 2 * kFromTheEnds;
    const auto progress = [&](QPointF at) {
      const auto distance = [at](QPointF p) { return std::hypot(p.x() - at.x(), p.y() - at.y()); };
      size_t nearest = reached;
      for (size_t i = reached; i < std::min(shown.size(), reached + 12); ++i)
        if (distance(shown[i]) < distance(shown[nearest])) nearest = i;
      return nearest;
    };
    bool acrossKeys = true, stalled = false;
    int keptFor = 1;
    for (int k = 1;; ++k) {
      const QPointF at = marker();
      if (std::hypot(at.x() - end.x(), at.y() - end.y()) <= kFromTheEnds / 2.0) break;
      ASSERT_LE(k, int(shown.size())) << "the walk never came to the end, at " << at.x() << "," << at.y();
      const QPointF way = shown[std::min(reached + 8, shown.size() - 1)] - at;
      if (k == 1) acrossKeys = std::abs(way.x()) >= std::abs(way.y());
      key(w, acrossKeys ? (way.x() > 0 ? Qt::Key_Right : Qt::Key_Left) : (way.y() < 0 ? Qt::Key_Up : Qt::Key_Down));
      const QPointF to = marker();
      ASSERT_LE(distanceToPolyline(to, curve), 2.0) << "off the curve at " << to.x() << "," << to.y();
      // A key that does not move the marker is given up for the other at
      // once; one that moved it back along the curve, the second time,
      // so that the other is pressed at least twice.
      const size_t now = progress(to);
      if (to == at) {
        ASSERT_FALSE(stalled) << "the walk stopped at " << at.x() << "," << at.y() << " after " << k - 1 << " presses";
        stalled = true, acrossKeys = !acrossKeys, keptFor = 0;
      } else if (stalled = false; now > reached) {
        keptFor = 0;
      } else if (++keptFor > 1) {
        acrossKeys = !acrossKeys, keptFor = 0;
      }
      reached = std::max(reached, now);
    }
  }
};

TEST_F(CurveWalkPastMarkers, TheKeysWalkEveryMarkedCurveFromEndToEnd) {
  QString opened;
  MainQORGUIFrm_CD* w = nullptr;
  const std::vector<Carrier> marked = carriers();
  ASSERT_EQ(marked.size(), 9u) << "the curves that carry glyphs";
  for (const Carrier& c : marked) {
    SCOPED_TRACE(testing::Message() << c.diagram.toStdString() << " curve " << c.curve);
    if (c.diagram != opened) {
      if (w) outer(w)->close(), settle();
      const QStringList parts = c.diagram.split(QLatin1Char('-'));
      w = open(parts[0], parts[1], parts[2], parts[2]);
      ASSERT_TRUE(w);
      sizeCanvas(w, kDefaultCanvas);
      opened = c.diagram;
    }
    for (const bool mirrored : {false, true}) {
      SCOPED_TRACE(mirrored ? "mirrored" : "as read");
      if (pressed(w, Mirror) != mirrored) press(w, Mirror);
      for (const int level : {0, 1}) {
        SCOPED_TRACE(diagramwindow::zoomLabel(level).toStdString());
        if (level == 1) {
          // The view about the middle of the curve.
          const QPointF middle = c.line[c.line.size() / 2];
          const QPointF centre = mirrored ? QPointF(8000 - middle.x(), middle.y()) : middle;
          press(w, ZoomIn);
          dragBox(w, centre - QPointF(300, 300), centre + QPointF(300, 300));
          ASSERT_EQ(zoomLabel(w), "2x");
        }
        std::vector<QPointF> curve = inPixels(w, c.line, mirrored);
        for (const bool backwards : {false, true}) {
          SCOPED_TRACE(backwards ? "from the last point" : "from the first point");
          if (backwards) std::reverse(curve.begin(), curve.end());
          expectWalk(w, curve);
          if (c.diagram == "03-00302-A" && c.curve == 1 && !mirrored && level == 0 && !backwards)
            saveScreenshot(*outer(w), "curve-following-past-markers");
        }
        if (level == 1) press(w, ZoomOut);
      }
    }
  }
  if (w) outer(w)->close(), settle();
}

} // namespace
