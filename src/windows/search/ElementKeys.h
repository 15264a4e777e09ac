#pragma once
// The keys of the element picker: one per element from H (1) to element
// 112, and three for the elements 114, 116 and 118 (indexes 113 to 115),
// laid out as the long-form periodic table with the lanthanides and
// actinides in two rows below it.

#include <QColor>
#include <QString>

namespace search {

constexpr int kElementKeyCount = 115;

struct ElementKey {
  QString symbol;
  int left = 0; // design position in twips; each key is 420 by 420
  int top = 0;
  QColor colour;
};

// The key of an index from 1 to 115; an empty symbol outside that range.
ElementKey elementKey(int index);
// The symbol of a key; "" for an index outside 1 to 115.
QString ElementSymbolByButton(int index);

} // namespace search
