#pragma once
// Ternary axes under test: the axis records a driver hands over, the targets
// the screen, a metafile export and a printout draw on, and the ternary demo
// diagrams read from their ".PD" sources.

#include "DrawingFixture.h"

#include <QPointF>
#include <QString>
#include <gtest/gtest.h>
#include <memory>

namespace drawtest {

// The X-axis and Y-axis records of a ternary diagram, as the drivers pass
// them by reference: a full triangle numbered every 10 along its base.
struct TernaryAxes {
  float HStartX = 0, HStopX = 100, xBigStep = 10, HAxisY = -5, HAxTicsPerLb = 1, HorAxLbX = 50;
  QString strHorLb = QStringLiteral("Wt %");
  float VStartY = 0, VStopY = 100, yBigStep = 10, VAxisX = 0, VAxTicsPerLb = 0, VorAxLbY = 50;
  float unusedCorners[6] = {};

  void dispatch(Drawing& d, surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, diagram::OutputTarget mode,
                int16_t zoom = 0);
  void full(Drawing& d, surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, diagram::OutputTarget mode);
  void baseLine(Drawing& d, surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, diagram::OutputTarget mode);
  void partial(Drawing& d, surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, diagram::OutputTarget mode,
               int16_t type, int16_t zoom = 0);
};

// A target whose plot units are square on its pixels: the 8000-unit world on
// 800 by 800 pixels.
std::unique_ptr<surface::PictureBox> squareCanvas();
// A metafile's reference canvas whose pixels are 2.95 high for 4 across:
// 80000 units on 800 by 590 pixels.
std::unique_ptr<surface::PictureBox> metafileReference();
// The diagram window's canvas (its 8000-unit world on pixels that are not
// square), and the same canvas scaled for a metafile export.
std::unique_ptr<surface::PictureBox> windowCanvas();
std::unique_ptr<surface::PictureBox> exportCanvas();

// The ternary frame the diagram window stores for its canvas.
void useWindowFrame(Drawing& d);

// A ternary diagram drawn on the square canvas with the window's ternary
// frame; what was drawn is read back from the Line and Print calls, in the
// diagram values of the window drawn.
class TernaryOnScreen : public testing::Test {
protected:
  TernaryOnScreen();

  const diagram::DiagramDrawing::CornerWindow& window() const;
  // The plot position of a point of the window, and the point (to a tenth) at a plot position.
  QPointF plot(double x, double y) const;
  QPointF value(double px, double py) const;
  // The x of the base ticks (two strokes up from the base).
  QList<double> baseTicks() const;
  // The points of the side ticks of side 1 (left) or 2 (right): a stroke of 140 across the triangle.
  QList<QPointF> sideTicks(int side) const;
  // The numbers written.
  QStringList numbers() const;
  // The width of a text on the canvas, unlogged.
  double textWidth(const QString& text);

  Drawing d;
  TernaryAxes axes;
  std::unique_ptr<surface::PictureBox> box = squareCanvas();
  gdi::CallLog log;
};

// count points from (x0, y0) on in steps of (dx, dy).
QList<QPointF> pointsAlong(double x0, double dx, double y0, double dy, int count);
// The point at distance past `to` on the line from `from`.
QPointF pointPast(QPointF from, QPointF to, double distance);

// The ternary demo diagrams by file and the shape each is meant to show.
struct TernaryDemo {
  const char* file;
  int16_t type;
};
extern const TernaryDemo kTernaryDemos[6];

// Reads a demo diagram (file name in the demo diagram folder) as a diagram
// opens, with the window's ternary frame; false when it does not read.
bool readDemo(Drawing& d, const QString& file);

// Starts a drawing on the target and draws the axes as the ternary driver
// does, with the axis records of the copy the target shows.
void drawDemoAxes(Drawing& d, surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, diagram::OutputTarget mode);

// Draws the axes of a demo diagram into a metafile at path.
void exportAxes(Drawing& d, surface::PictureBox* canvas, const QString& path);

} // namespace drawtest
