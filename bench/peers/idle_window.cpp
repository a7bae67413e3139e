// An idle window as a whole process: the game left alone in a 1920 x 1080
// window on its main menu (or, with --level2, on the first page of Level 2, the
// one the built-in player reaches first), set beside a bare SDL loop that
// presents a whole frame 60 times a second through SDL's default renderer, the
// least any program that keeps a window moving costs. Each is started, given a
// few seconds to settle, and then measured for SECONDS: the processor seconds it
// took (user and system, every thread) and its peak resident memory. The two
// run in turn, ours then the bare loop, so a machine that slows down meanwhile
// moves both; each figure is the median over the runs. Without a DISPLAY, the
// benchmark starts an Xvfb of its own for the runs.
//
// Usage: idle_window SECONDS [--level2] [--runs N]   (3 runs by default)
// Target: ours_cpu_s at most half of bare_cpu_s.
#include <SDL2/SDL.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/peers/spawned.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kDefaultRuns = 3;
constexpr double kSettleSeconds = 3;  // start-up, the first frames, the menu's entrance
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr const char* kBareLoop = "--bare-loop";

fs::path own_path() { return fs::read_symlink("/proc/self/exe"); }
fs::path atelier_path() { return own_path().parent_path() / ".." / "app" / "atelier"; }

// The processor seconds a running process has taken so far, every thread's.
std::optional<double> cpu_seconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The command name in parentheses may hold spaces: the fields are counted after it.
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  // utime and stime are the 14th and 15th fields, the 12th and 13th after the name.
  for (int i = 0; i < 11 && fields >> field; ++i) {
  }
  unsigned long long user = 0, system = 0;
  if (!(fields >> user >> system)) return std::nullopt;
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Sample {
  double cpu_s = 0;
  double peak_rss_mib = 0;
};

// Starts `args`, which must run for at least kSettleSeconds + `seconds` and then
// end by itself with exit code 0, and measures it over `seconds` after the settling.
std::optional<Sample> measure(const std::vector<std::string>& args, double seconds, const fs::path& output) {
  const pid_t pid = peers::start_process(args, output);
  if (pid < 0) return std::nullopt;
  const Clock::time_point start = Clock::now();
  std::this_thread::sleep_until(start + std::chrono::duration<double>(kSettleSeconds));
  const std::optional<double> before = cpu_seconds(pid);
  std::this_thread::sleep_until(start + std::chrono::duration<double>(kSettleSeconds + seconds));
  const std::optional<double> after = cpu_seconds(pid);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !before || !after)
    return std::nullopt;
  return Sample{*after - *before, static_cast<double>(usage.ru_maxrss) / 1024};
}

// The bare loop: a window of the game's size, cleared and presented 60 times a second.
int bare_loop(double seconds) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return 1;
  const Clock::time_point start = Clock::now();
  const auto frame = std::chrono::duration<double>(1.0 / 60);
  for (long n = 0; Clock::now() - start < std::chrono::duration<double>(seconds); ++n) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    // A colour that changes every frame, so nothing can skip the frame.
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(n), 120, 200, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::this_thread::sleep_until(start + frame * (n + 1));
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

// An Xvfb of the benchmark's own on the first free display number; stopped when it goes.
class OwnDisplay {
 public:
  bool start(const fs::path& output) {
    for (int number = 90; number < 140; ++number) {
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
      if (fs::exists(socket) || fs::exists("/tmp/.X" + std::to_string(number) + "-lock")) continue;
      const std::string name = ":" + std::to_string(number);
      const std::string screen = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
      pid_ = peers::start_process({"/usr/bin/Xvfb", name, "-screen", "0", screen, "-nolisten", "tcp"}, output);
      if (pid_ < 0) return false;
      for (int wait = 0; wait < 100 && !fs::exists(socket); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (!fs::exists(socket)) return false;
      setenv("DISPLAY", name.c_str(), 1);
      return true;
    }
    return false;
  }
  ~OwnDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_ = -1;
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

std::string seconds_text(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", seconds);
  return text;
}

int usage() {
  std::fprintf(stderr, "usage: idle_window SECONDS [--level2] [--runs N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == kBareLoop) return bare_loop(std::atof(args[1].c_str()));
  if (args.empty()) return usage();
  const double seconds = std::atof(args[0].c_str());
  bool level2 = false;
  int runs = kDefaultRuns;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--level2")
      level2 = true;
    else if (args[i] == "--runs" && i + 1 < args.size())
      runs = std::max(1, std::atoi(args[++i].c_str()));
    else
      return usage();
  }
  if (seconds <= 0) return usage();

  const fs::path folder = fs::temp_directory_path() / ("atelier-idle-window-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path output = folder / "output.txt";
  OwnDisplay display;
  const char* shown = std::getenv("DISPLAY");
  if ((!shown || !*shown) && !display.start(folder / "xvfb.txt")) {
    std::printf("idle_window: no DISPLAY, and no Xvfb could be started\n");
    fs::remove_all(folder);
    return 1;
  }
  // Each run ends by itself a second after its measured time.
  const std::string lasts = seconds_text(kSettleSeconds + seconds + 1);
  const std::vector<std::string> ours{atelier_path().string(), "--scene",    level2 ? "Level2" : "MainMenu",
                                      "--size",                "1920x1080",  "--quit-after",
                                      lasts,                   "--data-dir", (folder / "data").string()};
  const std::vector<std::string> bare{own_path().string(), kBareLoop, lasts};

  std::vector<double> our_cpu, bare_cpu, our_rss, bare_rss;
  for (int i = 0; i < runs; ++i) {
    const std::optional<Sample> our_run = measure(ours, seconds, output);
    const std::optional<Sample> bare_run = our_run ? measure(bare, seconds, output) : std::nullopt;
    if (!our_run || !bare_run) {
      std::ifstream in(output);
      std::printf("idle_window: run %d did not finish\n%s", i + 1,
                  std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()).c_str());
      fs::remove_all(folder);
      return 1;
    }
    our_cpu.push_back(our_run->cpu_s);
    bare_cpu.push_back(bare_run->cpu_s);
    our_rss.push_back(our_run->peak_rss_mib);
    bare_rss.push_back(bare_run->peak_rss_mib);
  }
  fs::remove_all(folder);
  std::printf("%s left alone %g s, %d runs in turn with a bare loop (medians)\n", level2 ? "level2 page" : "main menu",
              seconds, runs);
  std::printf("ours_cpu_s %.2f bare_cpu_s %.2f ours_peak_rss_mib %.1f bare_peak_rss_mib %.1f\n", median(our_cpu),
              median(bare_cpu), median(our_rss), median(bare_rss));
  return 0;
}
