/*
 * A find dialog owned by the text control. Find Next searches the control for the entered text,
 * with or without case, and shows a message when nothing matches. When there is a match, the
 * dialog moves itself off the found text. Close only hides the dialog, so it keeps its text and
 * option for the next time it is shown.
 */
#include "platform/richtext/FindDialog.h"

#include "platform/richtext/TXTextControl.h"
#include "platform/ui/MessageBox.h"
#include "platform/vb/Command.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace richtext {

FindDialog::FindDialog(TXTextControl* control)
    : QDialog(control), control_(control), findWhat_(new QLineEdit), matchCase_(new QCheckBox(tr("Match &case"))) {
  setWindowTitle(tr("Find"));
  auto* buttons = new QDialogButtonBox;
  findNext_ = buttons->addButton(tr("&Find Next"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QDialogButtonBox::Close);
  findNext_->setDefault(true);
  auto* layout = new QFormLayout(this);
  layout->addRow(tr("Fi&nd what:"), findWhat_);
  layout->addRow(matchCase_);
  layout->addRow(buttons);
  vb::connectCommand(findNext_, &QPushButton::clicked, this, [this] { findNext(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
}

void FindDialog::findNext() {
  const QString text = findWhat_->text();
  // An empty search does nothing, not even the message.
  if (text.isEmpty()) return;
  if (!control_->Find(text, matchCase_->isChecked()))
    ui::MsgBox(tr("The search text \"%1\" was not found.").arg(text), ui::vbInformation, windowTitle());
  else
    keepOffTheFoundText();
}

// Below the found text where the screen has the room, else above it.
void FindDialog::keepOffTheFoundText() {
  const QRect inView = control_->selectionRect();
  if (inView.isEmpty()) return;
  // selectionRect is in viewport coordinates; mapping its corner to global ones puts it in the
  // same space as frameGeometry.
  const QRect found(control_->viewport()->mapToGlobal(inView.topLeft()), inView.size());
  QRect frame = frameGeometry();
  // The dialog moves only when it covers the found text.
  if (!frame.intersects(found)) return;
  // Without a screen, the bounds are just the dialog and the text together.
  const QRect screen = this->screen() ? this->screen()->availableGeometry() : frame.united(found);
  constexpr int kGap = 8;
  // With the found text's bottom at 500, a height of 200 and the screen's bottom at 900, 708 fits,
  // so the top goes to 508.
  if (found.bottom() + kGap + frame.height() <= screen.bottom()) frame.moveTop(found.bottom() + kGap);
  else frame.moveBottom(found.top() - kGap);
  // Keeps the dialog inside horizontally; the max pins a dialog wider than the screen to its left
  // edge.
  frame.moveLeft(std::clamp(frame.left(), screen.left(), std::max(screen.left(), screen.right() + 1 - frame.width())));
  move(frame.topLeft());
}

} // namespace richtext
