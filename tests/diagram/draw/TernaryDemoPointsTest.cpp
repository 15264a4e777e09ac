// The curves of the ternary demo diagrams stay inside what each diagram
// shows: the composition triangle, and within it the part its corners name.

#include "TernaryFixture.h"

#include <gtest/gtest.h>

using drawtest::Drawing;
using drawtest::kTernaryDemos;

namespace {

// Whether (x, y) lies in the triangle a, b, c (counter-clockwise, as the
// corners left, right, top are), its sides included.
bool inTriangle(QPointF a, QPointF b, QPointF c, double x, double y) {
  auto side = [&](QPointF p, QPointF q) { return (q.x() - p.x()) * (y - p.y()) - (q.y() - p.y()) * (x - p.x()); };
  constexpr double onTheSide = -1e-3;
  return side(a, b) >= onTheSide && side(b, c) >= onTheSide && side(c, a) >= onTheSide;
}

TEST(TernaryDemoPoints, EveryCurvePointLiesInThePartOfTheTriangleShown) {
  for (const auto& demo : kTernaryDemos) {
    SCOPED_TRACE(demo.file);
    Drawing d;
    ASSERT_TRUE(drawtest::readDemo(d, demo.file));
    ASSERT_EQ(d.checkTDType(), demo.type);
    const float lx = d.fileLeftX_Orig, ly = d.fileLeftY_Orig, rx = d.fileRightX_Orig, tx = d.fileTopX_Orig,
                ty = d.fileTopY_Orig;
    auto shown = [&](double x, double y) {
      if (!inTriangle({0, 0}, {100, 0}, {50, 100}, x, y)) return false;
      switch (demo.type) {
      case 2:
      case 3: return inTriangle({lx, ly}, {rx, ly}, {tx, ty}, x, y); // a corner
      case 4: return y <= ty;                                        // a band along the base
      case 5: return x >= lx && x <= rx && y >= ly && y <= ty;       // a window
      default: return true;                                          // the whole triangle
      }
    };
    for (int c = 1; c <= d.numCurves; ++c)
      for (int p = 1; p <= d.numPoints(c); ++p)
        EXPECT_TRUE(shown(d.pointX(c, p), d.pointY(c, p)))
            << "curve " << c << " point " << p << " (" << d.pointX(c, p) << ", " << d.pointY(c, p) << ")";
  }
}

} // namespace
