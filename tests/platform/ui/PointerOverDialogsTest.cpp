// The busy pointer and the windows that wait for the user: a message box or
// a dialog shown while the hourglass is on shows the normal pointer, and the
// hourglass comes back over the program's windows once it has closed and the
// work goes on. Each window is looked at from a timer inside its own modal
// loop, as the user meets it.

#include "platform/ui/CommonDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "support/ModalWindows.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

using testsupport::pointerOver;

class PointerOverDialogs : public testing::Test {
protected:
  void SetUp() override { programWindow.show(); }
  void TearDown() override { ui::setScreenMousePointer(ui::vbDefault); }

  QWidget programWindow;

private:
  const testsupport::DesktopPointer pointer_;
};

// Shows a window that waits for the user, answered from a timer inside its
// modal loop by `answer`, which is given the window.
using Waiting = std::function<void(const std::function<void(QWidget&)>& answer)>;

template <class W>
void answerWhenShown(const std::function<void(QWidget&)>& answer) {
  testsupport::whenShown<W>([answer](W& window) { answer(window); });
}

TEST_F(PointerOverDialogs, AWindowThatWaitsForTheUserShowsTheNormalPointer) {
  const struct {
    const char* what;
    Waiting show;
  } cases[] = {
      {"a message box",
       [](const auto& answer) {
         answerWhenShown<QMessageBox>([answer](QWidget& box) {
           answer(box);
           static_cast<QMessageBox&>(box).accept();
         });
         ui::QtMessageBoxService().show(QStringLiteral("The database is busy."), ui::vbExclamation,
                                        QStringLiteral("Veduz CD-Rom"));
       }},
      {"the save dialog",
       [](const auto& answer) {
         answerWhenShown<QFileDialog>([answer](QWidget& dialog) {
           answer(dialog);
           static_cast<QFileDialog&>(dialog).reject();
         });
         ui::CommonDialogProperties properties;
         ui::QtCommonDialogService().show(ui::DialogKind::Save, properties);
       }},
      {"a dialog of the program's own",
       [](const auto& answer) {
         QDialog dialog;
         answerWhenShown<QDialog>([answer](QWidget& shown) {
           answer(shown);
           static_cast<QDialog&>(shown).accept();
         });
         dialog.exec();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui::setScreenMousePointer(ui::vbHourglass);
    ASSERT_EQ(pointerOver(programWindow), Qt::WaitCursor);
    std::optional<Qt::CursorShape> whileWaiting;
    c.show([&](QWidget& window) {
      whileWaiting = pointerOver(window);
      EXPECT_EQ(ui::screenMousePointer(), ui::vbHourglass) << "the program's own setting stays";
    });
    ASSERT_TRUE(whileWaiting.has_value()) << "the window was shown";
    EXPECT_EQ(*whileWaiting, Qt::ArrowCursor);
    EXPECT_EQ(pointerOver(programWindow), Qt::WaitCursor) << "the work goes on after the window";
    ui::setScreenMousePointer(ui::vbDefault);
    EXPECT_EQ(pointerOver(programWindow), Qt::ArrowCursor);
  }
}

// A dialog's own work shows the hourglass over it; a message that the work
// shows meanwhile shows the normal pointer, and the hourglass comes back
// over the dialog after it.
TEST_F(PointerOverDialogs, WorkInsideADialogShowsTheHourglassOverIt) {
  std::vector<std::pair<const char*, Qt::CursorShape>> seen;
  QDialog dialog;
  testsupport::whenShown<QDialog>([&](QDialog& shown) {
    seen.push_back({"the dialog", pointerOver(shown)});
    ui::setScreenMousePointer(ui::vbHourglass);
    seen.push_back({"the dialog at work", pointerOver(shown)});
    testsupport::whenShown<QMessageBox>([&](QMessageBox& box) {
      seen.push_back({"its message", pointerOver(box)});
      box.accept();
    });
    ui::QtMessageBoxService().show(QStringLiteral("Done."), ui::vbInformation, QStringLiteral("Veduz CD-Rom"));
    seen.push_back({"the dialog after the message", pointerOver(shown)});
    ui::setScreenMousePointer(ui::vbDefault);
    seen.push_back({"the dialog after its work", pointerOver(shown)});
    shown.accept();
  });
  dialog.exec();
  seen.push_back({"the program after the dialog", pointerOver(programWindow)});
  const std::vector<std::pair<const char*, Qt::CursorShape>> expected = {
      {"the dialog", Qt::ArrowCursor},
      {"the dialog at work", Qt::WaitCursor},
      {"its message", Qt::ArrowCursor},
      {"the dialog after the message", Qt::WaitCursor},
      {"the dialog after its work", Qt::ArrowCursor},
      {"the program after the dialog", Qt::ArrowCursor},
  };
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_STREQ(seen[i].first, expected[i].first);
    EXPECT_EQ(seen[i].second, expected[i].second) << expected[i].first;
  }
}

} // namespace
