#pragma once
// The product's picture (splash window) and icon (window icons, about window).

#include <QIcon>
#include <QPixmap>

class QPainter;
class QRect;

namespace shell {

// Paints the splash picture into `area`.
void paintProductPicture(QPainter& painter, const QRect& area);

// The program's icon: a small binary phase diagram.
QPixmap productIconPixmap(int size);
QIcon productIcon();

} // namespace shell
