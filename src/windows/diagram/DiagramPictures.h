#pragma once
// The pictures of the diagram window: its nine toolbar buttons, drawn as
// line art, and the figure tree's node images.

#include <QIcon>
#include <QList>

namespace diagramwindow {

// The picture of toolbar button `index` (1 zoom in, 2 zoom out, 3 curve
// follow, 4 lever rule, 5 overlay, 6 mirror, 7 rotation, 8 mol% to wt%,
// 9 wt% to mol%).
QIcon toolbarPicture(int index);

// The figure tree's image list: 1 a volume, 2 a diagram, 3 a figure.
QList<QIcon> treeImages();

// The overlay picker's volume tree: 2 a closed volume, 3 an open one (1 unused).
QList<QIcon> volumeImages();

// The markers over the canvas: the cross of curve following and the
// pointer of the lever rule, each centred on its point.
QPixmap crossMarker();
QPixmap barMarker();

} // namespace diagramwindow
