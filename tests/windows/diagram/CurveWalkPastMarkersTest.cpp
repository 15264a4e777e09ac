// Curve following along the demo curves that carry the glyphs of data
// points (nine curves of six figures): a glyph drawn on a curve is a mark
// on it, as a label written over it is, not a line, and the arrow keys walk
// past it along the curve, from one end to the other (or to where the curve
// leaves the canvas), both ways, mirrored and not, at 1x and 2x. Where the
// curves lie comes from the diagrams' texts (DrawnCurves). A screenshot of a
// walk past the glyphs is left in tests/windows.

#include "CurveWalks.h"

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

class CurveWalkPastMarkers : public CurveWalks {};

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
