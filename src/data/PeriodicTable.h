#pragma once
// The periodic table as the program's keypads show it: 115 keys, one per
// element from hydrogen (key 1) to element 112 (key 112), then the keys of
// elements 114, 116 and 118 (keys 113 to 115); their symbols, their place
// in the long-form table, their colours, and the atomic weights the
// formula-weight calculator uses. The weights are the program's stored
// values (texts, as entered), not current ones.

#include <QColor>
#include <QString>

namespace PeriodicTable {

constexpr int kKeyCount = 115;

// The symbol on a key; "" outside 1 to 115.
QString keySymbol(int key);

// The symbol of an element for the calculator, and its atomic weight as
// stored; "" for any atomic number outside 1 to 103.
QString atomName(int atomicNumber);
QString atomWeight(int atomicNumber);

// Where a key sits: its column (0 to 17) and row (0 to 6 for the periods,
// 7 for the lanthanides, 8 for the actinides); row -1 outside 1 to 115.
struct Cell {
  int column = -1, row = -1;
};
Cell keyCell(int key);

// The key's background: non-metals, metalloids, lanthanides, actinides and
// the other metals each have their colour.
QColor keyColour(int key);

} // namespace PeriodicTable
