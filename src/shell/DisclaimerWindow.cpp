#include "shell/DisclaimerWindow.h"

#include "data/Hourglass.h"
#include "data/ProgramKey.h"
#include "data/RegistrySettings.h"
#include "platform/registry/Registry.h"
#include "platform/vb/Trap.h"
#include "shell/ProductArt.h"
#include "shell/WaitWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

frmTip_CD::frmTip_CD(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmTip_CD"));
  setWindowTitle(QStringLiteral("Veduz Database 3.3"));
  setWindowIcon(shell::productIcon());
  setFixedSize(640, 470);
  picTip = new QLabel(this);
  picTip->setObjectName(QStringLiteral("picTip"));
  picTip->setGeometry(14, 14, 48, 48);
  picTip->setPixmap(shell::productIconPixmap(48));
  TXTextControl1 = new QTextEdit(this);
  TXTextControl1->setObjectName(QStringLiteral("TXTextControl1"));
  TXTextControl1->setGeometry(76, 14, 550, 390);
  TXTextControl1->setReadOnly(true);
  chkNotShowAgain = new QCheckBox(QStringLiteral("Do not show this screen again"), this);
  chkNotShowAgain->setObjectName(QStringLiteral("chkNotShowAgain"));
  chkNotShowAgain->setGeometry(76, 420, 360, 28);
  cmdOK = new QPushButton(QStringLiteral("Close"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setGeometry(526, 418, 100, 30);
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void frmTip_CD::ShowModal() {
  Form_Load();
  exec();
}

void frmTip_CD::Form_Load() {
  vb::trap(vb::TrapSite::member(QStringLiteral("frmTip_CD"), QStringLiteral("Form_Load")), [&] {
    const QString key = Module_Main_CD::ProgramKey();
    Module_Main_CD::StartHourglass();
    Module_Main_CD::EndHourglass();
    File_CD::EndWait();
    const QString show = Reg_CD::ReadRegistryValue(reg::HKEY_LOCAL_MACHINE, key, Module_Main_CD::kShowDisclaimer).toString();
    chkNotShowAgain->setChecked(show != QLatin1String("Yes"));
  });
}

void frmTip_CD::cmdOK_Click() { SaveDisclaimerChoice(); }

void frmTip_CD::SaveDisclaimerChoice() {
  Module_Main_CD::UpdateDisclaimerReg(chkNotShowAgain->isChecked() ? QStringLiteral("No") : QStringLiteral("Yes"));
  done(QDialog::Accepted);
}

void frmTip_CD::Form_Unload() { SaveDisclaimerChoice(); }

void frmTip_CD::done(int result) {
  // The unload saves the choice once more; its own unload has no further effect.
  if (unloading_) return;
  unloading_ = true;
  vb::trap(vb::TrapSite::member(QStringLiteral("frmTip_CD"), QStringLiteral("Form_Unload")), [&] { Form_Unload(); });
  QDialog::done(result);
}
