#pragma once
// The text control's own find dialog: modeless, searches the control from
// the caret on and selects what it finds, and moves off the found text
// where it would hide it. Find Next is a command (platform/vb/Command.h):
// the message box telling that nothing was found runs the event loop.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace richtext {

class TXTextControl;

class FindDialog : public QDialog {
  Q_OBJECT

public:
  explicit FindDialog(TXTextControl* control);

  QLineEdit* findWhat() const { return findWhat_; }
  QCheckBox* matchCase() const { return matchCase_; }
  QPushButton* findNextButton() const { return findNext_; }
  // Finds the next occurrence; tells the user when there is none.
  void findNext();

private:
  void keepOffTheFoundText();

  TXTextControl* control_;
  QLineEdit* findWhat_;
  QCheckBox* matchCase_;
  QPushButton* findNext_;
};

} // namespace richtext
