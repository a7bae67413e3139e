// The sandbox networks' clock: real seconds of the frame loop, advanced by the
// frame (or, while a full-screen ad freezes the game, by the runner), and the
// timers that fire on it. Timers are set from any thread and fire on the frame
// thread, in the order of their due time, then of their setting.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace sdk {

class SandboxClock {
 public:
  double now() const;
  void after(double seconds, std::function<void()> action);
  // Moves the clock on by `seconds` and runs the timers that came due, including
  // those they set for no later than the new time.
  void advance(double seconds);
  bool idle() const;  // no timer set

 private:
  struct Timer {
    double due;
    std::uint64_t order;
    std::function<void()> action;
  };
  mutable std::mutex mutex_;
  double now_ = 0;
  std::uint64_t next_order_ = 0;
  std::vector<Timer> timers_;
};

}  // namespace sdk
