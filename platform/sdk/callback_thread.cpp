#include "platform/sdk/callback_thread.h"

namespace sdk {

CallbackThread::CallbackThread() : thread_([this] { run(); }) {}

CallbackThread::~CallbackThread() { stop(); }

void CallbackThread::stop() {
  std::deque<std::function<void()>> undelivered;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    undelivered.swap(queue_);
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void CallbackThread::post(std::function<void()> delivery) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    queue_.push_back(std::move(delivery));
  }
  changed_.notify_all();
}

void CallbackThread::wait_idle() {
  if (is_current()) return;
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return stopping_ || (queue_.empty() && !busy_); });
}

void CallbackThread::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    std::function<void()> delivery = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    delivery();
    delivery = nullptr;
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace sdk
