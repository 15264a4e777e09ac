// A whole diagram drawn by the diagram object beside the bare drawing of
// the same lines and texts (BareDrawing.h: the same pens, fonts and
// antialiasing, texts from glyph runs shaped once), both timed in each
// iteration so that they see the same load: a large synthetic binary diagram
// of 100 curves of 500, 2,000, 8,000, 16,000, 20,000 and 32,000 points (a
// diagram text allows 32,767; from 16,386 on a curve has more samples than
// an Integer counts) and 200 labels, on a 1600 x 1200 screen image (the
// whole view, "1x", and a view zoomed four times, "4x"), into a metafile
// and on a PDF printer page. Each prints the program's time, the bare
// drawing's (bare_ms) and their ratio; same = 1 when the bare drawing made
// the very same picture (screen) or bytes (metafile).
//
// The screen is drawn as a user meets it: a redraw of an unchanged view
// (which takes the curves' positions and pixels from the last drawing), the
// first drawing of a newly read diagram, a resize (the canvas alternates
// between two sizes) and a zoom change (alternating 1x and 4x), each beside
// the bare drawing of the very pictures it drew. The diagram window's
// drawing of its canvas is timed in the same four cases at 2,000 and 8,000
// points beside one drawing of the diagram object (one_ms, per_one) and the
// bare drawing (bare_ms, ratio): a window whose tools search nothing pays
// for one drawing.
//
// Budgets on a quiet machine: every screen case within 1.5 times the bare
// drawing at 500 points and within twice from 2,000 on, the 8,000-point
// diagram's first drawing and its redraw under 60 ms at 1x, the window's
// drawing within 1.5 times the bare drawing, the printed page
// within twice its bare page (both written by Qt's PDF writer as it writes
// every page); the metafile's time grows with the diagram's size.

#include "BareDrawing.h"
#include "diagram/curves/userPen_CD.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/PainterDC.h"
#include "platform/surface/PictureBox.h"
#include "platform/surface/PrinterObject.h"
#include "windows/diagram/ScreenFrames.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <map>

namespace {

struct Pen : diagram::userPen_CD {
  using DiagramModel::readDatabaseText;
  using DiagramModel::strMess;
  using DiagramModel::strMessTmp;
  using DiagramModel::TextTarget;
};

constexpr int kCurves = 100, kLabels = 200;

// The files of this run, in a folder of its own that goes with the run.
const QTemporaryDir& runFolder() {
  static const QTemporaryDir folder;
  return folder;
}

QString syntheticDiagram(int points) {
  QStringList lines{QStringLiteral("B synthetic"), QStringLiteral("0,0,100,1500,0,0"),
                    QStringLiteral("%1,%2").arg(kCurves).arg(points)};
  for (int c = 1; c <= kCurves; ++c) {
    lines << QStringLiteral("%1,%2,0").arg(points).arg(c % 2 ? 0 : 512);
    for (int p = 1; p <= points; ++p)
      lines << QStringLiteral("%1,%2,0,%3")
                   .arg(100.0 * p / points)
                   .arg(100 + 12 * c + 40 * std::sin(p * 12.5 / points))
                   .arg(p == points ? 16384 : 0);
  }
  lines << QString::number(kLabels);
  for (int i = 1; i <= kLabels; ++i)
    lines << QStringLiteral("%1,%2,0,0,Label %3 with Al{-2O{-3").arg(5 + (i % 10) * 9).arg(60 + 7 * i).arg(i);
  lines << QStringLiteral("0,0,100,5,2,0,50,Wt % Al{-2O{-3") << QStringLiteral("0,0,1500,50,2,0,700,Temperature")
        << QStringLiteral("0");
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// The diagram window's frames, around a diagram read.
void placeInFrames(Pen& pen) {
  pen.gSwitchV = pen.HAxStartXTmp;
  pen.gSignV = 1;
  pen.myStartX = 1250, pen.myEndX = 6750, pen.myStartY = 7080, pen.myEndY = 700;
}

// The diagram of that many points per curve read into a diagram object.
void readDiagram(Pen& pen, int points) {
  static std::map<int, QString> texts;
  QString& text = texts[points];
  if (text.isEmpty()) text = syntheticDiagram(points);
  pen.readDatabaseText(text, Pen::TextTarget::ReadCopy);
  placeInFrames(pen);
}

// The diagram of that many points per curve, read once for the run.
Pen& openedDiagram(int points) {
  static std::map<int, std::unique_ptr<Pen>> read;
  std::unique_ptr<Pen>& pen = read[points];
  if (!pen) {
    pen = std::make_unique<Pen>();
    readDiagram(*pen, points);
  }
  return *pen;
}

constexpr QSize kScreen(1600, 1200);
constexpr int32_t kBackground = 0xF5F5F5;

std::unique_ptr<surface::PictureBox> screenCanvas(double left, double top, double right, double bottom,
                                                  QSize size = kScreen) {
  auto box = std::make_unique<surface::PictureBox>();
  box->resize(size);
  box->setBackColor(kBackground);
  box->Scale(left, top, right, bottom);
  return box;
}

QSize devicePixels(const surface::Surface& target) {
  return QSize(int(std::lround(target.ScaleX(target.ScaleWidth(), surface::vbUser, surface::vbPixels))),
               int(std::lround(target.ScaleY(target.ScaleHeight(), surface::vbUser, surface::vbPixels))));
}

bool antialiased(surface::Surface& target) {
  return static_cast<gdi::PainterDC*>(gdi::DeviceContext::find(target.hDC()))->antialiased();
}

// A drawing timed beside the program's, and the counters it reports: its
// mean time and the program's time over it.
struct Beside {
  const char* msCounter;
  const char* ratioCounter;
  std::function<void()> draw;
};

// Times the program's drawing and each drawing beside it in turn; the
// program's is the benchmark's time. What `prepare` does before each of
// them is timed in none.
void timeBeside(benchmark::State& state, const std::function<void()>& program, const std::vector<Beside>& beside,
                const std::function<void()>& prepare) {
  using Clock = std::chrono::steady_clock;
  const auto timed = [&](const std::function<void()>& draw) {
    prepare();
    const auto start = Clock::now();
    draw();
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  double programSeconds = 0;
  std::vector<double> besideSeconds(beside.size());
  for (auto _ : state) {
    const double turn = timed(program);
    for (size_t k = 0; k < beside.size(); ++k) besideSeconds[k] += timed(beside[k].draw);
    programSeconds += turn;
    state.SetIterationTime(turn);
  }
  for (size_t k = 0; k < beside.size(); ++k) {
    state.counters[beside[k].msCounter] = besideSeconds[k] * 1e3 / double(state.iterations());
    state.counters[beside[k].ratioCounter] = programSeconds / besideSeconds[k];
  }
}

// The program's drawing beside the bare one (bare_ms, ratio).
void timeBoth(benchmark::State& state, const std::function<void()>& program, const std::function<void()>& bare,
              const std::function<void()>& prepare = [] {}) {
  timeBeside(state, program, {{"bare_ms", "ratio", bare}}, prepare);
}

// One picture on the screen: the canvas's size, the world it shows and the
// zoom level (0 the whole view, 2 four times).
struct View {
  QSize size;
  double left, top, right, bottom;
  int16_t zoom;
};
constexpr View kWhole{kScreen, 0, 0, 8000, 8000, 0};
constexpr View kZoomed{kScreen, 3000, 3000, 5000, 5000, 2};
constexpr View kResized{QSize(1440, 1080), 0, 0, 8000, 8000, 0};

// A view's canvas, drawn on by the program, and the bare drawing of the
// picture the program drew there first.
class ScreenPicture {
public:
  ScreenPicture(const View& view, Pen& pen)
      : view_(view), box_(screenCanvas(view.left, view.top, view.right, view.bottom, view.size)),
        image_(view.size, QImage::Format_RGB32) {
    gdi::CallLog log;
    box_->setCallLog(&log);
    draw(pen);
    box_->setCallLog(nullptr);
    bare_.emplace(log, *box_, view.size, false);
  }
  void draw(Pen& pen) {
    box_->Cls();
    pen.drawBBDiagram(box_.get(), box_.get(), view_.zoom, 0, diagram::OutputTarget::Screen, 0);
  }
  // As the diagram window draws its canvas: what a redraw, a zoom, a resize
  // and a diagram's first drawing run.
  void drawAsWindow(Pen& pen) { diagramwindow::drawOnCanvas(pen, *box_, view_.zoom, false); }
  void paintBare() {
    image_.fill(QColor(0xF5, 0xF5, 0xF5));
    QPainter p(&image_);
    bare_->paint(p);
  }
  bool same() const { return box_->Image() == image_; }
  const bench::BarePainting& bare() const { return *bare_; }

private:
  View view_;
  std::unique_ptr<surface::PictureBox> box_;
  std::optional<bench::BarePainting> bare_;
  QImage image_;
};

// Whether every picture, drawn once more by `draw`, is the very picture its
// bare drawing makes.
bool sameAsBare(const std::vector<std::unique_ptr<ScreenPicture>>& pictures,
                const std::function<void(ScreenPicture&)>& draw) {
  bool same = true;
  for (const auto& picture : pictures) {
    draw(*picture);
    picture->paintBare();
    same = same && picture->same();
  }
  return same;
}

enum class ScreenCase { Redraw, FirstDrawing, Resize, ZoomChange };

// The views a case draws in turn: a resize or a zoom change finds the view
// before it on the canvas, never its own.
std::vector<View> viewsOf(ScreenCase kind, int16_t zoom) {
  std::vector<View> views{zoom == 0 ? kWhole : kZoomed};
  if (kind == ScreenCase::Resize) views.push_back(kResized);
  if (kind == ScreenCase::ZoomChange) views.push_back(kZoomed);
  return views;
}

const char* caseName(ScreenCase kind, int16_t zoom) {
  return kind == ScreenCase::FirstDrawing ? "first drawing"
         : kind == ScreenCase::Resize     ? "resize"
         : kind == ScreenCase::ZoomChange ? "zoom change 1x-4x"
         : zoom == 0                      ? "redraw 1x"
                                          : "redraw 4x";
}

// The diagram of that many points per curve as a first drawing finds it:
// read anew, untimed, before each drawing.
class FreshDiagram {
public:
  explicit FreshDiagram(int points) : points_(points) {}
  Pen& read() {
    pen_.reset();
    pen_ = std::make_unique<Pen>();
    readDiagram(*pen_, points_);
    return *pen_;
  }

private:
  int points_;
  std::unique_ptr<Pen> pen_;
};

// The points per curve, the case, and for a redraw its zoom level (0 the
// whole view, 2 four times) and its part: 1 the curves (with the axes)
// alone, 2 the labels alone.
void screen(benchmark::State& state) {
  const int points = int(state.range(0));
  const auto kind = ScreenCase(state.range(1));
  const auto zoom = int16_t(state.range(2));
  const int part = int(state.range(3));
  Pen* pen = &openedDiagram(points);
  const int16_t labels = pen->numMessTmp, curves = pen->numCurvesTmp;
  if (part == 1) pen->numMessTmp = 0;
  if (part == 2) pen->numCurvesTmp = 0;
  std::vector<std::unique_ptr<ScreenPicture>> pictures;
  for (const View& view : viewsOf(kind, zoom)) pictures.push_back(std::make_unique<ScreenPicture>(view, *pen));
  FreshDiagram fresh(points);
  const auto prepare = [&] {
    if (kind == ScreenCase::FirstDrawing) pen = &fresh.read();
  };
  std::size_t turn = 0;
  timeBoth(state, [&] { pictures[turn % pictures.size()]->draw(*pen); },
           [&] { pictures[turn++ % pictures.size()]->paintBare(); }, prepare);
  state.counters["same"] = sameAsBare(pictures, [&](ScreenPicture& picture) { picture.draw(*pen); });
  state.counters["lines"] = pictures.front()->bare().lines();
  state.counters["texts"] = pictures.front()->bare().texts();
  Pen& opened = openedDiagram(points);
  opened.numMessTmp = labels, opened.numCurvesTmp = curves;
  const char* what = caseName(kind, zoom);
  const char* partName = part == 1 ? " curves" : part == 2 ? " labels" : "";
  // The budgets hold for the whole drawing; the parts show where a redraw's time goes.
  const bool whole8000 = points == 8000 && zoom == 0 && (kind == ScreenCase::Redraw || kind == ScreenCase::FirstDrawing);
  const QString budget = part != 0       ? QString()
                         : points == 500 ? QStringLiteral(", budget 1.5x")
                         : whole8000     ? QStringLiteral(", budget 2x and 60 ms")
                                         : QStringLiteral(", budget 2x");
  state.SetLabel(QStringLiteral("%1 points, %2%3%4").arg(points).arg(what).arg(partName).arg(budget).toStdString());
}

// The diagram window's drawing of its canvas at 1x beside one drawing of
// the diagram object on the same canvas (one_ms, per_one) and the bare
// drawing of the picture (bare_ms, ratio), all three at the same view of a
// turn. Before each drawing of a first drawing the diagram is read anew,
// and before each of a resize or a zoom change the other view is drawn,
// so that every drawing finds what a user's does; all untimed.
void windowScreen(benchmark::State& state) {
  const int points = int(state.range(0));
  const auto kind = ScreenCase(state.range(1));
  Pen* pen = &openedDiagram(points);
  std::vector<std::unique_ptr<ScreenPicture>> pictures;
  for (const View& view : viewsOf(kind, 0)) pictures.push_back(std::make_unique<ScreenPicture>(view, *pen));
  std::size_t turn = 0;
  const auto shown = [&] { return pictures[turn % pictures.size()].get(); };
  FreshDiagram fresh(points);
  const auto prepare = [&] {
    if (kind == ScreenCase::FirstDrawing) pen = &fresh.read();
    if (pictures.size() > 1) pictures[(turn + 1) % pictures.size()]->draw(*pen);
  };
  timeBeside(state, [&] { shown()->drawAsWindow(*pen); },
             {{"one_ms", "per_one", [&] { shown()->draw(*pen); }},
              {"bare_ms", "ratio",
               [&] {
                 shown()->paintBare();
                 ++turn;
               }}},
             prepare);
  state.counters["same"] = sameAsBare(pictures, [&](ScreenPicture& picture) { picture.drawAsWindow(*pen); });
  state.SetLabel(
      QStringLiteral("%1 points, window's %2, budget 1.5x bare").arg(points).arg(caseName(kind, 0)).toStdString());
}

// The first record at which two metafiles differ, counted from the header (0);
// -1 when they are the same bytes.
int firstDifferentRecord(const QByteArray& a, const QByteArray& b) {
  if (a == b) return -1;
  qsizetype at = 0;
  int record = 0;
  for (qsizetype size = 18; at + size <= std::min(a.size(), b.size()); ++record) {
    if (a.mid(at, size) != b.mid(at, size)) return record;
    at += size;
    if (at + 4 > a.size()) break;
    size = 2 * qsizetype(uint32_t(uint8_t(a[at])) | uint32_t(uint8_t(a[at + 1])) << 8 |
                         uint32_t(uint8_t(a[at + 2])) << 16 | uint32_t(uint8_t(a[at + 3])) << 24);
    if (size < 6) break;
  }
  return record;
}

QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void metafile(benchmark::State& state) {
  const int points = int(state.range(0));
  Pen& pen = openedDiagram(points);
  auto box = screenCanvas(0, 0, 80000, 80000);
  const QString path = runFolder().filePath(QStringLiteral("veduz-bench.wmf"));
  const QString barePath = runFolder().filePath(QStringLiteral("veduz-bench-bare.wmf"));
  const auto draw = [&] {
    const gdi::HDC dc = pen.createWMFObject(path, box.get());
    pen.drawBBDiagram(box.get(), box.get(), 0, dc, diagram::OutputTarget::Metafile, 0);
    pen.deleteWMFObject(dc);
  };
  draw();
  const bench::BareMetafile bare(fileBytes(path));
  timeBoth(state, draw, [&] { bare.write(barePath); });
  const QByteArray bytes = fileBytes(path);
  const int differs = firstDifferentRecord(bytes, fileBytes(barePath));
  state.counters["same"] = differs < 0;
  state.counters["KB"] = double(bytes.size()) / 1024;
  // Where the bare metafile is not the program's, the label says where it parts.
  const QString same = differs < 0 ? QString()
                                   : QStringLiteral(", bare differs from record %1 (%2 records not made again)")
                                         .arg(differs)
                                         .arg(bare.skipped());
  state.SetLabel(QStringLiteral("%1 points, size linear in points%2").arg(points).arg(same).toStdString());
}

std::unique_ptr<QPrinter> pdfPage(const QString& path) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  printer->setResolution(600);
  printer->setPageSize(QPageSize(QPageSize::A4));
  return printer;
}

void printedPage(benchmark::State& state) {
  const int points = int(state.range(0));
  Pen& pen = openedDiagram(points);
  const QString path = runFolder().filePath(QStringLiteral("veduz-bench.pdf"));
  std::optional<bench::BarePainting> bare;
  const auto print = [&](bool logged) {
    surface::PrinterObject printer(pdfPage(path));
    printer.Scale(0, 0, 10000, 13000);
    gdi::CallLog log;
    if (logged) printer.setCallLog(&log);
    pen.drawBBDiagram(&printer, &printer, 0, 0, diagram::OutputTarget::Printer, 0);
    if (logged) bare.emplace(log, printer, devicePixels(printer), antialiased(printer));
    printer.EndDoc();
  };
  print(true);
  const auto printBare = [&] {
    auto printer = pdfPage(runFolder().filePath(QStringLiteral("veduz-bench-bare.pdf")));
    QPainter p(printer.get());
    bare->paint(p);
    p.end();
  };
  timeBoth(state, [&] { print(false); }, printBare);
  state.SetLabel(QStringLiteral("%1 points, budget 2x").arg(points).toStdString());
}

// 40,000 font codes in one label, and spread over 400 labels: each step of
// a label costs the same however many came before. Both are drawn in each
// iteration; the one label's time is the benchmark's, the 400 labels' its
// baseline (bare_ms). Budget: the one label within twice the 400.
//
// A diagram text refuses a label of more than 65,536 characters, so the
// labels are read short and their codes put in afterwards.
QString labelDiagram(int labels) {
  QStringList lines{QStringLiteral("B labels"), QStringLiteral("0,0,100,100,0,0"), QStringLiteral("0,0"),
                    QString::number(labels)};
  for (int i = 0; i < labels; ++i) lines << QStringLiteral("10,%1,0,0,x").arg(5 + (i % 90));
  lines << QStringLiteral("0,0,100,20,1,0,50,X") << QStringLiteral("0,0,100,20,1,0,50,Y") << QStringLiteral("0");
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void labelCodes(benchmark::State& state) {
  const auto labelled = [](int labels) {
    auto pen = std::make_unique<Pen>();
    pen->readDatabaseText(labelDiagram(labels), Pen::TextTarget::ReadCopy);
    placeInFrames(*pen);
    // Face switches with little text between them, so that even the one
    // long label stays inside the metafile's 16-bit coordinates.
    const QString codes = QStringLiteral("{FCS{FSR").repeated(40000 / labels / 2) + QLatin1Char('x');
    for (int i = 1; i <= labels; ++i) pen->strMess(i) = pen->strMessTmp(i) = codes;
    return pen;
  };
  const auto one = labelled(1), many = labelled(400);
  const bool metafile = state.range(0) == 1;
  const double world = metafile ? 80000 : 8000;
  auto box = screenCanvas(0, 0, world, world);
  const QString path = runFolder().filePath(QStringLiteral("veduz-bench-labels.wmf"));
  const auto draw = [&](Pen& pen) {
    if (metafile) {
      const gdi::HDC dc = pen.createWMFObject(path, box.get());
      pen.drawBBDiagram(box.get(), box.get(), 0, dc, diagram::OutputTarget::Metafile, 0);
      pen.deleteWMFObject(dc);
    } else {
      box->Cls();
      pen.drawBBDiagram(box.get(), box.get(), 0, 0, diagram::OutputTarget::Screen, 0);
    }
  };
  timeBoth(state, [&] { draw(*one); }, [&] { draw(*many); });
  state.SetLabel(QStringLiteral("1 label of 40,000 codes beside 400 of 100 (bare_ms), %1, budget 2x")
                     .arg(metafile ? "metafile" : "screen")
                     .toStdString());
}

constexpr int64_t kRedraw = int64_t(ScreenCase::Redraw), kFirst = int64_t(ScreenCase::FirstDrawing),
                  kResize = int64_t(ScreenCase::Resize), kZoomChange = int64_t(ScreenCase::ZoomChange);
BENCHMARK(screen)
    ->ArgsProduct({{500, 2000, 8000, 16000, 20000, 32000}, {kRedraw}, {0, 2}, {0}})
    ->ArgsProduct({{500, 2000, 8000, 16000, 20000, 32000}, {kFirst, kResize, kZoomChange}, {0}, {0}})
    ->Args({500, kRedraw, 0, 1})->Args({500, kRedraw, 0, 2})->Args({8000, kRedraw, 0, 1})->Args({8000, kRedraw, 0, 2})
    ->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(windowScreen)
    ->ArgsProduct({{2000, 8000}, {kRedraw, kZoomChange, kResize, kFirst}})
    ->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(metafile)->Arg(500)->Arg(2000)->Arg(8000)->Arg(16000)->Arg(20000)->Arg(32000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(printedPage)->Arg(500)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(labelCodes)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
