/*
 * Shows the caret's page, line and column in three sunken labels. showPosition rewrites all three,
 * and fieldText reads one back by index 0 to 2.
 */
#include "platform/richtext/TXStatusBar.h"

#include <QHBoxLayout>
#include <QLabel>

namespace richtext {

TXStatusBar::TXStatusBar(QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  for (QLabel*& field : fields_) {
    field = new QLabel;
    field->setFrameShape(QFrame::StyledPanel);
    field->setFrameShadow(QFrame::Sunken);
    field->setMinimumWidth(80);
    layout->addWidget(field);
  }
  layout->addStretch();
  showPosition(1, 1, 1);
}

void TXStatusBar::showPosition(int page, int line, int column) {
  fields_[0]->setText(tr("Page %1").arg(page));
  fields_[1]->setText(tr("Line %1").arg(line));
  fields_[2]->setText(tr("Col %1").arg(column));
}

QString TXStatusBar::fieldText(int index) const { return fields_[index]->text(); }

} // namespace richtext
