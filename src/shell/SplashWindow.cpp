/*
 * Builds the frameless splash dialog and sizes and places its two buttons from twip measures.
 * Form_Load runs before exec and opens the database. The dialog closes only after Go accepts it,
 * and Escape does nothing.
 */
#include "shell/SplashWindow.h"

#include "data/Database.h"
#include "data/Hourglass.h"
#include "platform/vb/Program.h"
#include "platform/vb/Trap.h"
#include "shell/ProductArt.h"
#include "shell/WaitWindow.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>
#include <cmath>

namespace {
// Design sizes of both buttons, in twips.
constexpr double kButtonWidth = 960;
constexpr double kButtonHeight = 375;
} // namespace

frmSplashNew_CD::frmSplashNew_CD(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmSplashNew_CD"));
  setWindowTitle(QStringLiteral("Veduz Diagrams"));
  setWindowIcon(shell::productIcon());
  cmdGo = new QPushButton(QStringLiteral("&Go"), this);
  cmdGo->setObjectName(QStringLiteral("cmdGo"));
  cmdExit = new QPushButton(QStringLiteral("&Exit"), this);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));
  setTabOrder(cmdGo, cmdExit);
  // At 96 dpi a pixel is 15 twips, so the buttons are 64 by 25 pixels.
  const QSize button(int(std::lround(kButtonWidth / twipsPerPixelX())), int(std::lround(kButtonHeight / twipsPerPixelY())));
  cmdGo->resize(button);
  cmdExit->resize(button);
  connect(cmdGo, &QPushButton::clicked, this, [this] { cmdGo_Click(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
}

// 1440 twips make an inch, so twips per pixel is 1440 divided by the logical dpi.
double frmSplashNew_CD::twipsPerPixelX() const { return 1440.0 / logicalDpiX(); }
double frmSplashNew_CD::twipsPerPixelY() const { return 1440.0 / logicalDpiY(); }

void frmSplashNew_CD::ShowModal() {
  Form_Load();
  exec();
}

void frmSplashNew_CD::Form_Load() {
  const vb::TrapSite site = vb::TrapSite::member(QStringLiteral("frmSplashNew_CD"), QStringLiteral("Form_Load")).plain();
  vb::trap(site, [&] {
    Module_Main_CD::StartHourglass();
    // A 640 by 480 pixel window; the buttons sit in its lower right corner,
    // the margins derived from the button's width (all in twips).
    const double tx = twipsPerPixelX(), ty = twipsPerPixelY();
    // At 96 dpi the margin is 960/2.1, about 457 twips; Exit lands at (546, 425) and Go at (451,
    // 425) in the 640 by 480 window.
    const double width = 640 * tx, height = 480 * ty;
    setFixedSize(int(std::lround(width / tx)), int(std::lround(height / ty)));
    const double exitWidth = cmdExit->width() * tx, exitHeight = cmdExit->height() * ty;
    const double margin = exitWidth / 2.1;
    const double exitLeft = width - exitWidth - margin;
    const double exitTop = height - exitHeight - margin;
    const double goLeft = exitLeft - cmdGo->width() * tx - margin;
    cmdExit->move(int(std::lround(exitLeft / tx)), int(std::lround(exitTop / ty)));
    cmdGo->move(int(std::lround(goLeft / tx)), int(std::lround(exitTop / ty)));

    // The connection string is read only once; a string already set is kept.
    if (Module_Main_CD::gConnectionString.isEmpty())
      Module_Main_CD::gConnectionString = Module_Main_CD::GetConnectionString();
    // A database that cannot be opened is told once, clearly, and the start goes on.
    Module_Main_CD::OpenDatabase(site);

    File_CD::EndWait();
    Module_Main_CD::EndHourglass();
    // Go is the default button, so Enter presses it.
    cmdGo->setDefault(true);
    cmdGo->setFocus();
  });
}

// Setting the Accepted result ends exec and lets closeEvent accept the close.
void frmSplashNew_CD::cmdGo_Click() { done(QDialog::Accepted); }

void frmSplashNew_CD::cmdExit_Click() { vb::End(); }

void frmSplashNew_CD::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  shell::paintProductPicture(painter, rect());
  painter.setPen(QColor(120, 140, 170));
  // The rectangle is shrunk by one pixel, so the 1-pixel border lands inside the right and bottom
  // edges.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void frmSplashNew_CD::closeEvent(QCloseEvent* event) {
  // Any other close request, such as one from the window manager, is ignored while the result is
  // not Accepted.
  if (result() != QDialog::Accepted) event->ignore();
}

void frmSplashNew_CD::reject() {}
