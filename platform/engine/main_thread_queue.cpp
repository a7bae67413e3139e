/*
 * Appends under the mutex that run_all holds while it swaps.
 */
#include "platform/engine/main_thread_queue.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> action) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(action));
}

}  // namespace engine
