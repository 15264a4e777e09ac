// A search for Cu-Zn while another program holds the database, as a user
// meets it on a desktop: the window system's own input (the mouse and keys
// through the X server) made while the search waits, the wait ending in the
// program's modal message box that the user answers with Return. What the
// user asked for meanwhile happens once the search has ended: the search
// window closes, or searches again; what the user clicks while the message
// shows goes nowhere. Runs on an X display only (scripts/on-x-display.sh).

#include "ScreenInput.h"
#include "UserPath.h"

#include "platform/controls/ListView.h"
#include "shell/ChildWindows.h"
#include "shell/MainWindow.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"
#include "support/UserInput.h"
#include "windows/search/SearchWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <optional>
#include <vector>

namespace apptest {
namespace {

class BusySearchPath : public UserPath {
protected:
  void SetUp() override {
    UserPath::SetUp();
    if (!canMakeScreenInput()) GTEST_SKIP() << "needs an X display and xdotool (scripts/on-x-display.sh)";
  }
  QMdiSubWindow* searchWindow() const { return qobject_cast<QMdiSubWindow*>(shell::outerWindow(search())); }

  // Input through the X server, kept until it has all been made.
  void make(const QStringList& commands) { made.push_back(makeScreenInput(commands)); }
  bool allMade() const {
    for (const auto& process : made)
      if (process->state() != QProcess::NotRunning) return false;
    return true;
  }
  std::vector<std::unique_ptr<QProcess>> made;
};

// The user's input, as a chain of xdotool commands for the search window;
// in parts, the first made at once and each further one once the search
// shows that it waits (its wait window is on the screen).
using Chain = std::function<QStringList(frmSearch_CD&, QMdiSubWindow&)>;
using Parts = std::function<std::vector<QStringList>(frmSearch_CD&, QMdiSubWindow&)>;

TEST_F(BusySearchPath, WhatTheUserAsksForWhileTheSearchWaitsHappensAfterIt) {
  const struct {
    const char* what;
    Parts whileWaiting;                  // the search started, and what the user does while it waits
    Chain atTheMessage;                  // what the user does once the busy message shows
    bool closes;                         // the search window closes after the search
    std::optional<QStringList> searches; // the steps of the Search button (start, end)
  } cases[] = {
      {"the search window's close box clicked",
       [](frmSearch_CD& s, QMdiSubWindow& w) {
         return std::vector{clickAt(middleOf(*s.cmdSearch)), clickAt(w.mapToGlobal(testsupport::closeBoxOf(w)))};
       },
       {},
       true,
       QStringList{"start", "end"}},
      {"the close box clicked without a move, the pointer resting on it as Return started the search",
       [](frmSearch_CD& s, QMdiSubWindow& w) {
         return std::vector{clickAt(middleOf(*s.txtChemSystem)) + moveTo(w.mapToGlobal(testsupport::closeBoxOf(w))) +
                                QStringList{"key", "Return"},
                            QStringList{"click", "1"}};
       },
       {},
       true,
       std::nullopt},
      {"Done clicked",
       [](frmSearch_CD& s, QMdiSubWindow&) {
         return std::vector{clickAt(middleOf(*s.cmdSearch)), clickAt(middleOf(*s.cmdDone))};
       },
       {},
       true,
       QStringList{"start", "end"}},
      {"Search clicked again",
       [](frmSearch_CD& s, QMdiSubWindow&) {
         return std::vector{clickAt(middleOf(*s.cmdSearch)), QStringList{"click", "1"}};
       },
       {},
       false,
       QStringList{"start", "end", "start", "end"}},
      {"Search clicked while the message shows",
       [](frmSearch_CD& s, QMdiSubWindow&) { return std::vector{clickAt(middleOf(*s.cmdSearch))}; },
       [](frmSearch_CD& s, QMdiSubWindow&) { return clickAt(middleOf(*s.cmdSearch)); }, false,
       QStringList{"start", "end"}},
  };
  start();
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ++number;
    frame()->ShowSearchWindow();
    settle();
    frmSearch_CD* s = search();
    ASSERT_NE(s, nullptr);
    const QPointer<QMdiSubWindow> window = searchWindow();
    s->txtChemSystem->setText(QStringLiteral("Cu-Zn"));
    QStringList steps;
    const QMetaObject::Connection started =
        QObject::connect(s->cmdSearch, &QPushButton::pressed, s, [&] { steps << QStringLiteral("start"); });
    const QMetaObject::Connection ended =
        QObject::connect(s->cmdSearch, &QPushButton::clicked, s, [&] { steps << QStringLiteral("end"); });

    // The program's own boxes; an unanswered one closes after 20 s.
    testsupport::DesktopMessageBoxes boxes(std::chrono::seconds(20));
    const datatest::BusyWaitLimit shortWait(std::chrono::milliseconds(1500));
    datatest::DatabaseHolder holder(std::chrono::seconds(10));
    ASSERT_TRUE(holder.held());
    const datatest::LetGoWhenTold letGo(holder);

    // Each box the user answers with Return, once it shows and has the keys.
    QPointer<QMessageBox> answered;
    QElapsedTimer answering;
    qint64 answeredAfter = -1; // ms from the user's keys to the message's end
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (answering.isValid() && answeredAfter < 0 && !box) answeredAfter = answering.elapsed();
      if (!box || box == answered || !box->isActiveWindow()) return;
      answered = box;
      answering.start();
      step(QStringLiteral("%1-busy-message").arg(number));
      const QStringList first = c.atTheMessage && window ? c.atTheMessage(*s, *window) : QStringList();
      make(first + QStringList{"key", "Return"});
    });
    user.start(20);
    made.push_back(makeScreenInputInParts(c.whileWaiting(*s, *window), QStringLiteral("Please Wait")));
    const auto done = [&] {
      if (!allMade() || QApplication::activeModalWidget()) return false;
      return c.closes ? window.isNull() : steps.size() >= (c.searches ? c.searches->size() : 0);
    };
    EXPECT_TRUE(testsupport::processEventsUntil(done, 20000));
    // Nothing more comes: the server has sent all the input made, and the
    // program has taken it.
    QGuiApplication::sync();
    settle();
    user.stop();
    step(QStringLiteral("%1-after-the-message").arg(number));

    EXPECT_EQ(boxes.prompts, QStringList{datatest::kBusyMessage});
    EXPECT_TRUE(answeredAfter >= 0 && answeredAfter < 5000) << "Return answered the message: " << answeredAfter;
    ASSERT_NE(frame(), nullptr) << "the program is alive";
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_EQ(window.isNull(), c.closes) << (c.closes ? "the window closed after the search" : "the window stayed");
    if (c.searches) {
      EXPECT_EQ(steps, *c.searches);
    }
    if (!c.closes && window) {
      // The second search, once the database was free, listed its rows.
      EXPECT_EQ(s->ListView1->ItemCount() > 0, c.searches->size() == 4);
    }
    QObject::disconnect(started);
    QObject::disconnect(ended);
    made.clear();
  }
}

} // namespace
} // namespace apptest
