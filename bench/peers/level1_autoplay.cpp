// Level 1 as a whole process: the wall time of one headless run of the built-in
// player at full speed, from start-up through the menus and every step of Level 1
// to its Next button (about two minutes of game time). Target: under a second.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path atelier_path() { return fs::read_symlink("/proc/self/exe").parent_path() / ".." / "app" / "atelier"; }

struct Run {
  double wall_ms = -1;
  int status = -1;
};

Run run_once(const fs::path& folder) {
  const std::string exe = atelier_path().string();
  const std::string data = (folder / "data").string();
  std::vector<std::string> args{exe,      "--headless", "--fast",   "--fixed-dt", "0.0166667", "--data-dir",
                                data,     "--autoplay", "level1",   "--design",   "0",         "--pouch",
                                "1"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", 0, 0);
  Run run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, exe.c_str(), &quiet, nullptr, argv.data(), environ) == 0) {
    waitpid(pid, &run.status, 0);
    run.wall_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  posix_spawn_file_actions_destroy(&quiet);
  return run;
}

}  // namespace

int main() {
  const fs::path folder = fs::temp_directory_path() / ("atelier-level1-autoplay-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const Run run = run_once(folder);
  fs::remove_all(folder);
  if (run.wall_ms < 0 || !WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0) {
    std::printf("level1 autoplay failed (status %d)\n", run.status);
    return 1;
  }
  std::printf("level1_autoplay_ms %.1f\n", run.wall_ms);
  return 0;
}
