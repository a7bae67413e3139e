// The way back to the frame thread for the SDKs' own threads: work asked for on
// the frame thread runs at once, work asked for elsewhere is posted and runs at
// the start of the next frame. Made on the frame thread; safe from any thread
// afterwards (it keeps only the frame thread's id and the thread-safe queue).
#pragma once

#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/log.h"

namespace engine {
class World;
class MainThreadQueue;
}  // namespace engine

namespace sdk {

class FrameThread {
 public:
  explicit FrameThread(engine::World& world);

  // False inside a callback thread's delivery, also where the page's one thread
  // runs both the frames and the deliveries: what a delivery asks for waits for
  // the next frame, as on the desktop.
  bool is_current() const;
  // Runs `action` now when called on the frame thread, else at the next frame.
  void run_here(std::function<void()> action) const;
  // Runs `action` at the start of the next frame, whoever asks.
  void post(std::function<void()> action) const;
  // A debug line from any thread, written on the frame thread.
  void log(engine::LogLevel level, std::string text) const;
  // A trace event from any thread, published on the frame thread (the trace bus
  // is not thread-safe).
  void trace(std::string kind, std::vector<std::pair<std::string, std::string>> fields) const;

 private:
  engine::World& world_;
  engine::MainThreadQueue& queue_;
  std::thread::id id_;
};

}  // namespace sdk
