/*
 * Runs the Google Test suite under a QApplication, with a private run folder, an offscreen display
 * by default, a temporary application folder for settings and the error log, and a message box
 * recorder that is emptied before each test.
 */
#include "data/ErrorLog.h"
#include "platform/registry/SettingsStore.h"
#include "platform/vb/App.h"
#include "support/RunFolder.h"
#include "support/TestSupport.h"
#include "support/TouchedControls.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ClearMessages : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& test) override {
    testsupport::messages().clear();
    testsupport::startTouchRecord(test);
  }
};

QTemporaryDir* folder = nullptr;

} // namespace

QString testsupport::appFolder() { return folder->path(); }

int main(int argc, char** argv) {
  // Before the application object, which makes Qt's runtime folder.
  const testsupport::RunFolder run(std::filesystem::path(argv[0]).filename().string());
  // Set only when absent, so a run can still choose a real display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("QORCDRom"));

  QTemporaryDir appDir;
  // appFolder() reads through this pointer, so it is valid only while main runs the tests.
  folder = &appDir;
  vb::App::setPath(appDir.path());
  reg::setLocation(appDir.path() + QStringLiteral("/config"));
  ui::setMessageBoxService(&testsupport::messages());
  Module_Main_CD::installErrorLog(); // traps log into the test's application folder
  testing::UnitTest::GetInstance()->listeners().Append(new ClearMessages);
  return RUN_ALL_TESTS();
}
