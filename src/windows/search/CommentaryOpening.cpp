#include "windows/search/CommentaryOpening.h"

#include "platform/vb/Trap.h"
#include "shell/ChildWindows.h"
#include "shell/Forms.h"
#include "windows/search/frmCommentary_CD.h"

namespace search {
namespace {

void callUp(const QString& tag, double commentaryId, const QString& volume, const QString& figure,
            const QString& citation) {
  if (frmCommentary_CD* open = commentaryWindowOf(tag, volume)) return shell::bringForward(open);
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
    if (!shell::outerWindow(window)->isHidden()) return window;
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
