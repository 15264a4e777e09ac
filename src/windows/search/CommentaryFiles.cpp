/*
 * File actions for commentary windows, each run inside trapFileAction. ShowSaveAsDialog asks for a
 * file name on the frame window's common dialog, and SaveActiveCommentary writes the active
 * commentary window's text control in the format its extension selects. PrintCommentary asks for
 * copies and a page range, then prints. frameDialog and activeTextControl raise ObjectNotSet when
 * there is no frame or no active commentary window, so the surrounding trap receives that error.
 */
#include "windows/search/CommentaryFiles.h"

#include "platform/controls/CommonDialog.h"
#include "platform/richtext/TXTextControl.h"
#include "platform/ui/MousePointer.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "platform/vb/WholeFile.h"
#include "shell/MainWindow.h"
#include "windows/search/FileActionTrap.h"
#include "windows/search/SaveFormats.h"
#include "windows/search/frmCommentary_CD.h"


namespace File_CD {
namespace {

controls::CommonDialog& frameDialog() {
  frmMain_CD* frame = frmMain_CD::instance();
  if (!frame) vb::Raise(vb::err::ObjectNotSet);
  return frame->CommonDialog1;
}

richtext::TXTextControl& activeTextControl() {
  frmMain_CD* frame = frmMain_CD::instance();
  auto* window = frame ? qobject_cast<frmCommentary_CD*>(frame->ActiveForm()) : nullptr;
  if (!window) vb::Raise(vb::err::ObjectNotSet);
  return *window->TXTextControl1;
}

} // namespace

QString ShowSaveAsDialog(const QString& caption) {
  QString fileName;
  trapFileAction([&] {
    controls::CommonDialog& dialog = frameDialog();
    dialog.DialogTitle = QStringLiteral("Save As");
    dialog.Filter = QStringLiteral("Microsoft Word (*.doc)|*.doc|Rich Text Format (*.rtf)|*.rtf|"
                                   "Hypertext Markup Language (*.htm)|*.htm|Text Documents (*.txt)|*.txt");
    dialog.DefaultExt = QStringLiteral("rtf");
    // With no caption, the dialog keeps whatever file name it held before.
    if (!caption.isEmpty()) dialog.FileName = initialSaveName(caption);
    dialog.Flags = ui::cdlOFNOverwritePrompt | ui::cdlOFNHideReadOnly | ui::cdlOFNPathMustExist;
    dialog.CancelError = true;
    dialog.ShowSave();
    // fileName is assigned only when ShowSave returns normally. If anything in the block raises,
    // the empty name is returned.
    fileName = dialog.FileName;
  });
  return fileName;
}

void SaveActiveCommentary(const QString& fileName) {
  trapFileAction([&] {
    // The pointer is reset before the error is rethrown, so a failed save never leaves the
    // hourglass showing while the trap still receives the error.
    try {
      richtext::TXTextControl& control = activeTextControl();
      const int16_t code = GetFileFormatByExtension(fileName);
      ui::setScreenMousePointer(ui::vbHourglass);
      switch (code) {
      case richtext::FormatOwn: // the page record and the document, written as one
        // In the control's own format, the page record comes first and the document follows, and
        // both are written as one file.
        vb::writeWholeFile(fileName, pageRecord(control.page()) + control.SaveToMemory(code));
        break;
      case richtext::FormatText:
      case richtext::FormatXml:
      case richtext::FormatCss: control.Save(fileName, 0, code); break;
      default: // Word, rich text, HTML, PDF: on the control's page
        // The control's page size and margins are copied into the save attributes, so the saved
        // document keeps the same page.
        control.setLoadSaveAttribute(richtext::txPageWidth, control.PageWidth());
        control.setLoadSaveAttribute(richtext::txPageHeight, control.PageHeight());
        control.setLoadSaveAttribute(richtext::txPageMarginL, control.PageMarginL());
        control.setLoadSaveAttribute(richtext::txPageMarginT, control.PageMarginT());
        control.setLoadSaveAttribute(richtext::txPageMarginR, control.PageMarginR());
        control.setLoadSaveAttribute(richtext::txPageMarginB, control.PageMarginB());
        control.Save(fileName, 0, code);
        break;
      }
    } catch (...) {
      ui::setScreenMousePointer(ui::vbDefault);
      throw;
    }
    ui::setScreenMousePointer(ui::vbDefault);
  });
}

QString PrintoutName(const richtext::TXTextControl& textControl) {
  const auto* window = qobject_cast<const frmCommentary_CD*>(textControl.parentWidget());
  if (!window) return QString();
  // A positive CurCommentaryID names the commentary by figure number. For example, CurFigNo "12"
  // gives "Commentary 12". Otherwise the trimmed citation number is used.
  if (window->CurCommentaryID > 0) return QStringLiteral("Commentary ") + window->CurFigNo;
  return QStringLiteral("Information Reference ") + vb::Trim(window->CurCitationNo);
}

void ShowPagesPrinterDialog(controls::CommonDialog& dialog, int pages, const QString& name) {
  dialog.PrintoutName = name;
  dialog.Copies = 1;
  // The range starts as the whole document: pages 1 to the control's page count, which is also the
  // allowed range.
  dialog.FromPage = 1;
  dialog.ToPage = pages;
  dialog.Min = 1;
  dialog.Max = pages;
  dialog.Flags = ui::cdlPDNoSelection | ui::cdlPDHidePrintToFile;
  dialog.CancelError = true;
  dialog.ShowPrinter();
}

void PrintCommentary(richtext::TXTextControl& textControl, controls::CommonDialog& dialog) {
  trapFileAction([&] {
    ShowPagesPrinterDialog(dialog, textControl.CurrentPages(), PrintoutName(textControl));
    const QWidget* window = textControl.parentWidget();
    const QString docName = window ? window->windowTitle() : QString();
    // The dialog's page range and copy count are converted with CInt before printing, with the
    // window title as the document name.
    textControl.PrintDoc(ui::printerDevice(), docName, vb::CInt(dialog.FromPage), vb::CInt(dialog.ToPage),
                         vb::CInt(dialog.Copies));
  });
}

} // namespace File_CD
