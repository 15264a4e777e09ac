/*
 * Shared helpers for the shell tests. One recorder takes the calls meant for the desktop, and a
 * global gtest environment installs it before any test runs. Other helpers copy runtime files into
 * the application folder and save pictures of windows.
 */
#include "ShellTestSupport.h"

#include "platform/vb/App.h"
#include "support/TestSupport.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace shelltest {

ui::RecordingShellService& shell() {
  // A function-local static, so every test and the environment share the one recorder.
  static ui::RecordingShellService recorder;
  return recorder;
}

QString installAppFile(const QString& name) {
  const QString target = vb::App::file(name);
  // QFile::copy does not overwrite, so any old copy is removed first.
  QFile::remove(target);
  QFile::copy(QStringLiteral(VEDUZ_APP_DIR "/") + name, target);
  return target;
}

void removeAppFile(const QString& name) { QFile::remove(vb::App::file(name)); }

bool saveScreenshot(QWidget& window, const QString& name) {
  const QString folder = QStringLiteral(VEDUZ_SHELL_PICTURE_DIR);
  QDir().mkpath(folder);
  return window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

namespace {
// Every shell test records what would go to the desktop.
struct ShellEnvironment : testing::Environment {
  void SetUp() override { ui::setShellService(&shell()); }
};
[[maybe_unused]] testing::Environment* const environment = testing::AddGlobalTestEnvironment(new ShellEnvironment);
} // namespace

} // namespace shelltest
