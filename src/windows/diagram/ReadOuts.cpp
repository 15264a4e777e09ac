/*
 * Turns canvas points into diagram values through the pen's GetRelatiV, over the working copy's
 * drawn corner window and the pen's value range. The values are then formatted into seven-string
 * read-outs for each tool. An empty array is returned whenever either axis has a zero span.
 * Ternary points become left, top and right shares. Binary compositions may be relabelled by axis
 * unit and renumbered for a mirrored axis. The lever rule keeps its shares in the caller's
 * LeverShares across calls.
 */
#include "windows/diagram/ReadOuts.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

#include <cmath>

namespace diagramwindow {
namespace {

using Window = diagram::DiagramDrawing::CornerWindow;

const Window& drawn(diagram::userPen_CD& pen) { return pen.drawnWindow(diagram::DiagramDrawing::AxisCopy::Working); }

// The diagram values at a canvas point over the current plot frame: x over
// the left and right corner, y from the left corner to `yEnd`.
QPointF valuesAt(diagram::userPen_CD& pen, float x, float y, float yEnd) {
  const Window& w = drawn(pen);
  return {pen.GetRelatiV(x, w.leftX, w.rightX, pen.myStartLTX, pen.myEndLTX),
          pen.GetRelatiV(y, w.leftY, yEnd, pen.myStartLTY, pen.myEndLTY)};
}

// Nothing drawn yet (or a diagram whose corners coincide) maps no value.
bool mappable(diagram::userPen_CD& pen, float yEnd) {
  const Window& w = drawn(pen);
  return pen.myStartLTX != pen.myEndLTX && pen.myStartLTY != pen.myEndLTY && w.leftX != w.rightX && w.leftY != yEnd;
}

struct Shares {
  float left, top, right;
};
// x runs along the base and y up the height, and each unit of height takes half a unit from each
// base share. For example, x 60 and y 20 give left 30, right 50 and top 20, which sum to 100.
Shares ternaryShares(QPointF v) {
  const float x = float(v.x()), y = float(v.y());
  const float left = 100 - x - y * 0.5f, right = x - y * 0.5f;
  // fabs keeps top non-negative even below the base, where left+right exceeds 100. Such points are
  // excluded instead by the v.y() > 0 test in pointerReadOut.
  return {left, std::fabs(100 - (left + right)), right};
}

// The unit of the working copy's axis: a converted diagram reads in the
// unit it is drawn in.
QString compositionLabel(const diagram::userPen_CD& pen) {
  switch (unitOfAxisTitle(pen.strHorLbTmp)) {
  case AxisUnit::MolPercent: return QStringLiteral("Mol%:");
  case AxisUnit::WtPercent: return QStringLiteral("Wt%:");
  default: return QString();
  }
}

// A mirrored view is numbered from the axis end backwards, as its axis is.
float shownComposition(const diagram::userPen_CD& pen, float x) {
  // For example, gSwitchV 100, HAxStartXTmp 0 and x 30 show 70.
  return pen.gSignV == -1 ? pen.gSwitchV - (x - pen.HAxStartXTmp) : x;
}

} // namespace

AxisUnit unitOfAxisTitle(const QString& title) {
  // Mol is tested first, so a title that holds both reads as mol%.
  if (vb::Like(title, QStringLiteral("*Mol*"))) return AxisUnit::MolPercent;
  if (vb::Like(title, QStringLiteral("*Wt*"))) return AxisUnit::WtPercent;
  return AxisUnit::Other;
}

QString readOutValue(float value) {
  // Rounding comes before the zero test, so -0.004 rounds to zero and shows as "0".
  const float rounded = float(vb::Round(double(value), 2));
  return rounded == 0 ? QStringLiteral("0") : vb::CStr(rounded);
}

ReadOut pointerReadOut(diagram::userPen_CD& pen, float x, float y) {
  using diagram::TypeLetter;
  TypeLetter letter = diagram::typeLetterOf(pen.fileTitle);
  // A title with no recognised letter is read as binary.
  if (letter == TypeLetter::None) letter = TypeLetter::B;
  const Window& w = drawn(pen);
  // A ternary maps y up to the top corner; every other type maps it up to the right corner's y.
  if (!mappable(pen, letter == TypeLetter::T ? w.topY : w.rightY)) return {};
  if (letter == TypeLetter::T) {
    const QPointF v = valuesAt(pen, x, y, w.topY);
    const Shares s = ternaryShares(v);
    const bool inside = s.left >= 0 && s.left <= 100 && s.top >= 0 && s.top <= 100 && s.right >= 0 &&
                        s.right <= 100 && v.y() > 0;
    const auto shown = [inside](float share) { return inside ? readOutValue(share) : QStringLiteral("0"); };
    return {QStringLiteral("Ternary"), QStringLiteral("Left:"), shown(s.left), QStringLiteral("Top:"),
            shown(s.top), QStringLiteral("Right:"), shown(s.right)};
  }
  const QPointF v = valuesAt(pen, x, y, w.rightY);
  bool inside = true;
  // The Q and S bounds are fixed canvas rectangles, not read from the pen; B and P always count as
  // inside.
  if (letter == TypeLetter::Q) inside = x >= 1250 && x <= 6750 && y >= 1100 && y <= 6600;
  if (letter == TypeLetter::S) inside = x >= 900 && x <= 7100 && y >= 750 && y <= 6925;
  // Only a B composition is renumbered for a mirrored axis; other letters show the mapped value as
  // it is.
  const float composition = letter == TypeLetter::B ? shownComposition(pen, float(v.x())) : float(v.x());
  const QString first = inside ? readOutValue(composition) : QStringLiteral("0");
  const QString second = inside ? readOutValue(float(v.y())) : QStringLiteral("0");
  if (letter == TypeLetter::B)
    return {QStringLiteral("Binary"), compositionLabel(pen), first, QStringLiteral("T:"), second, QString(), QString()};
  // The type's own text serves as the title and, with a colon, as the composition label.
  const QString text = diagram::letterText(letter);
  return {text, text + QStringLiteral(":"), first, QStringLiteral("T:"), second, QString(), QString()};
}

ReadOut curveFollowReadOut(diagram::userPen_CD& pen, float x, float y) {
  using diagram::TypeLetter;
  const TypeLetter letter = diagram::typeLetterOf(pen.fileTitle);
  const Window& w = drawn(pen);
  // Unlike pointerReadOut, an unrecognised letter is not taken as binary, so it ends in the empty
  // read-out. No inside test applies here.
  if (!mappable(pen, letter == TypeLetter::T ? w.topY : w.rightY)) return {};
  if (letter == TypeLetter::B) {
    const QPointF v = valuesAt(pen, x, y, w.rightY);
    return {QStringLiteral("Curve Follow"), compositionLabel(pen), readOutValue(shownComposition(pen, float(v.x()))),
            QStringLiteral("T:"),
            readOutValue(float(v.y())), QString(), QString()};
  }
  if (letter == TypeLetter::T) {
    const Shares s = ternaryShares(valuesAt(pen, x, y, w.topY));
    return {QStringLiteral("Curve Follow"), QStringLiteral("Left:"), readOutValue(s.left), QStringLiteral("Top:"),
            readOutValue(s.top), QStringLiteral("Right:"), readOutValue(s.right)};
  }
  return {};
}

ReadOut leverRuleReadOut(diagram::userPen_CD& pen, float leftX, float rightX, float x, float y, LeverShares& shares) {
  // For example, leftX 1000, rightX 3000 and x 1500 give p 25, so the right share is 25 and the
  // left share 75.
  const float length = rightX - leftX;
  if (length != 0) {
    const float p = (x - leftX) / length * 100;
    shares.right = float(vb::Round(p, 2));
    shares.left = float(vb::Round(100 - p, 2));
    shares.known = true;
  }
  const Window& w = drawn(pen);
  // The shares are updated before this check, so they change even when the read-out comes back
  // empty. The temperature maps through myStartY and myEndY, the standard frame.
  if (w.leftY == w.rightY || pen.myStartY == pen.myEndY) return {};
  const float t = pen.GetRelatiV(y, w.leftY, w.rightY, pen.myStartY, pen.myEndY);
  // Share boxes stay blank until some call has had a bar of non-zero length.
  const auto share = [&shares](float value) { return shares.known ? readOutValue(value) : QString(); };
  return {QStringLiteral("Level Rule"), QStringLiteral("Left%:"), share(shares.left), QStringLiteral("Right%:"),
          share(shares.right), QStringLiteral("T:"), readOutValue(t)};
}

} // namespace diagramwindow
