#include "windows/search/CommentaryOpening.h"

#include "data/Queries.h"
#include "platform/ui/MessageBox.h"
#include "platform/vb/Trap.h"
#include "shell/ChildWindows.h"
#include "shell/Forms.h"
#include "windows/search/frmCommentary_CD.h"

#include <functional>

namespace search {
namespace {

// Whether the row is still in the database; when it is gone, says so (a
// query that failed has told its own failure).
bool stillThere(const std::function<bool()>& exists, const QString& what) {
  vb::TrapWatch failure;
  if (exists()) return true;
  if (!failure.failed())
    ui::MsgBox(what + QStringLiteral(" is no longer in the database: the database has changed since the search. "
                                     "Please search again."),
               ui::vbInformation, QStringLiteral("Veduz CD-Rom"));
  return false;
}

// `exists` asks the database for the row, which `what` names to the user.
void callUp(const QString& tag, double commentaryId, const QString& volume, const QString& figure,
            const QString& citation, const std::function<bool()>& exists, const QString& what) {
  if (frmCommentary_CD* open = commentaryWindowOf(tag, volume)) return shell::bringForward(open);
  if (!stillThere(exists, what)) return;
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
  vb::trap(vb::TrapSite::module(QStringLiteral("callUpCommentary")), [&] {
    callUp(QStringLiteral("Commentary_") + figure, commentaryId, volume, figure, QString(),
           [&] { return Module_Main_CD::DB_CommentaryExists(commentaryId); },
           QStringLiteral("The commentary of figure ") + figure);
  });
}

void callUpInfoRef(const QString& citation) {
  vb::trap(vb::TrapSite::module(QStringLiteral("callUpInfoRef")), [&] {
    callUp(QStringLiteral("Info_") + citation, 0, QString(), QString(), citation,
           [&] { return Module_Main_CD::DB_InfoRefExists(citation); },
           QStringLiteral("The information reference ") + citation);
  });
}

} // namespace search
