// One notification of an ad (paid, clicked, closed...): any number of handlers
// subscribe, and a notify calls each in the order they subscribed. Handlers may
// subscribe from one thread while the SDK notifies from another.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace sdk {

template <class... Args>
class Notification {
 public:
  using Handler = std::function<void(Args...)>;

  void subscribe(Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_.push_back(std::move(handler));
  }
  // Handlers run outside the lock, so one may subscribe another.
  void notify(const Args&... args) const {
    std::vector<Handler> current;
    {
      std::lock_guard lock(mutex_);
      current = handlers_;
    }
    for (const Handler& handler : current) handler(args...);
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Handler> handlers_;
};

}  // namespace sdk
