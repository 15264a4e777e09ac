#pragma once
// The common dialogs: save, open and printer dialogs set up through
// properties before showing and read back after (the control that raises
// the cancel error is controls::CommonDialog). The program installs the Qt
// service, whose dialog runs the event loop until the user answers it (inside
// the command that shows it, platform/vb/Command.h); tests a recorder.

#include <QString>
#include <deque>
#include <vector>

class QPrinter;

namespace ui {

// Flags of the file dialogs.
constexpr int cdlOFNOverwritePrompt = 0x2;
constexpr int cdlOFNHideReadOnly = 0x4;
constexpr int cdlOFNPathMustExist = 0x800;
// Flags of the printer dialog.
constexpr int cdlPDPageNums = 0x2;
constexpr int cdlPDNoSelection = 0x4;
constexpr int cdlPDHidePrintToFile = 0x100000;

// What a dialog is set up with and what it hands back.
struct CommonDialogProperties {
  QString DialogTitle; // of the file dialogs; a printer dialog keeps its own
  QString Filter;      // "Description|pattern|Description|pattern"
  int FilterIndex = 0; // 1-based; 0 chooses the first
  QString DefaultExt;
  QString FileName;
  QString InitDir;
  int Flags = 0;
  bool CancelError = false;
  int Copies = 1;
  int FromPage = 0;
  int ToPage = 0;
  int Min = 0;
  int Max = 0;
  // The printout's name: where a printer dialog offers a PDF file, it
  // proposes a file of this name (see printoutFile), never the file of
  // another printout.
  QString PrintoutName;
  // Set by a service that showed the dialog on the screen: the windows
  // under it have its area to paint again once it is closed.
  bool ShownOnScreen = false;
};

enum class DialogKind { Save, Open, Printer };

class CommonDialogService {
public:
  virtual ~CommonDialogService() = default;
  // Shows the dialog and writes the user's choice back into it; false on Cancel.
  virtual bool show(DialogKind kind, CommonDialogProperties& dialog) = 0;
};

// Shows the dialog through the installed service; false on Cancel.
bool showCommonDialog(DialogKind kind, CommonDialogProperties& dialog);

// Installs a service; nullptr restores the default, which cancels every
// dialog. Returns the previous service.
CommonDialogService* setCommonDialogService(CommonDialogService* service);

// The printer that the printer dialog sets up and printing draws on.
QPrinter& printerDevice();

// The file a printer dialog proposes for the printout `name`: the name with
// ".pdf" (a slash in it made a hyphen) in the folder of the last printout
// to a file, else in the user's home folder.
QString printoutFile(const QString& name, const QString& lastPrintout);

// Whether a printer dialog with these flags offers printing to a file. A
// machine without a printer queue always offers it, whatever the flags say:
// a PDF file is then the only output there is.
bool offersPrintToFile(int flags, bool printersInstalled);

// The filter list of a Qt file dialog for a "Description|pattern|..." filter.
QStringList qtNameFilters(const QString& filter);

// The extension a save dialog gives a name typed without one, when the type
// at `filterIndex` (from 1; out of range chooses the first) of a
// "Description|pattern|..." filter is chosen: the extension of the type's
// first pattern ("txt" for "*.txt"), or `defaultExt` where that pattern
// names none ("*.*"). Without a default extension nothing is added.
QString extensionForType(const QString& filter, int filterIndex, const QString& defaultExt);

class QtCommonDialogService : public CommonDialogService {
public:
  bool show(DialogKind kind, CommonDialogProperties& dialog) override;
};

// Records each dialog as it was set up and answers from a script; an empty
// script cancels.
class RecordingCommonDialogService : public CommonDialogService {
public:
  struct Answer {
    bool accept = true;
    QString fileName;
    int filterIndex = 0; // 0 keeps the dialog's
    int copies = 1;
    int fromPage = 0; // with toPage > 0: a page range was chosen
    int toPage = 0;
  };
  struct Call {
    DialogKind kind;
    CommonDialogProperties settings;
  };
  bool show(DialogKind kind, CommonDialogProperties& dialog) override;

  std::vector<Call> calls;
  std::deque<Answer> answers;
  void clear() { calls.clear(); answers.clear(); }
};

} // namespace ui
