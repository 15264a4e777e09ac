// The keypad's periodic table: where each key sits, its colour and symbol,
// and the stored atomic weights.

#include "data/PeriodicTable.h"

#include "support/TestSupport.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Columns run 0 to 17. The lanthanides fill row 7 and the actinides row 8 from column 3, so La
// sits at (3,7) while Hf continues row 5 at column 3.
TEST(PeriodicTable, KeysInTheLongFormTable) {
  struct Case {
    int key;
    const char* symbol;
    int column, row;
  };
  const Case cases[] = {
      {1, "H", 0, 0},     {2, "He", 17, 0},  {3, "Li", 0, 1},    {5, "B", 12, 1},    {10, "Ne", 17, 1},
      {13, "Al", 12, 2},  {19, "K", 0, 3},   {36, "Kr", 17, 3},  {54, "Xe", 17, 4},  {56, "Ba", 1, 5},
      {57, "La", 3, 7},   {71, "Lu", 17, 7}, {72, "Hf", 3, 5},   {86, "Rn", 17, 5},  {88, "Ra", 1, 6},
      {89, "Ac", 3, 8},   {103, "Lr", 17, 8}, {104, "Rf", 3, 6}, {109, "Mt", 8, 6},  {112, "Uub", 11, 6},
      {113, "Uuq", 13, 6}, {114, "Uuh", 15, 6}, {115, "Uuo", 17, 6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PeriodicTable::keySymbol(c.key), c.symbol) << c.key;
    EXPECT_EQ(PeriodicTable::keyCell(c.key).column, c.column) << c.key;
    EXPECT_EQ(PeriodicTable::keyCell(c.key).row, c.row) << c.key;
  }
  // A key beyond the table has no symbol, and key 0 has no row.
  EXPECT_EQ(PeriodicTable::keySymbol(116), "");
  EXPECT_EQ(PeriodicTable::keyCell(0).row, -1);

  // Every key has a cell of its own.
  QSet<QPair<int, int>> cells;
  // kKeyCount distinct cells for keys 1 to kKeyCount means that no two keys overlap.
  for (int key = 1; key <= PeriodicTable::kKeyCount; ++key)
    cells.insert({PeriodicTable::keyCell(key).column, PeriodicTable::keyCell(key).row});
  EXPECT_EQ(cells.size(), PeriodicTable::kKeyCount);
}

TEST(PeriodicTable, ColoursAndWeights) {
  const std::pair<int, QColor> colours[] = {{8, QColor(0, 255, 255)},   {14, QColor(255, 128, 255)},
                                            {60, QColor(255, 192, 128)}, {92, QColor(255, 128, 128)},
                                            {26, QColor(128, 128, 255)}, {113, QColor(128, 128, 255)}};
  for (const auto& [key, colour] : colours) EXPECT_EQ(PeriodicTable::keyColour(key), colour) << key;
  const std::pair<int, const char*> weights[] = {{1, "1.008"}, {17, "35.453"}, {43, "98"}, {82, "207.19"}, {103, "260"}};
  // Weights are kept as text; some elements carry a whole number.
  for (const auto& [z, weight] : weights) EXPECT_EQ(PeriodicTable::atomWeight(z), weight) << z;
  // Past 103 there is neither weight nor name, though the keypad goes further.
  EXPECT_EQ(PeriodicTable::atomWeight(104), "");
  EXPECT_EQ(PeriodicTable::atomName(104), "") << "the calculator knows elements up to 103";
}

} // namespace
