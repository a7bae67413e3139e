// Actions posted from any thread (SDK callbacks, HTTP completions) and run on the
// frame thread at step 2 of the next frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  void post(std::function<void()> action);
  // Runs what was posted before the call; actions posted while running wait for the next one.
  template <class Runner>
  void run_all(Runner&& run_one) {
    std::vector<std::function<void()>> batch;
    {
      std::lock_guard lock(mutex_);
      batch.swap(pending_);
    }
    for (auto& action : batch) run_one(action);
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace engine
