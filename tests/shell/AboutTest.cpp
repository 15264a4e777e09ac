/*
 * Tests the about window frmAbout_CD and the version codes of clsOSVersion_CD. The System Info
 * button and StartSysInfo look up the system information program through two registry values, then
 * either start it through the test shell or show a message and append an entry to the error log.
 * The tests set those values, make the call, and then read the shell's record, the recorded
 * message boxes and the end of the log. The shell's record is cleared before each test and both
 * values are deleted after it.
 */
#include "ShellTestSupport.h"
#include "platform/registry/Registry.h"
#include "platform/vb/App.h"
#include "shell/AboutWindow.h"
#include "shell/OSVersion.h"
#include "support/TestSupport.h"
#include "support/UserInput.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// StartSysInfo reads both keys. The PATH value here names the program itself, and the MSINFO value
// of the key below names a folder in which MSINFO32.EXE is looked for.
const QString kInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

struct AboutTest : testing::Test {
  frmAbout_CD about;
  void SetUp() override { shelltest::shell().clear(); }
  void TearDown() override {
    reg::deleteValue(reg::HKEY_LOCAL_MACHINE, kInfoKey, QStringLiteral("PATH"));
    reg::deleteValue(reg::HKEY_LOCAL_MACHINE, kLocationKey, QStringLiteral("MSINFO"));
  }
  QString log() const {
    return QString::fromLatin1(testsupport::readFile(vb::App::Path() + QStringLiteral("/Log/ErrorLog.txt")));
  }
  void expectNotAvailable(const QString& entry) {
    ASSERT_EQ(testsupport::messages().calls.size(), 1u);
    const auto& box = testsupport::messages().calls[0];
    EXPECT_EQ(box.prompt, "System Information Is not available!");
    EXPECT_EQ(box.style, 64);
    EXPECT_EQ(box.caption, "Veduz CD-Rom");
    // endsWith checks only the entry this call appended, whatever earlier tests logged. On failure
    // the log's last 200 characters are printed.
    EXPECT_TRUE(log().endsWith(entry + QStringLiteral("\r\n"))) << qPrintable(log().right(200));
  }
};

} // namespace

TEST_F(AboutTest, WithoutTheRegistryKeysSystemInfoIsNotAvailable) {
  about.show();
  testsupport::clickButton(about.cmdSysInfo);
  // With neither value set, the entry carries error number 0 and an empty source and description.
  expectNotAvailable(QStringLiteral("--\r\nerror in frmAbout_CD.StartSysInfo() \r\nerr No.: 0\r\nerr Source: \r\nerr Description: "));
  EXPECT_TRUE(shelltest::shell().started.empty());
}

TEST_F(AboutTest, ProgramFolderFromTheLocationKey) {
  QTemporaryDir folder;
  reg::setValue(reg::HKEY_LOCAL_MACHINE, kLocationKey, QStringLiteral("MSINFO"), {reg::REG_SZ, folder.path(), 0});
  about.StartSysInfo(); // the folder holds no program
  // The folder without the program gives one message. It is cleared so that the second call is
  // checked on its own.
  ASSERT_EQ(testsupport::messages().calls.size(), 1u);
  testsupport::messages().clear();

  // Any content will do: once the file is there, the program is started by its full path and no
  // message is shown.
  testsupport::writeFile(folder.path() + QStringLiteral("/MSINFO32.EXE"), "x");
  about.StartSysInfo();
  EXPECT_TRUE(testsupport::messages().calls.empty());
  ASSERT_EQ(shelltest::shell().started.size(), 1u);
  EXPECT_EQ(shelltest::shell().started[0], folder.path() + QStringLiteral("/MSINFO32.EXE"));
}

TEST_F(AboutTest, ProgramThatCannotStartIsLoggedWithItsError) {
  // Starting a path that doesn't exist raises error 53, and its number, source and description
  // make up the log entry.
  reg::setValue(reg::HKEY_LOCAL_MACHINE, kInfoKey, QStringLiteral("PATH"),
                {reg::REG_SZ, QStringLiteral("/nonexistent/msinfo32"), 0});
  about.StartSysInfo();
  expectNotAvailable(QStringLiteral("error in frmAbout_CD.StartSysInfo() \r\nerr No.: 53\r\nerr Source: QORCDRom\r\n"
                                    "err Description: File not found"));
}

TEST_F(AboutTest, WindowShowsTitleVersionAndContacts) {
  EXPECT_EQ(about.windowTitle(), "About Veduz Diagrams CD-ROM");
  EXPECT_EQ(about.lblVersion->text(), "Version 3.3.0");
  EXPECT_EQ(about.cmdSysInfo->text(), "&System Info...");
  // The callback runs once the modal window is shown. Pressing OK is what lets ShowModal return,
  // after which the window is hidden.
  shelltest::whenShown<frmAbout_CD>([](frmAbout_CD& shown) {
    EXPECT_FALSE(shown.lblDistribute->text().isEmpty());
    EXPECT_FALSE(shown.lblSupport->text().isEmpty());
    EXPECT_TRUE(shown.lblPublisher1->text().contains("\r\n"));
    EXPECT_TRUE(shelltest::saveScreenshot(shown, QStringLiteral("about")));
    shown.cmdOK->click();
  });
  about.ShowModal();
  EXPECT_FALSE(about.isVisible());
}

TEST(OSVersion, CodesOfTheWindowsFamiliesAndOfThisPlatform) {
  struct Case {
    uint32_t platform, major, minor, build;
    long code;
  };
  // Each row holds platform id, major, minor, build and the expected code. 0x4000'07CE has the low
  // word 0x07CE, which is 1998, so it gives the same code 4 as the row with build 1998. The low
  // word 0x8000 is read as negative and gives 0.
  const Case cases[] = {
      {1, 4, 0, 950, 1},         {1, 4, 0, 1000, 2},     {1, 4, 3, 0, 3},        {1, 4, 10, 1998, 4},
      {1, 4, 10, 2000, 5},       {1, 4, 10, 2222, 6},    {1, 4, 90, 3000, 7},    {2, 3, 51, 0, 8},
      {2, 4, 0, 1381, 9},        {2, 5, 0, 2195, 10},    {2, 5, 1, 2600, 11},    {2, 5, 2, 3790, 12},
      {2, 6, 0, 6000, 0},        {1, 4, 10, 0x4000'07CEu, 4}, // only the low word is the build
      {1, 4, 10, 0x0000'8000u, 0}, // a low word from 32768 up is negative
      {0, 6, 1, 0, 0},
  };
  for (const Case& c : cases) {
    const clsOSVersion_CD version({148, c.major, c.minor, c.build, c.platform});
    EXPECT_EQ(version.CurrentOS(), c.code) << c.platform << " " << c.major << "." << c.minor << " " << c.build;
    // CurrentPlatform is 1 only for platform id 2, and 0 for ids 1 and 0 in these rows.
    EXPECT_EQ(version.CurrentPlatform(), c.platform == 2 ? 1 : 0);
  }
  // A version built with no arguments reports 0 for both.
  EXPECT_EQ(clsOSVersion_CD().CurrentOS(), 0);
  EXPECT_EQ(clsOSVersion_CD().CurrentPlatform(), 0);
}
