/*
 * Builds a toolbar of checkable buttons whose pressed state only the program sets: a click does
 * not toggle the button and only emits ButtonClick. Each button and its design (width and group)
 * go into two parallel lists, filled together by AddButton, so one index reaches both; Button
 * checks that index for the other accessors.
 */
#include "platform/controls/Toolbar.h"

#include <QLayout>
#include <QToolButton>
#include <cmath>

namespace controls {
namespace {

// Shows its pressed state as checked, but leaves the state to the program.
class ProgramPressedButton : public QToolButton {
public:
  using QToolButton::QToolButton;

protected:
  // Left empty, so a click keeps isChecked as it was while the checkable button still draws the
  // state that SetButtonPressed set.
  void nextCheckState() override {}
};

} // namespace

Toolbar::Toolbar(QWidget* parent) : QToolBar(parent) {
  setMovable(false);
  setFloatable(false);
  setIconSize(QSize(24, 24));
}

void Toolbar::AddButton(const QString& key, const QIcon& picture, const QString& toolTip, int width, int group) {
  auto* button = new ProgramPressedButton(this);
  button->setObjectName(key);
  button->setIcon(picture);
  button->setToolTip(toolTip);
  button->setCheckable(true);
  button->setAutoRaise(true);
  // Twips to pixels at 1440 twips to the inch: 720 twips at 96 dpi gives 48 pixels.
  if (width > 0) button->setMinimumWidth(int(std::lround(width * logicalDpiX() / 1440.0)));
  addWidget(button);
  buttons_.append(button);
  designs_.append({width, group});
  const int index = int(buttons_.size());
  // The index is captured when the button is added, counting from 1.
  connect(button, &QToolButton::clicked, this, [this, index, key] { emit ButtonClick(index, key); });
}

QToolButton* Toolbar::Button(int index) const {
  return index >= 1 && index <= buttons_.size() ? buttons_[index - 1] : nullptr;
}

QString Toolbar::ButtonKey(int index) const {
  const QToolButton* button = Button(index);
  return button ? button->objectName() : QString();
}

// Button(index) checks the range before designs_ is read.
int Toolbar::ButtonWidth(int index) const { return Button(index) ? designs_[index - 1].width : 0; }

int Toolbar::ButtonGroup(int index) const { return Button(index) ? designs_[index - 1].group : 0; }

int Toolbar::ButtonGap() const { return layout()->spacing(); }

void Toolbar::SetButtonGap(int pixels) { layout()->setSpacing(pixels); }

bool Toolbar::ButtonPressed(int index) const {
  const QToolButton* button = Button(index);
  return button && button->isChecked();
}

void Toolbar::SetButtonPressed(int index, bool pressed) {
  if (QToolButton* button = Button(index)) button->setChecked(pressed);
}

bool Toolbar::ButtonEnabled(int index) const {
  const QToolButton* button = Button(index);
  return button && button->isEnabled();
}

void Toolbar::SetButtonEnabled(int index, bool enabled) {
  if (QToolButton* button = Button(index)) button->setEnabled(enabled);
}

} // namespace controls
