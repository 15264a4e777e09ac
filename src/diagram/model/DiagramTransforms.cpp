#include "diagram/model/DiagramModel.h"
#include "diagram/model/PenTrap.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

#include <cmath>

namespace diagram {
namespace {

// Binary composition x (mol%) to w (wt%) and back, L and R the molar masses
// of the left and right components.
float molWt(float value, float L, float R, int16_t direction) {
  const double v = value;
  if (direction == 0) return vb::CSng(vb::Divide(100.0 * R * v, R * v + L * (100.0 - v)));
  return vb::CSng(vb::Divide(100.0 * L * v, L * v + R * (100.0 - v)));
}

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

} // namespace

void DiagramModel::changeDataForMirror() {
  vb::trap(penTrap(QStringLiteral("changeDataForMirror")), [&] {
    const float s = fileLeftXTmp + fileRightXTmp;
    for (int c = 1; c <= numCurvesTmp; ++c)
      for (int p = 1; p <= numPointsTmp(c); ++p) pointXTmp(c, p) = s - pointXTmp(c, p);
    for (int i = 1; i <= numMessTmp; ++i) {
      messX1Tmp(i) = s - messX1Tmp(i);
      if (messX2Tmp(i) != 0) messX2Tmp(i) = s - messX2Tmp(i); // no second anchor stays none
    }
    for (int k = 1; k <= numBoxTmp; ++k) {
      boxX1Tmp(k) = s - boxX1Tmp(k);
      boxX2Tmp(k) = s - boxX2Tmp(k);
    }
  });
}

void DiagramModel::exchangeMolWt(int16_t& direction) {
  vb::trap(penTrap(QStringLiteral("exchangeMolWt")), [&] {
    const float L = LeftWTValue, R = RightWTValue;
    if (L == 0 || R == 0) return;
    // Everything is converted into copies first, so a failure part way
    // leaves the working copy as it was. An empty part is skipped.
    vb::VbArray2<float> x = pointXTmp;
    vb::VbArray<float> m1 = messX1Tmp, m2 = messX2Tmp, b1 = boxX1Tmp, b2 = boxX2Tmp;
    for (int c = 1; c <= numCurvesTmp; ++c)
      for (int p = 1; p <= numPointsTmp(c); ++p) x(c, p) = molWt(x(c, p), L, R, direction);
    for (int i = 1; i <= numMessTmp; ++i) {
      m1(i) = molWt(m1(i), L, R, direction);
      m2(i) = molWt(m2(i), L, R, direction);
    }
    for (int k = 1; k <= numBoxTmp; ++k) {
      b1(k) = molWt(b1(k), L, R, direction);
      b2(k) = molWt(b2(k), L, R, direction);
    }
    pointXTmp = std::move(x);
    messX1Tmp = std::move(m1);
    messX2Tmp = std::move(m2);
    boxX1Tmp = std::move(b1);
    boxX2Tmp = std::move(b2);
    strHorLbTmp = direction == 0 ? QStringLiteral("Wt %") : QStringLiteral("Mol %");
  });
}

void DiagramModel::exchangeXaxisV(int16_t& direction) {
  vb::trap(penTrap(QStringLiteral("exchangeXaxisV")), [&] {
    if (RightWTValue == 0 || LeftWTValue == 0) return;
    for (float* v : {&fileLeftXTmp, &fileRightXTmp, &HAxStartXTmp, &HAxEndXTmp, &HorAxLbXTmp})
      *v = molWt(*v, LeftWTValue, RightWTValue, direction);
  });
}

void DiagramModel::exchangeMolWtForT(int16_t& direction) {
  vb::trap(penTrap(QStringLiteral("exchangeMolWtForT")), [&] {
    const float L = LeftWTValue, R = RightWTValue, T = TopWTValue;
    if (L == 0 || R == 0 || T == 0) return;
    for (int c = 1; c <= numCurvesTmp; ++c)
      for (int p = 1; p <= numPointsTmp(c); ++p) {
        const Shares s = sharesOf(pointXTmp(c, p), pointYTmp(c, p));
        float a, b, t;
        if (direction == 0) {
          a = s.a * L;
          b = s.b * R;
          t = s.c * T;
        } else {
          a = float(vb::Divide(s.a, L));
          b = float(vb::Divide(s.b, R));
          t = float(vb::Divide(s.c, T));
        }
        const float sum = b + a + t;
        const float a2 = float(vb::Divide(a, sum)) * 100.0f;
        const float b2 = float(vb::Divide(b, sum)) * 100.0f;
        const float x = (100.0f - a2 + b2) * 0.5f;
        pointXTmp(c, p) = x;
        pointYTmp(c, p) = (x - b2) + (x - b2);
      }
    strHorLbTmp = direction == 0 ? QStringLiteral("Wt %") : QStringLiteral("Mol %");
  });
}

int16_t DiagramModel::hasCommonRange(TypeLetter typeLetter) {
  int16_t result = 0;
  vb::trap(penTrap(QStringLiteral("hasCommonRange")), [&] {
    const float xL = fileLeftXTmp, yL = fileLeftYTmp, xR = fileRightXTmp, yR = fileRightYTmp, xT = fileTopXTmp,
                yT = fileTopYTmp;
    auto passes = [&](float x, float y) {
      if (typeLetter == TypeLetter::B) return xL <= x && x <= xR && yL <= y && y <= yR;
      // Ternary: the left half of the shown triangle, then the right half;
      // each edge height is worked out before its test.
      const float e = float(vb::Divide(double(x) * yT, xT));
      if (xL <= x && x <= xT && yL <= y && y <= e) return true;
      const float f = float(vb::Divide((double(x) - xR) * yT, double(xT) - xR));
      return xT <= x && x < xR && yL < y && y < f;
    };
    if (typeLetter != TypeLetter::B && typeLetter != TypeLetter::T) return;
    for (int c = 1; c <= numCurvesOver; ++c)
      for (int p = 1; p <= numPointsOver(c); ++p)
        if (passes(pointXOver(c, p), pointYOver(c, p))) {
          result = -1;
          return;
        }
  });
  return result;
}

QString DiagramModel::catDoubleBrace(const QString& s) {
  QString result;
  vb::trap(penTrap(QStringLiteral("catDoubleBrace")), [&] { result = QStringLiteral("}}") + s; });
  return result;
}

QString DiagramModel::dropFirstTwoChars(const QString& s) {
  QString result;
  vb::trap(penTrap(QStringLiteral("dropFirstTwoChars")), [&] { result = vb::Right(s, int(s.size()) - 2); });
  return result;
}

void DiagramModel::SwitchXYForRotateTD(int16_t& choice) {
  vb::trap(penTrap(QStringLiteral("SwitchXYForRotateTD")), [&] {
    // Points: choices 0 to 2 compose with what was done before; 3 returns
    // to the diagram as read.
    for (int c = 1; c <= numCurvesTmp; ++c)
      for (int p = 1; p <= numPointsTmp(c); ++p) {
        if (choice == 3) {
          pointXTmp(c, p) = pointX(c, p);
          pointYTmp(c, p) = pointY(c, p);
        } else {
          rotate(pointXTmp(c, p), pointYTmp(c, p), choice);
        }
      }
    // The corner names: label 1 the top, 2 the left, 3 the right corner.
    switch (choice) {
    case 0:
      gSwitchV = HAxEndXTmp;
      gSignV = -1;
      std::swap(strMessTmp(2), strMessTmp(3));
      break;
    case 1:
    case 2: {
      const int bottom = choice == 1 ? 2 : 3;
      const QString t = dropFirstTwoChars(strMessTmp(bottom));
      strMessTmp(bottom) = catDoubleBrace(strMessTmp(1));
      strMessTmp(1) = t;
      break;
    }
    case 3:
      gSwitchV = HAxStartXTmp;
      gSignV = 1;
      for (int k = 1; k <= 3; ++k) strMessTmp(k) = strMess(k);
      break;
    default: break;
    }
    // After any rotation no label keeps a second anchor. The corner names
    // stay at their corners: their texts were exchanged above, so moving
    // their anchors too would put each name back over the composition it
    // no longer names.
    for (int i = 1; i <= numMessTmp; ++i) {
      messY2Tmp(i) = 0;
      messX2Tmp(i) = 0;
      if (i <= 3 && choice >= 0 && choice <= 2) continue;
      if (choice == 3) {
        messX1Tmp(i) = messX1(i);
        messY1Tmp(i) = messY1(i);
      } else {
        rotate(messX1Tmp(i), messY1Tmp(i), choice);
      }
    }
    for (int k = 1; k <= numBoxTmp; ++k) {
      if (choice == 3) {
        boxX1Tmp(k) = boxX1(k);
        boxY1Tmp(k) = boxY1(k);
        boxX2Tmp(k) = boxX2(k);
        boxY2Tmp(k) = boxY2(k);
      } else {
        rotate(boxX1Tmp(k), boxY1Tmp(k), choice);
        rotate(boxX2Tmp(k), boxY2Tmp(k), choice);
      }
    }
  });
}

} // namespace diagram
