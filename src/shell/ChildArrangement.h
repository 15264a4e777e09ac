#pragma once
// Where the frame puts its child windows when the user arranges them: the
// bands of a tiling and the steps of a cascade, worked out from the
// windows' sizes alone.

#include <QList>
#include <QRect>
#include <QSize>

namespace shell {

// The lengths of the bands that tile `room` pixels, one per window in
// order, none shorter than its window's minimum. Where the minimums fit,
// the bands fill the room exactly: the windows share it equally, and one
// whose minimum passes its share keeps its minimum while the others share
// what is left. Where they do not fit, each window takes an equal share of
// the room or its minimum, and the frame scrolls to the bands past its edge.
QList<int> tileBands(int room, const QList<int>& minimums);

// A cascade in `area` of windows of `sizes`, from the back to the front,
// each with its corner `step` pixels right of and below the one before it:
// at its own size where that fits in the area from there, else as much of
// it as fits, never less than its minimum. A window that does not fit even
// at its minimum starts a new run at the area's corner.
QList<QRect> cascade(const QRect& area, const QList<QSize>& sizes, const QList<QSize>& minimums, int step);

// A window's own size through the frame's tilings, so that a cascade can
// give it back: the size it had before a run of tiles, and the size the
// last tile gave it. Both are empty for a window never tiled.
struct TiledSize {
  QSize own;
  QSize tiled;
};

// The record of a window of `current` size that a tile sizes to `tiled`:
// while the window still has the size an earlier tile gave it, its own size
// stays the one from before that tile; else it is the size it has now.
TiledSize afterTile(const TiledSize& earlier, const QSize& current, const QSize& tiled);

// The size a cascade starts from: the window's own size while it still has
// the size the last tile gave it, else (never tiled, or sized by the user
// since) the size it has now.
QSize ownSize(const TiledSize& record, const QSize& current);

} // namespace shell
