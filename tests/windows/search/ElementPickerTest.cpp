// The element picker: its keys, the rule that adds a component to a typed
// system, and the dialog handing the system back.

#include "SearchTestSupport.h"
#include "windows/search/ChemSystemEditing.h"
#include "windows/search/ElementKeys.h"
#include "windows/search/ElementPicker.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <gtest/gtest.h>

using namespace search;

namespace {

TEST(ElementKeys, SymbolsByIndex) {
  const struct {
    int index;
    const char* symbol;
  } cases[] = {{1, "H"},    {2, "He"},   {26, "Fe"},  {57, "La"},  {103, "Lr"}, {104, "Rf"}, {105, "Db"},
               {106, "Sg"}, {107, "Bh"}, {108, "Hs"}, {109, "Mt"}, {112, "Uub"}, {113, "Uuq"}, {114, "Uuh"},
               {115, "Uuo"}, {0, ""},     {116, ""}};
  for (const auto& c : cases) EXPECT_EQ(ElementSymbolByButton(c.index), c.symbol) << c.index;
}

TEST(ElementKeys, LaidOutAsThePeriodicTable) {
  const struct {
    int index;
    int column; // 0 to 17
    int top;
  } cases[] = {{1, 0, 420},    {2, 17, 420},  {3, 0, 840},    {5, 12, 840},  {10, 17, 840},  {13, 12, 1260},
               {19, 0, 1680},  {36, 17, 1680}, {54, 17, 2100}, {56, 1, 2520}, {72, 3, 2520},  {86, 17, 2520},
               {88, 1, 2940},  {104, 3, 2940}, {112, 11, 2940}, {113, 13, 2940}, {114, 15, 2940}, {115, 17, 2940},
               {57, 3, 3420},  {71, 17, 3420}, {89, 3, 3840},  {103, 17, 3840}};
  for (const auto& c : cases) {
    const ElementKey key = elementKey(c.index);
    EXPECT_EQ(key.left, 120 + 420 * c.column) << c.index;
    EXPECT_EQ(key.top, c.top) << c.index;
  }
  QSet<QPair<int, int>> places;
  for (int i = 1; i <= kElementKeyCount; ++i) places.insert({elementKey(i).left, elementKey(i).top});
  EXPECT_EQ(places.size(), kElementKeyCount) << "no two keys share a place";
}

TEST(ElementKeys, Colours) {
  EXPECT_EQ(elementKey(8).colour, QColor(0, 255, 255)) << "O";
  EXPECT_EQ(elementKey(14).colour, QColor(255, 128, 255)) << "Si";
  EXPECT_EQ(elementKey(60).colour, QColor(255, 192, 128)) << "Nd";
  EXPECT_EQ(elementKey(92).colour, QColor(255, 128, 128)) << "U";
  EXPECT_EQ(elementKey(26).colour, QColor(128, 128, 255)) << "Fe";
}

TEST(AppendComponent, WholeItemsOnce) {
  const struct {
    const char* system;
    const char* component;
    const char* result;
  } cases[] = {
      {"", "Fe", "Fe"},
      {"Fe-O", "Fe", "Fe-O"},        // already there: unchanged
      {"Ca-O", "C", "Ca-O-C"},       // C is not in Ca-O
      {"--CaO-", "Al", "CaO-Al"},    // outer hyphens go first
      {" - ", "SiO2", "SiO2"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(appendComponent(QString::fromLatin1(c.system), QString::fromLatin1(c.component)), c.result) << c.system;
}

struct Picker : testing::Test {
  frmPeriodicTable_CD& picker = frmPeriodicTable_CD::instance();
  // Shows the picker with `system` and lets `act` press its keys.
  QString pick(const QString& system, const std::function<void(frmPeriodicTable_CD&)>& act) {
    picker.PickedChemSystem = system;
    searchtest::whenModalShown([&](QWidget&) { act(picker); });
    picker.ShowModal();
    return picker.PickedChemSystem;
  }
};

TEST_F(Picker, KeysAppendTheirElement) {
  EXPECT_EQ(picker.windowTitle(), "Periodic Table");
  EXPECT_EQ(picker.elementCom(113)->text(), "Uuq");
  EXPECT_EQ(pick(QStringLiteral("--CaO"),
                 [](frmPeriodicTable_CD& p) {
                   p.elementCom(26)->click();
                   p.elementCom(8)->click();
                   p.elementCom(26)->click();
                   p.cmdDone->click();
                 }),
            "CaO-Fe-O");
}

TEST_F(Picker, ClearThenDoneHandsBackNothing) {
  EXPECT_EQ(pick(QStringLiteral("Fe-O"),
                 [](frmPeriodicTable_CD& p) {
                   p.cmdCancel->click();
                   EXPECT_TRUE(p.isVisible()) << "Clear leaves the dialog open";
                   p.cmdDone->click();
                 }),
            "");
}

TEST_F(Picker, ClosingByTheFrameHandsBackTheField) {
  EXPECT_EQ(pick(QStringLiteral("Cu"),
                 [](frmPeriodicTable_CD& p) {
                   p.txtChemSystem->setText(QStringLiteral(" Cu-Ni- "));
                   p.close();
                 }),
            "Cu-Ni");
  EXPECT_EQ(pick(QString(), [](frmPeriodicTable_CD& p) {
              p.elementCom(1)->click();
              p.reject(); // Esc
            }),
            "H");
}

} // namespace
