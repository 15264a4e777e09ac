// What needs the whole of a long text while it is read. The text is opened
// in the page view of a shown control with a status bar, and at once, its
// first pages shown and the rest still read, a command that needs the
// whole text: Ctrl+End, a save (as RTF) or a Find of the word in its last
// paragraph; "open" is the opening alone. Timed: the command itself
// ("commandMs", which reads the rest of the text at once), the laying out
// that follows until the view shows the whole text ("laidOutMs") and the
// longest the program did not answer meanwhile ("longestWaitMs"); beside a
// bare QTextDocument that reads the same RTF and lays it out on the same
// pages at once, in the same run ("bareMs"). "ratio" is the time from the
// load to the whole text shown over the bare document's. Budget: no wait
// over 200 ms while the text is laid out, a ratio of 2 at most. (Whatever
// needed the whole text once laid out the rest at once: 13-18 s without an
// answer for 128,000 formatting runs, 8.5 s for 100,000 groups, 5.6-9.6 s
// for 30 MB.) Also the growth of the peak memory in the command
// ("commandMB"), beside that of the bare document reading the text
// ("bareMB"): a command needs no more than the text read. (Find once
// copied the whole text twice more.)
//
// A case takes as long after the others as alone. (A text of 30 MB once
// went on being laid out for minutes, or for ever, depending on what ran
// before it: its view passed the end of Qt's endless page.)

#include "EventGaps.h"
#include "GeneratedRtf.h"
#include "PeakMemory.h"
#include "ShownControl.h"

#include "platform/richtext/PagedDocument.h"
#include "platform/richtext/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <benchmark/benchmark.h>
#include <string>
#include <utility>

namespace {

enum class Command { None, CtrlEnd, Save, Find };

const QByteArray kWord = "zanzibarite";

// The command, and whether it did what it is for.
bool run(richtext::TXTextControl& control, Command command) {
  switch (command) {
  case Command::None: return true;
  case Command::CtrlEnd: {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QCoreApplication::sendEvent(&control, &press);
    return control.SelStart() == control.Text().size();
  }
  case Command::Save: return !control.SaveToMemory(richtext::FormatRtf).isEmpty();
  case Command::Find: return control.Find(QString::fromLatin1(kWord));
  }
  return false;
}

// The bare document: the RTF read, and laid out on the control's pages.
// The milliseconds and the memory the text read takes.
std::pair<qint64, double> bareLayout(const QByteArray& rtf, const richtext::PageGeometry& page, const QFont& font) {
  QElapsedTimer clock;
  clock.start();
  QTextDocument document;
  document.setDefaultFont(font);
  double megabytes = 0;
  {
    const PeakMemory memory;
    richtext::readRtf(rtf, document);
    megabytes = memory.growthMB();
  }
  richtext::applyPageGeometry(document, page, true);
  document.documentLayout()->blockBoundingRect(document.lastBlock());
  return {clock.elapsed(), megabytes};
}

void wholeText(benchmark::State& state, QByteArray (*text)(), Command command) {
  const QByteArray rtf = generated::endingWith(text(), kWord);
  qint64 commandMs = 0, laidOutMs = 0, totalMs = 0, longest = 0, bareMs = 0;
  double commandMB = 0, bareMB = 0;
  for (auto _ : state) {
    {
      ShownControl view(true);
      QElapsedTimer total;
      total.start();
      view.control.LoadFromMemory(rtf, richtext::FormatRtf);
      QElapsedTimer clock;
      clock.start();
      {
        const PeakMemory memory;
        if (!run(view.control, command)) state.SkipWithError("the command did not do what it is for");
        commandMB = std::max(commandMB, memory.growthMB());
      }
      commandMs += clock.elapsed();
      EventGaps gaps;
      clock.restart();
      while (!view.lastParagraphShown()) QCoreApplication::processEvents();
      laidOutMs += clock.elapsed();
      totalMs += total.elapsed();
      longest = std::max(longest, gaps.longestMs());
      const auto [ms, megabytes] = bareLayout(rtf, view.control.page(), view.control.font());
      bareMs += ms;
      bareMB = std::max(bareMB, megabytes);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  const double iterations = double(state.iterations());
  state.counters["commandMs"] = double(commandMs) / iterations;
  state.counters["laidOutMs"] = double(laidOutMs) / iterations;
  state.counters["longestWaitMs"] = double(longest);
  state.counters["bareMs"] = double(bareMs) / iterations;
  state.counters["ratio"] = bareMs > 0 ? double(totalMs) / double(bareMs) : 0;
  state.counters["commandMB"] = commandMB;
  state.counters["bareMB"] = bareMB;
}

// Each text with each command.
[[maybe_unused]] const bool registered = [] {
  const std::pair<const char*, QByteArray (*)()> texts[] = {
      {"runs128k", [] { return generated::formattingRuns(128000); }},
      {"groups100k", [] { return generated::boldGroups(100000); }},
      {"thirtyMB", [] { return generated::thirtyMegabytes(false); }},
  };
  const std::pair<const char*, Command> commands[] = {
      {"open", Command::None}, {"ctrlEnd", Command::CtrlEnd}, {"save", Command::Save}, {"find", Command::Find}};
  for (const auto& [text, make] : texts)
    for (const auto& [name, command] : commands)
      benchmark::RegisterBenchmark((std::string("wholeText/") + text + "/" + name).c_str(), wholeText, make, command)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1);
  return true;
}();

} // namespace
