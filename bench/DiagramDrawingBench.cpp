// A whole diagram drawn by the diagram object: a large synthetic binary
// diagram (100 curves of 500 points, 200 labels) on a 1600 x 1200 screen
// image, into a metafile and on a PDF printer page, beside a bare QPainter
// that draws the same polylines (the curves' samples) and texts on the same
// image. Budget of the screen drawing: within twice the bare drawing and
// under 16 ms.

#include "diagram/curves/userPen_CD.h"
#include "platform/surface/PictureBox.h"
#include "platform/surface/PrinterObject.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

struct Pen : diagram::userPen_CD {
  using DiagramModel::readDatabaseText;
  using DiagramModel::TextTarget;
};

constexpr int kCurves = 100, kPoints = 500, kLabels = 200;

QString syntheticDiagram() {
  QStringList lines{QStringLiteral("B synthetic"), QStringLiteral("0,0,100,1500,0,0"),
                    QStringLiteral("%1,%2").arg(kCurves).arg(kPoints)};
  for (int c = 1; c <= kCurves; ++c) {
    lines << QStringLiteral("%1,%2,0").arg(kPoints).arg(c % 2 ? 0 : 512);
    for (int p = 1; p <= kPoints; ++p)
      lines << QStringLiteral("%1,%2,0,%3")
                   .arg(100.0 * p / kPoints)
                   .arg(100 + 12 * c + 40 * std::sin(p / 40.0))
                   .arg(p == kPoints ? 16384 : 0);
  }
  lines << QString::number(kLabels);
  for (int i = 1; i <= kLabels; ++i)
    lines << QStringLiteral("%1,%2,0,0,Label %3 with Al{-2O{-3").arg(5 + (i % 10) * 9).arg(60 + 7 * i).arg(i);
  lines << QStringLiteral("0,0,100,5,2,0,50,Wt % Al{-2O{-3") << QStringLiteral("0,0,1500,50,2,0,700,Temperature")
        << QStringLiteral("0");
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// The diagram window's frames and a diagram read into its object.
std::unique_ptr<Pen> openedDiagram() {
  auto pen = std::make_unique<Pen>();
  pen->readDatabaseText(syntheticDiagram(), Pen::TextTarget::ReadCopy);
  pen->gSwitchV = pen->HAxStartXTmp;
  pen->gSignV = 1;
  pen->myStartX = 1250, pen->myEndX = 6750, pen->myStartY = 7080, pen->myEndY = 700;
  return pen;
}

std::unique_ptr<surface::PictureBox> screenCanvas(double world) {
  auto box = std::make_unique<surface::PictureBox>();
  box->resize(1600, 1200);
  box->setBackColor(0xF5F5F5);
  box->Scale(0, 0, world, world);
  return box;
}

void screenDrawing(benchmark::State& state) {
  auto pen = openedDiagram();
  auto box = screenCanvas(8000);
  for (auto _ : state) {
    box->Cls();
    pen->drawBBDiagram(box.get(), box.get(), 0, 0, 0, diagram::kScreen, 0);
  }
}

// The polylines the screen drawing draws (the curves' samples in pixels) and
// the label texts at their anchors, drawn with a bare QPainter.
void bareQPainter(benchmark::State& state) {
  auto pen = openedDiagram();
  auto box = screenCanvas(8000);
  QList<QPolygon> polylines;
  struct Text {
    QPoint at;
    QString text;
  };
  QList<Text> texts;
  {
    // Sampled once by the screen drawing; its pixels are read back from the log.
    gdi::CallLog log;
    box->setCallLog(&log);
    pen->drawBBDiagram(box.get(), box.get(), 0, 0, 0, diagram::kScreen, 0);
    box->setCallLog(nullptr);
    for (const gdi::RecordedCall& c : log.calls()) {
      if (c.name == QLatin1String("MoveToEx")) polylines.append(QPolygon());
      if ((c.name == QLatin1String("MoveToEx") || c.name == QLatin1String("LineTo")) && !polylines.isEmpty())
        polylines.last() << QPoint(int(c.args[0]), int(c.args[1]));
      if (c.name == QLatin1String("Print"))
        texts.append({QPoint(int(c.args[0] * 1600 / 8000), int(c.args[1] * 1200 / 8000)), c.detail.mid(1, c.detail.size() - 2)});
    }
  }
  QImage image(1600, 1200, QImage::Format_RGB32);
  QFont font(QStringLiteral("Liberation Sans Narrow"));
  font.setPixelSize(13);
  for (auto _ : state) {
    image.fill(QColor(245, 245, 245));
    QPainter p(&image);
    p.setPen(QPen(Qt::blue, 1));
    for (const QPolygon& line : polylines) p.drawPolyline(line);
    p.setFont(font);
    p.setPen(Qt::black);
    for (const Text& t : texts) p.drawText(t.at, t.text);
  }
  state.counters["polylines"] = double(polylines.size());
  state.counters["texts"] = double(texts.size());
}

void metafileExport(benchmark::State& state) {
  auto pen = openedDiagram();
  auto box = screenCanvas(80000);
  const QString path = QDir::temp().filePath(QStringLiteral("veduz-bench.wmf"));
  for (auto _ : state) {
    const gdi::HDC dc = pen->createWMFObject(path, box.get());
    pen->drawBBDiagram(box.get(), box.get(), 0, 0, dc, diagram::kMetafile, 0);
    pen->deleteWMFObject(dc);
  }
}

void printedPage(benchmark::State& state) {
  auto pen = openedDiagram();
  const QString path = QDir::temp().filePath(QStringLiteral("veduz-bench.pdf"));
  for (auto _ : state) {
    auto qprinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    qprinter->setOutputFormat(QPrinter::PdfFormat);
    qprinter->setOutputFileName(path);
    qprinter->setResolution(600);
    qprinter->setPageSize(QPageSize(QPageSize::A4));
    surface::PrinterObject printer(std::move(qprinter));
    printer.Scale(0, 0, 10000, 13000);
    pen->drawBBDiagram(&printer, &printer, 0, 0, 0, diagram::kPrinter, 0);
    printer.EndDoc();
  }
}

// The screen drawing's two largest parts alone: the curves (with the axes),
// and the labels (with the axes).
void screenPart(benchmark::State& state) {
  auto pen = openedDiagram();
  if (state.range(0) == 0) pen->numMessTmp = 0;
  else pen->numCurvesTmp = 0;
  auto box = screenCanvas(8000);
  for (auto _ : state) {
    box->Cls();
    pen->drawBBDiagram(box.get(), box.get(), 0, 0, 0, diagram::kScreen, 0);
  }
  state.SetLabel(state.range(0) == 0 ? "curves" : "labels");
}

// 40,000 font codes in one label, and spread over 400 labels: each step of
// a label costs the same however many came before. Budget: the one label
// within twice the 400.
QString labelDiagram(int labels, int codesPerLabel) {
  QStringList lines{QStringLiteral("B labels"), QStringLiteral("0,0,100,100,0,0"), QStringLiteral("0,0"),
                    QString::number(labels)};
  // Face switches with little text between them, so that even the one long
  // label stays inside the metafile's 16-bit coordinates.
  const QString codes = QStringLiteral("{FCS{FSR").repeated(codesPerLabel / 2) + QLatin1Char('x');
  for (int i = 0; i < labels; ++i) lines << QStringLiteral("10,%1,0,0,").arg(5 + (i % 90)) + codes;
  lines << QStringLiteral("0,0,100,20,1,0,50,X") << QStringLiteral("0,0,100,20,1,0,50,Y") << QStringLiteral("0");
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void labelCodes(benchmark::State& state) {
  const int labels = int(state.range(0));
  auto pen = std::make_unique<Pen>();
  pen->readDatabaseText(labelDiagram(labels, 40000 / labels), Pen::TextTarget::ReadCopy);
  pen->gSwitchV = pen->HAxStartXTmp;
  pen->gSignV = 1;
  pen->myStartX = 1250, pen->myEndX = 6750, pen->myStartY = 7080, pen->myEndY = 700;
  const bool metafile = state.range(1) == 1;
  auto box = screenCanvas(metafile ? 80000 : 8000);
  const QString path = QDir::temp().filePath(QStringLiteral("veduz-bench-labels.wmf"));
  for (auto _ : state) {
    if (metafile) {
      const gdi::HDC dc = pen->createWMFObject(path, box.get());
      pen->drawBBDiagram(box.get(), box.get(), 0, 0, dc, diagram::kMetafile, 0);
      pen->deleteWMFObject(dc);
    } else {
      box->Cls();
      pen->drawBBDiagram(box.get(), box.get(), 0, 0, 0, diagram::kScreen, 0);
    }
  }
  state.SetLabel(QStringLiteral("%1 label(s), %2").arg(labels).arg(metafile ? "metafile" : "screen").toStdString());
}

BENCHMARK(bareQPainter)->Unit(benchmark::kMillisecond);
BENCHMARK(labelCodes)->Args({400, 0})->Args({1, 0})->Args({400, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(screenDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(screenPart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(metafileExport)->Unit(benchmark::kMillisecond);
BENCHMARK(printedPage)->Unit(benchmark::kMillisecond);

} // namespace
