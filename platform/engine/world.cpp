/*
 * Drives a world from construction through its frames to its teardown. Each step() moves the clock
 * first, so the callbacks after it read the same frame's time, and ends with the queued
 * destructions and then a requested scene change. Posted actions, services and component hooks run
 * through guarded(), so an exception becomes an error line and the frame goes on. Those lines
 * reach the trace too, through the sink the constructor adds to the log.
 */
#include "platform/engine/world.h"

#include <algorithm>

#include "platform/engine/object.h"

namespace engine {

WorldId id_of(const World& world) { return world.id(); }

World::World() {
  trace_.set_clock(&time_);
  log_.add_sink([this](LogLevel level, const std::string& text) {
    trace_.publish("log", {{"level", std::string(level_name(level))}, {"text", text}});
  });
  set_preferences(PreferenceStore::in_memory());
  id_ = detail::register_world(*this);
}

World::~World() {
  // Destroying a suspended coroutine runs the destructors of its locals, so this comes first,
  // while components and services still exist.
  for (auto& r : routines_)
    if (!r->done && r->handle) r->handle.destroy();
  routines_.clear();
  delayed_calls_.clear();
  // These lists hold plain pointers to parts that end_parts() is about to destroy.
  for (std::vector<Service*>& place : frame_services_) place.clear();
  registry_.end_parts();
  // From here on the objects and components go; handles into them read as empty.
  detail::unregister_world(id_);
}

namespace {

// A write or save that reached no store file says so, so a trace never shows a
// change as kept for good when it lasts only this run.
TraceFields with_keeping(TraceFields fields, PreferenceStore::Kept kept) {
  // Only the in-memory case adds the field; an event without "stored" was kept in the file.
  if (kept == PreferenceStore::Kept::in_memory) fields.emplace_back("stored", false);
  return fields;
}

}  // namespace

PreferenceStore::Observer World::preference_reports() {
  return {
      [this](const std::string& message) { log_.error(message); },
      [this](const std::string& key, std::int32_t value, PreferenceStore::Kept kept) {
        trace_.publish("pref", with_keeping({{"key", key}, {"value", std::int64_t{value}}}, kept));
      },
      [this](PreferenceStore::Kept kept) { trace_.publish("pref_save", with_keeping({}, kept)); },
  };
}

// `store` must not be null, as it is used at once. Its previous observer is replaced.
void World::set_preferences(std::unique_ptr<PreferenceStore> store) {
  preferences_ = std::move(store);
  preferences_->set_observer(preference_reports());
}

// --- the frame -------------------------------------------------------------------

// The frame's order, in one place: the engine's own steps and the places where
// the services run, whichever of them was made first.
void World::step(double real_dt) {
  advance_time(real_dt);       // 1
  run_posted_actions();        // 2
  run_stage(Stage::input);     // 3
  run_pending_starts();        // 4
  run_stage(Stage::contacts);  // 5
  run_updates();               // 6
  run_routines();              // 7
  run_delayed_calls();
  run_stage(Stage::animation);  // 8
  run_stage(Stage::surfaces);
  run_stage(Stage::ad_clock);
  end_of_frame();              // 9
}

// A negative `real_dt` counts as 0. With 0.5 s at scale 2, unscaled_delta is 1/3 and delta 2/3,
// while real_time still grows by the full 0.5.
void World::advance_time(double real_dt) {
  real_dt = std::max(0.0, real_dt);
  ++time_.frame;
  time_.unscaled_delta = std::min(real_dt, Time::kMaxFrameTime);
  time_.delta = time_.unscaled_delta * time_.time_scale;
  time_.game_time += time_.delta;
  time_.real_time += real_dt;
}

void World::run_posted_actions() {
  main_thread_.run_all([this](std::function<void()>& action) {
    guarded(nullptr, "posted action", [&] { action(); });
  });
}

// By index: a service may make another while it runs, which joins at once.
void World::run_stage(Stage stage) {
  const std::vector<Service*>& place = frame_services_[static_cast<std::size_t>(stage)];
  for (std::size_t i = 0; i < place.size(); ++i) {
    Service* s = place[i];
    guarded(nullptr, "frame service", [&] { s->run(); });
  }
}

void World::run_pending_starts() {
  while (!pending_starts_.empty()) {
    // The batch is taken out first because on_started() may queue more components; the outer loop
    // starts those in this same step.
    std::vector<Ref<Component>> batch = std::move(pending_starts_);
    pending_starts_.clear();
    for (const Ref<Component>& ref : batch) {
      Component* c = ref.get();
      if (!c || c->started_ || !c->live_) continue;
      // Set before the call, so a component whose on_started() throws is not started again.
      c->started_ = true;
      guarded(c, "started", [&] { c->on_started(); });
    }
  }
}

void World::run_updates() {
  // The count is fixed here: components appended during the loop wait for the next frame.
  const std::size_t count = frame_components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = frame_components_[i];
    if (c && c->live_ && c->started_) guarded(c, "frame", [&] { c->on_frame(); });
  }
}

void World::end_of_frame() {
  // Finishing one destruction may queue others, so this repeats until both lists are empty.
  while (!pending_object_destroys_.empty() || !pending_component_destroys_.empty()) {
    std::vector<ObjectRef> objects = std::move(pending_object_destroys_);
    pending_object_destroys_.clear();
    for (const ObjectRef& ref : objects)
      if (GameObject* o = ref.get()) finish_destruction(*o);
    std::vector<Ref<Component>> components = std::move(pending_component_destroys_);
    pending_component_destroys_.clear();
    for (const Ref<Component>& ref : components)
      if (Component* c = ref.get()) finish_destruction(*c);
  }
  if (holes_to_compact_) compact_component_lists();

  if (requested_scene_ >= 0) {
    // Cleared before unloading, so a load requested while the scenes change is not wiped here.
    const int next = std::exchange(requested_scene_, -1);
    unload_scene();
    build_scene(next);
  }
}

void World::compact_component_lists() {
  holes_to_compact_ = false;
  std::erase(all_components_, nullptr);
  // Each stored order must match its list index: [A, null, B] becomes [A, B], and B's order_
  // becomes 1.
  for (std::size_t i = 0; i < all_components_.size(); ++i) all_components_[i]->order_ = i;
  std::erase(frame_components_, nullptr);
  for (std::size_t i = 0; i < frame_components_.size(); ++i) frame_components_[i]->frame_order_ = i;
}

void World::report_exception(Component* component, const char* what, const char* message) {
  if (!component) {
    log_.error(std::string("Exception in ") + what + ": " + message);
    return;
  }
  const GameObject* o = object(component->object_id_);
  log_.error(std::string("Exception in ") + what + " of " + component->type_name() + " on '" +
             (o ? o->path() : std::string("?")) + "': " + message);
}

}  // namespace engine
