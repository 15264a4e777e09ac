// The element picker: its keys, the rule that adds a component to a typed
// system, and the dialog handing the system back.

#include "support/ModalWindows.h"
#include "support/UserInput.h"
#include "windows/search/ChemSystemEditing.h"
#include "windows/search/ElementPicker.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <gtest/gtest.h>

using namespace search;

namespace {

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

void screenshot(QWidget& window, const QString& name) {
  testsupport::settle();
  QDir().mkpath(QStringLiteral(VEDUZ_SCREENSHOT_DIR));
  const bool saved = window.grab().save(QStringLiteral(VEDUZ_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
  EXPECT_TRUE(saved) << name.toStdString();
}

struct Picker : testing::Test {
  frmPeriodicTable_CD& picker = frmPeriodicTable_CD::instance();
  // Shows the picker with `system` and lets `act` press its keys.
  QString pick(const QString& system, const std::function<void(frmPeriodicTable_CD&)>& act) {
    picker.PickedChemSystem = system;
    testsupport::whenShown<frmPeriodicTable_CD>([&](frmPeriodicTable_CD& shown) { act(shown); });
    picker.ShowModal();
    return picker.PickedChemSystem;
  }
};

TEST_F(Picker, KeysLaidOutAsThePeriodicTable) {
  EXPECT_EQ(picker.windowTitle(), "Periodic Table");
  // The superheavy keys carry the elements' current symbols, then the
  // placeholders of elements 110 to 118.
  QStringList heavy;
  for (int index = 104; index <= 115; ++index) heavy << picker.elementCom(index)->text();
  EXPECT_EQ(heavy, (QStringList{"Rf", "Db", "Sg", "Bh", "Hs", "Mt", "Uun", "Uuu", "Uub", "Uuq", "Uuh", "Uuo"}));
  EXPECT_EQ(picker.elementCom(116), nullptr);
  // Design positions in twips at 15 twips a pixel: keys of 420 from (120, 420);
  // the lanthanides at 3420 and the actinides at 3840.
  const struct {
    int index, left, top;
  } places[] = {{1, 120, 420},       {2, 120 + 420 * 17, 420}, {5, 120 + 420 * 12, 840}, {56, 540, 2520},
                {72, 120 + 420 * 3, 2520}, {113, 120 + 420 * 13, 2940}, {57, 120 + 420 * 3, 3420},
                {103, 120 + 420 * 17, 3840}};
  for (const auto& p : places)
    EXPECT_EQ(picker.elementCom(p.index)->geometry(), QRect(p.left / 15, p.top / 15, 28, 28)) << p.index;
  QSet<QPair<int, int>> taken;
  for (int index = 1; index <= 115; ++index) taken.insert({picker.elementCom(index)->x(), picker.elementCom(index)->y()});
  EXPECT_EQ(taken.size(), 115) << "no two keys share a place";
}

// Enlarged, closed and opened again: the dialog opens at its design size
// with every key at its design place, and a later resize scales from there.
TEST_F(Picker, AResizeIsForgottenWhenItClosesAndOpensAgain) {
  // Design places in twips at 15 twips a pixel (see above); the dialog is 7800 by 4815.
  const auto expectDesignLayout = [](frmPeriodicTable_CD& p, double scale) {
    EXPECT_EQ(p.elementCom(1)->geometry(), QRect(qRound(8 * scale), qRound(28 * scale), qRound(28 * scale), qRound(28 * scale)));
    EXPECT_EQ(p.elementCom(2)->x(), qRound((120 + 420 * 17) / 15 * scale));
    EXPECT_EQ(p.cmdDone->pos(), QPoint(qRound(456 * scale), qRound(288 * scale)));
    for (QWidget* control : p.findChildren<QPushButton*>())
      EXPECT_TRUE(p.rect().contains(control->geometry())) << control->objectName().toStdString() << " outside";
  };
  pick(QStringLiteral("Fe"), [](frmPeriodicTable_CD& p) {
    p.resize(780, 481);
    p.cmdDone->click();
  });
  pick(QStringLiteral("Fe"), [&](frmPeriodicTable_CD& p) {
    EXPECT_EQ(p.size(), QSize(520, 321));
    expectDesignLayout(p, 1);
    screenshot(p, QStringLiteral("element-picker-reopened"));
    p.resize(780, 481);
    expectDesignLayout(p, 1.5);
    screenshot(p, QStringLiteral("element-picker-enlarged"));
    p.cmdDone->click();
  });
}

TEST_F(Picker, KeysAppendTheirElement) {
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
