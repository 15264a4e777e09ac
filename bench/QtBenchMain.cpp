// The main of the benchmark programs that need Qt's widgets: an application
// on the offscreen platform (or the one asked for) around the benchmark runner, in a folder of the
// run's own inside the temporary folder (RunFolder.h), so that what the
// benchmarks write there goes at the end.

#include "QtBenchMain.h"

#include "support/RunFolder.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <vector>

namespace {

std::vector<std::function<void()>>& releases() {
  static std::vector<std::function<void()>> pending;
  return pending;
}

} // namespace

void benchmain::releaseAtEnd(std::function<void()> release) { releases().push_back(std::move(release)); }

int main(int argc, char** argv) {
  const testsupport::RunFolder run(std::filesystem::path(argv[0]).filename().string());
  // Offscreen unless a platform is asked for (scripts/on-x-display.sh asks for xcb).
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  while (!releases().empty()) {
    const std::function<void()> release = std::move(releases().back());
    releases().pop_back();
    release();
  }
  return 0;
}
