#pragma once
// Message boxes as the program shows them: a prompt, a style value that joins
// buttons and icon, and a caption. The program installs the Qt service, whose
// box runs the event loop until the user answers it (inside the command that
// shows it, platform/vb/Command.h); tests install a recorder, so no test ever
// waits on a dialog.

#include <QString>
#include <deque>
#include <vector>

namespace ui {

// Style values (buttons + icon).
enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
};

// Answers.
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

class MessageBoxService {
public:
  virtual ~MessageBoxService() = default;
  virtual int show(const QString& prompt, int style, const QString& caption) = 0;
};

// Shows a message box through the installed service. An empty caption
// stands for the application's own title.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& caption = QString());

// The application's default caption (its title).
QString defaultCaption();

// Installs a service; nullptr restores the default, which writes to stderr
// and answers OK without waiting. Returns the previous service.
MessageBoxService* setMessageBoxService(MessageBoxService* service);

// Qt message boxes, shown above every other window of the program.
class QtMessageBoxService : public MessageBoxService {
public:
  int show(const QString& prompt, int style, const QString& caption) override;
};

// Records every call and answers from a script (OK, or the first button of
// the style, when the script is empty).
class RecordingMessageBoxService : public MessageBoxService {
public:
  struct Call {
    QString prompt;
    int style;
    QString caption;
  };
  int show(const QString& prompt, int style, const QString& caption) override;

  std::vector<Call> calls;
  std::deque<int> answers;
  void clear() { calls.clear(); answers.clear(); }
};

} // namespace ui
