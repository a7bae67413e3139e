/*
 * Log lines and trace events are packed as closures for run_here, which runs them within the call
 * on the frame thread and queues them otherwise.
 */
#include "platform/sdk/frame_thread.h"

#include "platform/engine/world.h"
#include "platform/sdk/callback_thread.h"

namespace sdk {

FrameThread::FrameThread(engine::World& world)
    : world_(world), queue_(world.main_thread()), id_(std::this_thread::get_id()) {}

bool FrameThread::is_current() const {
  return std::this_thread::get_id() == id_ && !CallbackThread::delivering_here();
}

void FrameThread::run_here(std::function<void()> action) const {
  // An action run here goes ahead of those still waiting in the queue.
  if (is_current())
    action();
  else
    queue_.post(std::move(action));
}

void FrameThread::post(std::function<void()> action) const { queue_.post(std::move(action)); }

void FrameThread::log(engine::LogLevel level, std::string text) const {
  // The world is held by reference and must outlive a queued action; the text is moved in, since
  // the caller may have returned by then.
  run_here([&world = world_, level, text = std::move(text)] { world.log().write(level, text); });
}

void FrameThread::trace(std::string kind, std::vector<std::pair<std::string, std::string>> fields) const {
  run_here([&world = world_, kind = std::move(kind), fields = std::move(fields)] {
    engine::TraceFields values;
    for (const auto& [name, text] : fields) values.emplace_back(name, text);
    world.trace().publish(kind, std::move(values));
  });
}

}  // namespace sdk
