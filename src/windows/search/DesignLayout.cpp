/*
 * Converts design positions and sizes from twips to pixels with the widget's logical resolution,
 * and places controls at them, falling back on the size hint when a size is zero.
 */
#include "windows/search/DesignLayout.h"

#include <QWidget>
#include <cmath>

namespace search {

// For example, 1440 twips at 96 dpi gives 1440 × 96 / 1440 = 96 pixels, rounded to the nearest
// pixel.
int twipsToPixelsX(const QWidget& widget, int twips) { return int(std::lround(twips * widget.logicalDpiX() / 1440.0)); }
int twipsToPixelsY(const QWidget& widget, int twips) { return int(std::lround(twips * widget.logicalDpiY() / 1440.0)); }

void placeAt(QWidget& control, int left, int top, int width, int height) {
  const QSize hint = control.sizeHint();
  control.setGeometry(twipsToPixelsX(control, left), twipsToPixelsY(control, top),
                      width > 0 ? twipsToPixelsX(control, width) : hint.width(),
                      height > 0 ? twipsToPixelsY(control, height) : hint.height());
}

} // namespace search
