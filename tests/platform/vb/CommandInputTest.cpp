// Every kind of the user's input, made while a command runs, as Qt makes it:
// none starts a handler during the command; after it each comes once, in
// the order it was made, as it would have come at once. A drag is refused:
// its source waits for the answer of each move and of the drop. A widget's
// timer that carries on input taken before the command (a scroll bar held
// on its arrow) waits for the command as well; one due at once (work a
// widget put off to the loop's next turn) does not.

#include "platform/vb/Command.h"
#include "support/TestSupport.h"
#include "support/UserInput.h"

#include <QAction>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputDevice>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <ctime>
#include <functional>
#include <gtest/gtest.h>

namespace {

using testsupport::runALoopFor;

// A widget that notes each handler of the user's input that runs in it (a
// touch comes as the mouse's input, as the widget takes no touch itself);
// the pointer's coming and going only where asked, as the mouse's own
// input brings those too.
class InputNotes : public QWidget {
public:
  explicit InputNotes(QWidget* window) : QWidget(window) {
    setGeometry(20, 20, 160, 60);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setAttribute(Qt::WA_InputMethodEnabled);
  }
  QStringList notes;
  bool crossings = false;

protected:
  bool event(QEvent* event) override {
    const auto note = [&](const QString& what) { notes << what; };
    switch (event->type()) {
    case QEvent::MouseButtonPress: note(QStringLiteral("press")); break;
    case QEvent::MouseButtonDblClick: note(QStringLiteral("double click")); break;
    case QEvent::MouseButtonRelease: note(QStringLiteral("release")); break;
    case QEvent::KeyPress: note(QStringLiteral("key ") + static_cast<QKeyEvent*>(event)->text()); break;
    case QEvent::Wheel: note(QStringLiteral("wheel")); break;
    case QEvent::ContextMenu: note(QStringLiteral("context menu")); break;
    case QEvent::InputMethod: note(QStringLiteral("text ") + static_cast<QInputMethodEvent*>(event)->commitString()); break;
    case QEvent::TabletPress: note(QStringLiteral("pen down")); break;
    case QEvent::TabletRelease: note(QStringLiteral("pen up")); break;
    case QEvent::Enter:
      if (crossings) note(QStringLiteral("enter"));
      break;
    case QEvent::Leave:
      if (crossings) note(QStringLiteral("leave"));
      break;
    case QEvent::DragEnter: static_cast<QDragEnterEvent*>(event)->acceptProposedAction(); return true;
    case QEvent::DragMove: static_cast<QDragMoveEvent*>(event)->acceptProposedAction(); return true;
    case QEvent::Drop:
      note(QStringLiteral("drop ") + static_cast<QDropEvent*>(event)->mimeData()->text());
      static_cast<QDropEvent*>(event)->acceptProposedAction();
      return true;
    default: break;
    }
    return QWidget::event(event);
  }
};

// A window with the noting widget in it, which has the keyboard, and a key
// of the window that notes its shortcut.
struct NotingWindow {
  NotingWindow() : notes(new InputNotes(&window)) {
    // Each in a place of its own: two taps in one place are a double tap.
    static int made = 0;
    window.setGeometry(40 * (made++ % 10), 0, 200, 100);
    auto* shortcut = new QAction(&window);
    shortcut->setShortcut(Qt::CTRL | Qt::Key_E);
    window.addAction(shortcut);
    QObject::connect(shortcut, &QAction::triggered, [this] { notes->notes << QStringLiteral("shortcut"); });
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    notes->setFocus();
  }
  QWindow* handle() { return window.windowHandle(); }
  QWidget window;
  InputNotes* notes;
};

const QPoint at(50, 40); // on the noting widget, in the window

QPointingDevice* touchScreen() {
  static QPointingDevice* device = QTest::createTouchDevice();
  return device;
}

// A drag of text from another program, over the widget and dropped there,
// as the window system hands it to the window; whether the drop was taken.
bool dragAndDrop(QWindow* window) {
  QMimeData text;
  text.setText(QStringLiteral("Cu-Zn"));
  QDragEnterEvent enter(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &enter);
  QDragMoveEvent move(at + QPoint(1, 0), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &move);
  QDropEvent drop(at + QPoint(1, 0), Qt::CopyAction, &text, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &drop);
  return drop.isAccepted();
}

// Each kind of input as the window system, an input method or a drag
// brings it.
const struct {
  const char* what;
  std::function<void(NotingWindow&)> make;
} kinds[] = {
    {"a click", [](NotingWindow& w) { QTest::mouseClick(w.handle(), Qt::LeftButton, {}, at); }},
    {"a double click", [](NotingWindow& w) { QTest::mouseDClick(w.handle(), Qt::LeftButton, {}, at); }},
    {"a right click, which opens a context menu", [](NotingWindow& w) { QTest::mouseClick(w.handle(), Qt::RightButton, {}, at); }},
    {"keys",
     [](NotingWindow& w) {
       QTest::keyClick(w.handle(), 'a');
       QTest::keyClick(w.handle(), 'b');
     }},
    {"a key of a shortcut", [](NotingWindow& w) { QTest::keyClick(w.handle(), Qt::Key_E, Qt::ControlModifier); }},
    {"keys and an input method's text between them (a dead key and a letter)",
     [](NotingWindow& w) {
       QTest::keyClick(w.handle(), 'a');
       QInputMethodEvent composed;
       composed.setCommitString(QStringLiteral("ü"));
       QCoreApplication::sendEvent(w.notes, &composed); // the input method's, to the widget with the keyboard
       QTest::keyClick(w.handle(), 'c');
     }},
    {"the wheel",
     [](NotingWindow& w) {
       QWheelEvent wheel(at, w.window.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
       QCoreApplication::sendEvent(w.handle(), &wheel);
     }},
    {"a pen on a tablet",
     [](NotingWindow& w) {
       for (const auto& [type, buttons] : {std::pair{QEvent::TabletPress, Qt::MouseButtons(Qt::LeftButton)},
                                           std::pair{QEvent::TabletRelease, Qt::MouseButtons()}}) {
         QTabletEvent pen(type, QPointingDevice::primaryPointingDevice(), at, w.window.mapToGlobal(at), 0.5, 0, 0, 0,
                          0, 0, Qt::NoModifier, Qt::LeftButton, buttons);
         QCoreApplication::sendEvent(w.handle(), &pen);
       }
     }},
    {"a finger on a touch screen",
     [](NotingWindow& w) {
       QTest::touchEvent(w.handle(), touchScreen()).press(0, at, w.handle());
       QTest::touchEvent(w.handle(), touchScreen()).release(0, at, w.handle());
     }},
    {"the pointer coming and going",
     [](NotingWindow& w) {
       w.notes->crossings = true;
       QEnterEvent enter(at, at, w.window.mapToGlobal(at));
       QCoreApplication::sendEvent(w.handle(), &enter);
       QEvent leave(QEvent::Leave);
       QCoreApplication::sendEvent(w.handle(), &leave);
     }},
};

TEST(CommandInput, EachKindOfInputComesAfterTheCommandAsItWouldHaveComeAtOnce) {
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.what);
    NotingWindow atOnce;
    kind.make(atOnce);

    testsupport::settle();
    ASSERT_FALSE(atOnce.notes->notes.isEmpty()) << "the input reaches the widget";

    NotingWindow elsewhere;
    NotingWindow afterwards; // the active window, with the keyboard
    {
      const vb::Command command;
      kind.make(afterwards);
      QTest::mouseMove(elsewhere.handle(), QPoint(150, 80)); // the user goes on meanwhile
      runALoopFor(100);
      EXPECT_EQ(afterwards.notes->notes, QStringList()) << "no handler ran during the command";
    }
    testsupport::processEventsUntil([&] { return afterwards.notes->notes.size() >= atOnce.notes->notes.size(); }, 2000);
    testsupport::settle();
    EXPECT_EQ(afterwards.notes->notes, atOnce.notes->notes);
  }
}

// A line edit holding text, its cursor at the start, in a window; whether it
// ever had text selected, if only for a moment (which on X fills the
// primary selection).
struct TextBox {
  TextBox() : edit(new QLineEdit(QStringLiteral("Cu-Zn Cu-Sn Cu-Al Cu-Ni"), &window)) {
    window.resize(300, 60);
    edit->setGeometry(10, 10, 280, 30);
    QObject::connect(edit, &QLineEdit::selectionChanged, [this] { selected = selected || edit->hasSelectedText(); });
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    edit->home(false);
  }
  QWidget window;
  QLineEdit* edit;
  bool selected = false;
};

// A click kept for a line edit: the pointer comes back to the click's
// place with no button down, so the box sees no drag before the press. It
// selects nothing, not even for a moment, and puts its cursor where
// clicked, as the click taken at once does; whether the window system made
// the click for the window or it was posted to the box itself.
TEST(CommandInput, AClickKeptForALineEditSelectsNothingAndPutsTheCursorThere) {
  const QPoint at(50, 15); // in the box, in its text
  const struct {
    const char* what;
    std::function<void(TextBox&)> click;
  } routes[] = {
      {"made for the window",
       [&](TextBox& b) {
         QTest::mouseClick(b.window.windowHandle(), Qt::LeftButton, {}, b.edit->mapTo(&b.window, at));
       }},
      {"posted to the box",
       [&](TextBox& b) {
         const QPointF global = b.edit->mapToGlobal(QPointF(at));
         QCoreApplication::postEvent(b.edit, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                              Qt::LeftButton, Qt::NoModifier));
         QCoreApplication::postEvent(b.edit, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                              Qt::NoButton, Qt::NoModifier));
       }},
  };
  for (const auto& route : routes) {
    SCOPED_TRACE(route.what);
    TextBox atOnce;
    route.click(atOnce);
    testsupport::settle();
    ASSERT_GT(atOnce.edit->cursorPosition(), 0) << "the click moved the cursor";
    ASSERT_FALSE(atOnce.selected);

    TextBox afterwards;
    {
      const vb::Command command;
      route.click(afterwards);
      runALoopFor(100);
      EXPECT_EQ(afterwards.edit->cursorPosition(), 0) << "not during the command";
    }
    testsupport::processEventsUntil(
        [&] { return afterwards.edit->cursorPosition() == atOnce.edit->cursorPosition(); }, 2000);
    testsupport::settle();
    EXPECT_EQ(afterwards.edit->cursorPosition(), atOnce.edit->cursorPosition()) << "where clicked";
    EXPECT_FALSE(afterwards.selected) << "text selected on the way";
    EXPECT_FALSE(afterwards.edit->hasSelectedText());
  }
}

TEST(CommandInput, ADragIsRefusedWhileACommandRuns) {
  NotingWindow atOnce;
  EXPECT_TRUE(dragAndDrop(atOnce.handle()));
  EXPECT_EQ(atOnce.notes->notes, QStringList{"drop Cu-Zn"});

  NotingWindow during;
  {
    const vb::Command command;
    EXPECT_FALSE(dragAndDrop(during.handle())) << "the source is told the drop was refused";
  }
  testsupport::processEventsUntil([] { return false; }, 200);
  EXPECT_EQ(during.notes->notes, QStringList()) << "nothing dropped, then or later";
}

// A mouse and a keyboard unplugged while the command runs: what they made
// meanwhile is dropped (the kept events would name devices that are gone);
// what the devices left made still comes.
TEST(CommandInput, InputFromADeviceUnpluggedMeanwhileIsDropped) {
  NotingWindow w;
  auto* mouse = new QPointingDevice(QStringLiteral("a mouse unplugged"), 4711, QInputDevice::DeviceType::Mouse,
                                    QPointingDevice::PointerType::Generic, QInputDevice::Capability::Position, 1, 3);
  auto* keyboard = new QInputDevice(QStringLiteral("a keyboard unplugged"), 4712, QInputDevice::DeviceType::Keyboard);
  const auto click = [&](const QPointingDevice* device) {
    for (const auto& [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                                        std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons()}}) {
      QMouseEvent event(type, at, at, w.window.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier, device);
      QCoreApplication::sendEvent(w.handle(), &event);
    }
  };
  const auto key = [&](char letter, const QInputDevice* device) {
    QKeyEvent event(QEvent::KeyPress, letter, Qt::NoModifier, 0, 0, 0, QString(QChar(letter)), false, 1, device);
    QCoreApplication::sendEvent(w.handle(), &event);
  };
  {
    const vb::Command command;
    click(mouse);
    key('u', keyboard);
    key('k', QInputDevice::primaryKeyboard());
    click(QPointingDevice::primaryPointingDevice());
    runALoopFor(100);
    delete mouse;
    delete keyboard;
  }
  testsupport::processEventsUntil([&] { return w.notes->notes.size() >= 3; }, 2000);
  testsupport::settle();
  EXPECT_EQ(w.notes->notes, (QStringList{"key k", "press", "release"}));
}

// A scroll bar held on its arrow steps again and again from its timer; a
// step that runs a command (here one that runs a loop, as the message box
// of a busy database does) is not joined by the next ones, which come after.
TEST(CommandInput, AScrollBarHeldOnItsArrowStepsAgainOnlyAfterTheCommand) {
  QWidget window;
  window.resize(60, 300);
  auto* bar = new QScrollBar(Qt::Vertical, &window);
  bar->setGeometry(0, 0, 20, 300);
  bar->setRange(0, 1000);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QStringList steps;
  int running = 0;
  bool nested = false;
  vb::connectCommand(bar, &QScrollBar::valueChanged, &window, [&](int) {
    nested = nested || running > 0;
    ++running;
    steps << QStringLiteral("step");
    if (steps.size() == 1) runALoopFor(1200); // longer than the arrow waits before it repeats
    --running;
  });
  const QPoint arrow(10, 295);
  QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, arrow);
  EXPECT_EQ(steps, QStringList{"step"}) << "no step inside the first one's command";
  runALoopFor(400); // held on
  QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, arrow);
  EXPECT_FALSE(nested);
  EXPECT_GT(steps.size(), 1) << "held after the command, the arrow repeats";
}

// The processor time this process has used, in milliseconds.
double processorMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// A list view lays out its rows from a timer due at once, work it puts off
// to the loop's next turn. That timer starts no handler and passes while a
// command runs: held, it would come again at once, and the command's loop
// would spin through its wait instead of waiting. The loop waits: it uses
// the processor for a small part of the wait (a busy machine gives it less,
// never more).
TEST(CommandInput, AWidgetsWorkPutOffToTheLoopsNextTurnLetsACommandsLoopWait) {
  constexpr int kWaitMs = 600; // a message box's, say
  QListView view;
  QStringListModel rows({QStringLiteral("Cu-Zn"), QStringLiteral("Fe-C"), QStringLiteral("Al-Si")});
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  testsupport::settle();
  const vb::Command command;
  view.setModel(&rows); // the view puts off its layout
  QElapsedTimer wall;
  wall.start();
  const double before = processorMs();
  runALoopFor(kWaitMs);
  const double used = processorMs() - before;
  EXPECT_LT(used, 0.5 * double(wall.elapsed()))
      << used << " ms of processor time in a wait of " << wall.elapsed() << " ms";
}

} // namespace
