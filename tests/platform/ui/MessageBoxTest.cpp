// The Qt message box shows its prompt as the user typed it.

#include "platform/ui/MessageBox.h"
#include "support/ModalWindows.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <gtest/gtest.h>

// A prompt quoting typed text that looks like markup is shown as typed:
// the brackets and tags are read (by the eye and by a screen reader) as
// they stand, not taken for bold type.
TEST(QtMessageBox, ShowsTypedTextAsTyped) {
  const QString prompt = QStringLiteral("Chemical component: \"<b>Fe</b> & <i>O</i>\" is not in the Database!");
  QString read;
  testsupport::whenShown<QMessageBox>([&](QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(shown, nullptr);
    read = shown->text(QAccessible::Name);
    box.accept();
  });
  ui::QtMessageBoxService service;
  EXPECT_EQ(service.show(prompt, ui::vbInformation, QStringLiteral("Veduz CD-Rom")), ui::vbOK);
  EXPECT_EQ(read, prompt);
}
