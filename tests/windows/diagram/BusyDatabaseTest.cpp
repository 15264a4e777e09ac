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
#include <optional>
#include <vector>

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

// What the window shows: its picture, the tree's selection, the diagram
// and its figure label, the pressed buttons and the zoom.
struct Shown {
  QImage canvas;
  int node = 0;
  QString order, title, label;
  std::vector<bool> pressed;
  QString zoom;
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

  static Shown shownBy(MainQORGUIFrm_CD* w) {
    Shown shown{w->picCanvas->Image(), w->fileTree->SelectedItem() ? w->fileTree->SelectedItem()->Index() : 0,
                w->SelectedFigOrder, w->myPen->fileTitle, w->myPen->figNumABC, {}, zoomLabel(w)};
    for (int i = 1; i <= diagramwindow::kButtonCount; ++i)
      shown.pressed.push_back(pressed(w, diagramwindow::Button(i)));
    return shown;
  }

  static void expectShownAsBefore(MainQORGUIFrm_CD* w, const Shown& before) {
    const Shown now = shownBy(w);
    EXPECT_TRUE(now.canvas == before.canvas) << "the picture";
    EXPECT_EQ(now.node, before.node) << "the tree's selection";
    EXPECT_EQ(now.order, before.order);
    EXPECT_EQ(now.title, before.title);
    EXPECT_EQ(now.label, before.label);
    EXPECT_EQ(now.pressed, before.pressed) << "the toolbar";
    EXPECT_EQ(now.zoom, before.zoom);
  }
};

// Each command that reads the database, asked while another program holds
// it: it says once that the database is busy and leaves the window showing
// what it showed, also once the window is drawn again after the database
// is free; asked again then, it does its work. A command takes the
// database from the other program (`take`) at the moment the user asks.
TEST_F(BusyDiagramWindow, EachCommandIsToldBusyOnceAndLeavesTheWindowAsItWas) {
  const datatest::BusyWaitLimit shortWait(std::chrono::milliseconds(200));
  using Check = std::function<void(MainQORGUIFrm_CD*)>;
  using Take = std::function<void()>;
  const auto clickNodeHeld = [](int node) {
    return [node](MainQORGUIFrm_CD* w, const Take& take) {
      take();
      clickNode(w->fileTree, w->fileTree->Node(node));
    };
  };
  const auto showsDiagramB = [](MainQORGUIFrm_CD* w) {
    EXPECT_EQ(w->myPen->fileTitle, diagramB);
    EXPECT_EQ(w->fileTree->SelectedItem(), w->fileTree->Node(3));
    EXPECT_GT(testsupport::inkPixels(w->picCanvas->Image()), 1000) << "diagram B is drawn";
  };
  const auto overlayOnAndOff = [](MainQORGUIFrm_CD* w) {
    auto watch = testsupport::whenShown<frmOverly_CD>(pick(QStringLiteral("00102")));
    press(w, diagramwindow::Button::Overlay);
    ASSERT_TRUE(w->overlayClick());
    press(w, diagramwindow::Button::Overlay);
    ASSERT_FALSE(w->overlayClick());
  };
  PickerSeen picker;
  Shown before;
  const struct {
    const char* what;
    Check setUp;
    std::function<void(MainQORGUIFrm_CD*, const Take&)> command;
    Check whileBusy; // beyond the window as it was
    Check done;      // asked again
  } cases[] = {
      {"another diagram of the figure", nullptr, clickNodeHeld(3), nullptr, showsDiagramB},
      {"the diagram shown, clicked again", nullptr, clickNodeHeld(2), nullptr,
       [&](MainQORGUIFrm_CD* w) {
         EXPECT_EQ(w->myPen->fileTitle, before.title);
         EXPECT_TRUE(w->picCanvas->Image() == before.canvas) << "drawn as it was";
       }},
      {"another diagram, curve following on",
       [](MainQORGUIFrm_CD* w) { press(w, diagramwindow::Button::CurveFollow); }, clickNodeHeld(3), nullptr,
       [&](MainQORGUIFrm_CD* w) {
         showsDiagramB(w);
         EXPECT_FALSE(pressed(w, diagramwindow::Button::CurveFollow)) << "released for the new diagram";
       }},
      {"the overlay picker", nullptr,
       [&](MainQORGUIFrm_CD* w, const Take& take) {
         take();
         picker = showPicker(w);
       },
       [&](MainQORGUIFrm_CD*) { EXPECT_FALSE(picker.shown) << "no empty picker, no \"No Record Found\""; },
       [&](MainQORGUIFrm_CD*) {
         ASSERT_TRUE(picker.shown);
         EXPECT_GT(picker.rows, 0);
         EXPECT_EQ(picker.status, QStringLiteral("Record(s): %1").arg(picker.rows));
       }},
      // The database taken once the diagram is picked: the overlay's read
      // is told busy, and the overlay read before is not drawn for it.
      {"an overlay picked after an earlier one", overlayOnAndOff,
       [](MainQORGUIFrm_CD* w, const Take& take) {
         auto watch = testsupport::whenShown<frmOverly_CD>([&](frmOverly_CD& p) {
           for (int i = 1; i <= p.lstWFigNums->ItemCount(); ++i)
             if (p.lstWFigNums->Item(i)->SubItems(1) == QLatin1String("00102"))
               p.lstWFigNums->setCurrentItem(p.lstWFigNums->Item(i));
           take();
           testsupport::clickButton(p.cmdOk);
         });
         press(w, diagramwindow::Button::Overlay);
         delete watch; // when it was not shown
       },
       nullptr,
       [](MainQORGUIFrm_CD* w) {
         EXPECT_TRUE(w->overlayClick());
         EXPECT_TRUE(pressed(w, diagramwindow::Button::Overlay));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MainQORGUIFrm_CD* w = open("01", "00102", "A,B", "A");
    ASSERT_NE(w, nullptr);
    if (c.setUp) c.setUp(w);
    settle();
    before = shownBy(w);
    ASSERT_GT(testsupport::inkPixels(before.canvas), 1000);
    testsupport::messages().clear();
    testsupport::clearErrorLog();
    {
      std::optional<datatest::DatabaseHolder> holder;
      std::optional<datatest::LetGoWhenTold> letGo;
      c.command(w, [&] {
        holder.emplace(std::chrono::milliseconds(3000));
        ASSERT_TRUE(holder->held());
        letGo.emplace(*holder);
      });
    }
    settle();
    EXPECT_EQ(prompts(), QStringList{datatest::kBusyMessage});
    EXPECT_FALSE(testsupport::errorLogText().contains(QLatin1String("err No.: 91")))
        << testsupport::errorLogText().toStdString();
    expectShownAsBefore(w, before);
    saveScreenshot(*outer(w), QStringLiteral("busy-") + QString::fromLatin1(c.what).replace(QLatin1Char(' '), QLatin1Char('-')));
    if (c.whileBusy) c.whileBusy(w);
    // Drawn again, at another size and back, once the database is free (a
    // resize releases the tools).
    const QSize size = w->picCanvas->size();
    sizeCanvas(w, size + QSize(40, 30));
    sizeCanvas(w, size);
    EXPECT_TRUE(w->picCanvas->Image() == before.canvas) << "the picture, drawn again";

    testsupport::messages().clear();
    c.command(w, [] {});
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
