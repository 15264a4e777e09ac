#pragma once
// What the search window hands to the diagram window for a figure: its
// volume and number, the orders of its diagrams as a comma list, and the
// order of the diagram chosen in the figure's diagram list.

#include <QList>
#include <QString>

namespace search {

// The hidden cells of a row of the figure's diagram list.
struct DiagramRowCells {
  QString figNo;
  QString figOrder;
  QString volume;
};

struct DiagramHandOff {
  QString volume;
  QString figure;
  QString orders;   // comma list, no blanks
  QString selected; // empty when no row is chosen
};

// The rows in list order and the index of the chosen one (-1 for none).
// Volume and figure come from the last row (every row is of one figure);
// an empty first order is left out of the list, a later one leaves an
// empty item.
DiagramHandOff diagramHandOff(const QList<DiagramRowCells>& rows, int selectedIndex);

} // namespace search
