// The search window's menus and the result list as fixed-width text on the
// clipboard and on the printer.

#include "windows/search/SearchWindow.h"

#include "platform/controls/ListView.h"
#include "platform/surface/PrinterObject.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/MessageBox.h"
#include "platform/vb/Program.h"
#include "shell/MenuItems.h"
#include "shell/WindowMenus.h"
#include "windows/search/SearchTrap.h"
#include "windows/diagram/frmChkTORVEs_CD.h"
#include "windows/search/SearchListText.h"

#include <QMenu>
#include <QMenuBar>

namespace {

// Builds the search window's menu bar and turns the result list into fixed-width text for the
// clipboard and the printer. buildMenus gives each menu item an error trap under this window's
// name and connects it to its handler. The Search List items go through GetSearchList, which reads
// the rows of ListView1 and passes them to searchListText. Printing first confirms a printer with
// SetupListPrinter. It then switches to landscape Courier, shrinks the font when the text is too
// wide, prints, and puts back the printer's earlier orientation, font name and size.
constexpr int kCancelError = 32755;
// Raised inside the print trap when no printer object is available, so the window's error report
// shows "Printer error".
constexpr int kPrinterError = 482;

// Object names and captions of the Window menu, in order. The pointers given at the addWindowMenu
// call follow the same order and skip the entry that has only a name.
constexpr shell::WindowMenuTable kWindowMenu{{"mnuWindow", "&Window"},
                                             {"mnuCascade", "&Cascade"},
                                             {"mnuTileHorizontally", "Tile Horizontally"},
                                             {"mnuTileVertically", "Tile Vertically"},
                                             "mnuseparator",
                                             {"mnuArrangeIcons", "Arrange Icons"}};
constexpr shell::HelpMenuTable kHelpMenu{{"mnuHelp", "&Help"},
                                         {"mnuHelpContents", "&Contents"},
                                         {"mnuHelpIndex", "&Index"},
                                         {"mnuHelpSearch", "&Search"},
                                         "mnuseparator1",
                                         {"mnuDisclaimer", "&Disclaimer"},
                                         "mnuSeparator2",
                                         {"mnuAbout", "&About"}};

} // namespace

void frmSearch_CD::buildMenus() {
  menuBar = new QMenuBar(this);
  // Makes an empty named submenu owned by its parent widget. The caller adds it to a bar or
  // another menu.
  const auto menu = [](QWidget* parent, const char* name, const QString& caption) {
    auto* m = new QMenu(caption, parent);
    m->setObjectName(QString::fromLatin1(name));
    return m;
  };
  // Every menu item reports its errors under frmSearch_CD and the procedure name passed in.
  const auto trap = [](const QString& procedure) { return vb::TrapSite::member(QStringLiteral("frmSearch_CD"), procedure); };

  mnuFile = menu(this, "mnuFile", QStringLiteral("&File"));
  // The way to diagram files on disk, which the check window opens without the database.
  mnuCheckDiagramFiles = shell::addMenuItem(*mnuFile, {"mnuCheckDiagramFiles", "Check Diagram &Files..."}, trap,
                                            [] { frmChkTORVEs_CD::ShowCheckWindow(); });
  mnuFile->addSeparator();
  mnuExit = shell::addMenuItem(*mnuFile, {"mnuExit", "Exit"}, trap, [] { vb::End(); });

  mnuSearchList = menu(this, "mnuSearchList", QStringLiteral("Search List"));
  // Print and Copy each open a submenu with a whole-list item and a selected-row item. The flag
  // each item passes goes straight to GetSearchList.
  mnuPrintSearchList = menu(mnuSearchList, "mnuPrintSearchList", QStringLiteral("&Print Search List"));
  mnuSearchList->addMenu(mnuPrintSearchList);
  mnuPrintWholeList = shell::addMenuItem(*mnuPrintSearchList, {"mnuPrintWholeList", "Print &Whole List"}, trap,
                                         [this] { PrintWholeList(true); });
  mnuPrintSelectedRow = shell::addMenuItem(*mnuPrintSearchList, {"mnuPrintSelectedRow", "Print Selected Row"}, trap,
                                           [this] { PrintWholeList(false); });
  mnuSearchList->addSeparator();
  mnuCopyList = menu(mnuSearchList, "mnuCopyList", QStringLiteral("&Copy Search List to Clipboard"));
  mnuSearchList->addMenu(mnuCopyList);
  mnuCopyWholeList = shell::addMenuItem(*mnuCopyList, {"mnuCopyWholeList", "Copy Whole List"}, trap,
                                        [this] { mnuCopyWholeList_Click(); });
  mnuCopySelectedRow = shell::addMenuItem(*mnuCopyList, {"mnuCopySelectedRow", "Copy Selected Row"}, trap,
                                          [this] { mnuCopySelectedRow_Click(); });

  // The order of these calls sets the order on the bar: File, Search List, Window, Help, then the
  // hidden View.
  for (QMenu* m : {mnuFile, mnuSearchList}) menuBar->addMenu(m);
  shell::addWindowMenu(*menuBar, kWindowMenu, trap,
                       {mnuWindow, mnuCascade, mnuTileHorizontally, mnuTileVertically, mnuArrangeIcons});
  shell::addHelpMenu(*menuBar, *this, kHelpMenu, trap,
                     {mnuHelp, mnuHelpContents, mnuHelpIndex, mnuHelpSearch, mnuDisclaimer, mnuAbout});

  mnuView = menu(this, "mnuView", QStringLiteral("View"));
  mnuViewDiagram = shell::addMenuItem(*mnuView, {"mnuViewDiagram", "View Diagram"}, trap, [this] { cmdDiagram_Click(); });
  menuBar->addMenu(mnuView);
  mnuView->menuAction()->setVisible(false); // only a pop-up menu
  menuBar->hide(); // the frame shows these menus on its own bar
}

QString frmSearch_CD::GetSearchList(bool allRows) {
  QString text;
  vb::trap(search::windowTrap("GetSearchList"), [&] {
    QList<QStringList> rows;
    // ListView items are numbered from 1. In selected-row mode every row that is not selected is
    // skipped, so each selected row is included.
    for (int i = 1; i <= ListView1->ItemCount(); ++i) {
      const controls::ListItem* row = ListView1->Item(i);
      if (!allRows && !row->isSelected()) continue;
      QStringList cells{row->Text()};
      // The item text and sub-items 1 to 4 make five cells per row. Any later columns are not
      // copied.
      for (int column = 1; column <= 4; ++column) cells << row->SubItems(column);
      rows << cells;
    }
    // If collecting the rows fails, the trap reports it and an empty text is returned.
    text = search::searchListText(rows);
  });
  return text;
}

void frmSearch_CD::mnuCopyWholeList_Click() {
  // The clipboard is cleared first, so it holds only the list text afterwards.
  ui::ClipboardClear();
  ui::ClipboardSetText(GetSearchList(true));
}

void frmSearch_CD::mnuCopySelectedRow_Click() {
  ui::ClipboardClear();
  ui::ClipboardSetText(GetSearchList(false));
}

bool frmSearch_CD::SetupListPrinter() {
  bool confirmed = false;
  try {
    CommonDialog1.Copies = 1;
    CommonDialog1.FromPage = 1;
    // The dialog shows neither print-to-file nor a Selection range.
    CommonDialog1.Flags = ui::cdlPDHidePrintToFile | ui::cdlPDNoSelection;
    CommonDialog1.PrintoutName = QStringLiteral("Search List");
    // With CancelError set, Cancel throws, so confirmed becomes true only when ShowPrinter returns
    // normally.
    CommonDialog1.CancelError = true;
    CommonDialog1.ShowPrinter();
    confirmed = true;
  } catch (...) {
    // Cancel ends quietly; any other failure shows its description alone.
    const vb::VbError e = vb::currentError();
    if (e.number() != kCancelError) ui::MsgBox(e.description(), ui::vbOKOnly);
  }
  return confirmed;
}

void frmSearch_CD::PrintWholeList(bool allRows) {
  vb::trap(search::windowTrap("PrintWholeList"), [&] {
    if (!SetupListPrinter()) return;
    surface::PrinterObject* printer = surface::Printer();
    // Raising here ends the printing through the window's error report, before any printer setting
    // has been changed.
    if (!printer) vb::Raise(kPrinterError, QStringLiteral("Printer error"));
    // The printer's orientation and font are kept so they can be put back after the list is
    // printed.
    const int orientation = printer->Orientation();
    const QString fontName = printer->FontName();
    const double fontSize = printer->FontSize();
    printer->setOrientation(surface::vbPRORLandscape);
    printer->setFontName(QStringLiteral("Courier"));
    const QString text = GetSearchList(allRows);
    // The padded lines are wider than a page at the usual sizes: a smaller
    // size keeps the last column on the paper.
    const double widest = printer->TextWidth(text);
    // For example, with text 12000 wide on a page 10000 wide at 10 pt: 10 × 10000 / 12000 × 0.98 ≈
    // 8.17 pt. The factor 0.98 makes the text slightly narrower than the page.
    if (widest > printer->ScaleWidth()) printer->setFontSize(fontSize * printer->ScaleWidth() / widest * 0.98);
    // An empty line is printed first, then the whole list in a single Print call.
    printer->Print(QString());
    printer->Print(text);
    // EndDoc sends the document to the printer, and only then are the saved settings put back.
    printer->EndDoc();
    printer->setFontSize(fontSize);
    printer->setFontName(fontName);
    printer->setOrientation(orientation);
  });
}
