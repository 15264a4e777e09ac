/*
 * Builds one push button for each periodic-table key and places it on a grid of keySize-pixel
 * cells, coloured by the key's kind. Each click is forwarded as keyPressed with the key's 1-based
 * index. The buttons are kept in index order, so key() can read them back by that same index.
 */
#include "windows/diagram/PeriodicKeypad.h"

#include "data/PeriodicTable.h"
#include "platform/gdi/FontSubstitution.h"

#include <QPushButton>

namespace diagramwindow {

PeriodicKeypad::PeriodicKeypad(int keySize, const QString& face, QWidget* parent) : QWidget(parent) {
  QFont font = this->font();
  font.setFamilies(gdi::substituteFace(face).families);
  font.setBold(true);
  // The rows of the lanthanides and actinides stand a little apart from the periods.
  const int gap = keySize / 7;
  for (int index = 1; index <= PeriodicTable::kKeyCount; ++index) {
    auto* key = new QPushButton(PeriodicTable::keySymbol(index), this);
    key->setObjectName(QStringLiteral("elementCom%1").arg(index));
    key->setFont(font);
    key->setFlat(false);
    key->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #404040; padding: 0; }"
                                      "QPushButton:pressed { border: 2px inset #404040; }")
                           .arg(PeriodicTable::keyColour(index).name()));
    const PeriodicTable::Cell cell = PeriodicTable::keyCell(index);
    // Only rows 7 and below are moved down by the gap. For example, keySize 35 gives a gap of 5
    // (integer division), so row 7 starts at 250 instead of 245.
    key->setGeometry(cell.column * keySize, cell.row * keySize + (cell.row >= 7 ? gap : 0), keySize, keySize);
    connect(key, &QPushButton::clicked, this, [this, index] { emit keyPressed(index); });
    keys_.append(key);
  }
  // The fixed size holds 18 columns and 9 rows of keys plus the gap; a cell outside that range
  // would be clipped.
  setFixedSize(18 * keySize, 9 * keySize + gap);
}

// The index is 1-based, as in keyPressed; any index outside 1..count gives nullptr.
QPushButton* PeriodicKeypad::key(int index) const {
  return index >= 1 && index <= keys_.size() ? keys_[index - 1] : nullptr;
}

} // namespace diagramwindow
