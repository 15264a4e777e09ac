#pragma once
// The formula-weight calculator: the user builds the molar mass of each end
// member of the diagram on a periodic-table keypad, then converts the
// diagram between mol% and wt% with them. The window's caption says the
// direction ("Mol% to Wt%" or "Wt% to Mol%"); one calculator serves the
// whole run, its entry kept between showings. Shown modally, it runs the
// event loop until it closes, inside the command that shows it
// (platform/vb/Command.h), which keeps the window's close for after it.

#include "diagram/model/TypeLetter.h"
#include "windows/diagram/EndMemberEntry.h"
#include "windows/diagram/FormulaWeights.h"

#include <QDialog>
#include <QPointer>

class MainQORGUIFrm_CD;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace diagramwindow {
class PeriodicKeypad;
}

class periodicTableFrm_CD : public QDialog {
  Q_OBJECT
public:
  static periodicTableFrm_CD& instance();

  // Loads the calculator for the window's diagram and shows it modally.
  void ShowModal();

  // The window it serves; empty once that window has gone.
  QPointer<MainQORGUIFrm_CD> myQORMainfrm;

  diagramwindow::PeriodicKeypad* elementCom;
  QList<QPushButton*> numberCom; // 1 to 9, 0, ".", "/"
  QRadioButton *autoOption, *handOption;
  QRadioButton *leftOption, *rightOption, *topOption;
  QLineEdit *leftText, *rightText, *topText;
  // The component of each end member where the diagram names it.
  QLabel *leftName, *rightName, *topName;
  QLineEdit* expressText;
  QLabel* atomLabel;
  QLineEdit* wtValueText;
  QPushButton *calculateCom, *cancelCom, *doCom, *CloseBut;

  void elementCom_Click(int index);
  void numberCom_Click(int index);
  void calculateCom_Click();
  void cancelCom_Click();
  void doCom_Click();
  void CloseBut_Click();

private:
  explicit periodicTableFrm_CD(QWidget* parent = nullptr);
  void Form_Load();
  void showEntry();
  // The options and boxes of the end members show what the entry holds.
  void showMembers();

  diagramwindow::FormulaWeights weights_;
  diagramwindow::EndMemberEntry members_;
  diagram::TypeLetter diagramType_ = diagram::TypeLetter::None;
};
