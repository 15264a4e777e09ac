#include "diagram/model/SetTransforms.h"

#include "diagram/model/PenTrap.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

#include <cmath>
#include <utility>

namespace diagram {
namespace {

// The three shares of a ternary position in the sheared coordinates of the
// model: left a, right b, top c.
struct Shares {
  float a, b, c;
};
Shares sharesOf(float x, float y) {
  const float a = 100.0f - x - y * 0.5f;
  const float b = x - y * 0.5f;
  const float c = std::fabs(100.0f - (b + a));
  return {a, b, c};
}

// Where a position goes when two corners are exchanged (choices 0 to 2).
void rotate(float& x, float& y, int16_t choice) {
  const Shares s = sharesOf(x, y);
  switch (choice) {
  case 0: x = (100.0f - s.b + s.a) * 0.5f; break;
  case 1:
    x = (100.0f - s.c + s.b) * 0.5f;
    y = 100.0f - s.c - s.b;
    break;
  case 2:
    x = (s.c + 100.0f - s.a) * 0.5f;
    y = 100.0f - s.c - s.a;
    break;
  default: break;
  }
}

// A corner name put at the bottom is written from its corner to the left
// ("}}" in front); one taken to the top loses it. Each fails in its own trap.
QString catDoubleBrace(const QString& s) {
  QString result;
  vb::trap(penTrap(QStringLiteral("catDoubleBrace")), [&] { result = QStringLiteral("}}") + s; });
  return result;
}

QString dropFirstTwoChars(const QString& s) {
  QString result;
  vb::trap(penTrap(QStringLiteral("dropFirstTwoChars")), [&] { result = vb::Right(s, int(s.size()) - 2); });
  return result;
}

// The corner names' texts for the order (label 1 the top, 2 the left, 3
// the right corner).
void exchangeCornerNames(const DiagramSet& s, const DiagramSet& asRead, int16_t choice) {
  switch (choice) {
  case 0: std::swap(s.strMess(2), s.strMess(3)); break;
  case 1:
  case 2: {
    const int bottom = choice == 1 ? 2 : 3;
    const QString t = dropFirstTwoChars(s.strMess(bottom));
    s.strMess(bottom) = catDoubleBrace(s.strMess(1));
    s.strMess(1) = t;
    break;
  }
  case 3:
    for (int k = 1; k <= 3; ++k) s.strMess(k) = asRead.strMess(k);
    break;
  default: break;
  }
}

} // namespace

float molWt(float value, float L, float R, int16_t direction) {
  const double v = value;
  if (direction == 0) return vb::CSng(vb::Divide(100.0 * R * v, R * v + L * (100.0 - v)));
  return vb::CSng(vb::Divide(100.0 * L * v, L * v + R * (100.0 - v)));
}

void mirrorSet(const DiagramSet& s, float sum) {
  for (int c = 1; c <= s.numCurves; ++c)
    for (int p = 1; p <= s.numPoints(c); ++p) s.pointX(c, p) = sum - s.pointX(c, p);
  for (int i = 1; i <= s.numMess; ++i) {
    s.messX1(i) = sum - s.messX1(i);
    if (s.messX2(i) != 0) s.messX2(i) = sum - s.messX2(i); // no second anchor stays none
  }
  for (int k = 1; k <= s.numBox; ++k) {
    s.boxX1(k) = sum - s.boxX1(k);
    s.boxX2(k) = sum - s.boxX2(k);
  }
}

void convertBinarySet(const DiagramSet& s, float L, float R, int16_t direction) {
  if (L == 0 || R == 0) return;
  // Everything is converted into copies first, so a failure part way
  // leaves the copy as it was. An empty part is skipped.
  vb::VbArray2<float> x = s.pointX;
  vb::VbArray<float> m1 = s.messX1, m2 = s.messX2, b1 = s.boxX1, b2 = s.boxX2;
  for (int c = 1; c <= s.numCurves; ++c)
    for (int p = 1; p <= s.numPoints(c); ++p) x(c, p) = molWt(x(c, p), L, R, direction);
  for (int i = 1; i <= s.numMess; ++i) {
    m1(i) = molWt(m1(i), L, R, direction);
    m2(i) = molWt(m2(i), L, R, direction);
  }
  for (int k = 1; k <= s.numBox; ++k) {
    b1(k) = molWt(b1(k), L, R, direction);
    b2(k) = molWt(b2(k), L, R, direction);
  }
  s.pointX = std::move(x);
  s.messX1 = std::move(m1);
  s.messX2 = std::move(m2);
  s.boxX1 = std::move(b1);
  s.boxX2 = std::move(b2);
  s.xAxis.caption = direction == 0 ? QStringLiteral("Wt %") : QStringLiteral("Mol %");
}

void convertTernarySet(const DiagramSet& s, float L, float R, float T, int16_t direction) {
  if (L == 0 || R == 0 || T == 0) return;
  for (int c = 1; c <= s.numCurves; ++c)
    for (int p = 1; p <= s.numPoints(c); ++p) {
      const Shares sh = sharesOf(s.pointX(c, p), s.pointY(c, p));
      float a, b, t;
      if (direction == 0) {
        a = sh.a * L;
        b = sh.b * R;
        t = sh.c * T;
      } else {
        a = float(vb::Divide(sh.a, L));
        b = float(vb::Divide(sh.b, R));
        t = float(vb::Divide(sh.c, T));
      }
      const float sum = b + a + t;
      const float a2 = float(vb::Divide(a, sum)) * 100.0f;
      const float b2 = float(vb::Divide(b, sum)) * 100.0f;
      const float x = (100.0f - a2 + b2) * 0.5f;
      s.pointX(c, p) = x;
      s.pointY(c, p) = (x - b2) + (x - b2);
    }
  s.xAxis.caption = direction == 0 ? QStringLiteral("Wt %") : QStringLiteral("Mol %");
}

void rotateSet(const DiagramSet& s, const DiagramSet& asRead, int16_t choice, bool cornerNames) {
  // Points: choices 0 to 2 compose with what was done before; 3 returns
  // to the diagram as read.
  for (int c = 1; c <= s.numCurves; ++c)
    for (int p = 1; p <= s.numPoints(c); ++p) {
      if (choice == 3) {
        s.pointX(c, p) = asRead.pointX(c, p);
        s.pointY(c, p) = asRead.pointY(c, p);
      } else {
        rotate(s.pointX(c, p), s.pointY(c, p), choice);
      }
    }
  if (cornerNames) exchangeCornerNames(s, asRead, choice);
  // The corner names stay at their corners: their texts were exchanged
  // above, so moving their anchors too would put each name back over the
  // composition it no longer names.
  for (int i = 1; i <= s.numMess; ++i) {
    s.messY2(i) = 0;
    s.messX2(i) = 0;
    if (cornerNames && i <= 3 && choice >= 0 && choice <= 2) continue;
    if (choice == 3) {
      s.messX1(i) = asRead.messX1(i);
      s.messY1(i) = asRead.messY1(i);
    } else {
      rotate(s.messX1(i), s.messY1(i), choice);
    }
  }
  for (int k = 1; k <= s.numBox; ++k) {
    if (choice == 3) {
      s.boxX1(k) = asRead.boxX1(k);
      s.boxY1(k) = asRead.boxY1(k);
      s.boxX2(k) = asRead.boxX2(k);
      s.boxY2(k) = asRead.boxY2(k);
    } else {
      rotate(s.boxX1(k), s.boxY1(k), choice);
      rotate(s.boxX2(k), s.boxY2(k), choice);
    }
  }
}

} // namespace diagram
