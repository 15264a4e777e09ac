#include "platform/richtext/FindDialog.h"

#include "platform/richtext/TXTextControl.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace richtext {

FindDialog::FindDialog(TXTextControl* control)
    : QDialog(control), control_(control), findWhat_(new QLineEdit), matchCase_(new QCheckBox(tr("Match &case"))) {
  setWindowTitle(tr("Find"));
  auto* buttons = new QDialogButtonBox;
  QPushButton* next = buttons->addButton(tr("&Find Next"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QDialogButtonBox::Close);
  next->setDefault(true);
  auto* layout = new QFormLayout(this);
  layout->addRow(tr("Fi&nd what:"), findWhat_);
  layout->addRow(matchCase_);
  layout->addRow(buttons);
  connect(next, &QPushButton::clicked, this, &FindDialog::findNext);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
}

void FindDialog::findNext() {
  const QString text = findWhat_->text();
  if (text.isEmpty()) return;
  if (!control_->Find(text, matchCase_->isChecked()))
    ui::MsgBox(tr("The search text \"%1\" was not found.").arg(text), ui::vbInformation, windowTitle());
}

} // namespace richtext
