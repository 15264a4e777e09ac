/*
 * Holds the helpers the ternary tests share. TernaryAxes forwards its axis records to the
 * Drawing's ternary axis drawers, and the canvas factories size the targets they draw on.
 * TernaryOnScreen maps between diagram values and plot units through the Working window and the
 * drawn frame, and reads ticks and numbers back out of its call log. readDemo opens a demo diagram
 * as a diagram opens, and drawDemoAxes then draws its axes: the screen uses the Tmp records and
 * the other targets the plain ones.
 */
#include "TernaryFixture.h"
#include "support/TestSupport.h"

#include <cmath>

namespace drawtest {

// The six corner arguments are bound to unusedCorners, a zeroed array of the fixture, not to the
// drawing's corner fields.
void TernaryAxes::dispatch(Drawing& d, surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC,
                           diagram::OutputTarget mode, int16_t zoom) {
  float* c = unusedCorners;
  d.drawTernaryXYAxis(ob1, ob2, zoom, mmDC, mode, HStartX, HStopX, xBigStep, HAxisY, HAxTicsPerLb, HorAxLbX,
                      strHorLb, VStartY, VStopY, yBigStep, VAxisX, VAxTicsPerLb, VorAxLbY, c[0], c[1], c[2], c[3],
                      c[4], c[5]);
}

void TernaryAxes::full(Drawing& d, surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC,
                       diagram::OutputTarget mode) {
  d.DrawTTXYaxis(ob1, ob2, mmDC, mode, HStartX, HStopX, xBigStep, HAxisY, HAxTicsPerLb, HorAxLbX, strHorLb, VStartY,
                 VStopY, yBigStep, VAxisX, VAxTicsPerLb, VorAxLbY);
}

// Only the horizontal axis record goes to drawTTXYaxisForSpecial.
void TernaryAxes::baseLine(Drawing& d, surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC,
                           diagram::OutputTarget mode) {
  d.drawTTXYaxisForSpecial(ob1, ob2, mmDC, mode, HStartX, HStopX, xBigStep, HAxisY, HAxTicsPerLb, HorAxLbX,
                           strHorLb);
}

// The shape code and the zoom are passed straight through, so a test can pick the partial drawing
// without classifying first.
void TernaryAxes::partial(Drawing& d, surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC,
                          diagram::OutputTarget mode, int16_t type, int16_t zoom) {
  d.drawTTXYaxisFor234(ob1, ob2, mmDC, mode, HStartX, HStopX, xBigStep, HAxisY, HAxTicsPerLb, HorAxLbX, strHorLb,
                       VStartY, VStopY, yBigStep, VAxisX, VAxTicsPerLb, VorAxLbY, type, zoom);
}

namespace {
// Scales 0..world onto both pixel sizes, so units per pixel differ when width and height differ.
// For example, the window canvas gets 8000/620 ≈ 12.9 across and 8000/540 ≈ 14.8 down.
std::unique_ptr<surface::PictureBox> box(int width, int height, double world) {
  auto b = std::make_unique<surface::PictureBox>();
  b->resize(width, height);
  b->Scale(0, 0, world, world);
  return b;
}
} // namespace

std::unique_ptr<surface::PictureBox> squareCanvas() { return box(800, 800, 8000); }
std::unique_ptr<surface::PictureBox> metafileReference() { return box(800, 590, 80000); }
std::unique_ptr<surface::PictureBox> windowCanvas() { return box(620, 540, 8000); }
std::unique_ptr<surface::PictureBox> exportCanvas() { return box(620, 540, 80000); }

// The frame comes to about 1009.3 for myStartTX, 6396.4 for myStartTY and 1119.4 for myEndTY, a
// height of about 5277 units.
void useWindowFrame(Drawing& d) {
  d.myStartTX = 68630.0f / 68;
  d.myStartTY = 89550.0f / 14;
  d.myEndTY = 89550.0f / 80;
}

// Setting the frame and logging from construction onward records every call that a test's drawing
// makes.
TernaryOnScreen::TernaryOnScreen() {
  useWindowFrame(d);
  box->setCallLog(&log);
}

const diagram::DiagramDrawing::CornerWindow& TernaryOnScreen::window() const {
  return d.drawnWindow(diagram::DiagramDrawing::AxisCopy::Working);
}

// Linear in both axes: x runs from leftX..rightX onto myStartLTX..myEndLTX, and y rises from
// leftY..topY onto myStartLTY..myEndLTY, since plot y grows downward. For a 0..100 window, x = 50
// lands midway along the base.
QPointF TernaryOnScreen::plot(double x, double y) const {
  const auto& w = window();
  return {d.myStartLTX + (x - w.leftX) / (w.rightX - w.leftX) * (d.myEndLTX - d.myStartLTX),
          d.myStartLTY - (y - w.leftY) / (w.topY - w.leftY) * (d.myStartLTY - d.myEndLTY)};
}

QPointF TernaryOnScreen::value(double px, double py) const {
  const auto& w = window();
  const double x = w.leftX + (px - d.myStartLTX) / (d.myEndLTX - d.myStartLTX) * (w.rightX - w.leftX);
  const double y = w.leftY + (d.myStartLTY - py) / (d.myStartLTY - d.myEndLTY) * (w.topY - w.leftY);
  // Rounding to a tenth lets read-back points compare exactly with lists such as 10, 20, 30; for
  // example, 29.97 becomes 30.0.
  return {std::round(x * 10) / 10, std::round(y * 10) / 10};
}

namespace {
bool near(double a, double b) { return std::fabs(a - b) < 0.01; }
} // namespace

// A base tick is a stroke that starts on the base, ends 160 units higher and 80 units further
// left. The tick's value is the x of that start.
QList<double> TernaryOnScreen::baseTicks() const {
  QList<double> at;
  for (const auto& l : argsOf(log, QStringLiteral("Line")))
    if (near(l[1], d.myStartLTY) && near(l[3], d.myStartLTY - 160) && near(l[2], l[0] - 80))
      at << value(l[0], l[1]).x();
  return at;
}

QList<QPointF> TernaryOnScreen::sideTicks(int side) const {
  QList<QPointF> at;
  for (const auto& l : argsOf(log, QStringLiteral("Line")))
    if (l[1] == l[3] && near(l[2] - l[0], side == 1 ? 140 : -140)) at << value(l[0], l[1]);
  return at;
}

QStringList TernaryOnScreen::numbers() const { return detailsOf(log, QStringLiteral("Print")); }

// Logging is off while measuring so the measurement's own calls do not appear among the drawing's
// calls, then it is turned back on.
double TernaryOnScreen::textWidth(const QString& text) {
  box->setCallLog(nullptr);
  const double width = box->TextWidth(text);
  box->setCallLog(&log);
  return width;
}

QList<QPointF> pointsAlong(double x0, double dx, double y0, double dy, int count) {
  QList<QPointF> out;
  for (int k = 0; k < count; ++k) out << QPointF(x0 + k * dx, y0 + k * dy);
  return out;
}

// Extends the from→to direction by distance past to; a negative distance goes back toward from.
// For example, from (0,0) to (3,4) with distance 5 gives (6,8).
QPointF pointPast(QPointF from, QPointF to, double distance) {
  const QPointF dir = to - from;
  return to + dir * (distance / std::hypot(dir.x(), dir.y()));
}

// Two of the six demos show the full triangle, so type 1 appears twice.
const TernaryDemo kTernaryDemos[6] = {
    {"02-00201-A.PD", 1}, // the full triangle
    {"02-00201-B.PD", 2}, // a triangle at the left corner
    {"02-00203-A.PD", 3}, // a triangle at the right corner
    {"02-00202-A.PD", 4}, // a band along the base
    {"02-00204-A.PD", 1}, // the full triangle
    {"02-00205-A.PD", 5}, // a window inside the triangle
};

// After reading, the base numbering starts from HAxStartXTmp and counts upward (gSignV 1), and the
// window's frame is applied last.
bool readDemo(Drawing& d, const QString& file) {
  if (!d.ReadFileFromDrive(testsupport::sourcePath(QStringLiteral("data/demo/diagrams/") + file))) return false;
  // The numbering of the base as the opening of a diagram sets it.
  d.gSwitchV = d.HAxStartXTmp;
  d.gSignV = 1;
  useWindowFrame(d);
  return true;
}

// startDrawing comes first. Both branches draw unzoomed (zoom 0), and only the Screen target takes
// the Tmp records and Tmp corners.
void drawDemoAxes(Drawing& d, surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, diagram::OutputTarget mode) {
  d.startDrawing(mode);
  int16_t zoom = 0;
  if (mode == diagram::OutputTarget::Screen)
    d.drawTernaryXYAxis(ob1, ob2, zoom, mmDC, mode, d.HAxStartXTmp, d.HAxEndXTmp, d.HAxTicSpTmp, d.HAxisYTmp,
                        d.HAxTicsPerLbTmp, d.HorAxLbXTmp, d.strHorLbTmp, d.VAxStartYTmp, d.VAxEndYTmp, d.VAxTicSpTmp,
                        d.VAxisXTmp, d.VAxTicsPerLbTmp, d.VorAxLbYTmp, d.fileLeftXTmp, d.fileLeftYTmp,
                        d.fileRightXTmp, d.fileRightYTmp, d.fileTopXTmp, d.fileTopYTmp);
  else
    d.drawTernaryXYAxis(ob1, ob2, zoom, mmDC, mode, d.HAxStartX, d.HAxEndX, d.HAxTicSp, d.HAxisY, d.HAxTicsPerLb,
                        d.HorAxLbX, d.strHorLb, d.VAxStartY, d.VAxEndY, d.VAxTicSp, d.VAxisX, d.VAxTicsPerLb,
                        d.VorAxLbY, d.fileLeftX, d.fileLeftY, d.fileRightX, d.fileRightY, d.fileTopX, d.fileTopY);
}

// The metafile handle is created for this path and canvas and is deleted only after the axes are
// drawn into it.
void exportAxes(Drawing& d, surface::PictureBox* canvas, const QString& path) {
  const gdi::HDC dc = d.createWMFObject(path, canvas);
  drawDemoAxes(d, canvas, canvas, dc, diagram::OutputTarget::Metafile);
  d.deleteWMFObject(dc);
}

} // namespace drawtest
