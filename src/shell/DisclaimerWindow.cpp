/*
 * Builds the disclaimer dialog from fixed-position widgets and shows it through ShowModal, which
 * runs Form_Load and then the dialog's event loop. Form_Load loads the RTF file into a read-only
 * text control, colours its link fields and sets the check box from the registry. Clicks on link
 * fields go to the desktop through shell::openLink. Every close passes through done, which runs
 * Form_Unload once to store the check box's state as the registry value.
 */
#include "shell/DisclaimerWindow.h"

#include "data/Hourglass.h"
#include "data/ProgramKey.h"
#include "data/RegistrySettings.h"
#include "platform/registry/Registry.h"
#include "platform/richtext/TXTextControl.h"
#include "platform/ui/DialogWindow.h"
#include "platform/vb/App.h"
#include "platform/vb/Command.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Trap.h"
#include "shell/OpenLink.h"
#include "shell/ProductArt.h"
#include "shell/WaitWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

frmTip_CD::frmTip_CD(QWidget* parent) : QDialog(parent, ui::kDialogWindowFlags) {
  setObjectName(QStringLiteral("frmTip_CD"));
  setWindowTitle(QStringLiteral("Veduz Database 3.3"));
  setWindowIcon(shell::productIcon());
  setFixedSize(640, 470);
  picTip = new QLabel(this);
  picTip->setObjectName(QStringLiteral("picTip"));
  picTip->setGeometry(14, 14, 48, 48);
  picTip->setPixmap(shell::productIconPixmap(48));
  TXTextControl1 = new richtext::TXTextControl(this);
  TXTextControl1->setObjectName(QStringLiteral("TXTextControl1"));
  TXTextControl1->setGeometry(76, 14, 550, 390);
  chkNotShowAgain = new QCheckBox(QStringLiteral("Do not show this screen again"), this);
  chkNotShowAgain->setObjectName(QStringLiteral("chkNotShowAgain"));
  chkNotShowAgain->setGeometry(76, 420, 360, 28);
  cmdOK = new QPushButton(QStringLiteral("Close"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setGeometry(526, 418, 100, 30);
  cmdOK->setDefault(true);
  vb::connectCommand(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  // The link handler is connected as a command; the cursor handler takes its pointer by reference,
  // so it uses a plain connection and writes the new shape straight back.
  vb::connectCommand(TXTextControl1, &richtext::TXTextControl::FieldLinkClicked, this,
                     [this](int, const QString& target) { TXTextControl1_FieldLinkClicked(target); });
  connect(TXTextControl1, &richtext::TXTextControl::FieldSetCursor, this,
          [this](int, int& pointer) { TXTextControl1_FieldSetCursor(pointer); });
}

void frmTip_CD::ShowModal() {
  // Form_Load runs before exec so the text and the check box are ready before the event loop
  // starts.
  Form_Load();
  exec();
}

void frmTip_CD::Form_Load() {
  vb::trap(vb::TrapSite::member(QStringLiteral("frmTip_CD"), QStringLiteral("Form_Load")), [&] {
    const QString key = Module_Main_CD::ProgramKey();
    // The hourglass covers the file load and the link highlighting and is ended before the
    // registry is read.
    Module_Main_CD::StartHourglass();
    // The disclaimer is read, not edited, and its lines break at the pane's
    // width: no sideways scrolling.
    TXTextControl1->setEditMode(1);
    TXTextControl1->setScrollBars(richtext::txVertical);
    TXTextControl1->Load(vb::App::Path() + QStringLiteral("/Disclaimer.rtf"), 0, richtext::FormatRtf);
    HighlightHyperlinks(*TXTextControl1, true);
    Module_Main_CD::EndHourglass();
    File_CD::EndWait();
    const QString show = Reg_CD::ReadRegistryValue(reg::HKEY_LOCAL_MACHINE, key, Module_Main_CD::kShowDisclaimer).toString();
    // Only the exact value "Yes" leaves the box unchecked; any other value, including a missing
    // one read as an empty string, checks it.
    chkNotShowAgain->setChecked(show != QLatin1String("Yes"));
  });
}

void frmTip_CD::HighlightHyperlinks(richtext::TXTextControl& textControl, bool highlight) {
  // The loop below moves the selection onto each field, so the caret's start is saved here and
  // restored afterwards.
  const int selStart = textControl.SelStart();
  // FieldNext returns 0 once no link field follows, so starting from 0 visits each link field
  // once.
  for (int field = textControl.FieldNext(0, richtext::txLinkFields); field != 0;
       field = textControl.FieldNext(field, richtext::txLinkFields)) {
    textControl.setFieldCurrent(field);
    // The selection runs from FieldStart - 1 over FieldEnd - FieldStart + 1 characters: a field
    // from 10 to 14 selects 5 characters starting at 9.
    textControl.setSelStart(textControl.FieldStart() - 1);
    textControl.setSelLength(textControl.FieldEnd() - textControl.FieldStart() + 1);
    textControl.setForeColor(highlight ? QColor(0, 0, 255) : QColor(0, 0, 0));
    textControl.setFontUnderline(highlight ? 1 : 0);
  }
  // The length is cleared before the start is restored, so the caret does not take over the last
  // field's selection.
  textControl.setSelLength(0);
  textControl.setSelStart(selStart);
}

// A link's target comes from the document: it is opened as a document or a
// web link and never started as a program. A link that nothing could open is
// reported, not passed over in silence.
void frmTip_CD::TXTextControl1_FieldLinkClicked(const QString& target) {
  vb::trap(vb::TrapSite::member(QStringLiteral("frmTip_CD"), QStringLiteral("TXTextControl1_FieldLinkClicked")).silent(),
           [&] {
             QString link = target;
             // NUL characters are removed before trimming; a link that is empty after trimming
             // opens nothing.
             link.remove(QChar(0));
             link = vb::Trim(link);
             if (!link.isEmpty()) shell::openLink(link);
           });
}

void frmTip_CD::TXTextControl1_FieldSetCursor(int& cursor) { cursor = richtext::txLinkPointer; }

void frmTip_CD::cmdOK_Click() { SaveDisclaimerChoice(); }

void frmTip_CD::SaveDisclaimerChoice() {
  // The stored value is the inverse of the check box: checked stores "No" and unchecked stores
  // "Yes".
  Module_Main_CD::UpdateDisclaimerReg(chkNotShowAgain->isChecked() ? QStringLiteral("No") : QStringLiteral("Yes"));
  done(QDialog::Accepted);
}

void frmTip_CD::Form_Unload() { SaveDisclaimerChoice(); }

void frmTip_CD::done(int result) {
  // The unload saves the choice once more; its own unload has no further effect.
  if (unloading_) return;
  // Set before Form_Unload runs because SaveDisclaimerChoice calls done again; that nested call
  // stops at the guard, so only this outer call reaches QDialog::done.
  unloading_ = true;
  vb::trap(vb::TrapSite::member(QStringLiteral("frmTip_CD"), QStringLiteral("Form_Unload")), [&] { Form_Unload(); });
  QDialog::done(result);
}
