/*
 * Implements the test drawing object and the helpers that the drawing tests share. The two caption
 * services record each call's arguments in captions and then append "{c" to the caption through
 * its reference. getNextXYAPI computes an offset along a segment. setAxes and setCorners write the
 * header numbers into both copies and then call startDrawing, first for the metafile target and
 * then for the screen. The free helpers build arrays indexed from 1 and picture boxes of fixed
 * world scales, and they read the arguments or details of logged GDI calls by name.
 */
#include "DrawingFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace drawtest {

void Drawing::DrawHxInfor(surface::Surface*, surface::Surface*, gdi::HDC, int16_t& posCase, float& x, float& y,
                          QString& caption, diagram::OutputTarget& outputMode, float& xStart, float& xEnd,
                          float& yStart, float& yEnd, int16_t& axisSet) {
  // A horizontal caption records all of its arguments, including the axis set the caller passes
  // in.
  captions.append({true, posCase, x, y, caption, outputMode, xStart, xEnd, yStart, yEnd, axisSet});
  caption += QStringLiteral("{c"); // as the label drawing does, through the reference
}

void Drawing::DrawVyInFor(surface::Surface*, surface::Surface*, gdi::HDC, int16_t& posCase, float& x, float& y,
                          QString& caption, diagram::OutputTarget& outputMode, float& xStart, float& xEnd) {
  // The vertical service has no y range or axis set, so the record holds 0, 0 and -1 in those
  // places.
  captions.append({false, posCase, x, y, caption, outputMode, xStart, xEnd, 0, 0, -1});
  caption += QStringLiteral("{c");
}

void Drawing::getNextXYAPI(float& d, float& base, float& x1, float& y1, float& x2, float& y2, int16_t& selector,
                           float& result) {
  // The result is base + d × (x2 − x1) / length for selector 1, or base + d × (y2 − y1) / length
  // for selector 0. From (0,0) to (300,400) with d = 100, base = 10 and selector 1, that is 10 +
  // 100 × 300 / 500 = 70.
  const double length = std::hypot(double(x2) - x1, double(y2) - y1);
  // Equal x or equal y ends give 0, as does any selector other than 0 or 1. Coincident ends have
  // x1 == x2, so this test runs before a division by a zero length could be used.
  if (x1 == x2 || y1 == y2 || (selector != 0 && selector != 1)) result = 0;
  else result = float(base + d * (selector == 1 ? x2 - x1 : y2 - y1) / length);
}

// topX is left as it was; only the other five header numbers are written, each into both the file
// and Tmp copies.
void Drawing::setAxes(float leftX, float rightX, float leftY, float rightY, float topY) {
  fileLeftX = fileLeftXTmp = leftX;
  fileRightX = fileRightXTmp = rightX;
  fileLeftY = fileLeftYTmp = leftY;
  fileRightY = fileRightYTmp = rightY;
  fileTopY = fileTopYTmp = topY;
  // startDrawing runs only after all the numbers are set, so the windows of both targets come from
  // the new values.
  startDrawing(diagram::OutputTarget::Metafile);
  startDrawing(diagram::OutputTarget::Screen);
}

// Also fills the _Orig copies, so code that reads the corners as read and code that reads the
// working copy both see these values.
void Drawing::setCorners(float leftX, float leftY, float rightX, float rightY, float topX, float topY) {
  fileLeftX = fileLeftXTmp = fileLeftX_Orig = leftX;
  fileLeftY = fileLeftYTmp = fileLeftY_Orig = leftY;
  fileRightX = fileRightXTmp = fileRightX_Orig = rightX;
  fileRightY = fileRightYTmp = fileRightY_Orig = rightY;
  fileTopX = fileTopXTmp = fileTopX_Orig = topX;
  fileTopY = fileTopYTmp = fileTopY_Orig = topY;
  startDrawing(diagram::OutputTarget::Metafile);
  startDrawing(diagram::OutputTarget::Screen);
}

void Drawing::setFrame(float startX, float endX, float startY, float endY) {
  myStartLTX = startX;
  myEndLTX = endX;
  myStartLTY = startY;
  myEndLTY = endY;
}

void Drawing::setBoxes(const QList<std::array<float, 4>>& boxes) {
  // Each array is sized 1..max(1, n), so an empty list still leaves arrays of one element.
  for (auto* a : {&boxX1Tmp, &boxY1Tmp, &boxX2Tmp, &boxY2Tmp}) a->ReDim(1, std::max<int>(1, boxes.size()));
  for (int k = 0; k < boxes.size(); ++k) {
    boxX1Tmp(k + 1) = boxes[k][0];
    boxY1Tmp(k + 1) = boxes[k][1];
    boxX2Tmp(k + 1) = boxes[k][2];
    boxY2Tmp(k + 1) = boxes[k][3];
  }
}

// An empty list gives an array declared 1..0, with no elements.
vb::VbArray<float> list(const QList<float>& values) {
  vb::VbArray<float> a(1, int(values.size()));
  for (int i = 0; i < values.size(); ++i) a(i + 1) = values[i];
  return a;
}

// The point dimension is sized from the first row, so rows must not be empty and every row needs
// that length.
vb::VbArray2<float> plane(const QList<QList<float>>& rows) {
  vb::VbArray2<float> a;
  a.ReDim(1, int(rows.size()), 1, int(rows[0].size()));
  for (int c = 0; c < rows.size(); ++c)
    for (int p = 0; p < rows[c].size(); ++p) a(c + 1, p + 1) = rows[c][p];
  return a;
}

namespace {
std::unique_ptr<surface::PictureBox> box(double worldWidth, double worldHeight) {
  auto b = std::make_unique<surface::PictureBox>();
  b->resize(600, 400);
  // The box is 600 by 400 pixels, and its world coordinates run from 0 to the given width and
  // height.
  b->Scale(0, 0, worldWidth, worldHeight);
  return b;
}
} // namespace

std::unique_ptr<surface::PictureBox> metafileCanvas() { return box(80000, 80000); }
std::unique_ptr<surface::PictureBox> screenCanvas() { return box(8000, 8000); }
// World units equal pixels here, so one plot unit is one pixel.
std::unique_ptr<surface::PictureBox> pixelBox() { return box(600, 400); }

QList<QList<double>> argsOf(const gdi::CallLog& log, const QString& name) {
  QList<QList<double>> out;
  for (const gdi::RecordedCall& c : log.named(name)) out.append(c.args);
  return out;
}

// A count that differs stops the check before any values are compared; otherwise each failing
// value names its call and position.
void expectNear(const QList<QList<double>>& actual, const QList<QList<double>>& expected, double tolerance) {
  ASSERT_EQ(actual.size(), expected.size());
  for (qsizetype k = 0; k < expected.size(); ++k) {
    ASSERT_EQ(actual[k].size(), expected[k].size()) << "call " << k;
    for (qsizetype v = 0; v < expected[k].size(); ++v)
      EXPECT_NEAR(actual[k][v], expected[k][v], tolerance) << "call " << k << " value " << v;
  }
}

QStringList detailsOf(const gdi::CallLog& log, const QString& name) {
  QStringList out;
  for (const gdi::RecordedCall& c : log.named(name)) out.append(c.detail);
  return out;
}

} // namespace drawtest
