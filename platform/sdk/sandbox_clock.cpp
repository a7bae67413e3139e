/*
 * Moves the time forward first and then runs the timers now due one at a time, earliest first,
 * picking each from an unsorted list.
 */
#include "platform/sdk/sandbox_clock.h"

#include <algorithm>

#include "platform/engine/time.h"

namespace sdk {

double SandboxClock::now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

void SandboxClock::after(double seconds, std::function<void()> action) {
  std::lock_guard lock(mutex_);
  timers_.push_back({now_ + std::max(0.0, seconds), next_order_++, std::move(action)});
}

void SandboxClock::advance(double seconds) {
  {
    std::lock_guard lock(mutex_);
    now_ += std::max(0.0, seconds);
  }
  for (;;) {
    std::function<void()> action;
    {
      std::lock_guard lock(mutex_);
      auto first = std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
      });
      if (first == timers_.end() || first->due > now_ + engine::kTimeTolerance) return;
      action = std::move(first->action);
      timers_.erase(first);
    }
    // Runs with the mutex released, so an action may call now() or after() itself. The next pass
    // searches the list afresh and so finds a timer the action has just set.
    action();
  }
}

bool SandboxClock::idle() const {
  std::lock_guard lock(mutex_);
  return timers_.empty();
}

}  // namespace sdk
