// The diagram window's File menu and Print Screen: the diagram saved as a
// metafile, the canvas picture saved as a bitmap, the diagram and the
// canvas picture printed, the window closed. The drawing itself is plain
// code (DiagramExport); here are the dialogs and the messages.

#include "windows/diagram/MainQORGUIFrm_CD.h"

#include "platform/surface/PrinterObject.h"
#include "platform/ui/MessageBox.h"
#include "shell/ChildWindows.h"
#include "windows/diagram/DiagramExport.h"
#include "windows/diagram/WindowTrap.h"

#include <QDir>

using diagramwindow::windowTrap;

namespace {

constexpr int kCancelError = 32755;
constexpr int kPrinterError = 482;
// Ask before overwriting, no read-only box, the folder must exist.
constexpr int kExportFlags = ui::cdlOFNOverwritePrompt | ui::cdlOFNHideReadOnly | ui::cdlOFNPathMustExist;

const QString kCaption = QStringLiteral("Veduz-CDRom");

// The message of the File menu and the printing, in its short form.
vb::TrapSite menuSite(const QString& procedure) { return windowTrap(procedure).shortForm(); }

// The trap of the File menu and the printing: a cancelled dialog ends the
// command quietly, a printer error gets the advice on the printer's setup
// (and no log entry), any other error the window's message and log entry.
template <class Body>
void fileMenuTrap(const QString& procedure, Body&& body) {
  try {
    body();
  } catch (...) {
    const vb::VbError e = vb::currentError();
    if (e.number() == kCancelError) return;
    if (e.number() == kPrinterError) {
      ui::MsgBox(QStringLiteral("Windows cannot print due to a problem with the current printer setup.\r\n"
                                "Try one or more of the following:\r\n"
                                " * Check the printer by printing a test page from Windows.\r\n"
                                " * Make sure the printer is turned on and online.\r\n"
                                " * Reinstall the printer driver."),
                 ui::vbExclamation, kCaption);
      return;
    }
    vb::reportTrap(menuSite(procedure), e);
  }
}

// A drawing step that failed was logged where it failed; the user is told here.
void tellFailedDrawing(const QString& procedure, const vb::VbError& e) {
  vb::TrapSite site = menuSite(procedure);
  site.writeLog = false;
  vb::reportTrap(site, e);
}

// Shows a dialog whose Cancel raises 32755; true when the user chose. Any
// other error of the dialog is told with its number first, then the text
// `what` and the error's description on the next line.
template <class Show>
bool userChose(Show&& show, const QString& what, int style) {
  try {
    show();
    return true;
  } catch (...) {
    const vb::VbError e = vb::currentError();
    if (e.number() != kCancelError)
      ui::MsgBox(QStringLiteral("Error %1").arg(e.number()) + what + QStringLiteral("\r\n") + e.description(), style);
    return false;
  }
}

void tellNoPrinter() {
  ui::MsgBox(QStringLiteral("Before you perform a printer-related task, you must have a printer installed."),
             ui::vbInformation);
}

} // namespace

void MainQORGUIFrm_CD::mnuFileMag_Click(int16_t index) {
  fileMenuTrap(QStringLiteral("mnuFileMag_Click"), [&] {
    switch (index) {
    case 1: saveDiagramAsWMF(); break;
    case 2: saveDiagramAsBitmap(); break;
    case 3: printDiagram(); break;
    case 5: shell::outerWindow(this)->close(); break;
    default: break;
    }
  });
}

// The metafile holds the diagram as read, whole, in its fixed metafile
// frame; what the screen shows and the working copy stay as they are.
void MainQORGUIFrm_CD::saveDiagramAsWMF() {
  // The root folder of the old dialog's first showing: the user's own here.
  if (FileDialog.InitDir.isEmpty()) FileDialog.InitDir = QDir::homePath();
  FileDialog.CancelError = true;
  FileDialog.FileName = QStringLiteral("*.wmf");
  FileDialog.Filter = QStringLiteral("WMF Diagram(*.wmf)|*.wmf");
  FileDialog.Flags = kExportFlags;
  if (!userChose([&] { FileDialog.ShowSave(); }, QStringLiteral(" selecting file"), ui::vbExclamation)) return;
  const QString path = FileDialog.FileName;
  diagramwindow::MetafileCanvas canvas;
  const std::optional<vb::VbError> failure = diagramwindow::writeMetafile(*myPen, canvas, path);
  if (failure) tellFailedDrawing(QStringLiteral("drawWMFDiagram"), *failure);
}

// Exactly what the canvas shows: the zoom, the scroll position, an overlay,
// a mirror or a conversion.
void MainQORGUIFrm_CD::saveDiagramAsBitmap() {
  FileDialog.CancelError = true;
  FileDialog.FileName = QStringLiteral("*.bmp");
  FileDialog.Filter = QStringLiteral("WMF Diagram(*.bmp)|*.bmp");
  FileDialog.Flags = kExportFlags;
  FileDialog.ShowSave();
  diagramwindow::saveBitmap(picCanvas->Image(), FileDialog.FileName);
}

// The printed page holds the diagram as read, whole, in the frame the
// screen uses for its type. A printer chosen in the dialog is the one
// printed on, so the printer object is taken after the dialog.
void MainQORGUIFrm_CD::printDiagram() {
  if (!surface::Printer()) return tellNoPrinter();
  FileDialog.CancelError = true;
  FileDialog.PrintoutName = QStringLiteral("Diagram ") + diagramwindow::printoutFigure(myPen->figNumABC);
  if (!userChose([&] { FileDialog.ShowPrinter(); }, QStringLiteral("exists in selecting printer."), ui::vbOKOnly))
    return;
  surface::PrinterObject* printer = surface::Printer();
  if (!printer) {
    ui::MsgBox(QStringLiteral("Before you perform a printer-related task you must have a printer installed."),
               ui::vbInformation, QStringLiteral("Veduz CD-Rom"));
    return;
  }
  diagramwindow::SavedScale saved;
  if (!diagramwindow::setScaleForWMF(*printer, 0, 10000, 13000, 0, saved)) return;
  fileMenuTrap(QStringLiteral("printDiagram"), [&] {
    const std::optional<vb::VbError> failure = diagramwindow::printPage(*myPen, *printer);
    if (failure) tellFailedDrawing(QStringLiteral("printDiagram"), *failure);
  });
  diagramwindow::setWMFScaleBack(*printer, saved);
}

// What the screen shows, at its own size, 500 twips in from the page's corner.
void MainQORGUIFrm_CD::mnuPrintScreen_Click() {
  fileMenuTrap(QStringLiteral("mnuPrintScreen_Click"), [&] {
    if (!surface::Printer()) return tellNoPrinter();
    FileDialog.CancelError = true;
    FileDialog.PrintoutName = QStringLiteral("Screen ") + diagramwindow::printoutFigure(myPen->figNumABC);
    FileDialog.ShowPrinter();
    surface::PrinterObject* printer = surface::Printer();
    if (!printer) return tellNoPrinter();
    printer->PaintPicture(picCanvas->Image(), 500, 500);
    printer->EndDoc();
  });
}
