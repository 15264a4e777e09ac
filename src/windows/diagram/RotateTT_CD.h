#pragma once
// The rotation dialog of a ternary diagram: four corner orders, the chosen
// one kept in the diagram object; OK has the window show the diagram as
// read in that order, Cancel leaves the order as it was. One dialog serves
// the whole run; OK stays disabled until an order is chosen in this showing.
// Shown modally, it runs the event loop until it closes, inside the command
// that shows it (platform/vb/Command.h), which keeps the window's close for
// after it.

#include <QDialog>
#include <QPointer>

class MainQORGUIFrm_CD;
class QGroupBox;
class QPushButton;
class QRadioButton;

class RotateTT_CD : public QDialog {
  Q_OBJECT
public:
  static RotateTT_CD& instance();

  // Loads the dialog for the window's diagram and shows it modally.
  void ShowModal();

  // The window it serves; empty once that window has gone.
  QPointer<MainQORGUIFrm_CD> myQORMainfrm;

  QGroupBox* RotateTTFrm;
  QRadioButton* DefaultOption;
  QRadioButton* BCOption;
  QRadioButton* ACOption;
  QRadioButton* ABOption;
  QPushButton* okBut;
  QPushButton* cancelBut;

  void okBut_Click();

private:
  explicit RotateTT_CD(QWidget* parent = nullptr);
  void InitRotateOptions();
  // Sets the option's flag in the diagram object and clears the three others.
  void chooseOrder(bool* chosen);
};
