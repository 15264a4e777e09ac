#pragma once
// A test or benchmark program's own folder for one run, inside the
// temporary folder. While it lives, TMPDIR names it, and XDG_RUNTIME_DIR and
// XDG_CACHE_HOME private folders inside it, so that what the tests, the
// program under test and Qt write to the temporary, the runtime or the
// cache folder (copies of the application folder, printouts, Qt's runtime
// folder where the session has none, what a save keeps while it writes a
// file in its place) lands there, and so does what a process started by the run writes:
// a death test's child, a program measured. The folder goes when it does,
// at the end of main, however the tests ended, and the two variables are
// as they were. It uses no Qt, so that it can be made before the
// application object.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

class RunFolder {
public:
  explicit RunFolder(const std::string& program) {
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern = std::string(temporary && *temporary ? temporary : "/tmp") + '/' + program + "-XXXXXX";
    if (!mkdtemp(pattern.data())) return; // the run then writes where it would have
    path_ = pattern;
    const std::string runtime = path_ + "/runtime", cache = path_ + "/cache";
    mkdir(runtime.c_str(), 0700);
    mkdir(cache.c_str(), 0700);
    point("TMPDIR", path_, savedTemporary_);
    point("XDG_RUNTIME_DIR", runtime, savedRuntime_);
    point("XDG_CACHE_HOME", cache, savedCache_);
  }
  ~RunFolder() {
    if (path_.empty()) return;
    restore("TMPDIR", savedTemporary_);
    restore("XDG_RUNTIME_DIR", savedRuntime_);
    restore("XDG_CACHE_HOME", savedCache_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  const std::string& path() const { return path_; }

private:
  static void point(const char* name, const std::string& value, std::optional<std::string>& saved) {
    if (const char* was = std::getenv(name)) saved = was;
    setenv(name, value.c_str(), 1);
  }
  static void restore(const char* name, const std::optional<std::string>& saved) {
    if (saved) setenv(name, saved->c_str(), 1);
    else unsetenv(name);
  }

  std::string path_;
  std::optional<std::string> savedTemporary_, savedRuntime_, savedCache_;
};

} // namespace testsupport
