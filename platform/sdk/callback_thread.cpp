/*
 * Runs one worker thread that takes deliveries from a queue and calls them one by one. Posting,
 * waiting, stopping and the worker meet in one State, under one mutex and one condition variable.
 * Stopping is final: what is still queued is dropped, and so is anything posted later.
 */
#include "platform/sdk/callback_thread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace sdk {

namespace {
// The callback thread does nothing but deliver, so the whole of its life counts
// as a delivery; every other thread keeps false.
thread_local bool delivery_running = false;
}  // namespace

struct CallbackThread::State {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::function<void()>> queue;
  // Set from taking a delivery to its end, so an empty queue alone does not pass for idle.
  bool busy = false;
  bool stopping = false;
  std::thread thread;

  void run();
};

CallbackThread::CallbackThread() : state_(std::make_shared<State>()) {
  state_->thread = std::thread([state = state_.get()] { state->run(); });
}

CallbackThread::~CallbackThread() { stop(); }

void CallbackThread::stop() {
  State& state = *state_;
  // Outlives the lock, so the dropped deliveries are destroyed without the mutex held.
  std::deque<std::function<void()>> undelivered;
  {
    std::lock_guard lock(state.mutex);
    state.stopping = true;
    undelivered.swap(state.queue);
  }
  state.changed.notify_all();
  if (state.thread.joinable()) state.thread.join();
}

void CallbackThread::post(std::function<void()> delivery) {
  State& state = *state_;
  {
    std::lock_guard lock(state.mutex);
    if (state.stopping) return;
    state.queue.push_back(std::move(delivery));
  }
  // Wakes all, because the worker and the callers of wait_idle share this variable.
  state.changed.notify_all();
}

void CallbackThread::wait_idle() {
  // A delivery that waited here would wait for its own end.
  if (is_current()) return;
  State& state = *state_;
  std::unique_lock lock(state.mutex);
  state.changed.wait(lock, [&state] { return state.stopping || (state.queue.empty() && !state.busy); });
}

bool CallbackThread::is_current() const { return std::this_thread::get_id() == state_->thread.get_id(); }

bool CallbackThread::delivering_here() { return delivery_running; }

void CallbackThread::State::run() {
  delivery_running = true;
  std::unique_lock lock(mutex);
  for (;;) {
    changed.wait(lock, [this] { return stopping || !queue.empty(); });
    if (stopping) return;
    std::function<void()> delivery = std::move(queue.front());
    queue.pop_front();
    busy = true;
    // Unlocked, so a delivery may itself post.
    lock.unlock();
    delivery();
    // Frees what the delivery captured before the thread reports idle.
    delivery = nullptr;
    lock.lock();
    busy = false;
    changed.notify_all();
  }
}

}  // namespace sdk
