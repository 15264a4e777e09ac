// A dialog closed on a desktop without a compositor: the window under it
// paints the area it covered before the work chosen in it begins. The
// dialogs are shown as a native dialog is (ClosingDialogs.h). Needs a
// window system:
//   scripts/on-x-display.sh build/tests/app_tests --gtest_filter='ClosedDialogPath.*'

#include "UserPath.h"

#include "platform/ui/CommonDialog.h"
#include "platform/ui/MousePointer.h"
#include "shell/MainWindow.h"
#include "support/ClosingDialogs.h"
#include "support/TestSupport.h"
#include "windows/search/SearchWindow.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <cstdlib>
#include <functional>

namespace apptest {
namespace {

// The screen where the dialog was as the hourglass comes on, the work
// beginning, and what the frame window shows there; the pointer is shown
// as the program's own service shows it.
class ScreenAtWork : public ui::MousePointerService {
public:
  explicit ScreenAtWork(const testsupport::ClosingDialogs& dialogs) : dialogs_(dialogs), shown_(ui::setMousePointerService(this)) {}
  ~ScreenAtWork() override { ui::setMousePointerService(shown_); }
  void apply(int pointer) override {
    if (pointer == ui::vbHourglass && screen.isNull() && !dialogs_.area.isEmpty()) {
      frmMain_CD* frame = frmMain_CD::instance();
      const QRect area = dialogs_.area & frame->geometry();
      screen = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
      window = frame->grab(QRect(frame->mapFromGlobal(area.topLeft()), area.size())).toImage();
    }
    shown_->apply(pointer);
  }
  QImage screen, window;

private:
  const testsupport::ClosingDialogs& dialogs_;
  ui::MousePointerService* shown_;
};

// The share of the pixels of two pictures of a size that look alike.
double alike(const QImage& a, const QImage& b) {
  if (a.isNull() || a.size() != b.size()) return 0;
  const QImage one = a.convertToFormat(QImage::Format_RGB32), other = b.convertToFormat(QImage::Format_RGB32);
  qint64 same = 0;
  for (int y = 0; y < one.height(); ++y)
    for (int x = 0; x < one.width(); ++x) {
      const QRgb p = one.pixel(x, y), q = other.pixel(x, y);
      same += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) < 48;
    }
  return double(same) / (double(one.width()) * one.height());
}

using ClosedDialogPath = UserPath;

// A save or a printout once began with the closed dialog still drawn over
// the window, until the work ended. As the work begins, the screen shows
// there what the window shows.
TEST_F(ClosedDialogPath, TheWindowUnderAClosedDialogIsPaintedBeforeTheWorkBegins) {
  if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "no window system";
  start();
  ASSERT_TRUE(openFigure(QStringLiteral("C-Fe"), QStringLiteral("00304"), &frmSearch_CD::cmdView));
  testsupport::ClosingDialogs red(frame(), files.path());
  ui::setCommonDialogService(&red);
  const std::pair<const char*, QStringList> commands[] = {{"save as", {"&File", "&Save As..."}},
                                                          {"print", {"&File", "&Print..."}}};
  for (const auto& [name, menu] : commands) {
    SCOPED_TRACE(name);
    red.area = QRect();
    ScreenAtWork screen(red);
    chooseMenuItem(menu);
    ASSERT_FALSE(screen.screen.isNull()) << "no hourglass after the dialog";
    screen.screen.save(QStringLiteral(VEDUZ_SCREENSHOT_DIR "/") + QGuiApplication::platformName() +
                       QStringLiteral("/closed-dialog-") + QString::fromLatin1(name).replace(u' ', u'-') +
                       QStringLiteral(".png"));
    EXPECT_GT(alike(screen.screen, screen.window), 0.95) << "the closed dialog still shows where it was";
  }
  EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("saved.rtf"))));
  EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("printed.pdf"))));
  EXPECT_TRUE(messagesShown().isEmpty());
  ui::setCommonDialogService(&dialogs);
}

} // namespace
} // namespace apptest
