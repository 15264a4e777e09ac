/*
 * A toolbar with a font box, a size box, bold, italic and underline toggles and four exclusive
 * alignment buttons. User changes go through apply() to mergeSelectionFormat, or to
 * setParagraphAlignment, on the control given to bind(). Until bind() is called they are ignored.
 * showFormat() sets the widgets from a format with showing_ raised, so the signals that setting
 * emits are not written back to the text.
 */
#include "platform/richtext/TXButtonBar.h"

#include "platform/richtext/TXTextControl.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QTextDocument>
#include <QToolButton>

namespace richtext {
namespace {
const Qt::Alignment kAlignments[4] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
}

TXButtonBar::TXButtonBar(QWidget* parent) : QWidget(parent), font_(new QFontComboBox), size_(new QComboBox) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  // The size box is editable so any size can be typed; the handler rejects what does not parse.
  size_->setEditable(true);
  for (int points : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
    size_->addItem(QString::number(points));
  layout->addWidget(font_);
  layout->addWidget(size_);
  bold_ = toggle(QStringLiteral("B"), tr("Bold"));
  italic_ = toggle(QStringLiteral("I"), tr("Italic"));
  underline_ = toggle(QStringLiteral("U"), tr("Underline"));
  // Each toggle shows its own style, and one QFont is reused by switching one attribute at a time.
  QFont look = bold_->font();
  look.setBold(true);
  bold_->setFont(look);
  look.setBold(false);
  look.setItalic(true);
  italic_->setFont(look);
  look.setItalic(false);
  look.setUnderline(true);
  underline_->setFont(look);
  for (QToolButton* b : {bold_, italic_, underline_}) layout->addWidget(b);
  layout->addSpacing(8);
  // The group is exclusive, so one alignment stays checked. Button ids 0–3 index kAlignments.
  auto* alignGroup = new QButtonGroup(this);
  const QString texts[4] = {tr("Left"), tr("Center"), tr("Right"), tr("Justify")};
  for (int i = 0; i < 4; ++i) {
    align_[i] = toggle(texts[i], texts[i]);
    alignGroup->addButton(align_[i], i);
    layout->addWidget(align_[i]);
  }
  layout->addStretch();

  connect(font_, &QFontComboBox::currentFontChanged, this, [this](const QFont& f) {
    QTextCharFormat format;
    format.setFontFamilies({f.family()});
    apply(format);
  });
  connect(size_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    bool ok = false;
    const double points = text.toDouble(&ok);
    // Non-numbers and sizes outside 1 to 1638 points change nothing.
    if (!ok || points < 1 || points > 1638) return;
    QTextCharFormat format;
    format.setFontPointSize(points);
    apply(format);
  });
  connect(bold_, &QToolButton::toggled, this, [this](bool on) {
    QTextCharFormat format;
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    apply(format);
  });
  connect(italic_, &QToolButton::toggled, this, [this](bool on) {
    QTextCharFormat format;
    format.setFontItalic(on);
    apply(format);
  });
  connect(underline_, &QToolButton::toggled, this, [this](bool on) {
    QTextCharFormat format;
    format.setFontUnderline(on);
    apply(format);
  });
  connect(alignGroup, &QButtonGroup::idClicked, this, [this](int id) {
    if (control_ && !showing_) control_->setParagraphAlignment(kAlignments[id]);
  });
}

QToolButton* TXButtonBar::toggle(const QString& text, const QString& tip) {
  auto* button = new QToolButton;
  button->setText(text);
  button->setToolTip(tip);
  button->setCheckable(true);
  button->setAutoRaise(true);
  // Clicking a button does not take keyboard focus from the text control.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

void TXButtonBar::bind(TXTextControl* control) { control_ = control; }

void TXButtonBar::apply(const QTextCharFormat& format) {
  if (control_ && !showing_) control_->mergeSelectionFormat(format);
}

void TXButtonBar::showFormat(const QTextCharFormat& format, Qt::Alignment alignment) {
  showing_ = true;
  // resolve() fills properties the format leaves unset from the document's default font, so an
  // unset size shows the default size.
  const QFont f = control_ ? format.font().resolve(control_->document()->defaultFont()) : format.font();
  font_->setCurrentFont(f);
  // This can emit currentTextChanged, whose handler showing_ turns into a no-op.
  size_->setCurrentText(QString::number(f.pointSizeF()));
  bold_->setChecked(f.bold());
  italic_->setChecked(f.italic());
  underline_->setChecked(f.underline());
  int index = 0;
  // The last matching entry wins. An alignment with none of the four bits, such as 0, shows as
  // Left. For example, AlignHCenter | AlignVCenter selects index 1.
  for (int i = 0; i < 4; ++i)
    if (alignment & kAlignments[i]) index = i;
  align_[index]->setChecked(true);
  showing_ = false;
}

} // namespace richtext
