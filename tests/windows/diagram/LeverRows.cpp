/*
 * Carries out the row checks that LeverRows.h declares. linesOnRow turns the text's curves and the
 * frame's sides into sorted stretches of canvas x. spacesOnRow takes that same list and gives the
 * gaps between the stretches. expectBarIn clicks in the middle of one gap. It does this only when
 * every line a bar may end on is on the canvas, and reachable works out those lines on each side.
 * expectBar then checks that the bar's ends land on one of those lines, and that the read-out
 * shares fit the ends.
 */
#include "LeverRows.h"

#include <algorithm>

namespace windowtest {

std::vector<LeverRows::Line> LeverRows::linesOnRow(const BinaryText& text, double row, QPointF pixel) {
  // The frame's sides are stretches of zero width that every bar must end on, so reachable never
  // looks past them.
  std::vector<Line> lines{{kLeftSide, kLeftSide, true}, {kRightSide, kRightSide, true}};
  for (const TextCurve& curve : text.curves) {
    std::vector<QPointF> drawn;
    for (const QPointF& p : drawnLine(curve)) drawn.push_back(text.worldOf(p));
    // A curve with any styled-piece code may leave the row white where it crosses, so a bar is not
    // required to end on it.
    const bool pieces =
        std::any_of(curve.codes.begin(), curve.codes.end(), [](int c) { return c != 0 && c != 16384; });
    for (const OnRow& on : onRow(drawn, row, 1.5 * pixel.y()))
      lines.push_back({on.from - 1.5 * pixel.x(), on.to + 1.5 * pixel.x(), on.across && !pieces});
  }
  // Sorting by from gives the order spacesOnRow needs, and the nearest-first order reachable needs
  // towards the right.
  std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.from < b.from; });
  return lines;
}

std::vector<LeverRows::Space> LeverRows::spacesOnRow(const std::vector<Line>& lines) {
  std::vector<Space> spaces;
  double spaceFrom = kLeftSide;
  for (const Line& next : lines) {
    spaces.push_back({spaceFrom, next.from});
    spaceFrom = std::max(spaceFrom, next.to);
  }
  return spaces;
}

bool LeverRows::expectBarIn(MainQORGUIFrm_CD* w, const std::vector<Line>& lines, double row, double from,
                            double to) {
  const QPointF pixel = pixelSize(w);
  // Two pixels in from each end, so the click does not land on a line's own pixels. A space
  // narrower than four pixels leaves no room.
  from += 2 * pixel.x(), to -= 2 * pixel.x();
  if (to < from) return false;
  const double x = (from + to) / 2;
  const std::vector<Line> left = reachable(lines, x, -1), right = reachable(lines, x, 1);
  // A bar could end on a line off the canvas, so such a click would prove nothing and is skipped.
  if (!std::all_of(left.begin(), left.end(), [&](const Line& l) { return shown(w, l); }) ||
      !std::all_of(right.begin(), right.end(), [&](const Line& l) { return shown(w, l); }))
    return false;
  expectBar(w, x, row, left, right);
  return true;
}

std::vector<LeverRows::Line> LeverRows::reachable(const std::vector<Line>& lines, double x, int way) {
  std::vector<Line> met;
  for (const Line& l : lines)
    if (way < 0 ? l.to < x : l.from > x) met.push_back(l);
  // Towards the left, nearest means the largest to. Towards the right, the from order from
  // linesOnRow already holds.
  if (way < 0) std::sort(met.begin(), met.end(), [](const Line& a, const Line& b) { return a.to > b.to; });
  const auto last = std::find_if(met.begin(), met.end(), [](const Line& l) { return l.ends; });
  // The lines past the first must-end line are never reached, so they are dropped.
  if (last != met.end()) met.erase(last + 1, met.end());
  return met;
}

bool LeverRows::shown(MainQORGUIFrm_CD* w, const Line& line) {
  // Row 0 is only a dummy, because the check needs the columns alone.
  return w->picCanvas->pixelAt(line.from, 0).x() >= 0 && w->picCanvas->pixelAt(line.to, 0).x() < w->picCanvas->width();
}

void LeverRows::expectBar(MainQORGUIFrm_CD* w, double x, double row, const std::vector<Line>& left,
                          const std::vector<Line>& right) {
  SCOPED_TRACE(testing::Message() << "clicked at " << x << ", ends expected from " << left.front().to << " to "
                                  << left.back().from << " and from " << right.front().from << " to "
                                  << right.back().to);
  clickCanvas(w, {x, row});
  const std::optional<diagramwindow::LeverBar> bar = w->modes().lever.bar();
  ASSERT_TRUE(bar) << "no bar";
  const auto onOne = [](const std::vector<Line>& lines, double end) {
    return std::find_if(lines.begin(), lines.end(), [end](const Line& l) { return l.from <= end && end <= l.to; });
  };
  const auto l = onOne(left, bar->leftX), r = onOne(right, bar->rightX);
  EXPECT_TRUE(l != left.end()) << "the left end at " << bar->leftX;
  EXPECT_TRUE(r != right.end()) << "the right end at " << bar->rightX;
  if (l == left.end() || r == right.end()) return;

  key(w, Qt::Key_Right);
  const double point = w->modes().lever.point().x();
  // The shares are checked only when the point lies clear of both ends' stretches.
  if (!(l->to < point && point < r->from)) return;
  // The right share falls as either end moves right; read-outs have two places.
  const double most = (point - l->from) / (r->from - l->from) * 100, least = (point - l->to) / (r->to - l->to) * 100;
  const double rightShare = readOut(w, 1)[4].toDouble();
  EXPECT_TRUE(least - 0.005 <= rightShare && rightShare <= most + 0.005)
      << "Right% " << rightShare << ", not in " << least << ".." << most;
  EXPECT_NEAR(readOut(w, 1)[2].toDouble(), 100 - rightShare, 0.01) << "Left%";
}

void LeverRows::leverOn(MainQORGUIFrm_CD* w) {
  // Press toggles the lever rule, so pressing it when it is already on would switch it off.
  if (!pressed(w, diagramwindow::Button::LeverRule)) press(w, diagramwindow::Button::LeverRule);
}

} // namespace windowtest
