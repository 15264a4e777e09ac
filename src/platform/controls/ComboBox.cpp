/*
 * Adds index-checked item access, a number kept with each item and a drop-down signal to a
 * standard combo box.
 */
#include "platform/controls/ComboBox.h"

#include "platform/vb/VbError.h"

namespace controls {
namespace {
constexpr int InvalidPropertyArrayIndex = 381;
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {}

void ComboBox::AddItem(const QString& text) {
  // Each item starts with 0 as its number, so ItemData reads 0 until SetItemData sets it.
  addItem(text, QVariant::fromValue<qlonglong>(0));
  newIndex_ = count() - 1;
}

QString ComboBox::List(int index) const {
  checkIndex(index);
  return itemText(index);
}

void ComboBox::Clear() {
  clear();
  newIndex_ = -1;
}

long ComboBox::ItemData(int index) const {
  checkIndex(index);
  return long(itemData(index).toLongLong());
}

void ComboBox::SetItemData(int index, long value) {
  checkIndex(index);
  setItemData(index, QVariant::fromValue<qlonglong>(value));
}

void ComboBox::showPopup() {
  // Emitted before the list opens, so items the owner adds in its handler are shown.
  emit DropDown();
  QComboBox::showPopup();
}

void ComboBox::checkIndex(int index) const {
  if (index < 0 || index >= count())
    vb::Raise(InvalidPropertyArrayIndex, QStringLiteral("Invalid property array index"));
}

} // namespace controls
