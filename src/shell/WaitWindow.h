#pragma once
// The wait window: one small modeless window with a message, shown around
// long operations. The message is taken when the window loads; showing the
// loaded window again keeps the message it has.

#include <QString>
#include <QWidget>

class QLabel;

class frmWait_CD : public QWidget {
  Q_OBJECT
public:
  // The message the next load shows; empty keeps the design text.
  static QString mstrMessage;

  // The wait window while it is loaded, else nullptr.
  static frmWait_CD* loaded();
  // Loads the window when it is not loaded, then shows it modeless.
  static void Show();
  // Closes the loaded window and releases it.
  static void Unload();

  QLabel* lblMessage;

private:
  frmWait_CD();
  void Form_Load();
};

namespace File_CD {

// Sets the wait window's message and shows the window.
void StartWait(const QString& message);
// Unloads the wait window when it is loaded.
void EndWait();

} // namespace File_CD
