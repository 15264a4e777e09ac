#pragma once
// Controls placed at their design positions, given in twips (1440 to the
// inch) and converted with the screen's resolution.

#include <QString>
#include <QWidget>

namespace search {

int twipsToPixelsX(const QWidget& widget, int twips);
int twipsToPixelsY(const QWidget& widget, int twips);
// Places the control; a width or height of 0 keeps the control's own.
void placeAt(QWidget& control, int left, int top, int width = 0, int height = 0);
// Names the control (its name makes it a control of its window's layout) and places it.
template <class Control>
Control* placeNamed(Control* control, const QString& name, int left, int top, int width = 0, int height = 0) {
  control->setObjectName(name);
  placeAt(*control, left, top, width, height);
  return control;
}

} // namespace search
