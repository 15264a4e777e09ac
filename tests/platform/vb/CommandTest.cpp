// A command running while a loop runs events inside it: the closes and the
// input for the program's windows wait for its end and come then in the
// order they were asked for; a modal window the command shows takes its own.

#include "platform/vb/Command.h"
#include "support/TestSupport.h"
#include "support/UserInput.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A window deleted as it closes, with a button that counts its clicks. The
// user's clicks, keys and wheel reach none of its widgets while it is
// hidden, as the window system sends none: it is noted if one does. (Qt's
// own pointer crossings, made as a window hides, are no input of the
// user's.)
struct Window : QObject {
  Window() : widget(new QWidget), button(new QPushButton(QStringLiteral("OK"), widget)) {
    widget->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(button, &QPushButton::clicked, [this] { steps << QStringLiteral("click"); });
    QObject::connect(widget, &QObject::destroyed, [this] { steps << QStringLiteral("gone"); });
    widget->show();
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~Window() override { delete widget.data(); }
  bool eventFilter(QObject* receiver, QEvent* event) override {
    const bool users = dynamic_cast<QMouseEvent*>(event) || dynamic_cast<QKeyEvent*>(event) ||
                       dynamic_cast<QWheelEvent*>(event);
    auto* target = qobject_cast<QWidget*>(receiver);
    if (users && target && widget && (target == widget || widget->isAncestorOf(target)) && !target->isVisible())
      steps << QStringLiteral("input while hidden");
    return false;
  }
  QPointer<QWidget> widget;
  QPushButton* button;
  QStringList steps;
};

using testsupport::runALoopFor;

TEST(Command, ClosesAndInputWaitForItsEndInTheOrderAsked) {
  const struct {
    const char* what;
    std::function<void(Window&)> ask; // while the command runs
    QStringList during, after;
  } cases[] = {
      {"a close", [](Window& w) { QMetaObject::invokeMethod(w.widget, "close", Qt::QueuedConnection); }, {},
       {"gone"}},
      {"a click", [](Window& w) { testsupport::queueClick(w.button); }, {}, {"click"}},
      {"a click posted to the button itself",
       [](Window& w) {
         const QPointF at(5, 5), global = w.button->mapToGlobal(at);
         QCoreApplication::postEvent(w.button, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                               Qt::LeftButton, Qt::NoModifier));
         QCoreApplication::postEvent(w.button, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                               Qt::NoButton, Qt::NoModifier));
       },
       {}, {"click"}},
      {"a click, then a close: the click reaches the button while it shows",
       [](Window& w) {
         testsupport::queueClick(w.button);
         QMetaObject::invokeMethod(w.widget, "close", Qt::QueuedConnection);
       },
       {}, {"click", "gone"}},
      {"the button's key, which clicks from a timer",
       [](Window& w) { QMetaObject::invokeMethod(w.button, &QPushButton::animateClick, Qt::QueuedConnection); }, {},
       {"click"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Window w;
    {
      const vb::Command command;
      c.ask(w);
      runALoopFor(300);
      EXPECT_EQ(w.steps, c.during);
      EXPECT_TRUE(w.widget && w.widget->isVisible());
    }
    testsupport::processEventsUntil([&] { return w.steps.size() >= c.after.size(); }, 2000);
    testsupport::settle();
    EXPECT_EQ(w.steps, c.after);
  }
}

// A window deleted while a command runs (its owner deletes it, not a close):
// the close and the input kept for it are dropped, and what was kept for
// the windows left still comes, in order.
TEST(Command, WhatWasKeptForAWindowDeletedMeanwhileIsDropped) {
  Window gone, left;
  {
    const vb::Command command;
    QMetaObject::invokeMethod(gone.widget, "close", Qt::QueuedConnection);
    testsupport::queueClick(gone.button);
    testsupport::queueClick(left.button);
    QMetaObject::invokeMethod(left.widget, "close", Qt::QueuedConnection);
    runALoopFor(300);
    EXPECT_EQ(gone.steps, QStringList());
    delete gone.widget.data();
  }
  testsupport::processEventsUntil([&] { return left.steps.size() >= 2; }, 2000);
  testsupport::settle();
  EXPECT_EQ(gone.steps, QStringList{"gone"});
  EXPECT_EQ(left.steps, (QStringList{"click", "gone"}));
}

// A widget inside a window that notes the mouse buttons it is given, and
// where.
class ButtonNotes : public QWidget {
public:
  explicit ButtonNotes(QWidget* window) : QWidget(window) { setGeometry(20, 20, 160, 60); }
  QStringList notes;

protected:
  bool event(QEvent* event) override {
    const auto note = [&](const char* what) {
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      notes << QStringLiteral("%1 %2,%3").arg(QLatin1String(what)).arg(at.x()).arg(at.y());
    };
    if (event->type() == QEvent::MouseButtonPress) note("press");
    if (event->type() == QEvent::MouseButtonRelease) note("release");
    if (event->type() == QEvent::MouseButtonDblClick) note("double click");
    return QWidget::event(event);
  }
};

struct NotingWindow {
  NotingWindow() : notes(new ButtonNotes(&window)) {
    window.resize(200, 100);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  QWidget window;
  ButtonNotes* notes;
};

// Input that the window system makes while a command runs (here as a test
// makes it, through QGuiApplication as the window system's own) comes to
// its widget after the command as it would have come at once, whatever the
// user did in between.
TEST(Command, InputOfTheWindowSystemComesBackAsItWasMade) {
  const QPoint at(50, 60); // in the window
  const struct {
    const char* what;
    std::function<void(QWindow*)> make;
  } cases[] = {
      {"a click", [&](QWindow* w) { QTest::mouseClick(w, Qt::LeftButton, {}, at); }},
      {"a double click", [&](QWindow* w) { QTest::mouseDClick(w, Qt::LeftButton, {}, at); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NotingWindow atOnce;
    c.make(atOnce.window.windowHandle());
    testsupport::settle();
    ASSERT_FALSE(atOnce.notes->notes.isEmpty());

    NotingWindow afterwards;
    NotingWindow elsewhere;
    {
      const vb::Command command;
      c.make(afterwards.window.windowHandle());
      QTest::mouseMove(elsewhere.window.windowHandle(), QPoint(150, 80)); // the user goes on meanwhile
      runALoopFor(100);
      EXPECT_TRUE(afterwards.notes->notes.isEmpty());
    }
    testsupport::processEventsUntil([&] { return afterwards.notes->notes.size() >= atOnce.notes->notes.size(); }, 2000);
    testsupport::settle();
    EXPECT_EQ(afterwards.notes->notes, atOnce.notes->notes);
  }
}

// The close box of a child window in a frame, clicked while a command runs
// that then shows a modal window: the child window closes after the
// command, though the pointer left it for the modal window and was not
// moved again.
TEST(Command, AChildWindowsCloseBoxClickedBeforeAModalWindowClosesItAfterTheCommand) {
  QMdiArea frame;
  frame.resize(400, 300);
  QMdiSubWindow* child = frame.addSubWindow(new QWidget);
  child->setAttribute(Qt::WA_DeleteOnClose);
  child->setGeometry(10, 10, 300, 200);
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  const QPointer<QMdiSubWindow> closed(child);
  const QPoint box = child->mapTo(&frame, testsupport::closeBoxOf(*child));
  QTest::mouseMove(frame.windowHandle(), box); // the pointer rests on the close box
  testsupport::settle();
  {
    const vb::Command command;
    QTest::mouseClick(frame.windowHandle(), Qt::LeftButton, {}, box);
    QDialog modal(&frame);
    QTimer::singleShot(100, &modal, &QDialog::accept);
    modal.exec();
    EXPECT_FALSE(closed.isNull());
  }
  testsupport::processEventsUntil([&] { return closed.isNull(); }, 2000);
  EXPECT_TRUE(closed.isNull()) << "closed after the command";
}

// A modal dialog that the command shows takes its clicks and closes; so
// does one that a command inside the first shows.
TEST(Command, AModalWindowItShowsTakesItsOwnInputAndCloses) {
  Window w;
  const vb::Command command;
  for (int depth : {1, 2}) {
    SCOPED_TRACE(depth);
    auto* dialog = new QDialog(w.widget);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    const QPointer<QDialog> shown(dialog);
    QTimer::singleShot(50, dialog, [ok] { testsupport::queueClick(ok); });
    std::unique_ptr<vb::Command> inner(depth == 2 ? new vb::Command : nullptr);
    EXPECT_EQ(dialog->exec(), QDialog::Accepted);
    testsupport::settle();
    EXPECT_TRUE(shown.isNull()) << "the dialog closed and went";
  }
}

// Input for a modal window that the command shows, kept while a command of
// that window runs its own loop, comes back to it once that command has
// returned, while the window shows.
TEST(Command, InputForItsModalWindowComesBackWhenTheModalWindowsCommandEnds) {
  Window w;
  const vb::Command command;
  QDialog dialog(w.widget);
  auto* wait = new QPushButton(QStringLiteral("Wait"), &dialog);
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  ok->move(0, 40);
  QStringList steps;
  QObject::connect(wait, &QPushButton::clicked, [&] {
    const vb::Command waiting;
    testsupport::queueClick(ok);
    runALoopFor(100);
    steps << QStringLiteral("waited");
  });
  QObject::connect(ok, &QPushButton::clicked, [&] {
    steps << QStringLiteral("ok");
    dialog.accept();
  });
  QTimer::singleShot(50, &dialog, [wait] { testsupport::queueClick(wait); });
  QTimer::singleShot(3000, &dialog, [&dialog] { dialog.reject(); });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_EQ(steps, (QStringList{"waited", "ok"}));
}

// Work that a window's resize asks of it: done at once when no command
// runs, and when the command's own code asks for it; asked while a command
// lets events run (however often, in its loops and in those of commands it
// joins), done once after the outermost has returned; never for a window
// gone.
TEST(Command, DeferredWorkIsDoneAtOnceOrOnceAfterTheCommands) {
  QObject window;
  int done = 0;
  auto* work = new vb::DeferredWork(&window, [&] { ++done; });
  const auto askFromTheEventLoop = [&] { QTimer::singleShot(0, &window, [work] { work->ask(); }); };
  work->ask();
  EXPECT_EQ(done, 1) << "at once";
  {
    const vb::Command command;
    work->ask();
    EXPECT_EQ(done, 2) << "the command's own";
    askFromTheEventLoop();
    runALoopFor(50);
    {
      const vb::Command inner;
      askFromTheEventLoop();
      runALoopFor(50);
    }
    askFromTheEventLoop();
    runALoopFor(50);
    EXPECT_EQ(done, 2) << "not while the command runs";
  }
  testsupport::settle();
  EXPECT_EQ(done, 3) << "once after it";

  auto* gone = new QObject;
  int doneForGone = 0;
  {
    const vb::Command command;
    auto* goneWork = new vb::DeferredWork(gone, [&] { ++doneForGone; });
    QTimer::singleShot(0, gone, [goneWork] { goneWork->ask(); });
    runALoopFor(50);
    delete gone;
  }
  testsupport::settle();
  EXPECT_EQ(doneForGone, 0);
}

// A command of a modal window that a command shows (its button's handler)
// asks for the work in its own code: it is that command's work, done at
// once, as its code goes on with what the work sets up; the outer command
// waits in the modal window's loop meanwhile. Asked by an event in the
// inner command's own loop, it waits for the commands.
TEST(Command, DeferredWorkAskedByACommandOfAModalWindowItShowsIsDoneAtOnce) {
  Window w;
  int done = 0;
  auto* work = new vb::DeferredWork(w.widget, [&] { ++done; });
  int doneAsAsked = -1, doneAfterItsLoop = -1;
  {
    const vb::Command command;
    QDialog dialog(w.widget);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    vb::connectCommand(ok, &QPushButton::clicked, &dialog, [&] {
      work->ask();
      doneAsAsked = done;
      QTimer::singleShot(0, work, &vb::DeferredWork::ask);
      runALoopFor(50);
      doneAfterItsLoop = done;
      dialog.accept();
    });
    QTimer::singleShot(50, &dialog, [ok] { testsupport::queueClick(ok); });
    QTimer::singleShot(3000, &dialog, &QDialog::reject);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  }
  EXPECT_EQ(doneAsAsked, 1) << "at once";
  EXPECT_EQ(doneAfterItsLoop, 1) << "not in its loop";
  testsupport::processEventsUntil([&] { return done == 2; }, 2000);
  EXPECT_EQ(done, 2) << "once after the commands";
}

} // namespace
