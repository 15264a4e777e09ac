// Edits in a paragraph of megabytes. One character typed at each of 200
// places of a paragraph of 2 MB (the caret moved between them) in the page
// view of a shown control with a status bar, each timed from the key until
// the view has painted it and the status bar shows the caret's place
// ("msPerEdit"); beside the same edits in a text of 2 MB in paragraphs of
// 2 KB, each edit in a paragraph of 2 KB, and in a text of one paragraph of
// 2 KB. (The edits once cost about 0.3 s each in the paragraph of 2 MB.)
// Qt lays out again, after any edit in its page view, each later paragraph
// that a page ends in: in a long text an edit costs in proportion to the
// text after it, whatever its paragraphs.
//
// typingOn: n characters typed on at one place of a paragraph, one step of
// the edit history (EditHistory.h) for all, into a document without a
// view; the milliseconds per key of the last hundred beside those of the
// first hundred, and beside the same characters put in without a history,
// in the same run. (Each key once copied all typed before it into the
// history, and the paragraph it was typed in twice.)

#include "GeneratedRtf.h"
#include "ShownControl.h"

#include "platform/richtext/EditHistory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <utility>

namespace {

void typeKey(richtext::TXTextControl& control) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  QCoreApplication::sendEvent(&control, &press);
}

// A text opened in a shown page view with a status bar, once all of it shows.
struct OpenedText : ShownControl {
  explicit OpenedText(const QByteArray& rtf) : ShownControl(true) {
    control.LoadFromMemory(rtf, richtext::FormatRtf);
    while (!lastParagraphShown()) QCoreApplication::processEvents();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  }
};

// The key typed at the caret, until the view has painted it and the status
// bar shows the caret's column after it.
qint64 editShown(OpenedText& text) {
  const QString column = text.bar.fieldText(2);
  QElapsedTimer clock;
  clock.start();
  typeKey(text.control);
  text.control.viewport()->repaint();
  while (text.bar.fieldText(2) == column) QCoreApplication::processEvents();
  return clock.elapsed();
}

void editsAtPlaces(benchmark::State& state, qsizetype bytes, qsizetype paragraph) {
  const QByteArray rtf = generated::sentences(bytes, paragraph);
  constexpr int kPlaces = 200;
  qint64 ms = 0;
  for (auto _ : state) {
    OpenedText text(rtf);
    const int length = int(text.control.Text().size());
    for (int i = 0; i < kPlaces; ++i) {
      // The places in an order that jumps about the text.
      text.control.setSelStart(int(qint64(length - 1) * ((i * 7919) % kPlaces) / kPlaces));
      while (text.bar.fieldText(0).isEmpty()) QCoreApplication::processEvents();
      ms += editShown(text);
    }
  }
  state.counters["msPerEdit"] = double(ms) / double(state.iterations()) / kPlaces;
}

// The characters typed at position 1000 of a paragraph of 2 KB, with the
// edit history or without: the milliseconds of the first hundred and of
// the last hundred.
std::pair<qint64, qint64> typeInto(int keys, bool history) {
  QTextDocument document;
  document.setUndoRedoEnabled(false);
  document.setPlainText(QString::fromLatin1(generated::sentences(2048, 4096)));
  auto* edits = history ? new richtext::EditHistory(document) : nullptr; // owned by the document
  QTextCursor caret(&document);
  caret.setPosition(1000);
  QElapsedTimer clock;
  qint64 first = 0;
  for (int i = 0; i < keys; ++i) {
    if (i == 0 || i == keys - 100) clock.start();
    if (edits) {
      const auto input = edits->input(caret.position(), caret.position(), true);
      caret.insertText(QStringLiteral("x"));
    } else {
      caret.insertText(QStringLiteral("x"));
    }
    if (i == 99) first = clock.elapsed();
  }
  return {first, clock.elapsed()};
}

void typingOn(benchmark::State& state) {
  const int keys = int(state.range(0));
  qint64 first = 0, last = 0, bare = 0;
  for (auto _ : state) {
    const auto [firstKeys, lastKeys] = typeInto(keys, true);
    first += firstKeys;
    last += lastKeys;
    bare += typeInto(keys, false).second;
  }
  const double per = 100.0 * double(state.iterations());
  state.counters["firstKeysMs"] = double(first) / per;
  state.counters["lastKeysMs"] = double(last) / per;
  state.counters["bareLastKeysMs"] = double(bare) / per;
}

constexpr qsizetype kTwoMegabytes = 2 * 1024 * 1024, kTwoKilobytes = 2 * 1024;

BENCHMARK_CAPTURE(editsAtPlaces, oneParagraphOf2MB, kTwoMegabytes, kTwoMegabytes + 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(editsAtPlaces, paragraphsOf2KB, kTwoMegabytes, kTwoKilobytes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(editsAtPlaces, oneParagraphOf2KB, kTwoKilobytes, kTwoKilobytes + 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(typingOn)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
