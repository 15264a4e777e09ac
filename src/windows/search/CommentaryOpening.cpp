#include "windows/search/CommentaryOpening.h"

#include "platform/vb/Trap.h"
#include "shell/Forms.h"
#include "windows/search/frmCommentary_CD.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace search {
namespace {

// Restored to its normal size and made the active window.
void bringForward(frmCommentary_CD* window) {
  auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
  QWidget* outer = sub ? static_cast<QWidget*>(sub) : window;
  outer->showNormal();
  if (sub && sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
  else window->activateWindow();
  window->setFocus();
}

void callUp(const QString& tag, double commentaryId, const QString& volume, const QString& figure,
            const QString& citation) {
  if (frmCommentary_CD* open = commentaryWindowOf(tag, volume)) return bringForward(open);
  auto* window = new frmCommentary_CD;
  window->CurCommentaryID = commentaryId;
  window->CurVolumeNo = volume;
  window->CurFigNo = figure;
  window->CurCitationNo = citation;
  window->Tag = tag;
  window->Show();
}

} // namespace

frmCommentary_CD* commentaryWindowOf(const QString& tag, const QString& volume) {
  for (QWidget* form : File_CD::LoadedForms()) {
    auto* window = qobject_cast<frmCommentary_CD*>(form);
    if (!window || window->Tag != tag || window->CurVolumeNo != volume) continue;
    // A closed window waits hidden for its deletion; a minimised one is open.
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (!(sub ? static_cast<QWidget*>(sub) : window)->isHidden()) return window;
  }
  return nullptr;
}

void callUpCommentary(double commentaryId, const QString& volume, const QString& figure) {
  vb::trap(vb::TrapSite::module(QStringLiteral("callUpCommentary")),
           [&] { callUp(QStringLiteral("Commentary_") + figure, commentaryId, volume, figure, QString()); });
}

void callUpInfoRef(const QString& citation) {
  vb::trap(vb::TrapSite::module(QStringLiteral("callUpInfoRef")),
           [&] { callUp(QStringLiteral("Info_") + citation, 0, QString(), QString(), citation); });
}

} // namespace search
