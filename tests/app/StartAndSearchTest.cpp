// The user's start and search: the program starts through its splash window
// and disclaimer, and the search window answers a search in each match
// mode, with an exclusion and with an author; a chosen figure shows its
// diagrams and a preview. The frame, the search window and the start-up
// windows are checked against the table of controls as they show.

#include "ControlTable.h"
#include "UserPath.h"

#include "data/ProgramKey.h"
#include "data/RegistrySettings.h"
#include "platform/registry/Registry.h"
#include "shell/StartUp.h"
#include "platform/controls/ListView.h"
#include "platform/controls/StatusBar.h"
#include "platform/surface/PictureBox.h"
#include "shell/DisclaimerWindow.h"
#include "shell/MainWindow.h"
#include "shell/SplashWindow.h"
#include "support/TestSupport.h"
#include "windows/search/SearchWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace apptest {
namespace {

// Reads the show-disclaimer value under the program key in HKEY_LOCAL_MACHINE as text; once the
// disclaimer's box has been ticked, the first test expects "No".
QString showDisclaimer() {
  return Reg_CD::ReadRegistryValue(reg::HKEY_LOCAL_MACHINE, Module_Main_CD::ProgramKey(), Module_Main_CD::kShowDisclaimer)
      .toString();
}

// Reads the search window as the user sees it (status panel, result rows, diagram list, preview
// ink) and drives it by clicks and typing. Each search is followed by a settle, so the list and
// the status are filled before they are read.
class StartAndSearch : public UserPath {
protected:
  // The text of the status bar panel keyed "Indicator": "Ready" after the start, and "Record(s):
  // n" after a search that finds n rows.
  QString status() const { return search()->StatusBar1->Panels(QStringLiteral("Indicator")).Text(); }
  // The rows as the user reads them: volume, figure number, system.
  QStringList rows() const {
    // The list's items are numbered from 1 to ItemCount inclusive, so the loop starts at 1.
    QStringList texts;
    const controls::ListView& list = *search()->ListView1;
    for (int i = 1; i <= list.ItemCount(); ++i)
      texts << list.Item(i)->Text() + QLatin1Char(' ') + list.Item(i)->SubItems(1) + QLatin1Char(' ') +
                   list.Item(i)->SubItems(2);
    // Sorted so that a case's expected rows do not depend on the order the list shows them in; a
    // row reads, for example, "03 00311 Bi-Sb".
    texts.sort();
    return texts;
  }
  // Unlike rows(), these stay in list order, so the test's "00304-A" before "00304-B" also checks
  // the order.
  QStringList diagrams() const {
    QStringList texts;
    for (int i = 1; i <= search()->ListView2->ItemCount(); ++i) texts << search()->ListView2->Item(i)->Text();
    return texts;
  }
  // The number of inked pixels in the preview picture; the tests take more than 500 as proof that
  // a diagram was drawn.
  int previewInk() const { return testsupport::inkPixels(search()->picDiagramPreview->Image()); }
  void clearAll() { testsupport::clickButton(search()->cmdClearAll); }
  // The box takes the focus before its text is retyped, as a user's click would give it.
  void type(QLineEdit* box, const QString& text) {
    box->setFocus();
    testsupport::retype(box, text);
  }
  // Settles after the click, so that the rows and the status panel show the search's result when
  // they are read.
  void pressSearch() {
    testsupport::clickButton(search()->cmdSearch);
    settle();
  }
};

// Runs the start-up through File_CD::main rather than start(), so that this test counts the splash
// and disclaimer showings and checks their controls itself.
TEST_F(StartAndSearch, TheFirstStartShowsTheDisclaimerAndTheSearchWindow) {
  // A new installation: no setting yet.
  reg::deleteValue(reg::HKEY_LOCAL_MACHINE, Module_Main_CD::ProgramKey(), Module_Main_CD::kShowDisclaimer);
  // These counts outlive the first start, so after the restart they tell whether a window showed
  // again.
  int splashes = 0, disclaimers = 0;
  auto splash = whenShown<frmSplashNew_CD>([&](frmSplashNew_CD& window) {
    ++splashes;
    expectControlsAsTabled(window, "frmSplashNew_CD");
    step(QStringLiteral("splash"));
    testsupport::clickButton(window.cmdGo);
  });
  // The disclaimer must show over the frame. Ticking the box before OK is what stores "No" in the
  // setting.
  auto disclaimer = whenShown<frmTip_CD>([&](frmTip_CD& window) {
    ++disclaimers;
    EXPECT_NE(frame(), nullptr) << "over the frame window";
    EXPECT_EQ(window.windowTitle(), "Veduz Database 3.3");
    expectControlsAsTabled(window, "frmTip_CD");
    step(QStringLiteral("disclaimer"));
    testsupport::clickButton(window.chkNotShowAgain);
    testsupport::clickButton(window.cmdOK);
  });
  File_CD::main();
  settle();
  EXPECT_EQ(splashes, 1);
  EXPECT_EQ(disclaimers, 1);
  EXPECT_EQ(showDisclaimer(), "No") << "the ticked box is kept";
  ASSERT_NE(frame(), nullptr);
  EXPECT_TRUE(frame()->isVisible());
  ASSERT_NE(search(), nullptr);
  EXPECT_EQ(active(), search());
  EXPECT_EQ(search()->windowTitle(), "Commentaries and Diagrams Search ");
  EXPECT_EQ(status(), "Ready");
  step(QStringLiteral("search-window"));
  expectControlsAsTabled(*frame(), "frmMain_CD");
  expectControlsAsTabled(*search(), "frmSearch_CD");
  EXPECT_TRUE(messagesShown().isEmpty());

  // Started again, the disclaimer stays away as the setting says.
  delete frmMain_CD::instance();
  settle();
  start();
  EXPECT_EQ(disclaimers, 1);
}

// Each case sets a match mode, a system, an exclusion and an author, then compares the sorted rows
// and the record count with the catalogue's figures.
TEST_F(StartAndSearch, EachMatchModeWithAnExclusionAndAnAuthor) {
  start();
  // The expected figures are the catalogue's systems (data/demo/CATALOGUE.md).
  const struct {
    const char* what;
    // A pointer to the member radio button of the mode; it is applied to the search window with
    // ->*.
    QRadioButton* frmSearch_CD::*mode;
    const char *system, *excluded, *author;
    QStringList found;
  } cases[] = {
      {"equals", &frmSearch_CD::optEqual, "SiO2-Al2O3", "", "", {"01 00101 Al2O3-SiO2"}},
      {"all and only", &frmSearch_CD::optContainAllandOnly, "Si-Ge", "", "", {"03 00312 Ge-Si"}},
      {"any and nothing else", &frmSearch_CD::optContainAnyandNoelse, "Bi-Sb-Cd", "", "",
       {"03 00311 Bi-Sb", "03 00315 Bi-Cd"}},
      {"containing", &frmSearch_CD::optContain, "Zn", "", "",
       {"03 00307 Cu-Zn", "03 00313 Cd-Zn", "03 00316 Sn-Zn"}},
      {"containing, with an exclusion", &frmSearch_CD::optContain, "SiO2", "CaO-Al2O3", "",
       {"01 00103 MgO-SiO2", "01 00106 Na2O-SiO2", "03 00310 SiO2"}},
      {"an author", &frmSearch_CD::optContain, "", "", "Okamoto",
       {"03 00304 C-Fe", "03 00308 Au-Si"}},
      {"an author and a system", &frmSearch_CD::optContain, "Si", "", "Okamoto", {"03 00308 Au-Si"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared first so that an earlier case's mode or text does not carry over; the empty strings
    // of a case retype their boxes empty.
    clearAll();
    testsupport::clickButton(search()->*c.mode);
    type(search()->txtChemSystem, QString::fromLatin1(c.system));
    type(search()->txtNotContaining, QString::fromLatin1(c.excluded));
    type(search()->txtAuthorLastName, QString::fromLatin1(c.author));
    pressSearch();
    EXPECT_EQ(rows(), c.found);
    // The count in the status panel must equal the number of rows expected.
    EXPECT_EQ(status(), QStringLiteral("Record(s): %1").arg(c.found.size()));
    // The picture's name comes from the case's description: "containing, with an exclusion"
    // becomes "containing,-with-an-exclusion", then "containing-with-an-exclusion".
    step(QStringLiteral("search-") + QString::fromLatin1(c.what).replace(QLatin1Char(' '), QLatin1Char('-')).remove(QLatin1Char(',')));
  }
  EXPECT_TRUE(messagesShown().isEmpty());
}

// Searches C-Fe in whatever match mode the start-up leaves selected, expects a single row, and
// clicks it to fill the diagram list and the preview.
TEST_F(StartAndSearch, AChosenFigureShowsItsDiagramsAndAPreview) {
  start();
  testsupport::retype(search()->txtChemSystem, QStringLiteral("C-Fe"));
  testsupport::clickButton(search()->cmdSearch);
  settle();
  ASSERT_EQ(search()->ListView1->ItemCount(), 1);
  testsupport::clickItem(search()->ListView1, search()->ListView1->Item(1));
  settle();
  EXPECT_EQ(diagrams(), (QStringList{"00304-A", "00304-B"}));
  EXPECT_GT(previewInk(), 500) << "the first diagram drawn in the preview";
  EXPECT_TRUE(search()->cmdDiagram->isEnabled());
  EXPECT_TRUE(search()->cmdView->isEnabled());
  EXPECT_TRUE(search()->cmdViewPDF->isEnabled()) << "figure 00304 is stored as a PDF document too";
  // The first diagram's picture is kept, so the test can show that choosing the second diagram
  // redraws the preview.
  const QImage first = search()->picDiagramPreview->Image();
  testsupport::clickItem(search()->ListView2, search()->ListView2->Item(2));
  settle();
  EXPECT_NE(search()->picDiagramPreview->Image(), first) << "the delta-iron corner drawn instead";
  EXPECT_GT(previewInk(), 500);
  step(QStringLiteral("figure-chosen"));
  expectControlsAsTabled(*search(), "frmSearch_CD");
  EXPECT_TRUE(messagesShown().isEmpty());
}

} // namespace
} // namespace apptest
