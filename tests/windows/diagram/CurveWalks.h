#pragma once
// Curve following walked along a curve as a user walks it, checked against
// where the diagram's text puts the curve (DrawnCurves): the walk stays on
// the curve and comes to its end.

#include "DiagramWindowFixture.h"
#include "DrawnCurves.h"

#include <vector>

namespace windowtest {

class CurveWalks : public DiagramWindow {
protected:
  // Where a curve meets another line its pixels and the other's are one: a
  // walk starts and ends this many pixels from a curve's ends.
  static constexpr int kFromTheEnds = 12;

  // The curve as the canvas shows it, in its pixels, mirrored or not.
  static std::vector<QPointF> inPixels(MainQORGUIFrm_CD* w, const std::vector<QPointF>& world, bool mirrored);
  static bool inside(MainQORGUIFrm_CD* w, QPointF pixel, double margin);
  // The curve's samples every half pixel along it, in its pixels.
  static std::vector<QPointF> along(const std::vector<QPointF>& line);

  // A walk along the stretch of the curve the canvas shows, from its start
  // to its end, as a user walks it: a click on the curve some pixels in from
  // the start finds it, and the arrow key that points the way the curve goes
  // on moves the marker to a pixel on the curve, press by press; where a
  // press goes back along the curve or does not move, the user takes the
  // key of the other axis (Up on a steep rise). A walk that neither key
  // moves on has stopped.
  static void expectWalk(MainQORGUIFrm_CD* w, const std::vector<QPointF>& curve);
};

} // namespace windowtest
