// A commentary of 5 MB opened as the search window's View button opens it:
// a generated database with the demo's RTF header and one commentary whose
// body is 5 MB of the demo commentaries' paragraphs: as they are (Arg 0),
// joined into five paragraphs of 1 MB (Arg 5) or into one (Arg 1); the
// search lists it and the row is chosen.
// Timed from the click on View until the commentary window shows its first
// text ("firstTextMs"), and the longest the program did not answer
// meanwhile ("longestWaitMs"), beside a bare QTextEdit of the window's
// size given the same text as plain text, until it shows it
// ("bareFirstTextMs"), in the same iteration; "ratio" is the first over
// the last. Budget: under 1 s and at most 2.5 times the bare text edit.
// (The view shows the text from its first part on, as a text edit given
// the plain text lays out its first page at once; a paragraph long enough
// to be cut shows once the whole RTF is read, a text edit laying it out
// whole.)
//
// keyWhileReading: the same short paragraphs (Arg 0) opened the same way;
// once the first text shows, a key is typed, timed until the view shows it
// ("keyShownMs"), beside the same bytes read whole by a hidden control
// (LoadFromMemory, then Text()) in the same iteration ("wholeReadMs"), what
// a key cost when the view showed nothing until the text was read, and
// beside the bare reading of them into a document never laid out
// ("rtfReadMs"), what a key that needs the whole text costs at least.

#include "EventGaps.h"
#include "SearchedWindow.h"
#include "support/ClosingDialogs.h"
#include "support/ShownText.h"

#include "platform/controls/CommonDialog.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/TXTextControl.h"
#include "shell/Forms.h"
#include "windows/search/CommentaryText.h"
#include "windows/search/frmCommentary_CD.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <benchmark/benchmark.h>

namespace {

// The body paragraphs of the demo's commentaries, their formulas in
// subscripts and their phases in italics, 5 MB of them in `paragraphs`
// paragraphs, or each a paragraph of its own (0).
QString generatedBody(int paragraphs) {
  QStringList sentences;
  for (const QFileInfo& file : QDir(QStringLiteral(VEDUZ_SOURCE_DIR "/data/demo/commentaries"))
                                   .entryInfoList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name)) {
    QFile rtf(file.filePath());
    if (!rtf.open(QIODevice::ReadOnly)) continue;
    const QString body = QString::fromLatin1(rtf.readAll());
    static const QRegularExpression paragraph(QStringLiteral("\\\\pard\\\\plain\\\\qj\\\\sa120\\\\f0\\\\fs24 (.*?)\\\\par"));
    for (auto match = paragraph.globalMatch(body); match.hasNext();) sentences << match.next().captured(1);
  }
  QString body;
  body.reserve(5 * 1024 * 1024 + 1024);
  const QString start = QStringLiteral("\\pard\\plain\\qj\\sa120\\f0\\fs24 "), end = QStringLiteral("\\par\n");
  for (int n = 0; body.size() < 5 * 1024 * 1024; ++n) {
    const bool first = paragraphs == 0 || body.size() * paragraphs / (5 * 1024 * 1024) !=
                                              (body.size() + sentences[n % sentences.size()].size()) * paragraphs /
                                                  (5 * 1024 * 1024);
    if (n == 0 || first) body += (n > 0 ? end : QString()) + start;
    body += sentences[n % sentences.size()] + QLatin1Char(' ');
  }
  return body + end + QLatin1Char('}');
}

struct Commentary {
  explicit Commentary(int paragraphs) {
    const QString path = dir.filePath(QStringLiteral("commentary.mdb"));
    {
      db::DatabaseBuilder builder(path);
      builder.setFileRoot(QStringLiteral(VEDUZ_SOURCE_DIR "/data/demo"));
      builder.execFile(QStringLiteral(VEDUZ_SOURCE_DIR "/data/demo/schema.sql"));
      builder.exec(QStringLiteral("INSERT INTO RTFHeader (HeaderID, HeaderText) VALUES "
                                  "(1, rtrim(textfile('header.rtf'), char(13, 10)));"));
      builder.execBound(QStringLiteral("INSERT INTO Publish_Diagram_Commentary (Commentary_ID, VIVI_Volume_No, "
                                       "VIVI_Fig_No, Sorted_Chemical_System, AuthorNames_forSearch, "
                                       "PubYears_forSearch, Commentary) VALUES (1, '01', '00101', 'Ca-O-Si', "
                                       "'Smith, J.', '1999', ?)"),
                        {generatedBody(paragraphs)});
    }
    window = searchWindowListing(path, QStringLiteral("Smith"));
  }
  QTemporaryDir dir;
  std::unique_ptr<frmSearch_CD> window;
};

frmCommentary_CD* openCommentaryWindow() {
  for (QWidget* form : File_CD::LoadedForms())
    if (auto* commentary = qobject_cast<frmCommentary_CD*>(form)) return commentary;
  return nullptr;
}

// Clicks View and lets the program run until the commentary window shows
// its first text; null, the benchmark skipped, if no window opened.
frmCommentary_CD* viewFirstText(Commentary& data, benchmark::State& state) {
  data.window->cmdView->click();
  frmCommentary_CD* commentary = openCommentaryWindow();
  if (!commentary) {
    state.SkipWithError("the commentary window did not open");
    return nullptr;
  }
  const richtext::TXTextControl& control = *commentary->TXTextControl1;
  while (testsupport::shownDocument(control).firstBlock().layout()->lineCount() == 0) QCoreApplication::processEvents();
  control.viewport()->repaint();
  return commentary;
}

void viewCommentary(benchmark::State& state) {
  Commentary data(int(state.range(0)));
  double firstText = 0, longest = 0, bare = 0;
  for (auto _ : state) {
    QString plain;
    QSize size;
    {
      EventGaps gaps;
      QElapsedTimer clock;
      clock.start();
      frmCommentary_CD* commentary = viewFirstText(data, state);
      if (!commentary) return;
      richtext::TXTextControl& control = *commentary->TXTextControl1;
      firstText += double(clock.elapsed());
      longest += double(gaps.longestMs());
      plain = control.Text();
      size = control.size();
      commentary->close();
      delete commentary;
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QTextEdit edit;
    edit.resize(size);
    edit.show();
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    edit.setPlainText(plain);
    edit.viewport()->repaint();
    bare += double(clock.elapsed());
  }
  // Means over the iterations.
  state.counters["firstTextMs"] = benchmark::Counter(firstText, benchmark::Counter::kAvgIterations);
  state.counters["longestWaitMs"] = benchmark::Counter(longest, benchmark::Counter::kAvgIterations);
  state.counters["bareFirstTextMs"] = benchmark::Counter(bare, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = bare > 0 ? firstText / bare : 0;
}

// The bytes the commentary window loads for `body`.
QByteArray commentaryBytes(const QString& body) {
  QFile header(QStringLiteral(VEDUZ_SOURCE_DIR "/data/demo/header.rtf"));
  if (!header.open(QIODevice::ReadOnly)) return {};
  const QString head = QString::fromLatin1(header.readAll()).trimmed();
  return commentary::commentaryBytes(commentary::assembleCommentary(head, body));
}

void keyWhileReading(benchmark::State& state) {
  Commentary data(int(state.range(0)));
  const QByteArray bytes = commentaryBytes(generatedBody(int(state.range(0))));
  double keyShown = 0, whole = 0, read = 0;
  for (auto _ : state) {
    {
      frmCommentary_CD* commentary = viewFirstText(data, state);
      if (!commentary) return;
      richtext::TXTextControl& control = *commentary->TXTextControl1;
      QElapsedTimer clock;
      clock.start();
      QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
      QCoreApplication::sendEvent(&control, &press);
      control.viewport()->repaint();
      keyShown += double(clock.elapsed());
      if (!control.Text().startsWith(QLatin1Char('x'))) state.SkipWithError("the key did not go in at the start");
      commentary->close();
      delete commentary;
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    richtext::TXTextControl hidden;
    QElapsedTimer clock;
    clock.start();
    hidden.LoadFromMemory(bytes, richtext::FormatRtf);
    benchmark::DoNotOptimize(hidden.Text());
    whole += double(clock.elapsed());
    QTextDocument bare;
    clock.restart();
    richtext::readRtf(bytes, bare);
    read += double(clock.elapsed());
  }
  state.counters["keyShownMs"] = benchmark::Counter(keyShown, benchmark::Counter::kAvgIterations);
  state.counters["wholeReadMs"] = benchmark::Counter(whole, benchmark::Counter::kAvgIterations);
  state.counters["rtfReadMs"] = benchmark::Counter(read, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = whole > 0 ? keyShown / whole : 0;
}

// When a window is first shown anew after a dialog's close, in milliseconds
// from the close; -1 while it has not been.
class ShownAnew : public QObject {
public:
  ShownAnew(QWindow* window, const QElapsedTimer& closed) : window_(window), closed_(closed) {
    window->installEventFilter(this);
  }
  ~ShownAnew() override { window_->removeEventFilter(this); }
  qint64 ms = -1;

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Expose && closed_.isValid() && ms < 0) ms = closed_.elapsed();
    return false;
  }

private:
  QWindow* window_;
  const QElapsedTimer& closed_;
};

// A save after its dialog, as Save As saves a commentary: a dialog shown on
// the screen over the window of a text of one paragraph of 2 MB, closed as
// a native dialog closes (ClosingDialogs.h), then the text saved as PDF.
// Timed from the dialog's close until the window under it is shown anew
// ("repaintMs"), beside the save itself ("saveMs"). Budget: the window
// shown anew before the save, within 250 ms. (The closed dialog once
// stayed on the screen until the save had ended.) Needs a window system:
//   scripts/on-x-display.sh build-bench/bench/commentary_bench --benchmark_filter=saveAfterDialog
void saveAfterDialog(benchmark::State& state) {
  if (QGuiApplication::platformName() == u"offscreen") return state.SkipWithError("needs a window system");
  QWidget window;
  window.resize(900, 700);
  auto* text = new richtext::TXTextControl(&window);
  text->setGeometry(window.rect());
  QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}";
  for (int n = 0; rtf.size() < 2 * 1024 * 1024; ++n) rtf += "Sentence " + QByteArray::number(n) + " of the commentary. ";
  text->LoadFromMemory(rtf + "}", richtext::FormatRtf);
  window.show();
  for (QElapsedTimer shown; !shown.isValid() || shown.elapsed() < 2000;) {
    if (!shown.isValid()) shown.start();
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50); // shown, the text read and laid out
  }
  QTemporaryDir folder;
  testsupport::ClosingDialogs dialogs(&window, folder.path());
  ui::CommonDialogService* previous = ui::setCommonDialogService(&dialogs);
  double repaint = 0, save = 0;
  for (auto _ : state) {
    dialogs.closed.invalidate();
    ShownAnew shownAnew(window.windowHandle(), dialogs.closed);
    controls::CommonDialog dialog;
    dialog.DefaultExt = QStringLiteral("pdf");
    dialog.ShowSave();
    QElapsedTimer clock;
    clock.start();
    text->Save(dialog.FileName, 0, richtext::FormatPdf);
    save += double(clock.elapsed());
    while (shownAnew.ms < 0 && dialogs.closed.elapsed() < 60000)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    repaint += double(shownAnew.ms);
  }
  ui::setCommonDialogService(previous);
  state.counters["repaintMs"] = benchmark::Counter(repaint, benchmark::Counter::kAvgIterations);
  state.counters["saveMs"] = benchmark::Counter(save, benchmark::Counter::kAvgIterations);
}

BENCHMARK(viewCommentary)->Arg(0)->Arg(5)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(keyWhileReading)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(saveAfterDialog)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
