#pragma once
// Where the diagram window's controls go for a window size: the toolbar
// along the top, the figure tree down the left, the canvas with its frame
// and its two scroll bars beside the tree, and the read-out boxes in one
// row on the status bar. A control keeps every coordinate its rule does not
// name, and a computed size of 0 or less is not applied (a window too small
// for it keeps the control as it was).

#include <QRectF>
#include <QSizeF>

namespace diagramwindow {

struct DiagramControls {
  QRectF toolbar, fileTree, image1, vScrollBar, hScrollBar, canvas, statusBar;
  double readOutTop = 0; // the top of the read-out boxes Text1 to Text16
};

// Lays the controls out for a window whose outer size is `window` and whose
// inner size is `inner`. The toolbar and the canvas frame reach past the
// right edge; the horizontal scroll bar spans the canvas only.
void layoutControls(DiagramControls& c, QSizeF window, QSizeF inner);

} // namespace diagramwindow
