// The database-text reader on a large synthetic diagram: 100 curves of 500
// points and 200 labels, and the same diagram with every part twice as long.
// Reading is one pass over the text, so the time per byte stays the same
// (the complexity fit reports O(N) in the text's length).

#include "diagram/model/DiagramModel.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

struct Reader : diagram::DiagramModel {
  using DiagramModel::readDatabaseText;
  using DiagramModel::TextTarget;
};

QString syntheticDiagram(int curves, int points, int labels) {
  QStringList lines{QStringLiteral("B synthetic"), QStringLiteral("0,0,100,1500,0,0"),
                    QStringLiteral("%1,%2").arg(curves).arg(points)};
  for (int c = 1; c <= curves; ++c) {
    lines << QStringLiteral("%1,%2,0").arg(points).arg(c % 2 ? 0 : 512);
    for (int p = 1; p <= points; ++p)
      lines << QStringLiteral("%1,%2,0,%3").arg(100.0 * p / points).arg(1000 + c + 0.25 * p).arg(p == points ? 16384 : 0);
  }
  lines << QString::number(labels);
  for (int i = 1; i <= labels; ++i)
    lines << QStringLiteral("%1,%2,0,0,{S03Label %3 with Al{-2O{-3, a comma").arg(i % 100).arg(1000 + i).arg(i);
  lines << QStringLiteral("0,0,100,5,2,0,50,Wt % Al{-2O{-3") << QStringLiteral("0,0,1500,50,2,0,400,Temperature")
        << QStringLiteral("1") << QStringLiteral("0,0,100,1500");
  return lines.join(QStringLiteral("\r\n"));
}

void readDatabaseText(benchmark::State& state) {
  const int scale = int(state.range(0));
  const QString text = syntheticDiagram(100, 500 * scale, 200 * scale);
  Reader reader;
  for (auto _ : state) {
    const bool read = reader.readDatabaseText(text, Reader::TextTarget::ReadCopy);
    benchmark::DoNotOptimize(read);
    if (!read) state.SkipWithError("the synthetic diagram was not read");
  }
  state.SetComplexityN(text.size());
  state.SetBytesProcessed(int64_t(state.iterations()) * text.size() * qsizetype(sizeof(QChar)));
}

BENCHMARK(readDatabaseText)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
