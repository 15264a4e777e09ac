#include "platform/richtext/LayoutUnits.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace richtext {

// The resolution QTextDocument lays out with when it has no paint device of
// its own: 96 under Qt::AA_Use96Dpi, else the primary screen's logical
// resolution.
double layoutDpi() {
  if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi)) return 96.0;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) return std::round(screen->logicalDotsPerInchY());
  return 96.0;
}

double twipsToLayout(double twips) { return twips * layoutDpi() / 1440.0; }

int layoutToTwips(double units) { return int(std::lround(units * 1440.0 / layoutDpi())); }

} // namespace richtext
