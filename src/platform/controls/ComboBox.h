#pragma once
// A drop-down list with what the program's lookups rely on: a number kept
// with each item (item data), the index of the item added last, a tag the
// list's owner reads back, and the moment its list drops down.

#include <QComboBox>
#include <QVariant>

namespace controls {

class ComboBox : public QComboBox {
  Q_OBJECT
public:
  explicit ComboBox(QWidget* parent = nullptr);

  // Appends an item; NewIndex() then gives its index.
  void AddItem(const QString& text);
  int NewIndex() const { return newIndex_; }
  int ListCount() const { return count(); }
  QString List(int index) const;
  void Clear();

  // The number kept with an item (0 until set); an index outside the list
  // raises 381 (invalid property array index).
  long ItemData(int index) const;
  void SetItemData(int index, long value);

  int ListIndex() const { return currentIndex(); }
  void SetListIndex(int index) { setCurrentIndex(index); }

  QVariant Tag;

  // The list drops down after DropDown has been emitted: its owner may fill
  // it then.
  void showPopup() override;

signals:
  void DropDown();

private:
  void checkIndex(int index) const;
  int newIndex_ = -1;
};

} // namespace controls
