// Routines and delayed calls: when each is due, and running them at step 7.
#include <algorithm>

#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace engine {

namespace detail {
double game_time_of(const World* world) { return world ? world->time().game_time : 0; }
double real_time_of(const World* world) { return world ? world->time().real_time : 0; }
std::uint64_t frame_of(const World* world) { return world ? world->time().frame : 0; }
}  // namespace detail

// Takes over the coroutine handle, which must be destroyed on each way out. The routine runs at
// once up to its first wait; if it ends there, its entry stays, marked done, until run_routines()
// erases it.
void World::start_routine(Component& owner, Routine routine, std::string name) {
  Routine::Handle handle = routine.release();
  if (!handle) return;
  if (!object(owner.object_id_)->active_in_hierarchy_) {
    handle.destroy();
    log_.warning("Routine '" + name + "' of " + owner.type_name() + " on '" + owner.object().path() +
                 "' not started: the object is inactive");
    return;
  }
  handle.promise().world = this;
  // Each entry has its own allocation, so `entry` stays valid when the resumed routine starts
  // another and the vector grows.
  routines_.push_back(std::make_unique<RoutineEntry>(RoutineEntry{owner.id_, handle, std::move(name)}));
  ++owner.routine_count_;
  RoutineEntry& entry = *routines_.back();
  if (!resume_routine(entry)) {
    entry.handle.destroy();
    entry.done = true;
  }
}

// Returns true while the routine has more to run. An error kept in the promise is taken out and
// rethrown inside guarded(), so it is handled as the owner's, and the routine ends.
bool World::resume_routine(RoutineEntry& entry) {
  entry.handle.resume();
  if (entry.handle.promise().error) {
    std::exception_ptr error = std::exchange(entry.handle.promise().error, nullptr);
    Component* owner = component(entry.owner);
    guarded(owner, ("routine " + entry.name).c_str(), [&] { std::rethrow_exception(error); });
    return false;
  }
  return !entry.handle.done() && !entry.stopped;
}

bool World::routine_due(const RoutineEntry& entry) const {
  const WaitState& wait = entry.handle.promise().wait;
  // A wait is not due in the frame that set it: set on frame 10, even zero seconds last until
  // frame 11.
  if (time_.frame <= wait.set_on_frame) return false;
  switch (wait.kind) {
    case WaitKind::game_seconds: return time_.game_time + kTimeTolerance >= wait.deadline;
    case WaitKind::real_seconds: return time_.real_time + kTimeTolerance >= wait.deadline;
    case WaitKind::condition: return !wait.condition || wait.condition();
    case WaitKind::frame:
    case WaitKind::none: return true;
  }
  return true;
}

void World::run_routines() {
  // Fixed beforehand: routines started during the loop have already run their first stretch and
  // wait for the next pass.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineEntry& entry = *routines_[i];
    if (entry.done) continue;
    bool finished = entry.stopped;
    if (!finished) {
      bool due = false;
      bool failed = false;
      try {
        due = routine_due(entry);
      } catch (const std::exception& e) {
        // A wait condition that throws is reported and ends its routine, instead of throwing again
        // each frame.
        failed = true;
        report_exception(component(entry.owner), ("wait of routine " + entry.name).c_str(), e.what());
      }
      if (!due && !failed) continue;
      finished = failed || !resume_routine(entry);
    }
    if (finished) {
      entry.handle.destroy();
      entry.done = true;
    }
  }
  // Erased only after the loop, so that indexes hold while routines run. The owner may be gone by
  // now, hence the lookup.
  std::erase_if(routines_, [this](const std::unique_ptr<RoutineEntry>& r) {
    if (!r->done) return false;
    if (Component* c = component(r->owner)) --c->routine_count_;
    return true;
  });
}

// Only marks, since a routine may stop itself while it runs and its frame must not be destroyed
// under it. A null name stops them all.
void World::stop_routines(const Component& owner, const std::string* name) {
  for (auto& r : routines_)
    if (r->owner == owner.id_ && !r->done && (!name || r->name == *name)) r->stopped = true;
}

std::size_t World::routine_count() const {
  return static_cast<std::size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r->done; }));
}

void World::call_after(Component& owner, double seconds, std::function<void()> call) {
  delayed_calls_.push_back(std::make_unique<DelayedCall>(
      DelayedCall{owner.id_, time_.game_time + seconds, time_.frame, std::move(call)}));
  // Counts delayed calls together with routines; run_delayed_calls() takes it back.
  ++owner.routine_count_;
}

void World::run_delayed_calls() {
  const std::size_t count = delayed_calls_.size();
  for (std::size_t i = 0; i < count; ++i) {
    DelayedCall& d = *delayed_calls_[i];
    // As with waits, zero seconds asked on frame 5 run on frame 6 at the earliest.
    if (d.done || time_.frame <= d.set_on_frame || time_.game_time + kTimeTolerance < d.due) continue;
    d.done = true;
    Component* owner = component(d.owner);
    // The owner is gone: the call is dropped, and erased below because it is already done.
    if (!owner) continue;
    std::function<void()> call = std::move(d.call);
    guarded(owner, "delayed call", [&] { call(); });
  }
  std::erase_if(delayed_calls_, [this](const std::unique_ptr<DelayedCall>& d) {
    if (!d->done) return false;
    if (Component* c = component(d->owner)) --c->routine_count_;
    return true;
  });
}

}  // namespace engine
