#pragma once
// The disclaimer window: shows "Disclaimer.rtf" from the application folder
// with a check box "Do not show this screen again", saved to the
// "ShowDisclaimer" value when the window closes.

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

class frmTip_CD : public QDialog {
  Q_OBJECT
public:
  explicit frmTip_CD(QWidget* parent = nullptr);

  // Loads the window and shows it modally.
  void ShowModal();

  QTextEdit* TXTextControl1;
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
  void SaveDisclaimerChoice();

  bool unloading_ = false;
};
