// The search window's commands while another program holds the database
// for longer than the program waits: each says once that the database is
// busy, opens and claims nothing, and reads nothing more; asked again once
// the database is free, it does its work.

#include "CommentaryTesting.h"

#include "platform/controls/ComboBox.h"
#include "platform/controls/ListView.h"
#include "platform/surface/PictureBox.h"
#include "shell/ChildWindows.h"
#include "shell/Forms.h"
#include "support/DatabaseFixture.h"
#include "support/ModalWindows.h"
#include "support/TestSupport.h"
#include "windows/diagram/MainQORGUIFrm_CD.h"
#include "windows/search/SearchWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <optional>

using namespace commentarytest;

namespace {

using testsupport::prompts;
using testsupport::queueClick;

// Counts the paint events of a window while the command it watches runs,
// asking for a paint every 20 ms (a command on the window's thread paints
// only where it lets events through: while it waits for the database).
class PaintsWhileRunning : public QObject {
public:
  explicit PaintsWhileRunning(QWidget& window) : window_(window) {
    window.installEventFilter(this);
    QObject::connect(&ask_, &QTimer::timeout, [this] { window_.update(); });
    ask_.start(20);
  }
  ~PaintsWhileRunning() override { window_.removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    paints += event->type() == QEvent::Paint;
    return false;
  }
  int paints = 0;

private:
  QWidget& window_;
  QTimer ask_;
};

// The cases of a command reach into the fixture from outside it.
class BusyDatabase : public SearchInFrame {
public:
  using CommentaryWindows::shell;
  using CommentaryWindows::windows;
  using SearchInFrame::search;

protected:
  void SetUp() override {
    SearchInFrame::SetUp();
    search->cmdSearch_Click();
  }

public:
  void choose(const char* key) {
    controls::ListItem* row = search->ListView1->Item(QString::fromLatin1(key));
    ASSERT_NE(row, nullptr) << key;
    testsupport::clickItem(search->ListView1, row);
  }
  int previewInk() const { return testsupport::inkPixels(search->picDiagramPreview->Image()); }
  QList<MainQORGUIFrm_CD*> diagramWindows() const {
    QList<MainQORGUIFrm_CD*> found;
    for (QWidget* form : File_CD::LoadedForms())
      if (auto* w = qobject_cast<MainQORGUIFrm_CD*>(form); w && shell::outerWindow(w)->isVisible()) found << w;
    return found;
  }
};

TEST_F(BusyDatabase, EachCommandIsToldBusyOnceAndReadsNothingMore) {
  const datatest::BusyWaitLimit shortWait(std::chrono::milliseconds(200));
  using Check = std::function<void(BusyDatabase&)>;
  const struct {
    const char* what;
    const char* chosen; // the figure chosen before, with the database free
    Check command;
    Check nothingDone; // while busy
    Check done;        // asked again
  } cases[] = {
      {"choosing a figure", "KEY_1002", [](BusyDatabase& t) { t.choose("KEY_1204"); },
       [](BusyDatabase& t) {
         EXPECT_EQ(t.search->ListView2->ItemCount(), 0);
         EXPECT_EQ(t.previewInk(), 0) << "the figure chosen before is not left in the preview";
         EXPECT_FALSE(t.search->cmdViewPDF->isEnabled());
       },
       [](BusyDatabase& t) {
         EXPECT_EQ(t.search->ListView2->ItemCount(), 2) << "figure 00304 has the diagrams A and B";
         EXPECT_GT(t.previewInk(), 200);
         EXPECT_TRUE(t.search->cmdViewPDF->isEnabled()) << "figure 00304 has a PDF document";
       }},
      {"choosing a diagram", "KEY_1002",
       [](BusyDatabase& t) { testsupport::clickItem(t.search->ListView2, t.search->ListView2->Item(2)); },
       [](BusyDatabase& t) { EXPECT_EQ(t.previewInk(), 0); },
       [](BusyDatabase& t) { EXPECT_GT(t.previewInk(), 200); }},
      {"View Commentary", "KEY_1002", [](BusyDatabase& t) { testsupport::clickButton(t.search->cmdView); },
       [](BusyDatabase& t) { EXPECT_TRUE(t.windows().isEmpty()); },
       [](BusyDatabase& t) {
         ASSERT_EQ(t.windows().size(), 1);
         EXPECT_EQ(t.windows()[0]->Tag, QStringLiteral("Commentary_00102"));
       }},
      {"View PDF", "KEY_1204", [](BusyDatabase& t) { testsupport::clickButton(t.search->cmdViewPDF); },
       [](BusyDatabase& t) { EXPECT_TRUE(t.shell.opened.empty()); },
       [](BusyDatabase& t) { EXPECT_EQ(t.shell.opened.size(), 1u); }},
      {"Diagram", "KEY_1002", [](BusyDatabase& t) { testsupport::clickButton(t.search->cmdDiagram); },
       [](BusyDatabase& t) { EXPECT_TRUE(t.diagramWindows().isEmpty()) << "no empty diagram window"; },
       [](BusyDatabase& t) {
         ASSERT_EQ(t.diagramWindows().size(), 1);
         EXPECT_EQ(t.diagramWindows()[0]->myPen->figNumABC, QStringLiteral("00102-A"));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    choose(c.chosen);
    frame->ShowSearchWindow();
    testsupport::messages().clear();
    testsupport::clearErrorLog();
    {
      datatest::DatabaseHolder holder(std::chrono::milliseconds(3000));
      ASSERT_TRUE(holder.held());
      const datatest::LetGoWhenTold letGo(holder);
      PaintsWhileRunning painted(*search);
      c.command(*this);
      EXPECT_GT(painted.paints, 0) << "the window painted while the command waited";
    }
    settle();
    EXPECT_EQ(prompts(), QStringList{datatest::kBusyMessage});
    EXPECT_FALSE(testsupport::errorLogText().contains(QLatin1String("err No.: 91")))
        << testsupport::errorLogText().toStdString();
    c.nothingDone(*this);

    testsupport::messages().clear();
    frame->ShowSearchWindow();
    c.command(*this);
    settle();
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(" | ").toStdString();
    c.done(*this);
    for (frmCommentary_CD* w : windows()) shell::outerWindow(w)->close();
    for (MainQORGUIFrm_CD* w : diagramWindows()) shell::outerWindow(w)->close();
    settle();
  }
}

// The texts of a drop-down list, as it shows them dropped down.
QStringList droppedDown(controls::ComboBox& list) {
  list.showPopup();
  QStringList texts;
  for (int i = 0; i < list.ListCount(); ++i) texts << list.List(i);
  list.hidePopup();
  return texts;
}

// File > New Search while another program holds the database for longer
// than the program waits: the window opens with the first item of each
// list, having said once that the database is busy. A list dropped down
// while the database is still held says so once more; dropped down once it
// is free, it lists what the database holds.
TEST_F(BusyDatabase, NewSearchIsToldBusyOnceAndItsListsAreReadWhenDroppedDown) {
  const datatest::BusyWaitLimit shortWait(std::chrono::milliseconds(200));
  const struct {
    const char* what;
    bool desktop; // message boxes of the desktop, else recorded ones
  } cases[] = {{"recorded boxes", false}, {"a desktop's boxes", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    shell::outerWindow(search)->close();
    settle();
    testsupport::messages().clear();
    testsupport::clearErrorLog();
    std::optional<testsupport::DesktopMessageBoxes> desktop;
    if (c.desktop) desktop.emplace();
    const auto told = [&] { return desktop ? desktop->prompts : prompts(); };
    datatest::DatabaseHolder holder(std::chrono::seconds(20));
    ASSERT_TRUE(holder.held());

    frame->mnuNewSearch->trigger();
    settle();
    search = qobject_cast<frmSearch_CD*>(frame->ActiveForm());
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(told(), QStringList{datatest::kBusyMessage});
    EXPECT_FALSE(testsupport::errorLogText().contains(QLatin1String("err No.: 91")))
        << testsupport::errorLogText().toStdString();
    for (controls::ComboBox* list : {search->cmbLanguage, search->cmbVolumeNo, search->cmbChemCompounds}) {
      EXPECT_EQ(list->ListCount(), 1) << list->objectName().toStdString();
      EXPECT_EQ(list->ListIndex(), 0) << list->objectName().toStdString();
    }

    EXPECT_EQ(droppedDown(*search->cmbVolumeNo), QStringList{"All Volumes"});
    EXPECT_EQ(told(), QStringList({datatest::kBusyMessage, datatest::kBusyMessage}));

    holder.release();
    EXPECT_EQ(droppedDown(*search->cmbVolumeNo), (QStringList{"All Volumes", "01", "02", "03", "ZR", "INFO"}));
    const QStringList languages = droppedDown(*search->cmbLanguage);
    ASSERT_GT(languages.size(), 3);
    EXPECT_EQ(languages.mid(0, 2), (QStringList{"All", "English"}));
    EXPECT_EQ(search->cmbLanguage->ItemData(1), 1);
    const QStringList components = droppedDown(*search->cmbChemCompounds);
    ASSERT_GT(components.size(), 50);
    EXPECT_EQ(components.mid(0, 2), (QStringList{"--Choose a Component--", "Ag"}));
    for (controls::ComboBox* list : {search->cmbLanguage, search->cmbVolumeNo, search->cmbChemCompounds})
      EXPECT_EQ(list->ListIndex(), 0) << list->objectName().toStdString();
    EXPECT_EQ(told().size(), 2) << told().join(" | ").toStdString();
    EXPECT_FALSE(testsupport::errorLogText().contains(QLatin1String("err No.: 91")));
  }
}

// The busy message waits for the user: over it the pointer is the normal
// one, though the search that shows it has the hourglass on; the search
// ends with the normal pointer.
TEST_F(BusyDatabase, TheBusyMessageShowsTheNormalPointer) {
  const datatest::BusyWaitLimit shortWait(std::chrono::milliseconds(200));
  const testsupport::DesktopPointer pointer;
  testsupport::DesktopMessageBoxes boxes(std::chrono::milliseconds(300));
  std::optional<Qt::CursorShape> overTheMessage;
  boxes.showing = [&](const QString&) {
    testsupport::whenShown<QMessageBox>([&](QMessageBox& box) { overTheMessage = testsupport::pointerOver(box); });
  };
  search->txtChemSystem->setText(QStringLiteral("Cu-Zn"));
  {
    datatest::DatabaseHolder holder(std::chrono::milliseconds(3000));
    ASSERT_TRUE(holder.held());
    const datatest::LetGoWhenTold letGo(holder);
    testsupport::clickButton(search->cmdSearch);
  }
  settle();
  EXPECT_EQ(boxes.prompts, QStringList{datatest::kBusyMessage});
  ASSERT_TRUE(overTheMessage.has_value());
  EXPECT_EQ(*overTheMessage, Qt::ArrowCursor);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the search has ended";
}

// The search window resized while a diagram's preview waits for the
// database that another program holds for a moment (the desktop resizes a
// maximised child window with its frame): the preview that waits goes on
// with the diagram object it reads into, and the window is laid out and
// its preview drawn for the new size once, after it. Run under
// AddressSanitizer (scripts/sanitize.sh) as well.
TEST_F(BusyDatabase, AResizeWhileThePreviewWaitsIsLaidOutAndDrawnAfterIt) {
  choose("KEY_1002");
  settle();
  ASSERT_EQ(search->ListView2->ItemCount(), 2);
  QWidget& window = *shell::outerWindow(search);
  const QSize before = search->picDiagramPreview->size();
  testsupport::messages().clear();
  testsupport::clearErrorLog();
  const QSize during =
      datatest::sizeWhenResizedWhileWaiting(window, window.size() + QSize(120, 90), *search->picDiagramPreview,
                                            [&] { testsupport::clickItem(search->ListView2, search->ListView2->Item(2)); });
  settle();
  EXPECT_EQ(during, before) << "the layout waited for the preview";
  EXPECT_NE(search->picDiagramPreview->size(), before) << "laid out for the new size after it";
  EXPECT_EQ(prompts(), QStringList());
  EXPECT_EQ(testsupport::errorLogText(), QString());
  EXPECT_GT(previewInk(), 200) << "the chosen diagram is drawn";
}

// Runs the program's event loop, as main() does, until the window has gone
// (ten seconds at most).
void runTheProgramUntilClosed(const QPointer<QWidget>& window) {
  // As in the program, which its frame ends.
  const bool quitOnLastWindow = QApplication::quitOnLastWindowClosed();
  QApplication::setQuitOnLastWindowClosed(false);
  QTimer watch;
  QElapsedTimer waited;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!window || waited.hasExpired(10000)) QCoreApplication::exit(0);
  });
  watch.start(20);
  waited.start();
  QApplication::exec();
  QApplication::setQuitOnLastWindowClosed(quitOnLastWindow);
}

// Search clicked for Cu-Zn while another program holds the database, and
// the search window, or the program, closed before the program has taken
// the click: the search waits, says once that the database is busy, and
// the window closes once the search has ended, never under it. So too on a
// user's desktop, where the message is a modal box that runs its own loop
// until the user answers it, and in the program's event loop.
TEST_F(BusyDatabase, AWindowClosedBehindAWaitingSearchClosesAfterIt) {
  const datatest::BusyWaitLimit shortWait(std::chrono::milliseconds(200));
  const struct {
    const char* what;
    bool program;     // the program closed, else the search window
    bool desktop;     // message boxes of the desktop, else recorded ones
    bool application; // inside QApplication::exec(), else the test's loop
  } cases[] = {
      {"the search window closed", false, false, false},
      {"the program closed", true, false, false},
      {"the search window closed, a desktop's box", false, true, false},
      {"the search window closed, a desktop's box, the program's loop", false, true, true},
      {"the program closed, a desktop's box", true, true, false},
      {"the program closed, a desktop's box, the program's loop", true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (!frame) SetUp(); // the program closed by the case before
    testsupport::messages().clear();
    testsupport::clearErrorLog();
    search->txtChemSystem->setText(QStringLiteral("Cu-Zn"));
    if (c.program) frame->setAttribute(Qt::WA_DeleteOnClose); // as the program's frame
    QPointer<QWidget> closed = c.program ? static_cast<QWidget*>(frame) : shell::outerWindow(search);
    std::optional<testsupport::DesktopMessageBoxes> desktop;
    if (c.desktop) desktop.emplace();
    {
      datatest::DatabaseHolder holder(std::chrono::milliseconds(3000));
      ASSERT_TRUE(holder.held());
      const datatest::LetGoWhenTold letGo(holder);
      queueClick(search->cmdSearch);
      QMetaObject::invokeMethod(closed, "close", Qt::QueuedConnection);
      if (c.application) runTheProgramUntilClosed(closed);
      testsupport::processEventsUntil([&] { return closed.isNull(); }, 5000);
    }
    settle();
    EXPECT_TRUE(closed.isNull()) << "the window closed after the search";
    EXPECT_EQ(desktop ? desktop->prompts : prompts(), QStringList{datatest::kBusyMessage});
    EXPECT_FALSE(testsupport::errorLogText().contains(QLatin1String("transaction")))
        << testsupport::errorLogText().toStdString();
    if (c.program) {
      frame = nullptr;
      search = nullptr;
    } else {
      frame->ShowSearchWindow();
      search = qobject_cast<frmSearch_CD*>(frame->ActiveForm());
      ASSERT_NE(search, nullptr);
    }
  }
}

// A Search asked for while another waits for the database (the button's
// key pressed, which clicks it a moment later) starts once the first has
// ended, never inside it.
TEST_F(BusyDatabase, NoSearchStartsInsideOneThatWaits) {
  search->txtChemSystem->setText(QStringLiteral("Cu-Zn"));
  testsupport::messages().clear();
  testsupport::clearErrorLog();
  QStringList steps;
  QObject::connect(search->cmdSearch, &QPushButton::pressed, search, [&] { steps << QStringLiteral("start"); });
  QObject::connect(search->cmdSearch, &QPushButton::clicked, search, [&] { steps << QStringLiteral("end"); });
  {
    datatest::DatabaseHolder holder(std::chrono::milliseconds(1000));
    ASSERT_TRUE(holder.held());
    QTimer::singleShot(250, search->cmdSearch, [this] { search->cmdSearch->animateClick(); });
    testsupport::clickButton(search->cmdSearch);
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return steps.size() == 4; }, 5000));
  }
  settle();
  EXPECT_EQ(steps, (QStringList{"start", "end", "start", "end"}));
  EXPECT_EQ(prompts(), QStringList());
  EXPECT_EQ(testsupport::errorLogText(), QString());
  EXPECT_GT(search->ListView1->ItemCount(), 0);
}

} // namespace
