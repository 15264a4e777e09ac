#include "windows/diagram/GraphicDetailed.h"

#include "shell/ChildWindows.h"
#include "shell/Forms.h"
#include "shell/MainWindow.h"
#include "windows/diagram/MainQORGUIFrm_CD.h"
#include "platform/db/Connection.h"
#include "platform/ui/MessageBox.h"
#include "platform/vb/Trap.h"

#include <memory>

namespace Module_Main_CD {
namespace {

// The shown window of a figure: the same figure number in another volume is
// another figure. Shown is the sub-window: a minimised one hides the window
// inside it, which is still the figure's window.
MainQORGUIFrm_CD* openWindowOf(const QString& volume, const QString& figure) {
  for (QWidget* form : File_CD::LoadedForms()) {
    auto* window = qobject_cast<MainQORGUIFrm_CD*>(form);
    if (window && shell::outerWindow(window)->isVisible() && window->VolNum == volume && window->FigNum == figure)
      return window;
  }
  return nullptr;
}

} // namespace

void GraphicDetailed(const QString& volume, const QString& figure, const QString& orders, const QString& selected,
                     bool view, QString* figNumList, const QString& filePaths) {
  const db::BusyOnce command;
  vb::trap(vb::TrapSite::module(QStringLiteral("GraphicDetailed")), [&] {
    if (MainQORGUIFrm_CD* open = openWindowOf(volume, figure)) return shell::bringForward(open);
    // Owned here until the frame takes it: a window that opens nothing,
    // or a failure on the way, leaves no hidden window behind.
    auto loading = std::make_unique<MainQORGUIFrm_CD>();
    loading->VolNum = volume;
    loading->FigNum = figure;
    loading->FigOrders = orders;
    loading->SelectedFigOrder = selected;
    loading->FigNumList = figNumList ? *figNumList : QString();
    loading->FilePaths = filePaths;
    loading->Form_Load();
    // A database that another program holds opens no empty window; the
    // message that it is busy has been shown.
    if (command.found()) return;
    // A diagram file that could not be read opens no empty window.
    if (!loading->diagramOpen && !filePaths.isEmpty()) {
      ui::MsgBox(QStringLiteral("The diagram file ") + loading->diagramPath() + QStringLiteral(" can not be read!"),
                 ui::vbInformation, QStringLiteral("Veduz CD-Rom"));
      return;
    }
    loading->setWindowTitle(QStringLiteral("Diagram(s) For Fig. No. ") + figure);
    loading->ViewTORVE = view;
    MainQORGUIFrm_CD* window = loading.release();
    // Shown in the frame's current state: maximised among maximised windows.
    if (frmMain_CD* frame = frmMain_CD::instance()) frame->ShowChild(window);
    else window->show();
    shell::activate(window);
    window->setFocus();
  });
}

} // namespace Module_Main_CD
