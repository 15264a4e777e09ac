// The time from a program's start to its first window on the screen, each
// start a fresh process: the viewer up to the search window's first paint
// (splash, frame window and disclaimer as on a first start, Go pressed at
// once), beside a bare Qt application showing one empty main window. Budget:
// the viewer under 1 s.
//
// Both programs run with the probe library preloaded, which presses Go and
// reports the first paint; the time runs from the spawn to that report. The
// platform is offscreen unless QT_QPA_PLATFORM says otherwise (run under a
// display with QT_QPA_PLATFORM=xcb to include the window system).

#include "support/RunFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kTimeoutMs = 20000;
std::string configFolder; // a fresh settings folder for the run: a first start

// The environment of the parent with the probe's variables set.
std::vector<std::string> childEnvironment(const char* windowClass) {
  std::map<std::string, std::string> variables;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    const auto equals = text.find('=');
    if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
  }
  variables["LD_PRELOAD"] = VEDUZ_PROBE_LIBRARY;
  variables["VEDUZ_PROBE_WINDOW"] = windowClass;
  variables["XDG_CONFIG_HOME"] = configFolder;
  variables.try_emplace("QT_QPA_PLATFORM", "offscreen");
  std::vector<std::string> result;
  for (const auto& [name, value] : variables) result.push_back(name + '=' + value);
  return result;
}

// Starts the program and waits for the probe's report; the seconds taken, or
// a negative number when the program ended or hung without showing its window.
double timeToWindow(const char* program, const char* windowClass) {
  std::vector<std::string> environment = childEnvironment(windowClass);
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string programPath = program;
  char* argv[] = {programPath.data(), nullptr};

  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  // The platform's warnings would bury the table.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return -1;
  }

  std::string output;
  bool shown = false;
  pollfd wait{out[0], POLLIN, 0};
  while (!shown && poll(&wait, 1, kTimeoutMs) > 0) {
    char buffer[256];
    const ssize_t count = read(out[0], buffer, sizeof buffer);
    if (count <= 0) break;
    output.append(buffer, size_t(count));
    shown = output.find("shown\n") != std::string::npos;
  }
  const auto end = std::chrono::steady_clock::now();
  close(out[0]);
  if (!shown) kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return shown ? std::chrono::duration<double>(end - start).count() : -1;
}

void startUp(benchmark::State& state, const char* program, const char* windowClass, const char* label) {
  for (auto _ : state) {
    const double seconds = timeToWindow(program, windowClass);
    if (seconds < 0) {
      state.SkipWithError("the program did not show its window");
      break;
    }
    state.SetIterationTime(seconds);
  }
  state.SetLabel(label);
}

void bareMainWindow(benchmark::State& state) { startUp(state, VEDUZ_BASELINE_PROGRAM, "QMainWindow", "baseline"); }
void viewerToSearchWindow(benchmark::State& state) {
  startUp(state, VEDUZ_VIEWER_PROGRAM, "frmSearch_CD", "budget 1000 ms");
}

BENCHMARK(bareMainWindow)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(viewerToSearchWindow)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  // The programs started write their temporary and runtime files, and their
  // settings, into the run's own folder, which goes at the end.
  const testsupport::RunFolder run(std::filesystem::path(argv[0]).filename().string());
  if (run.path().empty()) return 1;
  configFolder = run.path() + "/config";
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
