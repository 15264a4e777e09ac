// The peak resident memory of a user's whole path through the program (the
// end-to-end test, every step in one process, offscreen) beside that of the
// bare Qt application showing one empty window, both measured in this run
// as the largest resident set of a child process. Budget: the path under
// 150 MB.

#include "support/RunFolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

std::string self;

// Runs a program with the offscreen platform; its peak resident set in MB,
// or -1 when it did not end well.
double peakMegabytes(const std::vector<std::string>& command) {
  const pid_t child = fork();
  if (child == 0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::vector<char*> args;
    for (const std::string& a : command) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    dup2(quiet, 2);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss / 1024.0; // kilobytes on Linux
}

void report(benchmark::State& state, const std::vector<std::string>& command) {
  double peak = 0;
  for (auto _ : state) peak = peakMegabytes(command);
  if (peak < 0) state.SkipWithError("the program failed");
  state.counters["peak_MB"] = peak;
}

void BM_BareQtWindow(benchmark::State& state) { report(state, {self, "--bare-window"}); }
void BM_UserPath(benchmark::State& state) { report(state, {VEDUZ_USER_PATH_TEST}); }

BENCHMARK(BM_BareQtWindow)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserPath)->Iterations(1)->Unit(benchmark::kMillisecond);

// The baseline: the application with one empty window, shown and painted.
int bareWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(1024, 768);
  window.show();
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 200) QApplication::processEvents();
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--bare-window") == 0) return bareWindow(argc, argv);
  // The children write their temporary and runtime files into the run's own folder, which goes at the end.
  const testsupport::RunFolder run(std::filesystem::path(argv[0]).filename().string());
  self = argv[0];
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
