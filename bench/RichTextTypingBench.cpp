// Typing into a commentary of 1, 5, 10, 11, 20 and 30 MB of sentences in
// paragraphs of eight, opened in the page view of a shown control with a
// status bar, as the commentary window shows it, and laid out whole. Keys
// are typed at the start of the text and at its end, each timed from the
// key until the view has painted it: the mean at each place ("startKeyMs",
// "endKeyMs") and the worst key ("worstKeyMs"), beside a bare QTextEdit of
// the same size given the same text, the same keys typed at the same
// places in the same run ("bareStartKeyMs", "bareEndKeyMs",
// "bareWorstKeyMs"); "startRatio" and "endRatio" are the control's over
// the bare edit's. Budget: at most 4 times the bare text edit up to 20 MB,
// under 1 s a key at 30 MB. (A text that Qt's endless page might not hold
// was once laid out anew after the key at each key, 2 s a key at the start
// of 20 MB, and a key at the end paid for the status bar's pages, 65-95 ms
// at 10 to 30 MB.) The view shows 1 and 5 MB as pages, the longer texts as
// the normal view does: on pages Qt lays out anew, at each key, every later
// paragraph that a page ends in, some 5 times the bare text edit.

#include "GeneratedRtf.h"
#include "ShownControl.h"

#include "platform/richtext/DocumentFormats.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextEdit>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

constexpr int kKeys = 5;
// What a user leaves between two keys: the program's own work after a key
// runs meanwhile, untimed.
constexpr int kBetweenKeysMs = 100;

void runEventsFor(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Milliseconds of keys: their sum and the worst.
struct Keys {
  double total = 0, worst = 0;
  void add(double ms) {
    total += ms;
    worst = std::max(worst, ms);
  }
  void add(const Keys& keys) {
    total += keys.total;
    worst = std::max(worst, keys.worst);
  }
};

// kKeys keys typed into `target`, each until `viewport` has painted it.
Keys typeKeys(QWidget& target, QWidget& viewport) {
  Keys keys;
  for (int i = 0; i < kKeys; ++i) {
    QElapsedTimer clock;
    clock.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QCoreApplication::sendEvent(&target, &press);
    viewport.repaint();
    keys.add(double(clock.nsecsElapsed()) / 1e6);
    runEventsFor(kBetweenKeysMs);
  }
  return keys;
}

// The keys at the start and at the end of the text.
struct Typed {
  Keys start, end;
};

Typed typeIntoControl(const QByteArray& rtf, QString& text, QSize& size) {
  ShownControl view(true);
  view.control.LoadFromMemory(rtf, richtext::FormatRtf);
  while (!view.lastParagraphShown()) QCoreApplication::processEvents();
  runEventsFor(500);
  text = view.control.Text();
  size = view.control.size();
  Typed typed;
  view.control.setSelStart(0);
  runEventsFor(200);
  typed.start = typeKeys(view.control, *view.control.viewport());
  view.control.setSelStart(int(view.control.Text().size()));
  runEventsFor(200);
  typed.end = typeKeys(view.control, *view.control.viewport());
  return typed;
}

Typed typeIntoBareEdit(const QString& text, QSize size) {
  QTextEdit edit;
  edit.resize(size);
  edit.show();
  edit.setPlainText(text);
  edit.document()->documentLayout()->documentSize(); // laid out whole
  runEventsFor(500);
  Typed typed;
  edit.moveCursor(QTextCursor::Start);
  runEventsFor(200);
  typed.start = typeKeys(edit, *edit.viewport());
  edit.moveCursor(QTextCursor::End);
  runEventsFor(200);
  typed.end = typeKeys(edit, *edit.viewport());
  return typed;
}

void typingInto(benchmark::State& state) {
  const qsizetype bytes = state.range(0) * 1024 * 1024;
  const QByteArray rtf = generated::sentences(bytes, 400);
  Keys start, end, bareStart, bareEnd;
  for (auto _ : state) {
    QString text;
    QSize size;
    const Typed control = typeIntoControl(rtf, text, size);
    const Typed bare = typeIntoBareEdit(text, size);
    start.add(control.start), end.add(control.end);
    bareStart.add(bare.start), bareEnd.add(bare.end);
  }
  const double keys = double(state.iterations()) * kKeys;
  const auto ms = [&](const Keys& k) { return k.total / keys; };
  state.counters["startKeyMs"] = ms(start);
  state.counters["bareStartKeyMs"] = ms(bareStart);
  state.counters["startRatio"] = ms(start) / ms(bareStart);
  state.counters["endKeyMs"] = ms(end);
  state.counters["bareEndKeyMs"] = ms(bareEnd);
  state.counters["endRatio"] = ms(end) / ms(bareEnd);
  state.counters["worstKeyMs"] = std::max(start.worst, end.worst);
  state.counters["bareWorstKeyMs"] = std::max(bareStart.worst, bareEnd.worst);
}

BENCHMARK(typingInto)
    ->Arg(1)
    ->Arg(5)
    ->Arg(10)
    ->Arg(11)
    ->Arg(20)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
