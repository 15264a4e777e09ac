/*
 * Checks that the disclaimer window, the about window and the boxes of ui::QtMessageBoxService all
 * get a dialog frame. The message box exists only while show runs, so it is checked from a
 * whenShown callback. That callback then presses OK, letting show return vbOK.
 */
#include "ShellTestSupport.h"
#include "platform/ui/MessageBox.h"
#include "shell/AboutWindow.h"
#include "shell/DisclaimerWindow.h"

#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A dialog's frame has a title and a close button, and neither minimise nor
// maximise; the platform honours those hints only with CustomizeWindowHint.
void expectDialogFrame(const QWidget& window) {
  const Qt::WindowFlags flags = window.windowFlags();
  const char* name = window.metaObject()->className();
  // The mask keeps only the window type, so the hint bits set alongside it don't affect this
  // comparison.
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog) << name;
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << name;
  EXPECT_TRUE(flags & Qt::WindowTitleHint) << name;
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << name;
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint) << name;
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << name;
}

} // namespace

TEST(DialogFrames, DisclaimerAboutAndMessageBoxesHaveNoMinimiseOrMaximise) {
  frmTip_CD disclaimer;
  expectDialogFrame(disclaimer);
  frmAbout_CD about;
  expectDialogFrame(about);

  ui::QtMessageBoxService boxes;
  bool shown = false;
  shelltest::whenShown<QMessageBox>([&](QMessageBox& box) {
    shown = true;
    expectDialogFrame(box);
    box.button(QMessageBox::Ok)->click();
  });
  EXPECT_EQ(boxes.show(QStringLiteral("The diagram file format is incorrect!"), ui::vbExclamation,
                       QStringLiteral("Veduz CD-Rom")),
            ui::vbOK);
  // This makes sure the checks inside the callback ran at all.
  EXPECT_TRUE(shown);
}
