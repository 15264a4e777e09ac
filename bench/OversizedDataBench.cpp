// A database with fields no publication has, generated here: authors and
// years of 5 MB and a stored PDF of 200 MB for one figure, beside a figure
// of ordinary fields without a PDF. Timed: the result list painted with
// the oversized row (each cell's whole text was once elided on every
// repaint, 10-18 s) beside the list with the ordinary row; choosing the
// figure with the PDF (its bytes once read to enable the PDF button, 2.3 s)
// beside choosing the other. Budget: a repaint within a frame (16 ms),
// choosing within twice the ordinary figure.

#include "QtBenchMain.h"
#include "SearchedWindow.h"
#include "data/Database.h"
#include "platform/controls/ListView.h"
#include "platform/db/DatabaseBuilder.h"
#include "windows/search/SearchWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Oversized {
  Oversized() {
    const QString path = dir.filePath(QStringLiteral("oversized.mdb"));
    {
      db::DatabaseBuilder builder(path);
      builder.execFile(QStringLiteral(VEDUZ_SOURCE_DIR "/data/demo/schema.sql"));
      const QString authors = QStringLiteral("Smith, J.; ").repeated(500000);
      const QString years = QStringLiteral("1999, ").repeated(900000);
      builder.execBound(QStringLiteral("INSERT INTO Publish_Diagram_Commentary (Commentary_ID, VIVI_Volume_No, "
                                       "VIVI_Fig_No, Sorted_Chemical_System, AuthorNames_forSearch, "
                                       "PubYears_forSearch) VALUES (1, '01', '00101', 'Ca-O', ?, ?), "
                                       "(2, '01', '00102', 'Ca-O', 'Smith, J.', '1999')"),
                        {authors, years});
      builder.exec(QStringLiteral("INSERT INTO CommentaryPDF VALUES (1, zeroblob(209715200))"));
    }
    window = searchWindowListing(path, QStringLiteral("Smith"));
  }
  ~Oversized() {
    window.reset();
    Module_Main_CD::gDBConnection.reset();
  }
  controls::ListItem* row(int id) const { return window->ListView1->Item(QStringLiteral("KEY_%1").arg(id)); }

  QTemporaryDir dir;
  std::unique_ptr<frmSearch_CD> window;
};

// Built for the first benchmark; its window goes before the application.
Oversized& data() { return benchmain::keptForRun<Oversized>(); }

// The list painted with only the row of that figure in it.
void paintList(benchmark::State& state) {
  Oversized& d = data();
  controls::ListView& list = *d.window->ListView1;
  for (int i = 1; i <= list.ItemCount(); ++i) list.setRowHidden(i - 1, QModelIndex(), list.Item(i) != d.row(int(state.range(0))));
  QImage image(list.viewport()->size(), QImage::Format_RGB32);
  for (auto _ : state) list.viewport()->render(&image);
}

// The figure chosen: its diagram list, preview and PDF button.
void chooseFigure(benchmark::State& state) {
  Oversized& d = data();
  for (auto _ : state) d.window->ListView1_ItemClick(d.row(int(state.range(0))));
}

BENCHMARK(paintList)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(chooseFigure)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
