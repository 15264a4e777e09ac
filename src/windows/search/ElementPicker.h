#pragma once
// The element picker: a modal dialog with a key for every element, laid
// out as the periodic table, that builds the chemical system of a search.
// One dialog serves the whole run: the caller sets PickedChemSystem, shows
// it, and reads PickedChemSystem back once it has closed. Shown modally, it
// runs the event loop until it closes, inside the command that shows it
// (platform/vb/Command.h).

#include "data/ControlLayout.h"

#include <QDialog>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

class frmPeriodicTable_CD : public QDialog {
  Q_OBJECT
public:
  static frmPeriodicTable_CD& instance();

  // The system handed in and, once the dialog has closed, handed back.
  QString PickedChemSystem;

  // Loads the dialog with PickedChemSystem and waits until it closes.
  void ShowModal();

  void elementCom_Click(int index);
  void cmdCancel_Click();
  void cmdDone_Click();

  QLabel* Label1;
  QLineEdit* txtChemSystem;
  QPushButton* cmdCancel;
  QPushButton* cmdDone;
  // The element keys by index, 1 to 115.
  QPushButton* elementCom(int index) const;

  void reject() override; // Esc closes as Done does

protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  frmPeriodicTable_CD();
  void Form_Load();
  void Form_Resize();
  void handBack();

  std::vector<QPushButton*> keys_;
  vb::VbArray<Module_Main_CD::ControlPlacement> ControlPositions;
  float DesignWidth = 0;
  float DesignHeight = 0;
  bool IsLoading = false;
};
