/*
 * Keeps at most one wait window alive, tracked by a guarded pointer. Show creates the window, runs
 * Form_Load to apply the pending message, centres it on its screen, then shows and raises it.
 * Unload clears the pointer before hiding the window and scheduling its deletion, so loaded()
 * reports nullptr at once. StartWait sets the static message before calling Show, so only a fresh
 * load takes it up; EndWait unloads inside its own trap.
 */
#include "shell/WaitWindow.h"

#include "data/Hourglass.h"
#include "platform/vb/Trap.h"
#include "shell/Forms.h"
#include "shell/MainWindow.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// A QPointer becomes null by itself when the widget is destroyed, so a deleted window never reads
// as loaded.
QPointer<frmWait_CD> instance;
}

// Read only in Form_Load, so changing it while the window is up has no effect until the next load.
QString frmWait_CD::mstrMessage;

// A tool window of the frame window stays above the frame without staying
// above every window: a message box shown while it waits comes up over it.
frmWait_CD::frmWait_CD() : QWidget(frmMain_CD::instance(), Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmWait_CD"));
  setWindowTitle(QStringLiteral("Please Wait"));
  auto* frame = new QFrame(this);
  frame->setFrameShape(QFrame::Box);
  frame->setLineWidth(2);
  lblMessage = new QLabel(QStringLiteral("Please Wait...."), frame);
  lblMessage->setObjectName(QStringLiteral("lblMessage"));
  lblMessage->setAlignment(Qt::AlignCenter);
  QFont font = lblMessage->font();
  font.setPointSize(font.pointSize() + 2);
  font.setBold(true);
  lblMessage->setFont(font);
  auto* inner = new QVBoxLayout(frame);
  inner->setContentsMargins(24, 18, 24, 18);
  inner->addWidget(lblMessage);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(frame);
  // The fixed size gives rect() its final value before the first show, and the centring in Show
  // depends on that.
  setFixedSize(360, 90);
}

frmWait_CD* frmWait_CD::loaded() { return instance.data(); }

void frmWait_CD::Form_Load() {
  const vb::TrapSite site = vb::TrapSite::member(QStringLiteral("frmWait_CD"), QStringLiteral("Form_Load"));
  // When the body fails, the wait window is unloaded and the hourglass ended; that clears
  // instance, which Show checks right after the load.
  if (!vb::trap(site, [&] {
        if (!mstrMessage.isEmpty()) lblMessage->setText(mstrMessage);
      })) {
    File_CD::EndWait();
    Module_Main_CD::EndHourglass();
  }
}

void frmWait_CD::Show() {
  if (!instance) {
    instance = new frmWait_CD;
    instance->Form_Load();
    if (!instance) return; // unloaded by its own load's trap
    // Moves the window's centre to the centre of the available area: an area 1920 by 1040 at the
    // origin has centre (959, 519), the 360 by 90 window has rect centre (179, 44), so the window
    // goes to (780, 475).
    if (const QScreen* screen = instance->screen())
      instance->move(screen->availableGeometry().center() - instance->rect().center());
  }
  // A window that is already loaded skips the load, so it keeps its old message.
  instance->show();
  instance->raise();
}

void frmWait_CD::Unload() {
  frmWait_CD* window = instance.data();
  if (!window) return;
  // Clearing comes first because deleteLater keeps the widget alive until the event loop runs;
  // loaded() must already return nullptr then.
  instance.clear();
  window->hide();
  window->deleteLater();
}

namespace File_CD {

void StartWait(const QString& message) {
  frmWait_CD::mstrMessage = message;
  frmWait_CD::Show();
}

void EndWait() {
  vb::trap(vb::TrapSite::module(QStringLiteral("EndWait")), [] {
    if (FormIsLoaded(frmWait_CD::loaded())) frmWait_CD::Unload();
  });
}

} // namespace File_CD
