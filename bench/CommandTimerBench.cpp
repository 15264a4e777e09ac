// A widget's timer events while a command runs: each one is decided by the
// command's rules (CommandRules.cpp), which look the timer up among the
// widget's registered timers to tell a timer due at once (work put off to
// the loop's next turn, let through) from one that carries on input (held).
// The widget has a timer due at once and N-1 timers that do not come due
// meanwhile; kEvents events of the timer due at once come, once with a
// command running ("command_ns", per event) and once without ("bare_ns",
// the baseline, in the same iteration); "extra_ns" is what the command
// adds to an event. Two ways they come:
//   looped  as the loop brings them, the timer coming at each turn: what
//           the program meets;
//   sent    each sent on its own: the rules' decision beside the bare
//           delivery, without the loop around it.
// Budget: the extra stays within a microsecond a looped event at 50
// timers, which no user meets: the timers that come while a command runs
// come some tens of times a second (a held button's or scroll bar's
// repeat), or once for each change (work put off to the loop's next turn),
// some tens of microseconds a second at the most. Only a timer that comes
// at every turn of the loop comes more often, and that keeps the processor
// busy with or without a command. (Sent, the decision is 8-10 times a bare
// delivery at 50 timers, a quarter of a microsecond.)

#include "QtBenchMain.h"
#include "platform/vb/Command.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimerEvent>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

constexpr int kEvents = 20000;

// A widget with `timers` timers: one due at once, whose events it counts,
// and the others an hour away.
class TimedWidget : public QWidget {
public:
  explicit TimedWidget(int timers) {
    for (int i = 1; i < timers; ++i) startTimer(std::chrono::hours(1));
    dueAtOnce_ = startTimer(0);
  }
  int dueAtOnce() const { return dueAtOnce_; }
  int events = 0;

protected:
  void timerEvent(QTimerEvent* event) override {
    if (event->timerId() == dueAtOnce_) ++events;
  }

private:
  int dueAtOnce_;
};

enum class Coming { Looped, Sent };

// Nanoseconds per event of the timer due at once.
double nsPerEvent(TimedWidget& widget, Coming coming) {
  widget.events = 0;
  QTimerEvent sent(widget.dueAtOnce());
  QElapsedTimer clock;
  clock.start();
  while (widget.events < kEvents)
    if (coming == Coming::Looped) QCoreApplication::processEvents();
    else QCoreApplication::sendEvent(&widget, &sent);
  return double(clock.nsecsElapsed()) / widget.events;
}

void timerEventsInACommand(benchmark::State& state, Coming coming) {
  TimedWidget widget(int(state.range(0)));
  double command = 0, bare = 0;
  for (auto _ : state) {
    bare += nsPerEvent(widget, coming);
    const vb::Command running;
    const double ns = nsPerEvent(widget, coming);
    command += ns;
    state.SetIterationTime(ns * kEvents / 1e9);
  }
  const double n = double(state.iterations());
  state.counters["command_ns"] = command / n;
  state.counters["bare_ns"] = bare / n;
  state.counters["extra_ns"] = (command - bare) / n;
  state.counters["ratio"] = command / bare;
}

const bool kOutputExplained = [] {
  benchmark::AddCustomContext("command_ns", "a timer event of the widget while a command runs");
  benchmark::AddCustomContext("bare_ns", "the same timer event with no command running (baseline)");
  return true;
}();

BENCHMARK_CAPTURE(timerEventsInACommand, looped, Coming::Looped)
    ->ArgName("timers")->Arg(1)->Arg(50)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(timerEventsInACommand, sent, Coming::Sent)
    ->ArgName("timers")->Arg(1)->Arg(50)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
