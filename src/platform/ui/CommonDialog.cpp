#include "platform/ui/CommonDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace ui {
namespace {

class CancelAll : public CommonDialogService {
public:
  bool show(DialogKind, CommonDialogProperties&) override { return false; }
};

CancelAll cancelAll;
CommonDialogService* current = &cancelAll;

bool showFileDialog(DialogKind kind, CommonDialogProperties& d) {
  QFileDialog box(nullptr, d.DialogTitle, d.InitDir);
  const bool save = kind == DialogKind::Save;
  box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  box.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (save && !(d.Flags & cdlOFNOverwritePrompt)) box.setOption(QFileDialog::DontConfirmOverwrite);
  const QStringList filters = qtNameFilters(d.Filter);
  // A name typed without an extension is given the type the list shows
  // when the user saves; the overwrite question asks about that file.
  const auto followType = [&](int filterIndex) {
    if (!d.DefaultExt.isEmpty()) box.setDefaultSuffix(extensionForType(d.Filter, filterIndex, d.DefaultExt));
  };
  followType(d.FilterIndex);
  if (!filters.isEmpty()) {
    box.setNameFilters(filters);
    const int index = d.FilterIndex >= 1 && d.FilterIndex <= filters.size() ? d.FilterIndex - 1 : 0;
    box.selectNameFilter(filters.at(index));
    QObject::connect(&box, &QFileDialog::filterSelected, &box,
                     [&](const QString& chosen) { followType(int(filters.indexOf(chosen)) + 1); });
  }
  // A name with wildcards is a filter the old dialog showed in its name box.
  if (!d.FileName.isEmpty() && !d.FileName.contains(QLatin1Char('*')) && !d.FileName.contains(QLatin1Char('?')))
    box.selectFile(d.FileName);
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return false;
  d.FileName = box.selectedFiles().first();
  if (!filters.isEmpty()) d.FilterIndex = int(filters.indexOf(box.selectedNameFilter())) + 1;
  return true;
}

// The title is the dialog's own: the property belongs to the file dialogs,
// and the dialog object that lends it is shared with them.
bool showPrinterDialog(CommonDialogProperties& d) {
  QPrinter& printer = printerDevice();
  printer.setCopyCount(d.Copies > 0 ? d.Copies : 1);
  const bool printersInstalled = !QPrinterInfo::availablePrinterNames().isEmpty();
  // The printer stays from the last printout; its file must not be offered
  // to the next. Where the dialog would start at a printer, the file name is
  // left alone (setting one would choose the PDF file instead).
  if (!d.PrintoutName.isEmpty()) {
    printer.setDocName(d.PrintoutName);
    if (!printersInstalled || printer.outputFormat() == QPrinter::PdfFormat)
      printer.setOutputFileName(printoutFile(d.PrintoutName, printer.outputFileName()));
  }
  QPrintDialog box(&printer);
  if (d.Max >= d.Min && d.Max > 0) box.setMinMax(d.Min, d.Max);
  if (d.FromPage > 0 && d.ToPage >= d.FromPage) box.setFromTo(d.FromPage, d.ToPage);
  QAbstractPrintDialog::PrintDialogOptions options = box.options();
  options.setFlag(QAbstractPrintDialog::PrintSelection, !(d.Flags & cdlPDNoSelection));
  options.setFlag(QAbstractPrintDialog::PrintToFile, offersPrintToFile(d.Flags, printersInstalled));
  options.setFlag(QAbstractPrintDialog::PrintPageRange, true);
  box.setOptions(options);
  if (box.exec() != QDialog::Accepted) return false;
  if (box.printRange() == QAbstractPrintDialog::PageRange) {
    d.Flags |= cdlPDPageNums;
    d.FromPage = box.fromPage();
    d.ToPage = box.toPage();
  } else {
    d.Flags &= ~cdlPDPageNums;
  }
  d.Copies = printer.copyCount();
  return true;
}

} // namespace

bool showCommonDialog(DialogKind kind, CommonDialogProperties& dialog) { return current->show(kind, dialog); }

CommonDialogService* setCommonDialogService(CommonDialogService* service) {
  CommonDialogService* previous = current;
  current = service ? service : &cancelAll;
  return previous;
}

QPrinter& printerDevice() {
  // Lives to the end of the process: printing may run until the program ends.
  static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
  return *printer;
}

QString printoutFile(const QString& name, const QString& lastPrintout) {
  const QString folder = lastPrintout.isEmpty() ? QDir::homePath() : QFileInfo(lastPrintout).absolutePath();
  QString file = name.trimmed();
  file.replace(QLatin1Char('/'), QLatin1Char('-'));
  return QDir(folder).filePath(file + QStringLiteral(".pdf"));
}

bool offersPrintToFile(int flags, bool printersInstalled) {
  return !(flags & cdlPDHidePrintToFile) || !printersInstalled;
}

QStringList qtNameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts.at(i).trimmed();
    QString patterns = parts.at(i + 1).trimmed();
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    // Qt reads the patterns from the last parenthesised group of the name.
    const QString group = QLatin1Char('(') + patterns + QLatin1Char(')');
    filters << (description.endsWith(group) ? description : description + QLatin1Char(' ') + group);
  }
  return filters;
}

QString extensionForType(const QString& filter, int filterIndex, const QString& defaultExt) {
  if (defaultExt.isEmpty()) return QString();
  const QStringList parts = filter.split(QLatin1Char('|'));
  const int types = int(parts.size() / 2);
  if (types == 0) return defaultExt;
  const int type = filterIndex >= 1 && filterIndex <= types ? filterIndex : 1;
  const QString pattern = parts.at(2 * type - 1).section(QLatin1Char(';'), 0, 0).trimmed();
  const QString extension = pattern.startsWith(QLatin1String("*.")) ? pattern.mid(2) : QString();
  const bool named = !extension.isEmpty() && !extension.contains(QLatin1Char('*')) && !extension.contains(QLatin1Char('?'));
  return named ? extension : defaultExt;
}

bool QtCommonDialogService::show(DialogKind kind, CommonDialogProperties& dialog) {
  dialog.ShownOnScreen = true;
  return kind == DialogKind::Printer ? showPrinterDialog(dialog) : showFileDialog(kind, dialog);
}

bool RecordingCommonDialogService::show(DialogKind kind, CommonDialogProperties& dialog) {
  calls.push_back({kind, dialog});
  if (answers.empty()) return false;
  const Answer answer = answers.front();
  answers.pop_front();
  if (!answer.accept) return false;
  if (kind == DialogKind::Printer) {
    dialog.Copies = answer.copies;
    if (answer.toPage > 0) {
      dialog.Flags |= cdlPDPageNums;
      dialog.FromPage = answer.fromPage;
      dialog.ToPage = answer.toPage;
    } else {
      dialog.Flags &= ~cdlPDPageNums;
    }
  } else {
    dialog.FileName = answer.fileName;
    if (answer.filterIndex > 0) dialog.FilterIndex = answer.filterIndex;
  }
  return true;
}

} // namespace ui
