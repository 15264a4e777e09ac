/*
 * Gathers a figure's diagram rows into the volume, figure, comma list of orders and chosen order
 * handed to the diagram window.
 */
#include "windows/search/DiagramHandOff.h"

namespace search {

DiagramHandOff diagramHandOff(const QList<DiagramRowCells>& rows, int selectedIndex) {
  DiagramHandOff handOff;
  for (const DiagramRowCells& row : rows) {
    handOff.volume = row.volume;
    handOff.figure = row.figNo;
    // For example, orders "1" and "2" give "1,2".
    handOff.orders = handOff.orders.isEmpty() ? row.figOrder : handOff.orders + QLatin1Char(',') + row.figOrder;
  }
  if (selectedIndex >= 0 && selectedIndex < rows.size()) handOff.selected = rows[selectedIndex].figOrder;
  return handOff;
}

} // namespace search
