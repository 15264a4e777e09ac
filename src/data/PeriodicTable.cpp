/*
 * Answers what the keypads need about each key from two constant tables. One holds the symbols and
 * stored weights of elements 1 to 103; the other holds the symbols of keys 104 to 115. A key's
 * cell and colour are worked out from key ranges rather than stored, so keyCell and keyColour have
 * to change together with any change to the layout. Keys above 103 have a symbol and a cell but no
 * weight.
 */
#include "data/PeriodicTable.h"

#include <array>

namespace PeriodicTable {
namespace {

struct Element {
  const char* symbol;
  const char* weight;
};

// Atomic numbers 1 to 103.
constexpr std::array<Element, 103> kElements{{
    {"H", "1.008"},    {"He", "4.003"},   {"Li", "6.941"},   {"Be", "9.012"},   {"B", "10.811"},
    {"C", "12.011"},   {"N", "14.007"},   {"O", "15.999"},   {"F", "18.998"},   {"Ne", "20.18"},
    {"Na", "22.99"},   {"Mg", "24.305"},  {"Al", "26.982"},  {"Si", "28.086"},  {"P", "30.974"},
    {"S", "32.064"},   {"Cl", "35.453"},  {"Ar", "39.948"},  {"K", "39.098"},   {"Ca", "40.08"},
    {"Sc", "44.956"},  {"Ti", "47.88"},   {"V", "50.942"},   {"Cr", "51.996"},  {"Mn", "54.938"},
    {"Fe", "55.847"},  {"Co", "58.933"},  {"Ni", "58.69"},   {"Cu", "63.546"},  {"Zn", "65.38"},
    {"Ga", "69.72"},   {"Ge", "72.61"},   {"As", "74.922"},  {"Se", "78.96"},   {"Br", "79.904"},
    {"Kr", "83.8"},    {"Rb", "85.47"},   {"Sr", "87.62"},   {"Y", "88.906"},   {"Zr", "91.22"},
    {"Nb", "92.906"},  {"Mo", "95.94"},   {"Tc", "98"},      {"Ru", "101.07"},  {"Rh", "102.91"},
    {"Pd", "106.4"},   {"Ag", "107.87"},  {"Cd", "112.41"},  {"In", "114.82"},  {"Sn", "118.69"},
    {"Sb", "121.75"},  {"Te", "127.6"},   {"I", "126.9"},    {"Xe", "131.29"},  {"Cs", "132.91"},
    {"Ba", "137.33"},  {"La", "138.91"},  {"Ce", "140.12"},  {"Pr", "140.91"},  {"Nd", "144.24"},
    {"Pm", "145"},     {"Sm", "150.36"},  {"Eu", "151.97"},  {"Gd", "157.25"},  {"Tb", "158.93"},
    {"Dy", "162.5"},   {"Ho", "164.93"},  {"Er", "167.26"},  {"Tm", "168.93"},  {"Yb", "173.04"},
    {"Lu", "174.97"},  {"Hf", "178.49"},  {"Ta", "180.95"},  {"W", "183.85"},   {"Re", "186.21"},
    {"Os", "190.2"},   {"Ir", "192.2"},   {"Pt", "195.08"},  {"Au", "196.97"},  {"Hg", "200.59"},
    {"Tl", "204.38"},  {"Pb", "207.19"},  {"Bi", "208.98"},  {"Po", "209"},     {"At", "210"},
    {"Rn", "222"},     {"Fr", "223"},     {"Ra", "226.03"},  {"Ac", "227.03"},  {"Th", "232.04"},
    {"Pa", "231.04"},  {"U", "238.03"},   {"Np", "237.05"},  {"Pu", "244"},     {"Am", "243"},
    {"Cm", "247"},     {"Bk", "247"},     {"Cf", "251"},     {"Es", "252"},     {"Fm", "257"},
    {"Md", "258"},     {"No", "259"},     {"Lr", "260"},
}};

// Keys 104 to 115: elements 104 to 112, then 114, 116 and 118.
constexpr std::array<const char*, 12> kHeavyKeys{"Rf", "Db", "Sg", "Bh", "Hs", "Mt", "Uun", "Uuu", "Uub", "Uuq", "Uuh", "Uuo"};

// A linear search over a short list, used to pick colours from scattered key numbers.
bool oneOf(int key, std::initializer_list<int> keys) {
  for (int k : keys)
    if (k == key) return true;
  return false;
}

} // namespace

QString atomName(int atomicNumber) {
  // The array index is the atomic number minus one. Numbers such as 0 or 104 give an empty string
  // instead of reading outside the array.
  return atomicNumber >= 1 && atomicNumber <= 103 ? QString::fromLatin1(kElements[atomicNumber - 1].symbol) : QString();
}

QString atomWeight(int atomicNumber) {
  return atomicNumber >= 1 && atomicNumber <= 103 ? QString::fromLatin1(kElements[atomicNumber - 1].weight) : QString();
}

QString keySymbol(int key) {
  if (key >= 1 && key <= 103) return atomName(key);
  // Key 104 reads kHeavyKeys[0] and key 115 reads kHeavyKeys[11].
  if (key >= 104 && key <= kKeyCount) return QString::fromLatin1(kHeavyKeys[key - 104]);
  return QString();
}

Cell keyCell(int key) {
  if (key < 1 || key > kKeyCount) return {};
  if (key == 1) return {0, 0};
  // Helium sits in the last column, which leaves columns 1 to 16 of row 0 empty.
  if (key == 2) return {17, 0};
  // Periods 2 and 3: two s-block keys, then six p-block keys from column 12.
  for (int period : {1, 2}) {
    const int first = period == 1 ? 3 : 11;
    // Offsets 0 and 1 within a period keep columns 0 and 1, and offsets 2 to 7 jump by 10. Key 5
    // (offset 2) lands in column 12 and key 10 (offset 7) in column 17. Period 3 starts at key 11.
    if (key >= first && key < first + 8) return {key - first < 2 ? key - first : key - first + 10, period};
  }
  // Periods 4 and 5 fill all 18 columns. Key 19 is (0, 3), key 36 is (17, 3) and key 37 is (0, 4).
  if (key >= 19 && key <= 54) return {(key - 19) % 18, 3 + (key - 19) / 18};
  // Lanthanides go to row 7 from column 3: key 57 is (3, 7) and key 71 is (17, 7).
  if (key >= 57 && key <= 71) return {3 + key - 57, 7};
  if (key >= 89 && key <= 103) return {3 + key - 89, 8};
  // Periods 6 and 7: two s-block keys, column 2 empty, then the rest from column 3.
  if (key == 55 || key == 56) return {key - 55, 5};
  // Column 2 of row 5 stays empty because key 57 is drawn in row 7. Key 72 starts at column 3 and
  // key 86 ends at column 17.
  if (key >= 72 && key <= 86) return {3 + key - 72, 5};
  if (key == 87 || key == 88) return {key - 87, 6};
  // Keys 104 to 112 fill row 6 from column 3 to column 11.
  if (key >= 104 && key <= 112) return {3 + key - 104, 6};
  // Only keys 113 to 115 reach this line, since every other key from 1 to 112 is matched above.
  // They take every other column: 113 at 13, 114 at 15 and 115 at 17, which matches elements 114,
  // 116 and 118.
  return {13 + 2 * (key - 113), 6};
}

QColor keyColour(int key) {
  // Cyan keys: hydrogen, the other non-metals listed here, and the noble gases.
  if (oneOf(key, {1, 2, 6, 7, 8, 9, 10, 15, 16, 17, 18, 34, 35, 36, 53, 54, 86})) return QColor(0, 255, 255);
  // Pink keys: the metalloids, e.g. boron (5) and silicon (14).
  if (oneOf(key, {5, 14, 32, 33, 51, 52, 84, 85})) return QColor(255, 128, 255);
  if (key >= 57 && key <= 71) return QColor(255, 192, 128);
  if (key >= 89 && key <= 103) return QColor(255, 128, 128);
  // Every other key is light blue, including keys 104 to 115 and out-of-range keys such as 0.
  return QColor(128, 128, 255);
}

} // namespace PeriodicTable
