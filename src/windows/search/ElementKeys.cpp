/*
 * Gives each key of the element picker its symbol, colour and design position in twips. cellOf
 * maps an index to a column and row, and elementKey turns these into twips from the grid origin,
 * putting the lanthanide and actinide rows at their own tops.
 */
#include "windows/search/ElementKeys.h"

#include <QStringList>

namespace search {
namespace {

constexpr int kKeySize = 420;
constexpr int kGridLeft = 120;
constexpr int kGridTop = 420;
constexpr int kLanthanideTop = 3420;
constexpr int kActinideTop = 3840;

const QStringList& symbols() {
  // Splitting on blanks gives one symbol per index, and index i is found at i − 1.
  static const QStringList list = QStringLiteral(
      "H He Li Be B C N O F Ne Na Mg Al Si P S Cl Ar K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn Ga Ge As Se Br Kr "
      "Rb Sr Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I Xe Cs Ba La Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Lu "
      "Hf Ta W Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn Fr Ra Ac Th Pa U Np Pu Am Cm Bk Cf Es Fm Md No Lr "
      "Rf Db Sg Bh Hs Mt Uun Uuu Uub Uuq Uuh Uuo").split(QLatin1Char(' '));
  return list;
}

bool among(int index, std::initializer_list<int> numbers) {
  return std::find(numbers.begin(), numbers.end(), index) != numbers.end();
}

QColor colourOf(int index) {
  // The first matching group chooses the colour, and any index in none of the groups gets the last
  // one.
  if (among(index, {1, 2, 6, 7, 8, 9, 10, 15, 16, 17, 18, 34, 35, 36, 53, 54, 86})) return {0, 255, 255};
  if (among(index, {5, 14, 32, 33, 51, 52, 84, 85})) return {255, 128, 255};
  if (index >= 57 && index <= 71) return {255, 192, 128};
  if (index >= 89 && index <= 103) return {255, 128, 128};
  return {128, 128, 255};
}

// Column (0 to 17) and row (0 to 6 the periods, 7 the lanthanides, 8 the actinides).
std::pair<int, int> cellOf(int index) {
  if (index == 1) return {0, 0};
  if (index == 2) return {17, 0};
  // For example, B (5) is in row 1 at offset 5 − 3 = 2, which lands past the gap in column 12.
  if (index <= 18) { // periods 2 and 3: two s-block keys, then six p-block keys
    const int row = index <= 10 ? 1 : 2;
    const int first = row == 1 ? 3 : 11;
    const int offset = index - first;
    return {offset < 2 ? offset : offset + 10, row};
  }
  if (index <= 54) { // periods 4 and 5: full rows
    const int row = index <= 36 ? 3 : 4;
    return {index - (row == 3 ? 19 : 37), row};
  }
  if (index >= 57 && index <= 71) return {index - 57 + 3, 7};
  if (index >= 89 && index <= 103) return {index - 89 + 3, 8};
  // Cs (55) and Ba (56) take columns 0 and 1, and Hf (72) resumes at column 3 after the lanthanide
  // gap.
  if (index <= 86) return {index <= 56 ? index - 55 : index - 72 + 3, 5};
  if (index <= 88) return {index - 87, 6};
  if (index <= 112) return {index - 104 + 3, 6};
  // Index 113 goes to column 13, 114 to 15 and 115 to 17.
  return {13 + 2 * (index - 113), 6}; // the keys of elements 114, 116 and 118
}

} // namespace

ElementKey elementKey(int index) {
  if (index < 1 || index > kElementKeyCount) return {};
  const auto [column, row] = cellOf(index);
  // Row 3 is 420 + 3 × 420 = 1680 twips; row 6 ends at 3360, so the lanthanides at 3420 stand 60
  // twips apart.
  const int top = row == 7 ? kLanthanideTop : row == 8 ? kActinideTop : kGridTop + kKeySize * row;
  return {symbols().at(index - 1), kGridLeft + kKeySize * column, top, colourOf(index)};
}

QString ElementSymbolByButton(int index) { return elementKey(index).symbol; }

} // namespace search
