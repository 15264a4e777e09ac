/*
 * Tests File_CD::StartWait and EndWait, which show and drop the single wait window, and
 * FormIsLoaded.
 */
#include "ShellTestSupport.h"
#include "shell/Forms.h"
#include "shell/WaitWindow.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {
int waitWindows() {
  int count = 0;
  // Counts top-level wait windows, to see that one is really gone and not only unregistered.
  for (QWidget* w : QApplication::topLevelWidgets()) count += qobject_cast<frmWait_CD*>(w) != nullptr;
  return count;
}
struct WaitWindowTest : testing::Test {
  void TearDown() override {
    // Ends any wait a test left, so its window does not carry over to the next test.
    File_CD::EndWait();
    shelltest::settle();
  }
};
} // namespace

TEST_F(WaitWindowTest, EndWaitWithoutAWaitWindowDoesNothing) {
  File_CD::EndWait();
  shelltest::settle();
  EXPECT_EQ(waitWindows(), 0);
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(WaitWindowTest, TheMessageIsTakenWhenTheWindowLoads) {
  // An empty message gives the default text.
  File_CD::StartWait(QString());
  ASSERT_NE(frmWait_CD::loaded(), nullptr);
  EXPECT_TRUE(frmWait_CD::loaded()->isVisible());
  EXPECT_EQ(frmWait_CD::loaded()->lblMessage->text(), "Please Wait....");
  File_CD::EndWait();

  File_CD::StartWait(QStringLiteral("First"));
  frmWait_CD* first = frmWait_CD::loaded();
  // A second StartWait while a window is loaded keeps that window and its first message.
  File_CD::StartWait(QStringLiteral("Second"));
  EXPECT_EQ(frmWait_CD::loaded(), first); // one wait window
  EXPECT_EQ(first->lblMessage->text(), "First");
  File_CD::EndWait();
  // loaded() is cleared at once, but the window leaves the top-level list only after settle.
  EXPECT_EQ(frmWait_CD::loaded(), nullptr);
  shelltest::settle();
  EXPECT_EQ(waitWindows(), 0);

  File_CD::StartWait(QStringLiteral("Please wait while searching!"));
  EXPECT_EQ(frmWait_CD::loaded()->lblMessage->text(), "Please wait while searching!");
}

TEST(FormIsLoaded, ComparesWithTheLoadedWindows) {
  EXPECT_FALSE(File_CD::FormIsLoaded(nullptr));
  auto* window = new QWidget;
  EXPECT_TRUE(File_CD::FormIsLoaded(window)); // loaded, even before it is shown
  auto* control = new QWidget(window);
  EXPECT_FALSE(File_CD::FormIsLoaded(control)); // a control, not a window
  delete window;
}
