#pragma once
// Whether a window is loaded: one of the program's top-level windows or a
// child window of the frame window.

#include <QWidgetList>

namespace File_CD {

// Every loaded window: the top-level windows and the frame's child windows.
QWidgetList LoadedForms();

// True when `form` is a loaded window (compared by identity); false for
// nullptr and for windows that were unloaded.
bool FormIsLoaded(const QWidget* form);

} // namespace File_CD
