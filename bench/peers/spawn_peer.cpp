// The start-up benchmark's launcher (startup_peer.cpp): runs one program and
// prints its wall time and peak memory, "WALL_MS PEAK_KIB". A child's peak
// counts the memory of the process it was started from, until its own program
// replaces it; started from here, a process of the C library alone, that floor
// is as low as a process can have, where from the benchmark (which holds the
// C++ library) it would hide a small program's peak.
//
// Usage: spawn_peer PROGRAM [ARG ...]; its output goes to this one's. Run alone
// (tools/run_benchmarks.sh runs every peer so) it has nothing to measure.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <cstdio>

extern char** environ;

namespace {
double now_ms() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::puts("spawn_peer: the launcher of startup_peer, with nothing to run");
    return 0;
  }
  const double start = now_ms();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0) return 127;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const double wall = now_ms() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
  std::printf("%.3f %ld\n", wall, usage.ru_maxrss);
  return 0;
}
