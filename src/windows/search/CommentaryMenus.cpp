// The commentary window's menus and what they do.

#include "windows/search/frmCommentary_CD.h"

#include "platform/richtext/TXTextControl.h"
#include "platform/ui/ShowOnce.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Trap.h"
#include "shell/ChildWindows.h"
#include "shell/MainWindow.h"
#include "shell/MenuItems.h"
#include "shell/WindowMenus.h"
#include "windows/search/CommentaryFiles.h"
#include "windows/search/frmPrintPreview_CD.h"

#include <QMenu>
#include <QMenuBar>

namespace {

// Each menu item's handler runs under this site, which names the form frmCommentary_CD and the
// procedure, through the trap lambda that buildMenus hands to addMenuItem.
vb::TrapSite site(const QString& procedure) { return vb::TrapSite::member(QStringLiteral("frmCommentary_CD"), procedure); }

// The menu belongs to `parent`, and it gets an object name so it can be found by that name.
QMenu* menu(QWidget* parent, const char* name, const QString& caption) {
  auto* m = new QMenu(caption, parent);
  m->setObjectName(QString::fromLatin1(name));
  return m;
}

// Five entries here have names, matching the five actions buildMenus passes to addWindowMenu, so
// the "" entries get no action; the help table likewise pairs six names with six actions.
constexpr shell::WindowMenuTable kWindowMenu{{"mnuWindow", "&Window"},
                                             {"mnuWindow_Cascade", "&Cascade"},
                                             {"mnuWindow_TileHorizontal", "Tile &Horizontal"},
                                             {"mnuWindow_TileVertical", "Tile &Vertical"},
                                             "",
                                             {"mnuWindow_ArrangeIcons", "&Arrange Icons"}};
constexpr shell::HelpMenuTable kHelpMenu{{"mnuHelp", "&Help"},
                                         {"mnuContents", "&Contents"},
                                         {"mnuIndex", "&Index"},
                                         {"mnuSearch", "&Search"},
                                         "",
                                         {"mnuDisclaimer", "Disclaimer"},
                                         "",
                                         {"mnuAbout", "&About"}};

// Indexes of the zoom items, as the menu numbers them.
constexpr int kZoomIndexes[] = {2, 4, 5, 6, 7, 8, 9, 10, 11};
// Each caption pairs by position with an index in kZoomIndexes, and mnuView_ZoomItem_Click reads
// the percentage back from the caption.
const char* const kZoomCaptions[] = {"20%", "50%", "75%", "100%", "150%", "200%", "250%", "300%", "400%"};

} // namespace

void frmCommentary_CD::buildMenus() {
  menuBar = new QMenuBar(this);
  menuBar->setObjectName(QStringLiteral("menuBar"));
  menuBar->installEventFilter(this);

  // Each addMenuItem call and both addWindowMenu and addHelpMenu take this lambda, so every item
  // reports its errors under its own procedure name.
  const auto trap = [](const QString& procedure) { return site(procedure); };
  mnuFile = menu(this, "mnuFile", QStringLiteral("&File"));
  mnuFile_NewSearch = shell::addMenuItem(*mnuFile, {"mnuFile_NewSearch", "&New Search"}, trap,
                                         [this] { mnuFile_NewSearch_Click(); });
  mnuFile_SaveAs = shell::addMenuItem(*mnuFile, {.name = "mnuFile_SaveAs", .caption = "&Save As...", .shortcut = "Ctrl+S"},
                                      trap, [this] { mnuFile_SaveAs_Click(); });
  mnuFile_Export = shell::addMenuItem(*mnuFile, {"mnuFile_Export", "&Export..."}, trap, [this] { FileExportProc(); });
  // Export has nothing to write (Save As writes every format), so it is
  // shown unavailable rather than doing nothing when chosen.
  mnuFile_Export->setEnabled(false);
  mnuFile->addSeparator();
  mnuFile_PrintPreview = shell::addMenuItem(*mnuFile, {"mnuFile_PrintPreview", "Print Previe&w"}, trap,
                                            [this] { mnuFile_PrintPreview_Click(); });
  mnuFile_Print = shell::addMenuItem(*mnuFile, {.name = "mnuFile_Print", .caption = "&Print...", .shortcut = "Ctrl+P"},
                                     trap, [this] { mnuFile_Print_Click(); });
  mnuFile->addSeparator();
  mnuFile_Exit = shell::addMenuItem(*mnuFile, {"mnuFile_Exit", "E&xit"}, trap, [this] { mnuFile_Exit_Click(); });

  mnuEdit = menu(this, "mnuEdit", QStringLiteral("E&dit"));
  mnuEdit_Find = shell::addMenuItem(*mnuEdit, {.name = "mnuEdit_Find", .caption = "&Find...", .shortcut = "Ctrl+F"}, trap,
                                    [this] { TXTextControl1->EditCommand(richtext::txFindDialog); });
  mnuEdit_SelectAll =
      shell::addMenuItem(*mnuEdit, {.name = "mnuEdit_SelectAll", .caption = "Select &All", .shortcut = "Ctrl+A"}, trap,
                         [this] { mnuEdit_SelectAll_Click(); });
  mnuEdit_Copy =
      shell::addMenuItem(*mnuEdit, {.name = "mnuEdit_Copy", .caption = "&Copy Selected Block", .shortcut = "Ctrl+C"},
                         trap, [this] { TXTextControl1->EditCommand(richtext::txCopy); });

  mnuView = menu(this, "mnuView", QStringLiteral("&View"));
  const char* const layouts[] = {"Nor&mal", "Page &Layout", "Cen&tered Page Layout"};
  // The three layout items share one object name and are told apart only by their data, 0 to 2,
  // which mnuView_Layout_Click compares and passes on to setViewMode.
  for (int index = 0; index < 3; ++index) {
    mnuView_Layout[index] = shell::addMenuItem(*mnuView, {"mnuView_Layout", layouts[index]}, trap,
                                               [this, index] { mnuView_Layout_Click(index); });
    mnuView_Layout[index]->setCheckable(true);
    mnuView_Layout[index]->setData(index);
  }
  mnuView->addSeparator();
  mnuView_Zoom = menu(mnuView, "mnuView_Zoom", QStringLiteral("&Zoom"));
  mnuView->addMenu(mnuView_Zoom);
  // A zoom item's data holds its menu index, not its percentage: "20%" is 2 and "50%" is 4, so
  // index 3 never occurs.
  for (int i = 0; i < 9; ++i) {
    const int index = kZoomIndexes[i];
    QAction* zoom = shell::addMenuItem(*mnuView_Zoom, {"mnuView_ZoomItem", kZoomCaptions[i]}, trap,
                                       [this, index] { mnuView_ZoomItem_Click(index); });
    zoom->setData(index);
    mnuView_ZoomItem << zoom;
  }

  for (QMenu* m : {mnuFile, mnuEdit, mnuView}) menuBar->addMenu(m);
  shell::addWindowMenu(*menuBar, kWindowMenu, trap,
                       {mnuWindow, mnuWindow_Cascade, mnuWindow_TileHorizontal, mnuWindow_TileVertical,
                        mnuWindow_ArrangeIcons});
  shell::addHelpMenu(*menuBar, *this, kHelpMenu, trap,
                     {mnuHelp, mnuContents, mnuIndex, mnuSearch, mnuDisclaimer, mnuAbout});
}

// Without a frame window the command does nothing.
void frmCommentary_CD::mnuFile_NewSearch_Click() {
  if (frmMain_CD* frame = frmMain_CD::instance()) frame->ShowSearchWindow();
}

// An empty name means the dialog was cancelled or failed, so nothing is saved.
void frmCommentary_CD::mnuFile_SaveAs_Click() {
  const QString fileName = File_CD::ShowSaveAsDialog(windowTitle());
  if (!fileName.isEmpty()) File_CD::SaveActiveCommentary(fileName);
}

void frmCommentary_CD::mnuFile_PrintPreview_Click() {
  ui::showOnce<frmPrintPreview_CD>(window(), [this](frmPrintPreview_CD& preview) { preview.ShowPreview(*TXTextControl1); });
}

// The printer dialog belongs to the frame window, so a missing frame raises ObjectNotSet before
// anything is printed.
void frmCommentary_CD::mnuFile_Print_Click() {
  frmMain_CD* frame = frmMain_CD::instance();
  if (!frame) vb::Raise(vb::err::ObjectNotSet);
  File_CD::PrintCommentary(*TXTextControl1, frame->CommonDialog1);
}

// This closes the outer window that holds the commentary, not just this widget.
void frmCommentary_CD::mnuFile_Exit_Click() { shell::outerWindow(this)->close(); }

void frmCommentary_CD::mnuEdit_SelectAll_Click() {
  // The pointer is saved first so that the hourglass shown during the selection can be put back
  // afterwards.
  const int pointer = TXTextControl1->MousePointer();
  TXTextControl1->setMousePointer(richtext::txHourglass);
  TXTextControl1->setSelStart(0);
  TXTextControl1->setSelLength(-1);
  TXTextControl1->setMousePointer(pointer);
}

void frmCommentary_CD::mnuView_Layout_Click(int index) {
  // Only the item whose data equals `index` stays checked, so the three layouts behave as one
  // exclusive choice.
  for (QAction* layout : mnuView_Layout) layout->setChecked(layout->data().toInt() == index);
  TXTextControl1->setViewMode(index);
}

void frmCommentary_CD::mnuView_ZoomItem_Click(int index) {
  // For example, index 5 finds "75%", Val gives 75, and the zoom factor becomes 75; an index on no
  // item changes nothing.
  for (QAction* zoom : mnuView_ZoomItem)
    if (zoom->data().toInt() == index) TXTextControl1->setZoomFactor(int(vb::Val(zoom->text())));
}
