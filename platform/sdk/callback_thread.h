// The AdMob-like network's own thread: notifications are queued to it and it
// delivers them one after another, in the order they were queued. In the
// browser, which has no threads, the page's event loop is that thread.
#pragma once

#include <functional>
#include <memory>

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
  // True inside one of this thread's deliveries.
  bool is_current() const;
  // True inside a delivery of any callback thread, on the calling thread: the
  // frame thread is then not current, even where both are the page's one thread.
  static bool delivering_here();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace sdk
