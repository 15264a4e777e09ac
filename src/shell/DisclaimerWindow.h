#pragma once
// The disclaimer window: shows "Disclaimer.rtf" from the application folder
// with a check box "Do not show this screen again", saved to the
// "ShowDisclaimer" value when the window closes. Its links open as documents
// or web links through the desktop, never as programs; one that nothing
// could open is reported. Shown modally, it runs the event loop until it
// closes, inside the command that shows it (platform/vb/Command.h).

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
namespace richtext {
class TXTextControl;
}

class frmTip_CD : public QDialog {
  Q_OBJECT
public:
  explicit frmTip_CD(QWidget* parent = nullptr);

  // Loads the window and shows it modally.
  void ShowModal();

  // Marks every link field of the control's document: blue and underlined,
  // or back to black without the underline. The caret stays where it was.
  void HighlightHyperlinks(richtext::TXTextControl& textControl, bool highlight);

  richtext::TXTextControl* TXTextControl1;
  QCheckBox* chkNotShowAgain;
  QLabel* picTip;
  QPushButton* cmdOK;

protected:
  // Every way of closing the window unloads it.
  void done(int result) override;

private:
  void Form_Load();
  void Form_Unload();
  void cmdOK_Click();
  void TXTextControl1_FieldLinkClicked(const QString& target);
  void TXTextControl1_FieldSetCursor(int& cursor);
  void SaveDisclaimerChoice();

  bool unloading_ = false;
};
