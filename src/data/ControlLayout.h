#pragma once
// Controls that keep their proportions when their window is resized: the
// window records every control's placement when it loads and scales them by
// the ratio of its current inner size to the recorded one on every resize.
//
// A window's controls are its descendant widgets that carry an object name
// (the control's name), in the order the window holds them; widgets that Qt
// makes inside a control have no such name and are not controls. A line
// control is a controls::Line; other kinds are told by their widget class.

#include "platform/vb/VbArray.h"

#include <QList>

class QWidget;

namespace Module_Main_CD {

struct ControlPlacement {
  float Left = 0;
  float Top = 0;
  float Width = 0;
  float Height = 0;
};

// The window's controls in the order both procedures use.
QList<QWidget*> windowControls(QWidget& window);

// Sizes `placements` to one record per control (from 1) and records each
// control's left, top, width and height (a line: first point and the
// differences to the second); `width` and `height` get the window's inner size.
void SaveControlPositions(QWidget& window, vb::VbArray<ControlPlacement>& placements, float& width, float& height);

// Places every control by its record scaled to the window's inner size;
// nothing happens while the window is minimised. Text boxes and drop-down
// lists keep their height; a status bar moves vertically only.
void ResizeControls(QWidget& window, const vb::VbArray<ControlPlacement>& placements, float width, float height);

} // namespace Module_Main_CD
