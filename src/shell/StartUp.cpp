/*
 * Runs the program's start-up under a trap: the hourglass and wait window, the modal splash, then
 * the frame window and, depending on a registry value, the disclaimer.
 */
#include "shell/StartUp.h"

#include "data/Hourglass.h"
#include "data/ProgramKey.h"
#include "data/RegistrySettings.h"
#include "platform/registry/Registry.h"
#include "platform/ui/ShowOnce.h"
#include "platform/vb/App.h"
#include "platform/vb/Program.h"
#include "platform/vb/Trap.h"
#include "shell/DisclaimerWindow.h"
#include "shell/HtmlHelp.h"
#include "shell/MainWindow.h"
#include "shell/SplashWindow.h"
#include "shell/WaitWindow.h"

#include <QPointer>

namespace {
const QString kLoading = QStringLiteral("Please wait while loading!");
}

namespace File_CD {

void main() {
  vb::trap(vb::TrapSite::module(QStringLiteral("main")).plain(), [] { Module_Main_CD::Main(); });
}

} // namespace File_CD

namespace Module_Main_CD {

void Main() {
  const bool ok = vb::trap(vb::TrapSite::module(QStringLiteral("Main")), [] {
    StartHourglass();
    const QString key = ProgramKey();
    vb::DoEvents();
    File_CD::StartWait(kLoading);
    vb::DoEvents();
    vb::App::setHelpFile(vb::App::Path() + QLatin1Char('/') + File_CD::kHelpFileName);

    {
      // The splash is scoped so it is destroyed before the frame is made. Its load ended the wait
      // window and hourglass, so both are started again after it.
      frmSplashNew_CD splash;
      splash.ShowModal();
    }

    StartHourglass();
    vb::DoEvents();
    File_CD::StartWait(kLoading);
    vb::DoEvents();
    // Held weakly: the frame deletes itself as it closes, and what follows
    // runs the event loop (a box, the disclaimer).
    const QPointer<frmMain_CD> frame = new frmMain_CD;
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->Show();
    EndHourglass();
    File_CD::EndWait();

    const QString show = Reg_CD::ReadRegistryValue(reg::HKEY_LOCAL_MACHINE, key, kShowDisclaimer).toString();
    const auto showDisclaimer = [&] { ui::showOnce<frmTip_CD>(frame, [](frmTip_CD& tip) { tip.ShowModal(); }); };
    // "Yes" shows the disclaimer. An empty value, as on a first run, is first set to "Yes" and the
    // disclaimer is shown. Any other value skips it.
    if (show == QLatin1String("Yes")) {
      showDisclaimer();
    } else if (show.isEmpty()) {
      Reg_CD::WriteRegistryValue(reg::HKEY_LOCAL_MACHINE, key, kShowDisclaimer, QStringLiteral("Yes"));
      showDisclaimer();
    }

    File_CD::EndWait();
    EndHourglass();
  });
  // When the trap returns false, the body may have stopped before its own clean-up, so the wait
  // window and hourglass are ended here.
  if (!ok) {
    File_CD::EndWait();
    EndHourglass();
  }
}

} // namespace Module_Main_CD
