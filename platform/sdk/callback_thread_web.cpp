#include <emscripten.h>

#include <deque>

#include "platform/sdk/callback_thread.h"

// The page has one thread: the notifications are delivered from its event loop,
// in a zero-delay callback after the one that posted them, and wait_idle
// delivers them at once, as the desktop's frame thread waits for its callback
// thread to do.
namespace sdk {

namespace {

// Any callback thread's delivery, running now.
bool delivery_running = false;

// One delivery's span; a delivery that makes another callback thread deliver
// (through its wait_idle) is still running when that one ends.
class DeliveryRunning {
 public:
  explicit DeliveryRunning(bool& own) : own_(own), outer_(delivery_running) { own_ = delivery_running = true; }
  ~DeliveryRunning() {
    own_ = false;
    delivery_running = outer_;
  }
  DeliveryRunning(const DeliveryRunning&) = delete;
  DeliveryRunning& operator=(const DeliveryRunning&) = delete;

 private:
  bool& own_;
  const bool outer_;
};

}  // namespace

struct CallbackThread::State {
  std::deque<std::function<void()>> queue;
  bool delivering = false;  // this thread's delivery runs
  bool scheduled = false;   // a callback from the event loop is due
  bool stopping = false;

  void deliver_queued();
  // The event loop's callback; `data` holds the state only weakly, so a
  // callback thread that is gone before it comes leaves it nothing to do.
  static void deliver_later(void* data);
};

void CallbackThread::State::deliver_later(void* data) {
  auto* waiting = static_cast<std::weak_ptr<State>*>(data);
  const std::shared_ptr<State> state = waiting->lock();
  delete waiting;
  if (!state) return;
  state->scheduled = false;
  state->deliver_queued();
}

// What a delivery posts is delivered in the same turn, after it, as the
// desktop's thread takes it from its queue next.
void CallbackThread::State::deliver_queued() {
  if (delivering) return;
  while (!stopping && !queue.empty()) {
    // The delivery's own parts go before its span ends, as on the desktop.
    const DeliveryRunning running(delivering);
    std::function<void()> delivery = std::move(queue.front());
    queue.pop_front();
    delivery();
  }
}

CallbackThread::CallbackThread() : state_(std::make_shared<State>()) {}

CallbackThread::~CallbackThread() { stop(); }

void CallbackThread::stop() {
  state_->stopping = true;
  state_->queue.clear();
}

void CallbackThread::post(std::function<void()> delivery) {
  State& state = *state_;
  if (state.stopping) return;
  state.queue.push_back(std::move(delivery));
  if (state.scheduled || state.delivering) return;
  state.scheduled = true;
  emscripten_async_call(State::deliver_later, new std::weak_ptr<State>(state_), 0);
}

// A delivery may end the network that owns this thread; the state stays until the queue is done.
void CallbackThread::wait_idle() {
  const std::shared_ptr<State> state = state_;
  state->deliver_queued();
}

bool CallbackThread::is_current() const { return state_->delivering; }

bool CallbackThread::delivering_here() { return delivery_running; }

}  // namespace sdk
