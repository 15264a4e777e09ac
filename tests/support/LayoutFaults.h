#pragma once
// What a user sees wrong in a window's layout: two controls that cover each
// other, a control cut by the edge of what holds it, a control lower than a
// line of its font, a caption too long for its control. The controls are
// the window's named widgets and the widgets laid out inside them (the
// buttons of a bar), each compared with the controls beside it.

#include <QStringList>

class QWidget;

namespace testsupport {

// One line per fault, naming the controls; empty when every visible control
// is readable and apart.
QStringList layoutFaults(QWidget& window);

// Whether `view` shows text as it paints itself: a row of its pixels that
// crosses glyphs, many separate dark strokes on a light ground (a rule or the
// edges of a page darken one run, or two).
bool showsText(QWidget& view);

} // namespace testsupport
