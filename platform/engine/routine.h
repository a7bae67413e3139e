// Routines: timed sequences written as C++20 coroutines and owned by a component.
//
//   engine::Routine Blink() {
//     co_await engine::wait_seconds(0.5);   // game time
//     co_await engine::next_frame();
//     co_await engine::wait_until([this] { return ready; });
//   }
//   start_routine(Blink(), "Blink");
//
// Every wait lasts at least one frame. Routines resume at step 7 of the frame.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class World;

enum class WaitKind { none, game_seconds, real_seconds, frame, condition };

struct WaitState {
  WaitKind kind = WaitKind::none;
  double deadline = 0;           // game or real time at which the wait ends
  std::uint64_t set_on_frame = 0;  // the frame that began the wait
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    World* world = nullptr;
    WaitState wait;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  Handle release() { return std::exchange(handle_, {}); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
double game_time_of(const World* world);
double real_time_of(const World* world);
std::uint64_t frame_of(const World* world);

struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    WaitState& w = h.promise().wait;
    const World* world = h.promise().world;
    w.kind = kind;
    w.set_on_frame = frame_of(world);
    w.condition = std::move(condition);
    if (kind == WaitKind::game_seconds) w.deadline = game_time_of(world) + seconds;
    if (kind == WaitKind::real_seconds) w.deadline = real_time_of(world) + seconds;
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter wait_seconds(double s) { return {WaitKind::game_seconds, s, {}}; }
inline detail::WaitAwaiter wait_real_seconds(double s) { return {WaitKind::real_seconds, s, {}}; }
inline detail::WaitAwaiter next_frame() { return {WaitKind::frame, 0, {}}; }
inline detail::WaitAwaiter wait_until(std::function<bool()> condition) {
  return {WaitKind::condition, 0, std::move(condition)};
}

}  // namespace engine
