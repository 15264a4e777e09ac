// Curve following at the window sizes and zoom levels a user has, on
// CaO-SiO2 (01-00102-A) and CaO-Al2O3-SiO2 (02-00201-A): a click a few
// pixels beside a curve finds that curve, and the arrow keys walk along it
// from pixel to pixel, whatever a pixel measures in canvas units (from 15
// units at the default size at 1x down to 1.5 on a 1700 pixel canvas at
// 4x). Where the curves lie comes from the diagrams' texts (DrawnCurves);
// which pixels were drawn from the window's picture of the diagram.
// Screenshots of the walk are left in tests/windows.

#include "DiagramWindowFixture.h"
#include "DrawnCurves.h"

#include "platform/gdi/GdiTypes.h"

#include <QImage>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace windowtest;

namespace {

using enum diagramwindow::Button;

// A stretch of a curve, clear of other lines and labels, clicked beside on
// rows from one height of the text to another and walked with a key.
struct Stretch {
  const char* name;
  const char* volume;
  const char* figure;
  bool ternary;
  std::vector<QPointF> curve; // as drawn, in the text's values
  double from, to;            // the rows, in the text's y (°C, or the height in the triangle)
  bool rightSide;             // which crossing of a row is the stretch's, where the curve crosses it twice
  Qt::Key key;                // the key that walks along it
};

// The ternary's curves from (88.7, 22.6) to (60.45, 47.9) and from (41, 42)
// to (45.75, 62), in the plane of its triangle (0,0), (100,0), (50,100).
const std::vector<QPointF> kTernaryShallow =
    drawnCurve({{88.7, 22.6}, {82.759, 27.994}, {75, 35}, {66.869, 42.225}, {60.45, 47.9}});
const std::vector<QPointF> kTernarySteep =
    drawnCurve({{41, 42}, {42.109, 46.375}, {43.5, 52}, {44.781, 57.625}, {45.75, 62}});

// (Made when first asked for: the curves they copy are made with the tests'
// other statics, in no order.)
const std::vector<Stretch>& stretches() {
  static const std::vector<Stretch> all{
      {"CaO-SiO2 liquidus, Up", "01", "00102", false, kCaoSio2Liquidus, 1500, 1600, false, Qt::Key_Up},
      {"CaO-SiO2 dome's right side, Right", "01", "00102", false, kCaoSio2Dome, 1905, 1985, true, Qt::Key_Right},
      {"CaO-Al2O3-SiO2 boundary, Right", "02", "00201", true, kTernaryShallow, 29, 32, false, Qt::Key_Right},
      {"CaO-Al2O3-SiO2 boundary, Up", "02", "00201", true, kTernarySteep, 54, 58.5, false, Qt::Key_Up},
  };
  return all;
}

class CurveFollowOnEveryCanvas : public DiagramWindow {
protected:
  // The world point of a value of the text: over a binary's axes, or in a
  // ternary's triangle as its frame is drawn now.
  static QPointF worldOf(MainQORGUIFrm_CD* w, const Stretch& s, QPointF value) {
    if (!s.ternary) return worldOfValue(w, value.x(), value.y());
    const diagram::userPen_CD& pen = *w->myPen;
    return {pen.myStartLTX + value.x() / 100 * (pen.myEndLTX - pen.myStartLTX),
            pen.myStartLTY + value.y() / 100 * (pen.myEndLTY - pen.myStartLTY)};
  }

  // Whether the window drew a line on a pixel of its picture.
  static bool drawnLine(MainQORGUIFrm_CD* w, const QImage& picture, QPoint pixel) {
    if (!picture.rect().contains(pixel)) return false;
    const int32_t colour = int32_t(gdi::fromQRgb(picture.pixel(pixel)));
    return std::find(w->lineColours.begin(), w->lineColours.end(), colour) != w->lineColours.end();
  }

  // The drawn pixel on a pixel's row nearest to it, no further than `reach` pixels.
  static std::optional<QPoint> nearestOnRow(MainQORGUIFrm_CD* w, const QImage& picture, QPoint from, int reach) {
    for (int d = 0; d <= reach; ++d)
      for (const int x : {from.x() - d, from.x() + d})
        if (drawnLine(w, picture, {x, from.y()})) return QPoint(x, from.y());
    return std::nullopt;
  }

  // The curve as drawn, in device pixel positions.
  static std::vector<QPointF> curveInPixels(MainQORGUIFrm_CD* w, const Stretch& s) {
    std::vector<QPointF> pixels;
    for (const QPointF& value : s.curve) pixels.push_back(w->picCanvas->toPixels(worldOf(w, s, value)));
    return pixels;
  }

  // The stretch shown at a size and zoom level: the zoom boxes are
  // centred on its middle.
  MainQORGUIFrm_CD* show(const Stretch& s, QSize canvas, int level) {
    MainQORGUIFrm_CD* w = open(s.volume, s.figure, "A,B", "A");
    sizeCanvas(w, canvas);
    for (int l = 0; l < level; ++l) {
      const double middle = (s.from + s.to) / 2;
      const auto cross = crossings(s.curve, middle);
      const QPointF centre = worldOf(w, s, {s.rightSide ? cross.back().x : cross.front().x, middle});
      press(w, ZoomIn);
      dragBox(w, centre - QPointF(300, 300), centre + QPointF(300, 300));
    }
    EXPECT_EQ(zoomLabel(w), diagramwindow::zoomLabel(level));
    press(w, CurveFollow);
    return w;
  }

  // A click `offset` pixels beside the curve on a row finds a drawn line no
  // further from the click than the curve on the click's own row (the
  // search goes round the click at one distance across and up, a pixel
  // give or take), and that line is the curve.
  void expectClickFindsTheCurve(MainQORGUIFrm_CD* w, const QImage& picture, const Stretch& s, QPoint click) {
    press(w, CurveFollow); // off and on: the marker goes
    press(w, CurveFollow);
    const std::optional<QPoint> onRow = nearestOnRow(w, picture, click, 8);
    ASSERT_TRUE(onRow) << "the curve beside the click at " << click.x() << "," << click.y();
    sendMouse(w->picCanvas, QEvent::MouseButtonPress, click, Qt::LeftButton);
    sendMouse(w->picCanvas, QEvent::MouseButtonRelease, click, Qt::LeftButton);
    ASSERT_TRUE(w->crossIco->isVisible()) << "nothing found from " << click.x() << "," << click.y();
    const QPointF found = w->modes().follow.point(), clicked = w->picCanvas->fromPixels(QPointF(click));
    const QPoint foundPixel = w->picCanvas->pixelAt(found.x(), found.y());
    EXPECT_TRUE(drawnLine(w, picture, foundPixel)) << "on no drawn line";
    const QPointF pixel = pixelSize(w);
    const double reach = std::abs(onRow->x() - click.x()) * pixel.x() + std::max(pixel.x(), pixel.y());
    EXPECT_LE(std::max(std::abs(found.x() - clicked.x()), std::abs(found.y() - clicked.y())), reach)
        << "from " << click.x() << "," << click.y() << " to " << foundPixel.x() << "," << foundPixel.y()
        << ", the curve on the row at " << onRow->x();
    EXPECT_LE(distanceToPolyline(w->picCanvas->toPixels(found), curveInPixels(w, s)), 2.0) << "not the curve";
  }

  // From the point found, each press of the stretch's key moves the marker
  // to a drawn pixel touching the one before, on the curve, and the walk
  // goes the key's way.
  void expectWalkAlongTheCurve(MainQORGUIFrm_CD* w, const QImage& picture, const Stretch& s, int presses) {
    const std::vector<QPointF> curve = curveInPixels(w, s);
    const auto pixelOfPoint = [w] {
      const QPointF p = w->modes().follow.point();
      return w->picCanvas->pixelAt(p.x(), p.y());
    };
    const QPoint start = pixelOfPoint();
    for (int k = 1; k <= presses; ++k) {
      SCOPED_TRACE(testing::Message() << "press " << k);
      const QPointF before = w->modes().follow.point();
      const QPoint from = pixelOfPoint();
      key(w, s.key);
      ASSERT_NE(w->modes().follow.point(), before) << "the walk stopped at " << from.x() << "," << from.y();
      const QPoint to = pixelOfPoint();
      EXPECT_LE(std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())), 1)
          << "from " << from.x() << "," << from.y() << " to " << to.x() << "," << to.y();
      ASSERT_TRUE(drawnLine(w, picture, to)) << "off the drawn line at " << to.x() << "," << to.y();
      ASSERT_LE(distanceToPolyline(w->picCanvas->toPixels(w->modes().follow.point()), curve), 2.0) << "off the curve";
    }
    const QPoint moved = pixelOfPoint() - start;
    const int along = s.key == Qt::Key_Up ? -moved.y() : s.key == Qt::Key_Left ? -moved.x() : moved.x();
    EXPECT_GE(along, presses / 2) << "the walk's way";
  }
};

// Each stretch on rows a few pixels apart, clicked 3 pixels either side of
// the curve, and walked 8 presses from each point found.
TEST_F(CurveFollowOnEveryCanvas, AClickBesideACurveFindsItAndTheKeysWalkAlongIt) {
  frame->resize(1920, 1300);
  const QSize canvases[] = {{556, 539}, {800, 650}, {1100, 850}, {1400, 900}, {1700, 1000}};
  constexpr int kRows = 8, kPresses = 8;
  for (const Stretch& s : stretches())
    for (const QSize canvas : canvases)
      for (int level = 0; level <= diagramwindow::kDeepestZoom; ++level) {
        SCOPED_TRACE(QStringLiteral("%1 on %2x%3 at %4")
                         .arg(s.name)
                         .arg(canvas.width())
                         .arg(canvas.height())
                         .arg(diagramwindow::zoomLabel(level))
                         .toStdString());
        MainQORGUIFrm_CD* w = show(s, canvas, level);
        const QImage picture = w->picCanvas->Image();
        for (int row = 0; row < kRows; ++row) {
          const double y = s.from + (s.to - s.from) * row / (kRows - 1);
          SCOPED_TRACE(y);
          const auto cross = crossings(s.curve, y);
          const QPointF world = worldOf(w, s, {s.rightSide ? cross.back().x : cross.front().x, y});
          const QPoint onCurve = w->picCanvas->pixelAt(world.x(), world.y());
          for (const int offset : {3, -3}) {
            SCOPED_TRACE(offset);
            expectClickFindsTheCurve(w, picture, s, onCurve + QPoint(offset, 0));
            if (w->crossIco->isVisible()) expectWalkAlongTheCurve(w, picture, s, kPresses);
          }
        }
        if (canvas.width() == 1700 && level == diagramwindow::kDeepestZoom)
          saveScreenshot(*outer(w), QStringLiteral("curve-following-1700-4x-%1").arg(&s - stretches().data()));
        outer(w)->close();
        settle();
      }
}

} // namespace
