// Paragraphs with 22 inches of space after each (\sa31680), opened in the
// normal view and shown whole: 16,000 and 20,000 are taller than Qt's
// layout can count, so their text is measured and its spacing clamped
// (LayoutRange.h); 15,000 are measured and left as they are. Beside them,
// the baseline: as many paragraphs with a line of space after each, which
// are never measured. The opening time and the longest the window did not
// answer meanwhile.

#include "EventGaps.h"

#include "platform/richtext/DocumentFormats.h"
#include "platform/richtext/TXTextControl.h"
#include "support/ShownText.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

void openTallText(benchmark::State& state, int spaceAfter) {
  QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}";
  const QByteArray paragraph = "\\pard\\sa" + QByteArray::number(spaceAfter) + " x\\par ";
  for (int n = 0; n < state.range(0); ++n) rtf += paragraph;
  rtf += '}';
  qint64 ms = 0, longest = 0;
  for (auto _ : state) {
    richtext::TXTextControl control;
    control.resize(800, 600);
    control.show();
    QCoreApplication::processEvents();
    const QTextDocument& shown = testsupport::shownDocument(control);
    EventGaps gaps;
    QElapsedTimer clock;
    clock.start();
    control.LoadFromMemory(rtf, richtext::FormatRtf);
    while (!testsupport::wholeTextLaidOut(shown)) QCoreApplication::processEvents();
    ms += clock.elapsed();
    longest = std::max(longest, gaps.longestMs());
  }
  state.counters["openMs"] = double(ms) / double(state.iterations());
  state.counters["longestWaitMs"] = double(longest);
}

} // namespace

BENCHMARK_CAPTURE(openTallText, lineAfterBaseline, 240)
    ->Arg(15000)->Arg(16000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openTallText, inchesAfter, 31680)->Arg(15000)->Arg(16000)->Arg(20000)->Unit(benchmark::kMillisecond);
