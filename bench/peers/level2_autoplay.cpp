// Level 2 as a whole process: the wall time of a headless run of the built-in
// Level 2 player at full speed, from start-up through the menus, all of Level 1,
// the pouch choice and every step and decorating tool of Level 2 to its Next
// button (about three and a half minutes of game time). The median of a few runs
// is reported. Target: under 1.5 seconds.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
constexpr int kRuns = 5;

fs::path atelier_path() { return fs::read_symlink("/proc/self/exe").parent_path() / ".." / "app" / "atelier"; }

// Wall milliseconds of one run, or -1 when it did not end with exit code 0.
double run_once(const fs::path& data) {
  fs::remove_all(data);
  const std::string exe = atelier_path().string();
  std::vector<std::string> args{exe,        "--headless",   "--fast",   "--fixed-dt", "0.0166667", "--data-dir",
                                data.string(), "--autoplay", "level2",  "--pouch",    "2"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", 0, 0);
  double wall_ms = -1;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int status = -1;
  if (posix_spawn(&pid, exe.c_str(), &quiet, nullptr, argv.data(), environ) == 0) {
    waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
      wall_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  posix_spawn_file_actions_destroy(&quiet);
  return wall_ms;
}

}  // namespace

int main() {
  const fs::path folder = fs::temp_directory_path() / ("atelier-level2-autoplay-" + std::to_string(getpid()));
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) {
    const double ms = run_once(folder / "data");
    if (ms < 0) {
      fs::remove_all(folder);
      std::printf("level2 autoplay failed on run %d\n", i + 1);
      return 1;
    }
    times.push_back(ms);
  }
  fs::remove_all(folder);
  std::sort(times.begin(), times.end());
  std::printf("level2_autoplay_ms %.1f (median of %d)\n", times[kRuns / 2], kRuns);
  return 0;
}
