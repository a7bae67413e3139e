// Start-up as a whole process: how long after the process starts the first
// scene is ready, and how much memory the game holds at its peak while it sits
// on the main menu. Runs the executable headless and reads its trace through a
// pipe, so the first "scene" line is seen the moment it is written.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path atelier_path() { return fs::read_symlink("/proc/self/exe").parent_path() / ".." / "app" / "atelier"; }

struct Run {
  double first_scene_ms = -1;
  long peak_kib = 0;
  int status = -1;
};

Run run_once(const fs::path& folder) {
  const fs::path fifo = folder / "trace.fifo";
  mkfifo(fifo.c_str(), 0600);
  const std::string exe = atelier_path().string();
  const std::string data = (folder / "data").string();
  const std::string trace = fifo.string();
  std::vector<std::string> args{exe,     "--headless", "--fast",         "--fixed-dt", "0.0166667", "--quit-after",
                                "12",    "--trace",    trace,            "--data-dir", data};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  Run run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return run;
  std::ifstream lines(fifo);
  std::string line;
  while (std::getline(lines, line)) {
    if (run.first_scene_ms < 0 && line.find("\"kind\":\"scene\"") != std::string::npos)
      run.first_scene_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  rusage usage{};
  wait4(pid, &run.status, 0, &usage);
  run.peak_kib = usage.ru_maxrss;
  fs::remove(fifo);
  return run;
}

}  // namespace

int main() {
  const fs::path folder = fs::temp_directory_path() / ("atelier-startup-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const Run run = run_once(folder);
  fs::remove_all(folder);
  if (run.status != 0 || run.first_scene_ms < 0) {
    std::printf("startup failed (status %d)\n", run.status);
    return 1;
  }
  std::printf("first_scene_ms %.2f peak_mib %.1f\n", run.first_scene_ms, run.peak_kib / 1024.0);
  return 0;
}
