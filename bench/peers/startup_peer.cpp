// Start-up as a whole process: a headless run that nothing else bounds stops
// after its first frame, so its wall time from spawn to exit is what a player
// waits for before the first frame, and its peak resident memory what the
// start-up costs the machine. Each is set beside the same figure of a bare
// `int main() {}` from the same compiler (bare_peer.cpp): the part of the start
// that is ours. The two run in turn, ours then the bare one, so that a machine
// that slows down or speeds up meanwhile moves both; each figure is the median
// over the runs, the ratio the median of the pairs' ratios. Both are started
// and measured by the same small launcher (spawn_peer.cpp).
//
// Usage: startup_peer [RUNS]   (default 31)
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/peers/spawned.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kDefaultRuns = 31;

fs::path own_folder() { return fs::read_symlink("/proc/self/exe").parent_path(); }
fs::path atelier_path() { return own_folder() / ".." / "app" / "atelier"; }
fs::path bare_path() { return own_folder() / "bare_peer"; }
fs::path launcher_path() { return own_folder() / "spawn_peer"; }

struct Sample {
  double wall_ms = 0;
  double peak_mib = 0;
};

std::string text_of(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs `args` with its output in `output`; false when it could not start or
// did not exit with 0.
bool spawn(const std::vector<std::string>& args, const fs::path& output, char** environment = environ) {
  const pid_t pid = peers::start_process(args, output, environment);
  int status = 0;
  return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// One process from spawn to exit, measured by the launcher (spawn_peer.cpp),
// whose figures are the last line of the output.
std::optional<Sample> run_once(const std::vector<std::string>& args, const fs::path& output) {
  std::vector<std::string> launched{launcher_path().string()};
  launched.insert(launched.end(), args.begin(), args.end());
  if (!spawn(launched, output)) return std::nullopt;
  const std::string text = text_of(output);
  const std::size_t last_line = text.rfind('\n', text.size() >= 2 ? text.size() - 2 : 0);
  std::istringstream figures(text.substr(last_line == std::string::npos ? 0 : last_line + 1));
  double wall_ms = 0;
  long peak_kib = 0;
  if (!(figures >> wall_ms >> peak_kib)) return std::nullopt;
  return Sample{wall_ms, static_cast<double>(peak_kib) / 1024};
}

// The shared libraries `program` would load besides the C library, as the
// dynamic loader lists them (what ldd does). A yardstick that loads more would
// flatter the game.
std::vector<std::string> libraries_beyond_libc(const fs::path& program, const fs::path& output) {
  std::vector<std::string> environment_text{"LD_TRACE_LOADED_OBJECTS=1"};
  std::vector<char*> environment{environment_text[0].data(), nullptr};
  std::vector<std::string> extra;
  if (!spawn({program.string()}, output, environment.data())) return {"(the loader could not list them)"};
  std::istringstream lines(text_of(output));
  for (std::string line; std::getline(lines, line);)
    if (line.find("=>") != std::string::npos && line.find("libc.so.") == std::string::npos) extra.push_back(line);
  return extra;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

struct Figures {
  std::vector<double> ours, bare, ratios;
  void add(double our_value, double bare_value) {
    ours.push_back(our_value);
    bare.push_back(bare_value);
    ratios.push_back(our_value / bare_value);
  }
  void print(const char* name) const {
    std::printf("%-9s ours %7.2f   bare %7.2f   ratio %5.2f\n", name, median(ours), median(bare), median(ratios));
  }
};

int fail(const std::string& what, const fs::path& output) {
  std::printf("startup failed: %s\n%s", what.c_str(), text_of(output).c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRuns;
  const fs::path folder = fs::temp_directory_path() / ("atelier-startup-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path output = folder / "output.txt";
  // The data folder of a returning player: the warm-up run makes its store.
  const std::vector<std::string> ours{atelier_path().string(), "--headless", "--fast",    "--fixed-dt",
                                      "0.0166667",             "--data-dir", (folder / "data").string()};
  const std::vector<std::string> bare{bare_path().string()};

  int code = 0;
  if (const std::vector<std::string> extra = libraries_beyond_libc(bare_path(), output); !extra.empty()) {
    code = fail("the bare process loads more than the C library: " + extra.front(), output);
  } else if (!run_once(ours, output) || !run_once(bare, output)) {
    code = fail("the warm-up runs did not finish", output);
  } else {
    Figures wall, peak;
    for (int i = 0; i < runs && code == 0; ++i) {
      const std::optional<Sample> our_run = run_once(ours, output);
      const std::optional<Sample> bare_run = our_run ? run_once(bare, output) : std::nullopt;
      if (!our_run || !bare_run) {
        code = fail("run " + std::to_string(i + 1) + " did not finish", output);
        break;
      }
      wall.add(our_run->wall_ms, bare_run->wall_ms);
      peak.add(our_run->peak_mib, bare_run->peak_mib);
    }
    if (code == 0) {
      std::printf("headless start-up to the first frame, %d runs in turn with a bare process (medians)\n", runs);
      wall.print("wall_ms");
      peak.print("peak_mib");
    }
  }
  fs::remove_all(folder);
  return code;
}
