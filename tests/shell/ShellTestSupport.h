#pragma once
// Driving the program's windows in tests: actions that run once a window of
// a kind shows up (inside the modal loop that shows it), and the recorders
// the shell tests share.

#include "platform/ui/ShellLauncher.h"
#include "support/ModalWindows.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QString>
#include <QWidget>
#include <functional>

namespace shelltest {

using testsupport::whenShown;

using testsupport::settle;

ui::RecordingShellService& shell();

// A copy of a runtime file the build places beside the viewer (the help
// file, the disclaimer) in the test's application folder; its path there.
QString installAppFile(const QString& name);
void removeAppFile(const QString& name);

// Leaves a picture of the window in the build folder (tests/shell-windows/
// `name`.png), to be looked at; false when it could not be written.
bool saveScreenshot(QWidget& window, const QString& name);

} // namespace shelltest
