/*
 * Puts a curve's world points into canvas pixels, samples them every half pixel, and drives the
 * curve-follow tool along the curve with the arrow keys. expectWalk uses along and inside to cut
 * out the first stretch the canvas shows, clicks 12 pixels in from its start, then presses the key
 * that points to where the curve goes next. It checks that each press leaves the marker within two
 * pixels of the curve and that the marker comes within 6 pixels of the stretch's end. A key that
 * stalls or goes back is swapped for the other axis's key.
 */
#include "CurveWalks.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

namespace windowtest {

using enum diagramwindow::Button;

// Mirroring flips x across the world's 0 to 8000 span, as the mirrored canvas does; y stays.
std::vector<QPointF> CurveWalks::inPixels(MainQORGUIFrm_CD* w, const std::vector<QPointF>& world, bool mirrored) {
  std::vector<QPointF> pixels;
  for (const QPointF& p : world)
    pixels.push_back(w->picCanvas->toPixels(mirrored ? QPointF(8000 - p.x(), p.y()) : p));
  return pixels;
}

// The last pixel column is width - 1, so with margin 2 on a 556-wide canvas x may run from 2 to
// 553.
bool CurveWalks::inside(MainQORGUIFrm_CD* w, QPointF pixel, double margin) {
  return pixel.x() >= margin && pixel.y() >= margin && pixel.x() <= w->picCanvas->width() - 1 - margin &&
         pixel.y() <= w->picCanvas->height() - 1 - margin;
}

std::vector<QPointF> CurveWalks::along(const std::vector<QPointF>& line) {
  std::vector<QPointF> points;
  for (size_t k = 1; k < line.size(); ++k) {
    const QPointF d = line[k] - line[k - 1];
    // A segment gets twice its length in steps, rounded up, and at least one: a segment 3.2 pixels
    // long gives ceil(6.4) = 7 steps of about 0.46 pixels. A segment of zero length still adds its
    // start once.
    const int steps = std::max(1, int(std::ceil(std::hypot(d.x(), d.y()) * 2)));
    for (int s = 0; s < steps; ++s) points.push_back(line[k - 1] + d * (double(s) / steps));
  }
  // Each segment adds only its start, because its end is the next segment's start, so the last end
  // is added here.
  points.push_back(line.back());
  return points;
}

void CurveWalks::expectWalk(MainQORGUIFrm_CD* w, const std::vector<QPointF>& curve) {
  // Only the first unbroken run of samples inside the canvas is kept: samples before it are
  // skipped, and the first sample outside it ends the run, so a curve that leaves the view and
  // comes back is walked only to where it first leaves.
  std::vector<QPointF> shown;
  for (const QPointF& p : along(curve))
    if (inside(w, p, 2)) shown.push_back(p);
    else if (!shown.empty()) break;
  // The walk starts 24 samples in, and the samples are half a pixel apart, so more than 96 samples
  // (48 pixels) must be shown.
  ASSERT_GT(shown.size(), size_t(8 * kFromTheEnds)) << "too little of the curve shown";
  const QPointF start = shown[2 * kFromTheEnds], end = shown.back();
  SCOPED_TRACE(testing::Message() << "from " << start.x() << "," << start.y() << " to " << end.x() << "," << end.y());
  // Turning the tool off and on makes the click start a walk of its own instead of going on with
  // the last one.
  if (pressed(w, CurveFollow)) press(w, CurveFollow); // off and on: a new walk
  press(w, CurveFollow);
  const QPoint click = start.toPoint();
  sendMouse(w->picCanvas, QEvent::MouseButtonPress, click, Qt::LeftButton);
  sendMouse(w->picCanvas, QEvent::MouseButtonRelease, click, Qt::LeftButton);
  ASSERT_TRUE(w->crossIco->isVisible()) << "the click found no curve";
  const auto marker = [w] { return w->picCanvas->toPixels(w->modes().follow.point()); };
  ASSERT_LE(distanceToPolyline(marker(), curve), 2.0) << "the click found another line";
  // How far along the curve the marker has come: the nearest sample ahead.
  size_t reached = 2 * kFromTheEnds;
  // Looks from reached up to 11 samples further (about 6 pixels) for the sample nearest the
  // marker. It never returns less than reached, so a press that goes back counts as no progress,
  // and a far-off sample ahead is not mistaken for progress.
  const auto progress = [&](QPointF at) {
    const auto distance = [at](QPointF p) { return std::hypot(p.x() - at.x(), p.y() - at.y()); };
    size_t nearest = reached;
    for (size_t i = reached; i < std::min(shown.size(), reached + 12); ++i)
      if (distance(shown[i]) < distance(shown[nearest])) nearest = i;
    return nearest;
  };
  bool acrossKeys = true, stalled = false;
  int keptFor = 1;
  for (int k = 1;; ++k) {
    const QPointF at = marker();
    // The walk ends 6 pixels short of the end at most, where the curve may share its pixels with
    // another line.
    if (std::hypot(at.x() - end.x(), at.y() - end.y()) <= kFromTheEnds / 2.0) break;
    ASSERT_LE(k, int(shown.size())) << "the walk never came to the end, at " << at.x() << "," << at.y();
    // The way ahead is aimed at the sample 8 beyond reached (4 pixels along). Only the first press
    // picks the axis from the larger component of that way; after that, the rules below switch it.
    const QPointF way = shown[std::min(reached + 8, shown.size() - 1)] - at;
    if (k == 1) acrossKeys = std::abs(way.x()) >= std::abs(way.y());
    // Pixel y grows downward, so a way with negative y calls for Up.
    key(w, acrossKeys ? (way.x() > 0 ? Qt::Key_Right : Qt::Key_Left) : (way.y() < 0 ? Qt::Key_Up : Qt::Key_Down));
    const QPointF to = marker();
    ASSERT_LE(distanceToPolyline(to, curve), 2.0) << "off the curve at " << to.x() << "," << to.y();
    // A key that does not move the marker is given up for the other at
    // once; one that moved it back along the curve, the second time,
    // so that the other is pressed at least twice.
    const size_t now = progress(to);
    // Two presses in a row that do not move the marker fail the walk. Any move clears stalled in
    // the next branch's condition.
    if (to == at) {
      ASSERT_FALSE(stalled) << "the walk stopped at " << at.x() << "," << at.y() << " after " << k - 1 << " presses";
      stalled = true, acrossKeys = !acrossKeys, keptFor = 0;
    } else if (stalled = false; now > reached) {
      keptFor = 0;
    } else if (++keptFor > 1) {
      acrossKeys = !acrossKeys, keptFor = 0;
    }
    reached = std::max(reached, now);
  }
}

} // namespace windowtest
