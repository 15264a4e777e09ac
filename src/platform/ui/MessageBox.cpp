/*
 * Sends every message box through one installed service, after an empty caption has been filled
 * with the application name. The stderr fallback prints the caption and the prompt and answers
 * without waiting. The Qt service turns the style into buttons and an icon, runs the box modally
 * and maps the pressed button back to an answer. The recorder answers from its queue. Installing a
 * service returns the previous one, for the caller to put back.
 */
#include "platform/ui/MessageBox.h"

#include "platform/ui/DialogWindow.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace ui {
namespace {

class StderrMessageBoxService : public MessageBoxService {
public:
  int show(const QString& prompt, int style, const QString& caption) override {
    std::fprintf(stderr, "[%s] %s\n", qPrintable(caption), qPrintable(prompt));
    // Only the low three bits select the buttons. Style 36 (YesNo plus Question) gives 4, so the
    // answer is Yes.
    return (style & 7) == vbYesNo || (style & 7) == vbYesNoCancel ? vbYes : vbOK;
  }
};

StderrMessageBoxService stderrService;
MessageBoxService* current = &stderrService;

// The answer of the style's first button. Style 50 (AbortRetryIgnore plus Exclamation) masks to 2,
// so the answer is Abort.
int firstButton(int style) {
  switch (style & 7) {
  case vbAbortRetryIgnore: return vbAbort;
  case vbYesNoCancel:
  case vbYesNo: return vbYes;
  case vbRetryCancel: return vbRetry;
  default: return vbOK;
  }
}

} // namespace

QString defaultCaption() { return QCoreApplication::applicationName(); }

int MsgBox(const QString& prompt, int style, const QString& caption) {
  return current->show(prompt, style, caption.isEmpty() ? defaultCaption() : caption);
}

MessageBoxService* setMessageBoxService(MessageBoxService* service) {
  MessageBoxService* previous = current;
  current = service ? service : &stderrService;
  return previous;
}

int QtMessageBoxService::show(const QString& prompt, int style, const QString& caption) {
  QMessageBox box;
  // A message is read before anything else: it stays above every window of
  // the program, the wait window included.
  box.setWindowFlags(kDialogWindowFlags | Qt::WindowStaysOnTopHint);
  box.setWindowTitle(caption);
  // A prompt often quotes what the user typed: shown as typed, never as markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(prompt);
  // Bits 4 to 6 hold the icon. A value that is not one of the four, such as 80 (16 plus 64), shows
  // no icon.
  switch (style & 0x70) {
  case vbCritical: box.setIcon(QMessageBox::Critical); break;
  case vbQuestion: box.setIcon(QMessageBox::Question); break;
  case vbExclamation: box.setIcon(QMessageBox::Warning); break;
  case vbInformation: box.setIcon(QMessageBox::Information); break;
  default: box.setIcon(QMessageBox::NoIcon); break;
  }
  // Each button is paired with its answer, so the pressed button maps back without a second
  // switch.
  struct Choice { QMessageBox::StandardButton button; int answer; };
  std::vector<Choice> choices;
  switch (style & 7) {
  case vbOKCancel: choices = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
  case vbAbortRetryIgnore:
    choices = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    break;
  case vbYesNoCancel:
    choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    break;
  case vbYesNo: choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
  case vbRetryCancel: choices = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
  default: choices = {{QMessageBox::Ok, vbOK}}; break;
  }
  QMessageBox::StandardButtons buttons;
  for (const Choice& c : choices) buttons |= c.button;
  box.setStandardButtons(buttons);
  // exec returns the value of the standard button that was pressed, which is then matched against
  // each choice.
  const int pressed = box.exec();
  for (const Choice& c : choices)
    if (c.button == pressed) return c.answer;
  // Closed with the window's close box: the cancelling answer, else the only one.
  return (style & 7) == vbOKOnly ? vbOK : vbCancel;
}

int RecordingMessageBoxService::show(const QString& prompt, int style, const QString& caption) {
  calls.push_back({prompt, style, caption});
  // An empty script falls back to the style's first button. Otherwise answers are taken from the
  // front, one for each call.
  if (answers.empty()) return firstButton(style);
  const int answer = answers.front();
  answers.pop_front();
  return answer;
}

} // namespace ui
