/*
 * Records where each control sits relative to its window's size, and later scales every control by
 * the window's current size. windowControls gives both procedures the same list, so record i pairs
 * with control i. The window must therefore keep the same named controls between the save and
 * every resize. Sizes pass through Single and Long conversions on their way to the widgets.
 */
#include "data/ControlLayout.h"

#include "platform/controls/Line.h"
#include "platform/vb/Conversions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStatusBar>
#include <QWidget>

namespace Module_Main_CD {
namespace {

// A window counts as minimised when it or any of its ancestors is, so controls inside a minimised
// frame are left as they are.
bool isMinimised(const QWidget& window) {
  for (const QWidget* w = &window; w; w = w->parentWidget())
    if (w->isMinimized()) return true;
  return false;
}

// The ratio of the current to the recorded size, as the division of two
// Singles: a recorded size of 0 fails.
double ratio(int current, float recorded) {
  // Both sizes zero raises Overflow, as 0/0 does for Singles; any other size over a recorded 0
  // raises division by zero.
  if (recorded == 0) vb::Raise(current == 0 ? vb::err::Overflow : vb::err::DivisionByZero);
  return double(current) / double(recorded);
}

// The value is first narrowed to Single precision and only then made a whole pixel by CLng.
int pixels(double value) { return vb::CLng(double(vb::CSng(value))); }

} // namespace

QList<QWidget*> windowControls(QWidget& window) {
  QList<QWidget*> controls;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    const QString name = w->objectName();
    // Unnamed widgets, Qt's own qt_-named internals and nested top-level windows are not controls.
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || w->isWindow()) continue;
    controls << w;
  }
  return controls;
}

void SaveControlPositions(QWidget& window, vb::VbArray<ControlPlacement>& placements, float& width, float& height) {
  const QList<QWidget*> controls = windowControls(window);
  placements.ReDim(1, int(controls.size()));
  // Records are numbered from 1, so control i-1 of the list goes to record i.
  for (int i = 1; i <= int(controls.size()); ++i) {
    QWidget* control = controls.at(i - 1);
    ControlPlacement& record = placements(i);
    if (auto* line = qobject_cast<controls::Line*>(control)) {
      // A line keeps its start point and the offsets to its end point, so both scale the same way
      // as a rectangle does.
      record = {line->X1(), line->Y1(), line->X2() - line->X1(), line->Y2() - line->Y1()};
    } else {
      record = {float(control->x()), float(control->y()), float(control->width()), float(control->height())};
    }
  }
  width = float(window.width());
  height = float(window.height());
}

void ResizeControls(QWidget& window, const vb::VbArray<ControlPlacement>& placements, float width, float height) {
  if (isMinimised(window)) return;
  // A window recorded 800 wide and now 1200 wide gives rx 1.5, so a control recorded at Left 100
  // moves to 150.
  const double rx = ratio(window.width(), width);
  const double ry = ratio(window.height(), height);
  const QList<QWidget*> controls = windowControls(window);
  for (int i = 1; i <= int(controls.size()); ++i) {
    QWidget* control = controls.at(i - 1);
    const ControlPlacement& r = placements(i);
    if (auto* line = qobject_cast<controls::Line*>(control)) {
      // The end point is the scaled start plus the scaled offset, each rounded to Single.
      const float x1 = vb::CSng(rx * r.Left), y1 = vb::CSng(ry * r.Top);
      line->SetPoints(x1, y1, vb::CSng(x1 + rx * r.Width), vb::CSng(y1 + ry * r.Height));
    } else if (qobject_cast<QStatusBar*>(control)) {
      // The status bar keeps its x and only moves down or up with the window's height.
      control->move(control->x(), pixels(ry * r.Top));
    } else if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control)) {
      control->setGeometry(pixels(rx * r.Left), pixels(ry * r.Top), pixels(rx * r.Width), control->height());
    } else {
      control->setGeometry(pixels(rx * r.Left), pixels(ry * r.Top), pixels(rx * r.Width), pixels(ry * r.Height));
    }
  }
}

} // namespace Module_Main_CD
