/*
 * A single modal dialog for choosing a ternary diagram's corner order. Each radio button sets one
 * of four flags on the window's pen through chooseOrder and clears the others. OK passes the first
 * set flag's order number to the window's rotateTo. ShowModal restores the flags when the dialog
 * closes any other way. Every handler runs inside vb::trap, at a site named after the dialog and
 * the handler. The handlers dereference myQORMainfrm, so it must be set before ShowModal or any
 * click.
 */
#include "windows/diagram/RotateTT_CD.h"

#include "platform/controls/Toolbar.h"
#include "platform/vb/Trap.h"
#include "shell/MainWindow.h"
#include "windows/diagram/MainQORGUIFrm_CD.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

namespace {
vb::TrapSite rotateTrap(const QString& procedure) { return vb::TrapSite::member(QStringLiteral("RotateTT_CD"), procedure); }
} // namespace

RotateTT_CD& RotateTT_CD::instance() {
  // QPointer becomes null if the dialog is destroyed, so the next call builds a fresh one under
  // the main frame.
  static QPointer<RotateTT_CD> dialog;
  if (!dialog) dialog = new RotateTT_CD(frmMain_CD::instance());
  return *dialog;
}

RotateTT_CD::RotateTT_CD(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("RotateTT_CD"));
  setWindowTitle(QStringLiteral("Ternary Diagram Rotation"));
  // CustomizeWindowHint drops the default title-bar buttons, leaving only the title and the close
  // button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  RotateTTFrm = new QGroupBox(QStringLiteral("Options"), this);
  DefaultOption = new QRadioButton(QStringLiteral("Default"), RotateTTFrm);
  BCOption = new QRadioButton(QStringLiteral("Right <--> Top"), RotateTTFrm);
  ACOption = new QRadioButton(QStringLiteral("Left <--> Top"), RotateTTFrm);
  ABOption = new QRadioButton(QStringLiteral("Left <--> Right"), RotateTTFrm);
  auto* options = new QVBoxLayout(RotateTTFrm);
  for (QRadioButton* option : {DefaultOption, BCOption, ACOption, ABOption}) options->addWidget(option);
  okBut = new QPushButton(QStringLiteral("OK"), this);
  cancelBut = new QPushButton(QStringLiteral("&Cancel"), this);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(okBut);
  buttons->addWidget(cancelBut);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(RotateTTFrm);
  layout->addLayout(buttons);

  // Each option binds a pointer-to-member flag. The flag is looked up on the current pen only at
  // click time, so the dialog follows whichever window myQORMainfrm holds then.
  const auto option = [this](QRadioButton* button, const char* handler, bool diagram::DiagramModel::*flag) {
    connect(button, &QRadioButton::clicked, this, [this, handler, flag] {
      vb::trap(rotateTrap(QString::fromLatin1(handler)), [&] { chooseOrder(&(myQORMainfrm->myPen.get()->*flag)); });
    });
  };
  option(ABOption, "ABOption_Click", &diagram::DiagramModel::ABopClicked);
  option(ACOption, "ACOption_Click", &diagram::DiagramModel::ACopClicked);
  option(BCOption, "BCOption_Click", &diagram::DiagramModel::BCopClicked);
  option(DefaultOption, "DefaultOption_Click", &diagram::DiagramModel::defaultOpClicked);
  connect(okBut, &QPushButton::clicked, this,
          [this] { vb::trap(rotateTrap(QStringLiteral("okBut_Click")), [&] { okBut_Click(); }); });
  // Cancel bypasses okBut_Click, so rotateTo is not called.
  connect(cancelBut, &QPushButton::clicked, this, &QDialog::reject);
}

// The options set the order flags as they are clicked; a dialog closed
// without OK puts them back, so nothing rotated offers nothing to undo.
void RotateTT_CD::ShowModal() {
  vb::trap(rotateTrap(QStringLiteral("InitRotateOptions")), [&] { InitRotateOptions(); });
  diagram::userPen_CD& pen = *myQORMainfrm->myPen;
  // The flags are saved after InitRotateOptions, which leaves them unchanged, and before exec,
  // since each click changes them at once.
  const std::array<bool, 4> before{pen.ABopClicked, pen.ACopClicked, pen.BCopClicked, pen.defaultOpClicked};
  if (exec() == QDialog::Accepted) return;
  // On rejection, including closing the window, the saved flags are restored.
  pen.ABopClicked = before[0], pen.ACopClicked = before[1], pen.BCopClicked = before[2];
  pen.defaultOpClicked = before[3];
}

void RotateTT_CD::InitRotateOptions() {
  const diagram::userPen_CD& pen = *myQORMainfrm->myPen;
  // Default is offered only while one of the other orders is in effect.
  DefaultOption->setEnabled(pen.ABopClicked || pen.ACopClicked || pen.BCopClicked);
  // No option shows chosen, so OK waits for a choice in this showing.
  for (QRadioButton* option : {DefaultOption, BCOption, ACOption, ABOption}) {
    // An auto-exclusive button cannot be unchecked directly, so exclusivity is lifted while it is
    // cleared.
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
  }
  okBut->setEnabled(false);
}

void RotateTT_CD::chooseOrder(bool* chosen) {
  diagram::userPen_CD& pen = *myQORMainfrm->myPen;
  *chosen = true;
  // Comparing addresses clears every flag but the chosen one, so at most one flag stays set.
  for (bool* flag : {&pen.ABopClicked, &pen.ACopClicked, &pen.BCopClicked, &pen.defaultOpClicked})
    if (flag != chosen) *flag = false;
  okBut->setEnabled(true);
}

void RotateTT_CD::okBut_Click() {
  diagram::userPen_CD& pen = *myQORMainfrm->myPen;
  // The order numbers are AB 0, AC 1, BC 2 and default 3; the first set flag wins, and with none
  // set OK only closes.
  const std::pair<bool, int16_t> orders[] = {
      {pen.ABopClicked, 0}, {pen.ACopClicked, 1}, {pen.BCopClicked, 2}, {pen.defaultOpClicked, 3}};
  for (auto [chosen, order] : orders)
    if (chosen) {
      myQORMainfrm->rotateTo(order);
      break;
    }
  accept();
}
