#pragma once
// The frame of the program's dialog windows (message boxes, the disclaimer,
// the about window, tool dialogs): a title and a close button, never the
// minimise and maximise buttons of a main window. Without
// CustomizeWindowHint the window system would add them back.

#include <Qt>

namespace ui {

inline constexpr Qt::WindowFlags kDialogWindowFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

} // namespace ui
