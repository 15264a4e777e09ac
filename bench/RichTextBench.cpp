// A generated RTF text of about 5 MB (one paragraph of many runs, many link
// fields, many paragraphs, many page breaks) read and laid out on pages,
// beside the same text loaded as plain text into a QTextDocument and laid
// out on the same pages. Budget: within three times the plain text and
// under one second. Also the first pagination step of a text of 30 MB in
// one paragraph and in many, the opening of that text in the view, the
// opening of one paragraph of 1, 4 and 16 MB (its cut into parts linear),
// and paragraphs without blanks opened and typed into beside one with.

#include "EventGaps.h"
#include "GeneratedRtf.h"
#include "ShownControl.h"

#include "platform/richtext/DocumentFormats.h"
#include "platform/richtext/PagedDocument.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/TXTextControl.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <benchmark/benchmark.h>

namespace {

QByteArray generatedRtf() {
  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Times New Roman;}{\\f1 Arial;}}"
                   "{\\colortbl;\\red0\\green0\\blue255;}\\paperw12240\\paperh15840\\margl2160\\margr2160\n";
  const int quarter = 5 * 1024 * 1024 / 4;
  for (int n = 0; rtf.size() < quarter; ++n)
    rtf += "{\\b run " + QByteArray::number(n) + " }{\\i\\cf1 italic }{\\f1 face }";
  rtf += "\\par\n";
  for (int n = 0; rtf.size() < 2 * quarter; ++n)
    rtf += "{\\field{\\*\\fldinst HYPERLINK \"http://example.org/" + QByteArray::number(n) +
           "\"}{\\fldrslt link " + QByteArray::number(n) + "}} and ";
  rtf += "\\par\n";
  for (int n = 0; rtf.size() < 3 * quarter; ++n)
    rtf += "\\pard\\sa120 Paragraph " + QByteArray::number(n) + " of the commentary, with some words.\\par\n";
  for (int n = 0; rtf.size() < 4 * quarter; ++n) rtf += "Page " + QByteArray::number(n) + "\\page\n";
  return rtf + "}";
}

const richtext::PageGeometry kPage{12240, 15840, 2160, 2160, 2160, 2160};

void readAndPaginate(benchmark::State& state) {
  const QByteArray rtf = generatedRtf();
  for (auto _ : state) {
    QTextDocument document;
    richtext::readRtf(rtf, document);
    benchmark::DoNotOptimize(richtext::PagedDocument(document, kPage).pageCount());
  }
  state.counters["MB"] = rtf.size() / 1048576.0;
}

void plainTextBaseline(benchmark::State& state) {
  QTextDocument read;
  richtext::readRtf(generatedRtf(), read);
  const QString text = read.toPlainText();
  for (auto _ : state) {
    QTextDocument document;
    document.setPlainText(text);
    richtext::applyPageGeometry(document, kPage, true);
    benchmark::DoNotOptimize(document.pageCount());
  }
}

// One word of n letters without a blank, in letters of alternating
// formats or in one run, read and laid out on pages. A document wraps at
// a word boundary or, for a word longer than a line, anywhere (Qt's
// default): looking for a boundary, Qt scans the rest of an unbroken word
// for each line, so the time grows with the square of the word's length;
// across runs it also looks up the font of each run it passes, some fifty
// times the cost. Qt's own limit, kept: wrapping anywhere, which is
// linear, breaks ordinary words at the end of a line too.
QByteArray unbrokenWord(int letters, bool alternating) {
  QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}";
  for (int n = 0; n < letters; ++n) rtf += alternating ? (n % 2 ? "{\\i b}" : "{\\b a}") : (n % 2 ? "b" : "a");
  return rtf + "}";
}

void layOutUnbrokenWord(benchmark::State& state, bool alternating) {
  const QByteArray rtf = unbrokenWord(int(state.range(0)), alternating);
  for (auto _ : state) {
    QTextDocument document;
    richtext::readRtf(rtf, document);
    richtext::applyPageGeometry(document, kPage, true);
    benchmark::DoNotOptimize(document.pageCount());
  }
}

// The first step of paginating a text of 30 MB, which the status bar takes
// while a commentary opens: one paragraph without a break (once laid out
// whole in that step, 13.7 s) beside the same words in paragraphs of some
// hundred characters. A step holds a piece of some hundred pages either way.
void firstPaginationStep(benchmark::State& state, bool oneParagraph) {
  QString text;
  text.reserve(30 * 1024 * 1024);
  for (int n = 0; text.size() < 30 * 1024 * 1024; ++n)
    text += QStringLiteral("Sentence %1 of the commentary, with some words.").arg(n) +
            (oneParagraph || n % 8 != 7 ? QLatin1Char(' ') : QLatin1Char('\n'));
  QTextDocument document;
  document.setPlainText(text);
  for (auto _ : state) {
    const richtext::PagedDocument paged(document, kPage);
    benchmark::DoNotOptimize(paged.paginateStep());
  }
}

// A commentary of 30 MB opened in the page view of a shown control, from
// the call that loads it until its last paragraph is laid out and shown,
// the program waiting for input meanwhile: in one paragraph (once laid out
// whole at a stretch, some 20 s without an answer) beside the same words
// in paragraphs. Also the time until the first page shows text, and the
// longest the window did not answer.
void openThirtyMegabytes(benchmark::State& state, bool oneParagraph) {
  const QByteArray rtf = generated::thirtyMegabytes(oneParagraph);
  qint64 firstText = 0, longest = 0;
  for (auto _ : state) {
    ShownControl view;
    EventGaps gaps;
    QElapsedTimer clock;
    clock.start();
    view.control.LoadFromMemory(rtf, richtext::FormatRtf);
    firstText = -1;
    for (;;) {
      QCoreApplication::processEvents();
      if (firstText < 0 && view.shown.firstBlock().layout()->lineCount() > 0) {
        view.control.viewport()->repaint();
        firstText = clock.elapsed();
      }
      if (view.lastParagraphShown()) break;
    }
    longest = gaps.longestMs();
  }
  state.counters["firstTextMs"] = double(firstText);
  state.counters["longestWaitMs"] = double(longest);
}

// Sentences of n MB with a bold word in each, as RTF: in one paragraph or
// in paragraphs of eight sentences.
QByteArray boldSentences(int megabytes, bool oneParagraph) {
  QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}";
  const qsizetype size = qsizetype(megabytes) * 1024 * 1024;
  rtf.reserve(size + 1024);
  for (int n = 0; rtf.size() < size; ++n)
    rtf += "Sentence {\\b " + QByteArray::number(n) + "} of the commentary, with some words." +
           (oneParagraph || n % 8 != 7 ? " " : "\\par\n");
  return rtf + "}";
}

// A paragraph of 1, 4 and 16 MB opened, read and cut into parts (the cut
// once looked for the format of each place it could end a part from the
// start of the paragraph: a time that grew with the square of its length),
// beside the same sentences in paragraphs of eight, which are not cut.
// Linear: the milliseconds per megabyte stay alike from 1 to 16 MB.
void openParagraphOfMegabytes(benchmark::State& state, bool oneParagraph) {
  const int megabytes = int(state.range(0));
  const QByteArray rtf = boldSentences(megabytes, oneParagraph);
  QElapsedTimer clock;
  qint64 ms = 0;
  for (auto _ : state) {
    ShownControl view;
    clock.start();
    view.control.LoadFromMemory(rtf, richtext::FormatRtf);
    while (!view.lastParagraphShown()) QCoreApplication::processEvents();
    ms += clock.elapsed();
  }
  state.counters["msPerMB"] = double(ms) / double(state.iterations()) / megabytes;
}

// One paragraph of about n MB: words joined by blanks, words joined by
// no-break spaces, one word of letters, Japanese without blanks (which
// breaks between its characters).
enum class Body { Blanks, NoBreakSpaces, OneWord, Japanese };
QByteArray paragraphOf(Body body, int megabytes) {
  QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}";
  const qsizetype characters = qsizetype(megabytes) * 1024 * 1024;
  quint32 state = 12345;
  for (qsizetype n = 0; n < characters;) {
    state = state * 1103515245u + 12345u;
    switch (body) {
    case Body::Blanks:
    case Body::NoBreakSpaces: {
      const QByteArray word = "word" + QByteArray::number(state >> 24);
      rtf += word + (body == Body::Blanks ? " " : "\\~");
      n += word.size() + 1;
      break;
    }
    case Body::OneWord:
      rtf += char('a' + (state >> 16) % 26);
      ++n;
      break;
    case Body::Japanese:
      rtf += "\\u" + QByteArray::number(0x3041 + (state >> 16) % 83) + '?';
      ++n;
      break;
    }
  }
  return rtf + "}";
}

// A paragraph of megabytes opened in a shown control, then two keys typed
// in its middle: the longest the window did not answer while it opened,
// and the time the two keys took, laid out and painted. (Paragraphs
// without blanks were once not cut: 27-40 s to open words joined by
// no-break spaces, 83-91 s a word of 2 MB, each key some seconds more.)
void openAndType(benchmark::State& state, Body body) {
  const int megabytes = int(state.range(0));
  const QByteArray rtf = paragraphOf(body, megabytes);
  qint64 longest = 0, keys = 0;
  for (auto _ : state) {
    ShownControl view;
    {
      EventGaps gaps;
      view.control.LoadFromMemory(rtf, richtext::FormatRtf);
      while (!view.lastParagraphShown()) QCoreApplication::processEvents();
      longest = gaps.longestMs();
    }
    view.control.setSelStart(view.control.Text().size() / 2);
    QElapsedTimer clock;
    clock.start();
    for (const char key : {'x', 'y'}) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_X + (key - 'x'), Qt::NoModifier, QString(QChar(key)));
      QCoreApplication::sendEvent(&view.control, &press);
      view.control.viewport()->repaint();
    }
    keys = clock.elapsed();
  }
  state.counters["longestWaitMs"] = double(longest);
  state.counters["twoKeysMs"] = double(keys);
}

BENCHMARK(plainTextBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openAndType, blanks, Body::Blanks)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(openAndType, noBreakSpaces, Body::NoBreakSpaces)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(openAndType, oneWord, Body::OneWord)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(openAndType, japanese, Body::Japanese)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(openParagraphOfMegabytes, paragraphs, false)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(openParagraphOfMegabytes, oneParagraph, true)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(firstPaginationStep, paragraphs, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstPaginationStep, oneParagraph, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openThirtyMegabytes, paragraphs, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(openThirtyMegabytes, oneParagraph, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(readAndPaginate)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutUnbrokenWord, oneRun, false)->Arg(16000)->Arg(32000)->Arg(64000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutUnbrokenWord, alternatingRuns, true)->Arg(16000)->Arg(32000)->Arg(64000)->Unit(benchmark::kMillisecond);

} // namespace
