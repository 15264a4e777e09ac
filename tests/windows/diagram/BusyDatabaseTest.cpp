// The diagram window's commands that read the database while another
// program holds it for longer than the program waits: each says once that
// the database is busy, opens nothing and claims nothing of what the
// database holds; asked again once the database is free, it does its work.

#include "DiagramWindowFixture.h"

#include "platform/controls/ListView.h"
#include "platform/controls/TreeView.h"
#include "support/DatabaseFixture.h"
#include "support/ModalWindows.h"
#include "support/TestSupport.h"
#include "windows/diagram/frmOverly_CD.h"

#include <QPushButton>
#include <QStatusBar>

namespace {

using namespace windowtest;

// The title of diagram B of figure 00102, which the tree's third node opens.
const QString diagramB = QStringLiteral("B CaO-SiO2 silica-rich part (B. Phillips and A. Muan 1959)");

using testsupport::prompts;

// What the overlay picker showed, if it showed; it is cancelled at once.
struct PickerSeen {
  bool shown = false;
  int rows = 0;
  QString status;
};

struct BusyDiagramWindow : DiagramWindow {
  static PickerSeen showPicker(MainQORGUIFrm_CD* w) {
    PickerSeen seen;
    QPointer<QTimer> watch = testsupport::whenShown<frmOverly_CD>([&](frmOverly_CD& picker) {
      seen = {true, picker.lstWFigNums->ItemCount(), picker.sbStatus->currentMessage()};
      testsupport::clickButton(picker.cmdCancel);
    });
    press(w, diagramwindow::Button::Overlay);
    delete watch; // when it was not shown
    return seen;
  }
};

TEST_F(BusyDiagramWindow, EachCommandIsToldBusyOnceAndClaimsNothing) {
  const datatest::BusyWaitLimit shortWait(std::chrono::milliseconds(200));
  using Check = std::function<void(MainQORGUIFrm_CD*)>;
  PickerSeen picker;
  const struct {
    const char* what;
    Check command;
    Check nothingDone; // while busy
    Check done;        // asked again
  } cases[] = {
      {"another diagram of the figure", [](MainQORGUIFrm_CD* w) { clickNode(w->fileTree, w->fileTree->Node(3)); },
       [&](MainQORGUIFrm_CD* w) { EXPECT_NE(w->myPen->fileTitle, diagramB); },
       [&](MainQORGUIFrm_CD* w) { EXPECT_EQ(w->myPen->fileTitle, diagramB); }},
      {"the overlay picker", [&](MainQORGUIFrm_CD* w) { picker = showPicker(w); },
       [&](MainQORGUIFrm_CD*) { EXPECT_FALSE(picker.shown) << "no empty picker, no \"No Record Found\""; },
       [&](MainQORGUIFrm_CD*) {
         ASSERT_TRUE(picker.shown);
         EXPECT_GT(picker.rows, 0);
         EXPECT_EQ(picker.status, QStringLiteral("Record(s): %1").arg(picker.rows));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MainQORGUIFrm_CD* w = open("01", "00102", "A,B", "A");
    ASSERT_NE(w, nullptr);
    testsupport::messages().clear();
    testsupport::clearErrorLog();
    {
      datatest::DatabaseHolder holder(std::chrono::milliseconds(3000));
      ASSERT_TRUE(holder.held());
      const datatest::LetGoWhenTold letGo(holder);
      c.command(w);
    }
    settle();
    EXPECT_EQ(prompts(), QStringList{datatest::kBusyMessage});
    EXPECT_FALSE(testsupport::errorLogText().contains(QLatin1String("err No.: 91")))
        << testsupport::errorLogText().toStdString();
    c.nothingDone(w);

    testsupport::messages().clear();
    c.command(w);
    settle();
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(" | ").toStdString();
    c.done(w);
    outer(w)->close();
    settle();
  }
}

// The diagram window resized while it waits for the database that another
// program holds for a moment to read another diagram of its figure: the
// reading goes on undisturbed, and the window is laid out and the diagram
// drawn for the new size once, after it. Run under AddressSanitizer
// (scripts/sanitize.sh) as well.
TEST_F(BusyDiagramWindow, AResizeWhileADiagramIsReadIsLaidOutAndDrawnAfterIt) {
  MainQORGUIFrm_CD* w = open("01", "00102", "A,B", "A");
  ASSERT_NE(w, nullptr);
  const QSize before = w->picCanvas->size();
  testsupport::messages().clear();
  testsupport::clearErrorLog();
  const QSize during = datatest::sizeWhenResizedWhileWaiting(*outer(w), outer(w)->size() + QSize(120, 90), *w->picCanvas,
                                                             [&] { clickNode(w->fileTree, w->fileTree->Node(3)); });
  settle();
  EXPECT_EQ(during, before) << "the layout waited for the reading";
  EXPECT_NE(w->picCanvas->size(), before) << "laid out for the new size after it";
  EXPECT_EQ(w->myPen->fileTitle, diagramB);
  EXPECT_EQ(prompts(), QStringList());
  EXPECT_EQ(testsupport::errorLogText(), QString());
  EXPECT_GT(testsupport::inkPixels(w->picCanvas->Image()), 1000) << "the diagram is drawn";
}

// A volume chosen in the open picker while the database is busy lists
// nothing and counts nothing; chosen again once it is free, it lists.
TEST_F(BusyDiagramWindow, AVolumeChosenInThePickerClaimsNoCountWhileBusy) {
  const datatest::BusyWaitLimit shortWait(std::chrono::milliseconds(200));
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  ASSERT_NE(w, nullptr);
  testsupport::messages().clear();
  PickerSeen busy, free;
  QStringList told;
  auto watch = testsupport::whenShown<frmOverly_CD>([&](frmOverly_CD& picker) {
    controls::TreeNode* volume = picker.trwVolumes->Node(QStringLiteral("Key_01"));
    {
      datatest::DatabaseHolder holder(std::chrono::milliseconds(3000));
      ASSERT_TRUE(holder.held());
      const datatest::LetGoWhenTold letGo(holder);
      clickNode(picker.trwVolumes, volume);
    }
    busy = {true, picker.lstWFigNums->ItemCount(), picker.sbStatus->currentMessage()};
    told = prompts();
    clickNode(picker.trwVolumes, volume);
    free = {true, picker.lstWFigNums->ItemCount(), picker.sbStatus->currentMessage()};
    testsupport::clickButton(picker.cmdCancel);
  });
  press(w, diagramwindow::Button::Overlay);
  EXPECT_EQ(told, QStringList{datatest::kBusyMessage});
  EXPECT_EQ(busy.rows, 0);
  EXPECT_NE(busy.status, QStringLiteral("No Record Found"));
  EXPECT_GT(free.rows, 0);
  EXPECT_EQ(free.status, QStringLiteral("Record(s): %1").arg(free.rows));
}

} // namespace
