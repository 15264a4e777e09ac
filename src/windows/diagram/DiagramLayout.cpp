/*
 * Sets the control rectangles in one pass from the outer and inner window sizes. The order
 * matters, because later rules read what earlier ones set: the tree's width and top, image1's
 * height, and the canvas's left and width. Every rule goes through ifPositive except the two that
 * place the horizontal bar.
 */
#include "windows/diagram/DiagramLayout.h"

namespace diagramwindow {
namespace {

template <class Set>
void ifPositive(double value, Set set) {
  if (value > 0) set(value);
}

} // namespace

void layoutControls(DiagramControls& c, QSizeF window, QSizeF inner) {
  const double W = window.width(), SW = inner.width(), SH = inner.height();
  // The tree and the frame take the inner height left after the toolbar and status bar.
  const double bars = c.toolbar.height() + c.statusBar.height();
  // With W = 1000 the toolbar becomes 8350 wide.
  ifPositive(W * 8.35, [&](double v) { c.toolbar.setWidth(v); });
  ifPositive(SH - bars, [&](double v) { c.fileTree.setHeight(v); });
  ifPositive(c.toolbar.top() + c.toolbar.height(), [&](double v) { c.fileTree.moveTop(v); });
  ifPositive(W * 8.35 - c.fileTree.width() * 1.02, [&](double v) { c.image1.setWidth(v); });
  ifPositive(SH - bars, [&](double v) { c.image1.setHeight(v); });
  ifPositive(SW - c.vScrollBar.width(), [&](double v) { c.vScrollBar.moveLeft(v); });
  // This reads image1's height, which the rule two lines above has just set.
  ifPositive(c.image1.height() - c.hScrollBar.height(), [&](double v) { c.vScrollBar.setHeight(v); });
  ifPositive(SH - c.hScrollBar.height() - c.toolbar.height() * 0.96, [&](double v) { c.hScrollBar.moveTop(v); });
  ifPositive(SW - c.fileTree.width() * 1.02 - c.vScrollBar.width(), [&](double v) { c.canvas.setWidth(v); });
  ifPositive(c.image1.height() - c.hScrollBar.height() * 0.85, [&](double v) { c.canvas.setHeight(v); });
  // Under the canvas only: a bar as wide as the frame would run under the
  // vertical bar and past the window's edge.
  c.hScrollBar.moveLeft(c.canvas.left());
  c.hScrollBar.setWidth(c.canvas.width());
  ifPositive(SH - c.statusBar.height(), [&](double v) { c.statusBar.moveTop(v); });
  ifPositive(SW, [&](double v) { c.statusBar.setWidth(v); });
  // With SH = 600 and a toolbar 30 high, the read-outs sit at 600 - 18 = 582.
  ifPositive(SH - c.toolbar.height() * 0.6, [&](double v) { c.readOutTop = v; });
}

} // namespace diagramwindow
