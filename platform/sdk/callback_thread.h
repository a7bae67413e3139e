// The AdMob-like network's own thread: notifications are queued to it and it
// delivers them one after another, in the order they were queued.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace sdk {

class CallbackThread {
 public:
  CallbackThread();
  ~CallbackThread();  // stops, as stop() does
  CallbackThread(const CallbackThread&) = delete;
  CallbackThread& operator=(const CallbackThread&) = delete;

  // Nothing posted is delivered any more; waits for the one being delivered and
  // for the thread to end. Afterwards the thread touches nothing, so whatever its
  // deliveries reach may go. Called again, it does nothing.
  void stop();
  void post(std::function<void()> delivery);
  // Waits until everything queued so far, and what it queued in turn, is delivered.
  void wait_idle();
  bool is_current() const { return std::this_thread::get_id() == thread_.get_id(); }

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace sdk
